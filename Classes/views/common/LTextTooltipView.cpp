/*
 * Shows short notices, with or without a title, and sizes their backgrounds to the text. Each
 * `show` creates the view, sets its text, measures it and only then hands it to the screen manager
 * with its time. When a view serves as a tooltip, `reward` supplies the text instead.
 */
#include "Classes/views/common/LTextTooltipView.h"

#include "Classes/module/LReward.h"
#include "mlib/ccext/MScreenManager.h"

namespace {

const LayoutLoader<LTextTooltipView> LTextTooltipViewLoader;
const LayoutLoader<LTextTooltipWithTitleView> LTextTooltipWithTitleViewLoader;

/// The tallest text that the layout's background holds, and the room around a taller one.
constexpr float TALLEST_FITTING_TEXT = 150;
constexpr float LONG_TEXT_PADDING = 80;

/// Above the title and below it; and all the room around the two texts.
constexpr float TITLE_GAP = 20;
constexpr float TITLED_PADDING = 84;

}  // namespace

LTextTooltipView* LTextTooltipView::show(const std::string& text, float seconds) {
    auto* view = createWithCCB(engine::winSize());
    view->lblValue()->setText(text);
    // Must follow `setText`, because it measures the label.
    view->adjustHeight();
    mlib::MScreenManager::popup(view, mlib::MPopupOptions::notice(seconds));
    return view;
}

void LTextTooltipView::bind(engine::Bindings& layout) {
    layout.member("lblValue", lblValue);
    layout.member("spriteBg", spriteBg);
}

void LTextTooltipView::reward(LReward* reward) {
    shownReward = reward;
    // Null is remembered as the reward, but the last text stays.
    if (!reward) return;
    lblValue()->setText(std::to_string(reward->value()));
    adjustHeight();
}

void LTextTooltipView::adjustHeight() {
    const float textHeight = lblValue()->height();
    // A text 150 high keeps the layout's background; one 200 high gets a background of 280. The
    // width never changes here.
    if (textHeight > TALLEST_FITTING_TEXT)
        spriteBg->setPreferredSize({spriteBg->width(), textHeight + LONG_TEXT_PADDING});
}

LTextTooltipWithTitleView* LTextTooltipWithTitleView::show(const std::string& value, const std::string& title,
                                                           float seconds) {
    auto* view = createWithCCB(engine::winSize());
    view->lblValue()->setText(value);
    view->lblTitle()->setText(title);
    view->adjust();
    mlib::MScreenManager::popup(view, mlib::MPopupOptions::notice(seconds));
    return view;
}

void LTextTooltipWithTitleView::bind(engine::Bindings& layout) {
    layout.member("lblValue", lblValue);
    layout.member("lblTitle", lblTitle);
    layout.member("spriteBg", spriteBg);
}

void LTextTooltipWithTitleView::reward(LReward* reward) {
    shownReward = reward;
    if (reward) lblValue()->setText(std::to_string(reward->value()));
}

// For a title 30 high and a value 100 high, the view becomes 214 high. The title runs from 194
// down to 164, the value from 144 down to 44.
void LTextTooltipWithTitleView::adjust() {
    const float titleHeight = lblTitle()->height();
    // Comes first, since the background and both labels are placed by the new height and centre.
    setContentSize({width(), titleHeight + lblValue()->height() + TITLED_PADDING});
    spriteBg->setPreferredSize({spriteBg->width(), height()});
    spriteBg->setPosition(contentCenter());

    lblTitle()->setAnchorPoint({0.5f, 1});
    lblTitle()->setPosition(spriteBg->positionX(), height() - TITLE_GAP);
    lblValue()->setAnchorPoint({0.5f, 1});
    // Two gaps: one above the title and one between the title and the value.
    lblValue()->setPosition(spriteBg->positionX(), height() - titleHeight - 2 * TITLE_GAP);
}
