/*
 * Shows the rewards parsed from a shop item in rows of five icons and opens the detail of the one
 * tapped. After the popup has come in, reloadData fills the grid, stretches the board to the
 * number of rows and then centres the icons on it; the order counts, because the last step
 * measures what the others did. Plain and counted icons both go through configure, so taps on
 * either arrive in onViewTapped.
 */
#include "Classes/views/shop/LPreviewTreasureChestsRewards.h"

#include <algorithm>

#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "Classes/views/shop/ShopParts.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::MToolTipPosition;

const LayoutLoader<LPreviewTreasureChestsRewards> LPreviewTreasureChestsRewardsLoader;

namespace {

constexpr size_t COLUMNS = 5;
constexpr size_t FEWEST_ROWS = 2;
constexpr size_t MOST_REWARDS = 25;
constexpr float ROW_GAP = 5;
// One entry for each column, so a change of COLUMNS needs a change here too.
constexpr MToolTipPosition TOOLTIP_POSITIONS[COLUMNS] = {MToolTipPosition::Left, MToolTipPosition::Left,
                                                         MToolTipPosition::Center, MToolTipPosition::Right,
                                                         MToolTipPosition::Right};

/// The full-screen detail of a reward; null when it has none.
engine::Node* createDetail(const LReward& reward) {
    engine::Object* context = reward.context();
    // Equipment is looked up by its id in `value`, not through the context, and an unknown id
    // gives null. The kinds below depend on the type of their context object.
    if (reward.type() == LReward::Equip) {
        auto* row = LEquipSpec::getEquipById(reward.value());
        return row ? screens::createCardDetail(LUserCard::create(row)) : nullptr;
    }
    if (auto* card = cast<LUserCard>(context); card && reward.type() == LReward::Card)
        return screens::createCardDetail(card);
    if (auto* spirit = cast<LUserSpirit>(context)) return screens::createSpiritDetail(spirit);
    if (auto* mount = cast<LUserMount>(context)) return screens::createMountDetail(mount);
    if (auto* mountRow = cast<LMountSpec>(context)) return screens::createMountDetail(mountRow);
    return nullptr;
}

void lower(engine::Node* node, float distance) {
    node->setPositionY(node->positionY() - distance);
}

}  // namespace

void LPreviewTreasureChestsRewards::bind(engine::Bindings& layout) {
    layout.member("gridBg", gridBg);
    layout.member("spriteBg", spriteBg);
    layout.member("spriteRwdBg", spriteRwdBg);
    layout.member("lblText", lblText);
    layout.member("btnConfirm", btnConfirm);
    layout.tap("onConfirmTapped", this, &LPreviewTreasureChestsRewards::onConfirmTapped);
}

void LPreviewTreasureChestsRewards::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LPreviewTreasureChestsRewards::reloadData() {
    lblText->setFontSize(shop::PAPER_FONT_SIZE);
    lblText->setFillColor(shop::PAPER_INK);
    rewards(LReward::parsePreviewRewards(item() ? item()->related() : ""));

    // Rewards beyond 25 are left out. Rows are rounded up and are at least two: 12 rewards make
    // (12 + 4) / 5 = 3 rows with 3 empty slots, and 3 rewards make 2 rows with 7 empty ones.
    const size_t shown = std::min(rewards().size(), MOST_REWARDS);
    const size_t rows = std::max((shown + COLUMNS - 1) / COLUMNS, FEWEST_ROWS);
    auto slots = Array<Node>::create();
    for (size_t slot = 0; slot < rows * COLUMNS; ++slot)
        slots.add(slot < shown ? createIcon(rewards()[slot]) : shop::createEmptySlot());
    gridBg->padding(0);
    gridBg->nodes(slots);
    growToRows(rows);
    // The board has room for counted icons in every row; plain ones are lower.
    gridBg->setPositionY(spriteRwdBg->boundingBox().midY() + gridBg->realHeight() / 2 - gridBg->height());
    // Comes last, so that the icons just created are included.
    mlib::MScreenManager::refreshPriorityForPopup(this);
}

