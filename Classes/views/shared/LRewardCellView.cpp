/*
 * Draws one reward with its name, its captioned amount and its icon, and opens the matching detail
 * when the icon is tapped. The owner sets type and reward first; the drawing waits for
 * onEnterTransitionFinished, so later changes need a call of reloadData. The mode in type plays no
 * part in the drawing, but decides in showDetail which detail opens.
 */
#include "Classes/views/shared/LRewardCellView.h"

#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/shared/RewardLooks.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LRewardCellView> LRewardCellViewLoader;

namespace {

constexpr float GAP_AFTER_CAPTION = 5;
constexpr float GAP_UNDER_NAME = 7;

/// The detail of a character or an equipment item, its buttons left as the view sets them; null for anything else.
engine::Node* createOwnedDetail(const LReward& reward) {
    // Type and object must agree: a card reward whose context is no LUserCard gives null, and the
    // tap then opens nothing.
    auto* card = cast<LUserCard>(reward.context());
    if (reward.type() == LReward::Card && card) return screens::createCardDetail(card);
    auto* equip = reward.equipItem();
    return reward.type() == LReward::Equip && equip ? screens::createEquipDetail(equip) : nullptr;
}

}  // namespace

void LRewardCellView::bind(engine::Bindings& layout) {
    layout.member("lblName", lblName);
    layout.member("lblNum", lblNum);
    layout.member("lblAmount", lblAmount);
    layout.member("cardView", cardView);
    layout.member("layerQuentity", layerQuentity);
}

void LRewardCellView::onLoaded() {
    cardView()->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LRewardCellView::showDetail);
    cardView()->btnSwallowsTouches(false);
}

void LRewardCellView::onEnter() {
    cardView()->tooltip(nullptr);
    TableViewCell::onEnter();
}

void LRewardCellView::onEnterTransitionFinished() {
    TableViewCell::onEnterTransitionFinished();
    reloadData();
}

void LRewardCellView::reloadData() {
    // A row without an entry and an entry without a reward are both hidden.
    LReward* shown = reward() ? reward()->reward() : nullptr;
    setVisible(shown != nullptr);
    if (!shown) return;

    const CurrencyLook* currency = currency_look(shown->type());
    lblName()->setText(reward_name(*shown));
    lblAmount()->setText(mlib::tr(currency && currency->isDays ? "天数：" : "数量："));
    lblNum()->setText(std::to_string(reward()->amount()));
    cardView()->data(shown);

    // Both positions are measured from the labels, so the texts must be set first. A caption at x
    // 100 that is 50 wide puts the number at 155; a taller name pushes the amount line further
    // down.
    lblNum()->setPositionX(lblAmount()->positionX() + lblAmount()->width() + GAP_AFTER_CAPTION);
    layerQuentity()->setPositionY(lblName()->positionY() - lblName()->height() / 2 - GAP_UNDER_NAME);
}

void LRewardCellView::showDetail() {
    LReward* shown = reward() ? reward()->reward() : nullptr;
    if (!shown) return;
    const bool canImprove = shown->type() == LReward::Card || shown->type() == LReward::Equip;
    // Only PREVIEW counts as a preview here: a card in PREVIEW_WITH_CHOICE gets the owned detail.
    if (!canImprove || type() == LRewardsPreview::PREVIEW) return LReward::showDetail(shown);
    if (auto* detail = createOwnedDetail(*shown)) lutils::popup_card_detail_view(detail);
}
