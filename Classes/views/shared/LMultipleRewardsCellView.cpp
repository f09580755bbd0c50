/*
 * Fills a table row with a title and up to four counted reward icons, and places their layer so
 * that the visible ones are centred. The setters only store the title and the rewards; reloadData
 * draws them, and onEnter calls it whenever the row enters. The row is also the listener of its
 * icons, which ask it through onPrepareShowToolTip where a tooltip goes.
 */
#include "Classes/views/shared/LMultipleRewardsCellView.h"

#include <algorithm>

#include "Classes/module/LReward.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "engine/text/Label.h"

const LayoutLoader<LMultipleRewardsCellView> LMultipleRewardsCellViewLoader;

namespace {

using mlib::MToolTipPosition;

/// The reward layer sits this far right of the centre per missing reward, so that the shown ones stay centred.
constexpr float SLOT_SPACING = 104;
constexpr float AMOUNT_SCALE = 1.25f;

}  // namespace

void LMultipleRewardsCellView::bind(engine::Bindings& layout) {
    layout.member("lblTitle", lblTitle);
    layout.member("layerReward", layerReward);
    layout.members("cardview", cardViews);
}

void LMultipleRewardsCellView::onLoaded() {
    for (auto& counted : cardViews) {
        LCardViewSmall* icon = counted->viewCard();
        icon->listener(this);
        icon->isIgnoreTips(false);
        counted->setVisible(false);
        // Multiplies the scale that the layout gave, so a second run on the same label would
        // enlarge it again.
        counted->lblNum()->setScale(counted->lblNum()->scale() * AMOUNT_SCALE);
        // The reward is looked up at the tap, so a row that was given new rewards opens the
        // current one.
        icon->addEventListener(
            LCardViewSmall::EVENT_TAPPED, [icon] { LReward::showDetail(icon->data()); }, this);
    }
    lblTitle()->setText("");
}

void LMultipleRewardsCellView::onEnter() {
    TableViewCell::onEnter();
    reloadData();
}

void LMultipleRewardsCellView::rewards(Array<LReward> newRewards) {
    if (newRewards == rewards_) return;
    rewards_ = newRewards;
}

std::string LMultipleRewardsCellView::title(const std::string& newTitle) {
    title_ = newTitle;
    return title_;
}

size_t LMultipleRewardsCellView::shownCount() const {
    return std::min(rewards_.size(), SLOTS);
}

void LMultipleRewardsCellView::reloadData() {
    if (!rewards_) {
        setVisible(false);
        return;
    }
    setVisible(true);
    lblTitle()->setText(title_);

    const size_t count = rewards_.size();
    for (size_t i = 0; i < SLOTS; ++i) {
        auto& counted = cardViews[i];
        counted->setVisible(i < count);
        if (i >= count) continue;
        counted->reward(rewards_[i]);
        counted->reloadData();
    }
    // Beyond four only four are shown, so they are placed as four.
    const float placed = static_cast<float>(shownCount());
    // Each missing reward moves the layer right by 52, half a slot: four rewards leave it at the
    // centre, three put it 52 to the right, one 156.
    layerReward()->setPositionX(contentSize().width / 2 + 2 * SLOT_SPACING - SLOT_SPACING / 2 * placed);
}

mlib::MToolTipPlacement LMultipleRewardsCellView::onPrepareShowToolTip(mlib::MControl* control) {
    const size_t count = shownCount();
    for (size_t i = 0; i < count; ++i) {
        LCardViewSmall* icon = cardViews[i]->viewCard();
        if (icon != control) continue;
        MToolTipPosition position = MToolTipPosition::Center;
        // Four icons fill the row, so slots 0 and 3 get a side position of their own; with three
        // or fewer each tooltip is centred on its icon.
        if (rewards_.size() > 3 && i == 0) position = MToolTipPosition::Left;
        if (rewards_.size() > 3 && i == SLOTS - 1) position = MToolTipPosition::Right;
        const engine::Size size = icon->tooltip() ? icon->tooltip()->contentSize() : engine::Size{};
        return {position, size, icon->scaleX()};
    }
    return {MToolTipPosition::ScreenCenter, {}, 0};
}
