#pragma once

#include <string>

#include "engine/controls/Control.h"

namespace engine {

/// A horizontal slider, anchored at its centre and as wide as its track. Its range starts as 0 to 1.
class Slider : public Control {
public:
    static Slider* create(const std::string& trackFile, const std::string& progressFile, const std::string& thumbFile);
    static Slider* create(Node* track, Node* progress, Node* thumb);
    /// `progress` lies over the track and shows from the left end up to the thumb. Any part may be null.
    Slider(Node* track, Node* progress, Node* thumb);

    float value() const { return value_; }
    /// Keeps the value within the range and sends `ValueChanged`, even for the same value. A handler may set the
    /// value again (to round it, say); that is not reported a second time.
    void setValue(float value);
    /// Changing an end of the range sets the value again. An end that passes the other takes it along.
    float minimumValue() const { return minimum_; }
    void setMinimumValue(float minimum);
    float maximumValue() const { return maximum_; }
    void setMaximumValue(float maximum);
    void onValueChanged(std::function<void(float)> handler, std::string name = {});

    Node* track() const { return track_; }
    Node* thumb() const { return thumb_; }

    /// Stretches the track to the new width.
    void setContentSize(Size size) override;
    void layout() override;
    bool isTouchInside(const Touch& touch) const override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    void follow(const Touch& touch);

    Ref<Node> track_;
    Ref<Node> progress_;
    Ref<Node> filledPart_;
    Ref<Node> thumb_;
    float value_ = 0;
    float minimum_ = 0;
    float maximum_ = 1;
    bool isReporting_ = false;
};

}  // namespace engine
