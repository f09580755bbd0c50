/*
 * Filters whole pictures held in cairo ARGB32 surfaces. A filter that needs neighbouring pixels
 * first copies channels into float planes, works out blurs, slopes or distances there, and then
 * writes through edit, which unpacks, changes and repacks each pixel in place. The planes must
 * therefore be taken before edit starts, or later pixels would read results already changed.
 * Colours stay premultiplied on the way, so pack limits each one to the pixel's alpha.
 */
#include "tools/assetgen/paint/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {
namespace {

// The values are bit shifts within a pixel. planesOf follows the order of CHANNELS, so planes[0]
// is blue, planes[2] red and planes[3] alpha, and blur and enlarged index them that way.
enum Channel { Blue = 0, Green = 8, Red = 16, Alpha = 24 };
constexpr Channel CHANNELS[] = {Blue, Green, Red, Alpha};

/// One channel of a picture as numbers from 0 to 1.
struct Plane {
    int width;
    int height;
    std::vector<float> values;

    Plane(int width, int height) : width(width), height(height), values(static_cast<size_t>(width) * height) {}
    Plane(const Image& image, Channel channel) : Plane(image.width(), image.height()) {
        const uint32_t* pixels = image.pixels();
        for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(pixels[i] >> channel & 255) / 255;
    }

    float& operator()(int x, int y) { return values[y * width + x]; }
    /// Repeats the border for places outside.
    float at(int x, int y) const { return values[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)]; }
    // Blends the four surrounding pixels. The cast truncates towards zero, so 64 is added first to
    // round down for slightly negative places too: x = -0.3 gives 63.7, then 63, then left = -1
    // and across = 0.7.
    float sample(float x, float y) const {
        const int left = static_cast<int>(x + 64) - 64, top = static_cast<int>(y + 64) - 64;
        const float across = x - left, down = y - top;
        return (at(left, top) * (1 - across) + at(left + 1, top) * across) * (1 - down) +
               (at(left, top + 1) * (1 - across) + at(left + 1, top + 1) * across) * down;
    }
    float slopeX(int x, int y) const { return (at(x + 1, y) - at(x - 1, y)) / 2; }
    float slopeY(int x, int y) const { return (at(x, y + 1) - at(x, y - 1)) / 2; }
};

/// Box-blurs the rows and turns them into columns, so that two calls blur both ways.
Plane blurRowsAndTurn(const Plane& plane, float radius) {
    Plane out(plane.height, plane.width);
    const int whole = static_cast<int>(radius);
    // A fractional radius gives the two end pixels partial weight. Radius 1.5 takes three whole
    // pixels and two halves, 4 in total, so weight is 1/4.
    const float edge = radius - whole, weight = 1 / (2 * radius + 1);
    for (int y = 0; y < plane.height; ++y) {
        const float* row = &plane.values[y * plane.width];
        const auto at = [&](int x) { return row[std::clamp(x, 0, plane.width - 1)]; };
        float sum = 0;
        for (int x = -whole; x <= whole; ++x) sum += at(x);
        for (int x = 0; x < plane.width; ++x) {
            out(y, x) = (sum + edge * (at(x - whole - 1) + at(x + whole + 1))) * weight;
            // Slides the window one pixel to the right by adding the entering value and dropping
            // the leaving one, so the cost per pixel does not grow with the radius.
            sum += at(x + whole + 1) - at(x - whole);
        }
    }
    return out;
}

/// Close to a Gaussian blur that reaches about `radius` pixels.
Plane blurred(Plane plane, double radius) {
    constexpr int PASSES = 2;
    // Each call swaps width and height, so the number of calls must be even to restore the
    // orientation. The lower limit of 0 turns a negative radius, which enlarged passes for factors
    // below 1, into no blur.
    for (int i = 0; i < 2 * PASSES; ++i) plane = blurRowsAndTurn(plane, std::max(0.0, radius / PASSES));
    return plane;
}

/// How far each pixel is from the silhouette (two-pass chamfer).
Plane distances(Plane alpha) {
    constexpr float FAR = 1e4f, DIAGONAL = 1.4142f;
    // Antialiased pixels start at a fraction: alpha 0.7 counts as 0.3 away, full opacity as 0.
    // Fainter ones start at FAR and get their distance from neighbours.
    for (float& value : alpha.values) value = value > 0.1f ? 1 - value : FAR;
    // With step 1 this looks left and at the row above, with step -1 right and at the row below.
    // Each scan must run in the matching direction, because it builds on neighbours it has already
    // settled.
    const auto relax = [&](int x, int y, int step) {
        alpha(x, y) = std::min({alpha(x, y), alpha.at(x - step, y) + 1, alpha.at(x, y - step) + 1,
                                alpha.at(x - 1, y - step) + DIAGONAL, alpha.at(x + 1, y - step) + DIAGONAL});
    };
    for (int y = 0; y < alpha.height; ++y) {
        for (int x = 0; x < alpha.width; ++x) relax(x, y, 1);
    }
    for (int y = alpha.height; y-- > 0;) {
        for (int x = alpha.width; x-- > 0;) relax(x, y, -1);
    }
    return alpha;
}

