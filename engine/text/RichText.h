#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Markup.h"

namespace engine {

/// Formatted text of several lines with links that can be tapped; `parseMarkup` says what it reads. It wraps at the
/// width that it is given (0: not at all), and its height is always that of its text. Its anchor, (0, 0) at first,
/// counts for its position.
class RichText : public Layer {
public:
    /// Whether a text is meant for this widget rather than for a label.
    static bool isMarkup(const std::string& text) { return text.find("</html>") != std::string::npos; }

    static RichText* create(const std::string& html = "", float width = 0);
    RichText();

    const std::string& text() const { return text_; }
    void setText(const std::string& html);
    /// The look of text that the markup leaves unstyled.
    void setFontSize(float size);
    void setFillColor(Color3 color);
    /// Only the width is taken.
    void setContentSize(Size size) override;

    /// Links take touches only inside this rectangle of world space.
    void setTouchArea(const Rect& world) { touchArea_ = world; }
    /// Replaces what a tapped link does, which is to have the activity open its address.
    void setLinkHandler(std::function<void(const std::string& address)> handler) { onLink_ = std::move(handler); }

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    bool yieldsToScrolling() const override { return true; }

private:
    struct Link {
        Ref<Node> label;
        std::string address;
    };

    void layOut();
    void addLine(const StyledText& text, const TextLine& line, float baseline);
    /// Adds characters of one style with their baseline starting at `pen`, and returns their width.
    float addRun(std::u32string_view characters, const TextStyle& style, Point pen);
    /// The address, or empty.
    std::string linkAt(Point world) const;

    std::string text_;
    TextStyle baseStyle_;
    float wrapWidth_ = 0;
    std::vector<Link> links_;
    std::optional<Rect> touchArea_;
    std::string pressedLink_;
    std::function<void(const std::string&)> onLink_;
};

}  // namespace engine
