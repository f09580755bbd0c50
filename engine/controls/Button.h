#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/controls/Control.h"

namespace engine {

class Image;
class Label;
class Scale9Sprite;
class SpriteFrame;

/// A push button, anchored at its centre. Each state may have its own background, title, title colour and title
/// label; a state that has none uses the normal state's.
class Button : public Control {
public:
    static Button* create();
    static Button* create(const std::string& backgroundFile, const std::string& title = {});
    static Button* create(Scale9Sprite* background, const std::string& title = {});
    Button();
    ~Button() override;

    Scale9Sprite* background(ControlState state = ControlState::Normal) const;
    /// Null takes the state's own background away.
    void setBackground(Scale9Sprite* background, ControlState state = ControlState::Normal);
    void setBackgroundFile(const std::string& file, ControlState state = ControlState::Normal);
    void setBackgroundFrame(SpriteFrame* frame, ControlState state = ControlState::Normal);

    const std::string& title(ControlState state = ControlState::Normal) const;
    virtual void setTitle(const std::string& title, ControlState state = ControlState::Normal);
    Color3 titleColor(ControlState state = ControlState::Normal) const;
    void setTitleColor(Color3 color, ControlState state = ControlState::Normal);
    /// Setting a font or a size gives the state a label of its own, if it has none.
    std::string titleFont(ControlState state = ControlState::Normal) const;
    void setTitleFont(const std::string& font, ControlState state = ControlState::Normal);
    float titleFontSize(ControlState state = ControlState::Normal) const;
    void setTitleFontSize(float size, ControlState state = ControlState::Normal);
    void setTitleBitmapFont(const std::string& fontFile, ControlState state = ControlState::Normal);

    /// The state's `Label` or `BitmapLabel`; never null.
    Node* titleNode(ControlState state = ControlState::Normal) const;
    /// The same as a TTF label; null when the title uses a bitmap font.
    Label* titleLabel(ControlState state = ControlState::Normal) const;
    void setTitleLabel(Node* label, ControlState state = ControlState::Normal);
    /// The point of the title that lies at the button's centre.
    Point labelAnchorPoint() const { return labelAnchorPoint_; }
    void setLabelAnchorPoint(Point anchor);

    /// The button's size. Where it is zero, the button fits its background and title.
    Size preferredSize() const { return preferredSize_; }
    void setPreferredSize(Size size);
    /// The same as `setPreferredSize`.
    void setContentSize(Size size) override;

    /// Whether the button is drawn larger while pressed. On by default.
    bool zoomsOnTouchDown() const { return zoomsOnTouchDown_; }
    void setZoomsOnTouchDown(bool zooms) { zoomsOnTouchDown_ = zooms; }
    /// Only the opaque parts of this image, stretched over the button, take touches. Empty: the whole box again.
    void setHitImage(const std::string& file);
    bool isPushed() const { return isPushed_; }

    /// While it is being read from a layout the button does not lay itself out; ending that lays it out once.
    bool isLoading() const { return isLoading_; }
    void setLoading(bool loading);
    /// For buttons that can show an icon beside their title; a plain one cannot.
    virtual void addIcon(const std::string& /*file*/) {}

    void layout() override;
    bool isTouchInside(const Touch& touch) const override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool yieldsToScrolling() const override { return true; }
    void onExit() override;

protected:
    void drawTree(Renderer& renderer) override;

private:
    struct Look {
        Ref<Scale9Sprite> background;
        Ref<Node> label;
        std::optional<std::string> title;
        std::optional<Color3> titleColor;
    };

    Look& look(ControlState state);
    /// The state's own value of one field, or else the normal state's.
    template <class Field>
    const Field& inherited(Field Look::*field, ControlState state) const;
    Label* ownLabel(ControlState state);
    void replacePart(Node* oldPart, Node* newPart, int zOrder);
    Size naturalSize() const;
    /// The scale at which a title that is too long for its background is drawn.
    float titleFit() const;
    void letGo();

    std::array<Look, 4> looks_;
    Ref<Image> hitImage_;
    Size preferredSize_;
    Point labelAnchorPoint_{0.5f, 0.5f};
    bool zoomsOnTouchDown_ = true;
    bool isLoading_ = false;
    bool isPushed_ = false;
    bool isFingerInside_ = false;
};

}  // namespace engine