struct Premultiplied {
    float r, g, b, a;
};

uint32_t pack(const Premultiplied& pixel) {
    const float alpha = std::clamp(pixel.a, 0.0f, 1.0f);
    // Premultiplied colour must not exceed alpha, so with alpha 0.5 a red of 0.6 is stored as 128,
    // the same byte as alpha.
    const auto byte = [alpha](float part) { return static_cast<uint32_t>(std::clamp(part, 0.0f, alpha) * 255 + 0.5f); };
    return byte(alpha) << Alpha | byte(pixel.r) << Red | byte(pixel.g) << Green | byte(pixel.b) << Blue;
}

/// Calls `change(x, y, pixel)` for every pixel and stores the result.
template <class Change>
void edit(Image& image, Change change) {
    uint32_t* next = image.pixels();
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++next) {
            const auto part = [&](Channel channel) {
                return static_cast<float>(*next >> channel & 255) * (1 / 255.0f);
            };
            Premultiplied pixel{part(Red), part(Green), part(Blue), part(Alpha)};
            change(x, y, pixel);
            *next = pack(pixel);
        }
    }
    cairo_surface_mark_dirty(image.surface());
}

void putBeneath(Premultiplied& pixel, const Color& color, double cover) {
    // What is already there hides the new colour in proportion to its alpha: at alpha 0.75 an
    // opaque colour with full cover adds 0.25, and an opaque pixel stays as it was.
    const auto share = static_cast<float>(std::clamp(cover, 0.0, 1.0) * color.a * (1 - pixel.a));
    pixel.r += color.r * share;
    pixel.g += color.g * share;
    pixel.b += color.b * share;
    pixel.a += share;
}

void shiftTowards(Premultiplied& pixel, const Color& color, double share) {
    // The target is multiplied by the pixel's alpha to match its premultiplied colour. Alpha
    // itself is untouched, so the silhouette keeps its shape.
    pixel.r += (color.r * pixel.a - pixel.r) * share;
    pixel.g += (color.g * pixel.a - pixel.g) * share;
    pixel.b += (color.b * pixel.a - pixel.b) * share;
}

std::vector<Plane> planesOf(const Image& image) {
    std::vector<Plane> planes;
    for (Channel channel : CHANNELS) planes.emplace_back(image, channel);
    return planes;
}

/// How strongly the picture changes at each pixel, per pixel of a picture `factor` times smaller.
Plane edgeStrength(const std::vector<Plane>& planes, double factor) {
    Plane edges(planes[0].width, planes[0].height);
    for (int y = 0; y < edges.height; ++y) {
        for (int x = 0; x < edges.width; ++x) {
            float sum = 0;
            for (const Plane& plane : planes) {
                sum += plane.slopeX(x, y) * plane.slopeX(x, y) + plane.slopeY(x, y) * plane.slopeY(x, y);
            }
            const float strength = std::sqrt(sum) * factor;
            // Squeezes the strength into 0 to 1, with 0.25 landing at 0.5, so that strong edges do
            // not drown weaker ones.
            edges(x, y) = strength / (strength + 0.25f);
        }
    }
    return edges;
}

}  // namespace

// Sizes below 1 are raised to 1, so width() can exceed what was asked for. Cairo passes a
// surface's failure on to the context created for it, which is why checking the context covers
// both.
Image::Image(int width, int height)
    : pixelStore(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1)),
                 cairo_surface_destroy),
      drawing(cairo_create(pixelStore.get()), cairo_destroy) {
    if (cairo_status(context()) != CAIRO_STATUS_SUCCESS) throw Error("the picture is too large");
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
}

uint32_t* Image::pixels() const {
    // Flushing completes pending drawing before the bytes are touched. Whoever writes through the
    // pointer must call cairo_surface_mark_dirty afterwards, as edit does.
    cairo_surface_flush(surface());
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface()));
}

Color Image::pixel(int x, int y) const {
    const uint32_t bits = pixels()[y * width() + x];
    const double alpha = bits >> Alpha;
    if (alpha == 0) return CLEAR;
    // Dividing by the alpha byte undoes the premultiplication: red 64 with alpha 128 gives 0.5.
    return {(bits >> Red & 255) / alpha, (bits >> Green & 255) / alpha, (bits & 255) / alpha, alpha / 255};
}

void Image::draw(const Image& other, double x, double y) {
    cairo_set_source_surface(context(), other.surface(), x, y);
    cairo_paint(context());
}

