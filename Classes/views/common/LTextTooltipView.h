#pragma once

#include "Classes/views/common/View.h"

class LReward;

/// A notice in the middle of the screen that goes away by itself, or at a touch outside it. It also serves as the
/// tooltip of a control.
class LTextTooltipView : public FromLayout<LTextTooltipView, "TextTooltipView.ccbi"> {
public:
    static constexpr float USUAL_SECONDS = 1.5f;

    static LTextTooltipView* show(const std::string& text, float seconds = USUAL_SECONDS);

    Property<Ref<engine::Label>> lblValue;

    LReward* reward() const { return shownReward; }
    /// Shows the reward's value.
    void reward(LReward* reward);
    /// Makes room for a long text.
    void adjustHeight();

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Scale9Sprite> spriteBg;
    Ref<LReward> shownReward;
};

/// The same with a title line.
class LTextTooltipWithTitleView : public FromLayout<LTextTooltipWithTitleView, "TextTooltipWithTitleView.ccbi"> {
public:
    static LTextTooltipWithTitleView* show(const std::string& value, const std::string& title,
                                           float seconds = LTextTooltipView::USUAL_SECONDS);

    Property<Ref<engine::Label>> lblValue;
    Property<Ref<engine::Label>> lblTitle;

    LReward* reward() const { return shownReward; }
    /// Shows the reward's value, without adjusting.
    void reward(LReward* reward);
    /// Fits the view to its two texts.
    void adjust();

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Scale9Sprite> spriteBg;
    Ref<LReward> shownReward;
};
