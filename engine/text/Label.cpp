#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Bidi.h"
#include "engine/text/Emoji.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

/// Shrinking stops at this share of the font size; below it text is no longer worth reading.
constexpr float SMALLEST_SHARE = 0.55f;
constexpr float SHRINK_STEP = 0.5f;
constexpr float MAX_FONT_SIZE = 512;
/// Larger letters are stretched from this size.
constexpr float MAX_RASTER_SIZE = 256;
constexpr char32_t ELLIPSIS = U'\u2026';

bool isNear(float a, float b) {
    return std::abs(a - b) < 1e-3f;
}

/// From raster pixels to a label's space. Upright text at its raster size is laid exactly on the screen's pixels.
AffineTransform rasterToLabel(const AffineTransform& toPixels, float rasterScale) {
    // A viewport is whole pixels, so its two axes scale slightly differently.
    const auto matches = [&](float scale) { return std::abs(scale / rasterScale - 1) < 0.01f; };
    if (!isNear(toPixels.b, 0) || !isNear(toPixels.c, 0) || !matches(toPixels.a) || !matches(toPixels.d)) {
        return {1 / rasterScale, 0, 0, 1 / rasterScale, 0, 0};
    }
    const Point nudge{std::round(toPixels.tx) - toPixels.tx, std::round(toPixels.ty) - toPixels.ty};
    return {1 / toPixels.a, 0, 0, 1 / toPixels.d, nudge.x / toPixels.a, nudge.y / toPixels.d};
}

/// Pixels per point of a node drawn with that transform, as the renderer's next frame will have it.
float screenScaleOf(const AffineTransform& toWorld) {
    // The renderer maps the design area onto whole pixels.
    const Rect viewport = director().viewport();
    const Size design = director().winSize();
    const float across = (std::round(viewport.maxX()) - std::round(viewport.minX())) / design.width;
    const float up = (std::round(viewport.maxY()) - std::round(viewport.minY())) / design.height;
    return std::max(std::hypot(toWorld.a * across, toWorld.b * up), std::hypot(toWorld.c * across, toWorld.d * up));
}

/// Controls, other than line breaks, and the marks that only steer the direction of writing have no picture; a tab is
/// a blank. Text from outside may hold any of them.
std::u32string shownCharacters(const std::string& text) {
    std::u32string characters = utf8::decode(text);
    std::erase_if(characters, [](char32_t c) {
        return (c < 0x20 && c != U'\n' && c != U'\t') || (c >= 0x7f && c < 0xa0) || c == 0x061c || c == 0x200e ||
               c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
    });
    std::replace(characters.begin(), characters.end(), U'\t', U' ');
    return characters;
}

}  // namespace

/// A glyph's picture and its place, in raster pixels from the label's origin.
struct Label::PlacedGlyph {
    Ref<Texture> texture;
    Point corner;
    bool isColored;
};

Label* Label::create(const std::string& text, float fontSize) {
    return create(text, "", fontSize);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                     TextAlignment alignment, VerticalAlignment verticalAlignment) {
    auto* label = make<Label>();
    label->setFontName(fontName);
    label->setFontSize(fontSize);
    label->setDimensions(dimensions);
    label->setAlignment(alignment);
    label->setVerticalAlignment(verticalAlignment);
    label->setText(text);
    return label;
}

Label::Label() : font_(&Font::named("")) {
    setAnchorPoint({0.5f, 0.5f});
}

Label::~Label() = default;

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setFontName(const std::string& name) {
    fontName_ = name;
    Font* font = &Font::named(name);
    if (std::exchange(font_, font) != font) layOut();
}

void Label::setFontSize(float size) {
    fontSize_ = size > 1 ? std::min(size, MAX_FONT_SIZE) : 1;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    layOut();
}

void Label::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    rasterScale_ = 0;
}

void Label::setVerticalAlignment(VerticalAlignment alignment) {
    verticalAlignment_ = alignment;
    rasterScale_ = 0;
}

void Label::setShrinksToFit(bool shrinks) {
    shrinksToFit_ = shrinks;
    layOut();
}

void Label::setMaxWidth(float width) {
    maxWidth_ = width;
    layOut();
}

void Label::setSmallestFontSize(float size) {
    smallestSize_ = size;
    layOut();
}

void Label::enableStroke(Color3 color, float size) {
    strokeColor_ = color;
    if (std::exchange(strokeSize_, size) == size) return;
    rasterScale_ = 0;
    if (isRunning()) prepareGlyphs();
}

void Label::enableShadow(Point offset, Color4 color) {
    shadowOffset_ = offset;
    shadowColor_ = color;
}