bool LPreviewTreasureChestsRewards::isShowNum(const LReward* reward) {
    switch (reward->type()) {
        case LReward::Coin:
        case LReward::Cash:
        case LReward::Energy:
        case LReward::SpiritSoul:
        // An amount of zero is not shown as a number; the reward then gets the plain icon.
        case LReward::Renown: return reward->value() != 0;
        default: return false;
    }
}

engine::Node* LPreviewTreasureChestsRewards::createIcon(LReward* reward) {
    if (isShowNum(reward)) {
        auto* counted = LCardViewSmallWithNum::createWithCCB(engine::winSize());
        // The inner icon is the one that reports taps, so it is set up here and not the counted
        // frame around it.
        configure(counted->viewCard());
        counted->reward(reward);
        counted->reloadData();
        return counted;
    }
    auto* icon = LCardViewSmall::createWithCCB(engine::winSize());
    configure(icon);
    icon->data(reward);
    return icon;
}

void LPreviewTreasureChestsRewards::configure(LCardViewSmall* icon) {
    icon->listener(this);
    icon->isIgnoreTips(false);
    icon->hideBGIfDataEmpty(true);
    icon->setBGVisible(false);
    icon->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LPreviewTreasureChestsRewards::onViewTapped);
}

void LPreviewTreasureChestsRewards::growToRows(size_t rows) {
    // Measured on a counted icon made only for this, the taller of the two kinds, so that either
    // fits.
    const float rowHeight = LCardViewSmallWithNum::createWithCCB(engine::winSize())->height() + ROW_GAP;
    // Only the difference to the growth so far is applied, which lets reloadData run again. With a
    // row height of 100, four rows add 200; a reload with three rows then gives 100 - 200 = -100
    // and shrinks the board. `rows` is never below FEWEST_ROWS, so the unsigned subtraction cannot
    // wrap.
    const float extra = static_cast<float>(rows - FEWEST_ROWS) * rowHeight - grownBy;
    grownBy += extra;
    for (engine::Scale9Sprite* plate : {spriteBg.get(), spriteRwdBg.get()}) {
        plate->setPreferredSize({plate->width(), plate->height() + extra / engine::director().contentScaleFactor()});
        lower(plate, extra);
    }
    lower(btnConfirm, extra);
    // A negative distance raises the whole popup by half the growth, so it extends evenly up and
    // down.
    lower(this, -extra / 2);
}

void LPreviewTreasureChestsRewards::onViewTapped(mlib::MEvent* event) {
    const auto* icon = event->target<LCardViewSmall>();
    const LReward* reward = icon ? icon->data() : nullptr;
    // A reward with neither a value nor a context has nothing to look up.
    if (!reward || (reward->value() == 0 && !reward->context())) return;
    // Props have a detail view of their own, found by id. For the rest, a kind without a detail
    // gives null and the tap does nothing.
    if (reward->type() == LReward::Prop)
        mlib::MScreenManager::popup(lutils::openCardDetailViewForProp(reward->value()));
    else if (Node* detail = createDetail(*reward))
        lutils::popup_card_detail_view(detail);
}

mlib::MToolTipPlacement LPreviewTreasureChestsRewards::onPrepareShowToolTip(mlib::MControl* control) {
    const Array<Node> slots = gridBg->nodes();
    for (size_t index = 0; index < slots.size() && control->tooltip(); ++index) {
        // In a counted icon the control lies inside the slot's node, so descendants count as well.
        // The slot's column picks the side: slot 7 is in column 7 % 5 = 2 and gets Center.
        if (control == slots[index] || control->isDescendantOf(slots[index]))
            return {TOOLTIP_POSITIONS[index % COLUMNS], control->tooltip()->contentSize(), control->scaleX()};
    }
    return {MToolTipPosition::ScreenCenter, {}, 0};
}

void LPreviewTreasureChestsRewards::onConfirmTapped() {
    // Sent before closing, while the view is still in place for its listeners.
    dispatchEvent(EVENT_SHOP_REWARD_PREVIEW_CLOSED);
    mlib::MScreenManager::closePopup(this);
}
