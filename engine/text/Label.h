#pragma once

#include <string>
#include <vector>

#include "engine/render/PaintedNode.h"
#include "engine/text/Alignment.h"
#include "engine/text/LineBreaker.h"

namespace engine {

class Font;

/// Text in an outline font, anchored at its centre. Its content size is right as soon as anything is set. Its glyphs
/// are drawn at the size that they have on the screen: they are asked for as soon as the label is on the stage, or
/// given other text there, at the size that it has at that moment, and are rasterised meanwhile on other threads.
class Label : public PaintedNode {
public:
    static constexpr float DEFAULT_FONT_SIZE = 24;

    static Label* create(const std::string& text = "", float fontSize = DEFAULT_FONT_SIZE);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions = {},
                         TextAlignment alignment = TextAlignment::Center,
                         VerticalAlignment verticalAlignment = VerticalAlignment::Top);
    Label();
    ~Label() override;

    const std::string& text() const { return text_; }
    virtual void setText(const std::string& text);
    /// Any name that is not a font file stands for the main face.
    const std::string& fontName() const { return fontName_; }
    void setFontName(const std::string& name);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);

    /// The box that the text wraps and is aligned in. A side of 0 follows the text. In a box too low for two lines a
    /// line break shows as a blank.
    Size dimensions() const { return dimensions_; }
    void setDimensions(Size dimensions);
    /// The same as `setDimensions`.
    void setContentSize(Size size) override { setDimensions(size); }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment);
    VerticalAlignment verticalAlignment() const { return verticalAlignment_; }
    void setVerticalAlignment(VerticalAlignment alignment);

    /// Lets the font shrink until the text fits the dimensions with no word split.
    bool shrinksToFit() const { return shrinksToFit_; }
    void setShrinksToFit(bool shrinks);
    /// For a label without a width of its own: the font shrinks to keep the text this narrow, on one line, where a line
    /// break shows as a blank. 0 is no limit.
    float maxWidth() const { return maxWidth_; }
    void setMaxWidth(float width);
    /// The size below which the font does not shrink: text that is still too long is cut there instead. 0 leaves the
    /// usual limit, a little over half the font size.
    float smallestFontSize() const { return smallestSize_; }
    void setSmallestFontSize(float size);
    /// The font size after shrinking.
    float fittedFontSize() const { return fittedSize_; }
    /// Whether the text is taller than its dimensions or wider than its limit. It is then cut after the last character
    /// that fits, and ends in an ellipsis.
    bool overflows() const { return isCut_ || spills(); }
    std::size_t lineCount() const { return lines_.size(); }
    /// The characters of a line as they are seen, from left to right, after any cut; a joined emoji as its sequence.
    std::u32string seenLine(std::size_t index) const;
    /// The box of the text itself, in the label's own space.
    Rect textBounds() const;

    /// The colour of the letters; the node's colour tints it, and the stroke too.
    Color3 fillColor() const { return fillColor_; }
    virtual void setFillColor(Color3 color) { fillColor_ = color; }
    /// An outline round the letters. It does not count towards the content size.
    void enableStroke(Color3 color, float size);
    void disableStroke() { enableStroke(strokeColor_, 0); }
    Color3 strokeColor() const { return strokeColor_; }
    float strokeSize() const { return strokeSize_; }
    void enableShadow(Point offset = {0, -2}, Color4 color = {0, 0, 0, 160});
    void disableShadow() { shadowColor_.a = 0; }

    /// Asks for the glyphs at the scale that the label has on the screen now, or would have if its tree were on the
    /// stage: for a view made ahead of the frame that first shows it. A label on the stage does so itself.
    void prepareGlyphs();

    void draw(Renderer& renderer) override;
    void onEnter() override;

private:
    struct PlacedGlyph;

    void layOut();
    void breakAt(float fontSize);
    bool spills() const;
    void cutToFit();
    bool holdsOneLine() const;
    bool needsShrinking() const;
    float rasterScaleFor(float screenScale);
    void rasterise(float scale);
    /// Calls `visit` with each glyph's character, its size and phase in raster pixels, and its pen position.
    template <class Visit>
    void forEachGlyph(float scale, Visit&& visit) const;
    std::vector<PlacedGlyph> placeGlyphs(float outline) const;

    std::string text_;
    std::string fontName_;
    Font* font_;
    float fontSize_ = DEFAULT_FONT_SIZE;
    Size dimensions_;
    float maxWidth_ = 0;
    float smallestSize_ = 0;
    TextAlignment alignment_ = TextAlignment::Center;
    VerticalAlignment verticalAlignment_ = VerticalAlignment::Top;
    bool shrinksToFit_ = false;

    Color3 fillColor_;
    Color3 strokeColor_{0, 0, 0};
    float strokeSize_ = 0;
    Point shadowOffset_;
    Color4 shadowColor_{0, 0, 0, 0};

    /// In stored order, as lines are broken, each joined emoji as one; `displayed_` holds them in reading order when
    /// any is written right to left, and is empty otherwise.
    std::u32string characters_;
    std::u32string displayed_;
    std::vector<TextLine> lines_;
    float fittedSize_ = DEFAULT_FONT_SIZE;
    bool isCut_ = false;

    /// Pixels per point of the glyphs below; 0 while they are out of date.
    float rasterScale_ = 0;
    float lastScreenScale_ = 0;
    std::vector<PlacedGlyph> fillGlyphs_;
    std::vector<PlacedGlyph> strokeGlyphs_;
};

/// The same for every label in the tree, shown or not yet.
void prepareGlyphs(Node* tree);

}  // namespace engine