bool Label::spills() const {
    if (lines_.empty()) return false;
    // The spacing of the last line may stick out: a box as high as the font size holds one line.
    const float inkHeight = (lines_.size() - 1) * font_->lineHeight(fittedSize_) + fittedSize_;
    return (dimensions_.height > 0 && inkHeight > dimensions_.height) ||
           (maxWidth_ > 0 && widestOf(lines_) > maxWidth_);
}

std::u32string Label::seenLine(std::size_t index) const {
    if (index >= lines_.size()) return {};
    const std::u32string& shown = displayed_.empty() ? characters_ : displayed_;
    return emoji::spelled(
        std::u32string_view(shown).substr(lines_[index].begin, lines_[index].end - lines_[index].begin));
}

Rect Label::textBounds() const {
    const Size size{widestOf(lines_), lines_.size() * font_->lineHeight(fittedSize_)};
    return {{(width() - size.width) * leadingShare(alignment_),
             (height() - size.height) * (1 - leadingShare(verticalAlignment_))},
            size};
}

void Label::layOut() {
    characters_ = shownCharacters(text_);
    if (holdsOneLine()) std::replace(characters_.begin(), characters_.end(), U'\n', U' ');
    // A joined emoji is one character from here on, so that it is measured, broken, cut and drawn whole.
    emoji::join(characters_);
    const bool isRightToLeft = bidi::hasRightToLeft(characters_);
    if (isRightToLeft) bidi::shape(characters_);
    breakAt(fontSize_);
    const float smallest = std::max(fontSize_ * SMALLEST_SHARE, std::min(smallestSize_, fontSize_));
    while (needsShrinking() && fittedSize_ - SHRINK_STEP >= smallest) {
        breakAt(fittedSize_ - SHRINK_STEP);
    }
    isCut_ = false;
    if (spills()) cutToFit();
    // Lines are broken in stored order and seen in reading order.
    displayed_ = isRightToLeft ? bidi::displayOrder(characters_, lines_) : std::u32string();
    Node::setContentSize({dimensions_.width > 0 ? dimensions_.width : std::ceil(widestOf(lines_)),
                          dimensions_.height > 0 ? dimensions_.height : textBounds().size.height});
    rasterScale_ = 0;
    if (isRunning()) prepareGlyphs();
}

void Label::breakAt(float fontSize) {
    fittedSize_ = fontSize;
    std::vector<float> advances;
    advances.reserve(characters_.size());
    for (const char32_t character : characters_) advances.push_back(font_->advance(character, fontSize));
    lines_ = breakLines(characters_, advances, dimensions_.width);
}

/// Text that does not fit even at the smallest size ends in an ellipsis after the last character that fits.
void Label::cutToFit() {
    std::size_t kept = lines_.size();
    if (dimensions_.height > 0) {
        const float fitting = std::floor((dimensions_.height - fittedSize_) / font_->lineHeight(fittedSize_)) + 1;
        kept = std::clamp<std::size_t>(fitting > 0 ? static_cast<std::size_t>(fitting) : 1, 1, lines_.size());
    }
    const float widest = maxWidth_ > 0 ? maxWidth_ : dimensions_.width > 0 ? dimensions_.width : INFINITY;
    const TextLine& last = lines_[kept - 1];
    const float ellipsis = font_->advance(ELLIPSIS, fittedSize_);
    std::size_t end = last.end;
    float width = last.width;
    while (end > last.begin && (width + ellipsis > widest || characters_[end - 1] == U' ')) {
        width -= font_->advance(characters_[--end], fittedSize_);
    }
    characters_.resize(end);
    characters_ += ELLIPSIS;
    breakAt(fittedSize_);
    isCut_ = true;
}

/// A label limited in width but with no box to wrap in, and one whose box is too low for two lines of its size, are
/// meant for one line: a name from outside that holds a line break keeps to it.
bool Label::holdsOneLine() const {
    if (dimensions_.width <= 0) return maxWidth_ > 0;
    return dimensions_.height > 0 && dimensions_.height < font_->lineHeight(fontSize_) + fontSize_;
}

bool Label::needsShrinking() const {
    if (!shrinksToFit_) return maxWidth_ > 0 && widestOf(lines_) > maxWidth_;
    return spills() || std::any_of(lines_.begin(), lines_.end(), [](const TextLine& line) { return line.splitsWord; });
}

/// A label at rest is rasterised exactly. While its scale is animated, powers of two keep the glyph cache small.
float Label::rasterScaleFor(float screenScale) {
    const float lastScale = std::exchange(lastScreenScale_, screenScale);
    const bool isAtRest = lastScale == 0 || std::abs(lastScale / screenScale - 1) < 1e-5f;
    const bool isCloseEnough = rasterScale_ > screenScale * 0.8f && rasterScale_ < screenScale * 2;
    const float scale = isAtRest        ? screenScale
                        : isCloseEnough ? rasterScale_
                                        : std::exp2(std::ceil(std::log2(screenScale)));
    return std::min(scale, MAX_RASTER_SIZE / fittedSize_);
}

