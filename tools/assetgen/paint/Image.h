#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

#include "tools/assetgen/recipe/Color.h"

namespace assetgen {

/// A transparent bitmap (premultiplied ARGB) with a drawing context, and the filters that work on whole pictures.
class Image {
public:
    Image(int width, int height);

    int width() const { return cairo_image_surface_get_width(pixelStore.get()); }
    int height() const { return cairo_image_surface_get_height(pixelStore.get()); }
    cairo_t* context() const { return drawing.get(); }
    cairo_surface_t* surface() const { return pixelStore.get(); }
    /// Row after row, without padding.
    uint32_t* pixels() const;
    Color pixel(int x, int y) const;

    void draw(const Image& other, double x, double y);

    void blur(double radius);
    /// Lights the edges of the silhouette from the top left, as if it were raised.
    void bevel(double radius, double strength);
    void outline(const Color& color, double thickness);
    /// Puts a blurred silhouette beneath the picture, `drop` pixels lower.
    void halo(const Color& color, double radius, int drop, double gain);
    void tint(const Color& color, double share);
    void desaturate();
    /// A larger copy whose edges stay crisp; made for flat-shaded drawings.
    Image enlarged(double factor) const;

    std::string toPng() const;
    /// Transparent pixels become black.
    std::string toJpeg() const;
    /// The opacity as an opaque grey picture.
    Image opacityMask() const;
    /// The colours at full opacity, for a picture whose opacity travels in a separate mask.
    Image withoutOpacity() const;

private:
    std::shared_ptr<cairo_surface_t> pixelStore;
    std::shared_ptr<cairo_t> drawing;
};

}  // namespace assetgen