void Image::blur(double radius) {
    std::vector<Plane> planes = planesOf(*this);
    for (Plane& plane : planes) plane = blurred(std::move(plane), radius);
    edit(*this, [&](int x, int y, Premultiplied& pixel) {
        pixel = {planes[2](x, y), planes[1](x, y), planes[0](x, y), planes[3](x, y)};
    });
}

void Image::bevel(double radius, double strength) {
    constexpr Color SUNLIGHT = Color::hex(0xfffbe8), SHADE = Color::hex(0x1c0c24);
    const Plane relief = blurred(Plane(*this, Alpha), radius);
    // A wider blur flattens the slopes, so the gain grows with the radius to keep the relief about
    // equally strong.
    const double gain = strength * (radius + 1) * 1.6;
    edit(*this, [&](int x, int y, Premultiplied& pixel) {
        if (pixel.a == 0) return;
        // Opacity rises rightwards and downwards at left and top edges, so those come out positive
        // and are lit, while the opposite edges are shaded. The vertical slope counts for more.
        const double light = (0.5 * relief.slopeX(x, y) + 0.87 * relief.slopeY(x, y)) * gain;
        shiftTowards(pixel, light > 0 ? SUNLIGHT : SHADE, std::min(std::abs(light), 0.85) * (light > 0 ? 1 : 0.8));
    });
}

void Image::outline(const Color& color, double thickness) {
    const Plane distance = distances(Plane(*this, Alpha));
    // Cover falls from full to nothing over the last pixel: with thickness 2, distance 2 gives 1,
    // 2.5 gives 0.5 and 3 gives 0.
    edit(*this,
         [&](int x, int y, Premultiplied& pixel) { putBeneath(pixel, color, thickness + 1 - distance.at(x, y)); });
}

void Image::halo(const Color& color, double radius, int drop, double gain) {
    const Plane soft = blurred(Plane(*this, Alpha), radius);
    // Reading `drop` rows higher moves the silhouette down. A gain above 1 makes the soft edge
    // denser, and putBeneath caps the cover at 1.
    edit(*this, [&](int x, int y, Premultiplied& pixel) { putBeneath(pixel, color, soft.at(x, y - drop) * gain); });
}

void Image::tint(const Color& color, double share) {
    edit(*this, [&](int, int, Premultiplied& pixel) { shiftTowards(pixel, color, share); });
}

void Image::desaturate() {
    edit(*this, [](int, int, Premultiplied& pixel) {
        pixel.r = pixel.g = pixel.b = 0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b;
    });
}

Image Image::enlarged(double factor) const {
    Image large(static_cast<int>(std::ceil(width() * factor)), static_cast<int>(std::ceil(height() * factor)));
    cairo_scale(large.context(), factor, factor);
    cairo_set_source_surface(large.context(), surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(large.context()), CAIRO_FILTER_BEST);
    cairo_paint(large.context());
    // Drops the scale again, so that later drawing on the copy is measured in its own pixels.
    cairo_identity_matrix(large.context());
    large.blur((factor - 1) * 0.4);

    // Warp sharpening: each pixel is fetched from a little further away from its nearest edge, which squeezes
    // the soft ramp that enlarging made back to the width of a pixel or two.
    const std::vector<Plane> planes = planesOf(large);
    const Plane edges = blurred(edgeStrength(planes, factor), factor * 0.8);
    // Factor 2 gives a reach of 6.8 and a limit of 1.4 pixels. At factor 1 the reach is 0 and
    // nothing is warped.
    const auto reach = static_cast<float>(factor * (factor - 1) * 3.4), limit = static_cast<float>(factor * 0.7);
    edit(large, [&](int x, int y, Premultiplied& pixel) {
        const float fromX = x - std::clamp(edges.slopeX(x, y) * reach, -limit, limit);
        const float fromY = y - std::clamp(edges.slopeY(x, y) * reach, -limit, limit);
        pixel = {planes[2].sample(fromX, fromY), planes[1].sample(fromX, fromY), planes[0].sample(fromX, fromY),
                 planes[3].sample(fromX, fromY)};
    });
    return large;
}

Image Image::opacityMask() const {
    Plane alpha(*this, Alpha);
    Image mask(width(), height());
    edit(mask, [&](int x, int y, Premultiplied& pixel) { pixel = {alpha(x, y), alpha(x, y), alpha(x, y), 1}; });
    return mask;
}

Image Image::withoutOpacity() const {
    Image solid(width(), height());
    solid.draw(*this, 0, 0);
    edit(solid, [](int, int, Premultiplied& pixel) {
        // Fully transparent pixels have no colour to recover, so they become opaque black instead
        // of dividing by zero.
        const float scale = pixel.a > 0 ? 1 / pixel.a : 0;
        pixel = {pixel.r * scale, pixel.g * scale, pixel.b * scale, 1};
    });
    return solid;
}

}  // namespace assetgen