void Label::onEnter() {
    PaintedNode::onEnter();
    prepareGlyphs();
}

void prepareGlyphs(Node* tree) {
    if (!tree) return;
    if (auto* label = dynamic_cast<Label*>(tree)) label->prepareGlyphs();
    for (const Ref<Node>& child : tree->children()) prepareGlyphs(child.get());
}

/// At the scale that the first draw picks for a label at rest. A label that is not shown draws nothing.
void Label::prepareGlyphs() {
    if (lines_.empty() || !isVisibleInTree()) return;
    const float screenScale = screenScaleOf(nodeToWorld());
    if (!std::isnormal(screenScale)) return;
    const float scale = std::min(screenScale, MAX_RASTER_SIZE / fittedSize_);
    const float outline = strokeSize_ * scale;
    forEachGlyph(scale, [&](char32_t character, float pixelSize, int phase, Point) {
        font_->prepare(character, pixelSize, 0, phase);
        if (outline > 0) font_->prepare(character, pixelSize, outline, phase);
    });
}

void Label::rasterise(float scale) {
    rasterScale_ = scale;
    // All of them are asked for first, so that the threads rasterise side by side while the first is waited for.
    const float outline = strokeSize_ * scale;
    forEachGlyph(scale, [&](char32_t character, float pixelSize, int phase, Point) {
        font_->prepare(character, pixelSize, 0, phase);
        if (outline > 0) font_->prepare(character, pixelSize, outline, phase);
    });
    fillGlyphs_ = placeGlyphs(0);
    strokeGlyphs_ = outline > 0 ? placeGlyphs(outline) : std::vector<PlacedGlyph>{};
}

template <class Visit>
void Label::forEachGlyph(float scale, Visit&& visit) const {
    const std::u32string& shown = displayed_.empty() ? characters_ : displayed_;
    float baseline = textBounds().maxY() - font_->ascent(fittedSize_);
    for (const TextLine& line : lines_) {
        float pen = (width() - line.width) * leadingShare(alignment_);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const float exact = pen * scale + 0.5f / Font::PHASES;
            const Point pixel{std::floor(exact), std::round(baseline * scale)};
            const int phase = static_cast<int>((exact - pixel.x) * Font::PHASES);
            visit(shown[i], fittedSize_ * scale, phase, pixel);
            pen += font_->advance(shown[i], fittedSize_);
        }
        baseline -= font_->lineHeight(fittedSize_);
    }
}

std::vector<Label::PlacedGlyph> Label::placeGlyphs(float outline) const {
    std::vector<PlacedGlyph> placed;
    forEachGlyph(rasterScale_, [&](char32_t character, float pixelSize, int phase, Point pixel) {
        const Font::Glyph glyph = font_->glyph(character, pixelSize, outline, phase);
        if (glyph.texture) placed.push_back({glyph.texture, pixel + glyph.offset, glyph.isColored});
    });
    return placed;
}

void Label::draw(Renderer& renderer) {
    const Paint paint = displayedPaint();
    const AffineTransform toPixels = renderer.pixelTransform();
    const float screenScale = std::max(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d));
    const Rect text = textBounds();
    const float margin = fittedSize_ / 2;
    const Rect reach{text.minX() - margin, text.minY() - margin, text.size.width + 2 * margin,
                     text.size.height + 2 * margin};
    if (lines_.empty() || paint.color.a == 0 || !std::isnormal(screenScale) || !renderer.isVisible(reach)) return;

    const float scale = rasterScaleFor(screenScale);
    if (rasterScale_ == 0 || !isNear(scale / rasterScale_, 1)) rasterise(scale);
    const LocalSpace space(renderer, rasterToLabel(toPixels, rasterScale_));
    // A coloured glyph keeps its colours in the letters' place; a shadow darkens it as it does the letters.
    const auto drawGlyphs = [&](const std::vector<PlacedGlyph>& glyphs, Color4 color, Point offset, bool isFill) {
        const Paint tinted{modulate(color, paint.color), paint.blend};
        for (const auto& [texture, corner, isColored] : glyphs) {
            renderer.drawImage(*texture, texture->bounds(), {corner + offset, texture->size()},
                               isColored && isFill ? paint : tinted);
        }
    };
    if (shadowColor_.a > 0) {
        drawGlyphs(strokeSize_ > 0 ? strokeGlyphs_ : fillGlyphs_, shadowColor_, shadowOffset_ * rasterScale_, false);
    }
    drawGlyphs(strokeGlyphs_, strokeColor_, {}, false);
    drawGlyphs(fillGlyphs_, fillColor_, {}, true);
}

}  // namespace engine
