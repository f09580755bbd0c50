/*
 * Fills the popup with a stage's drops and buffs when its entrance ends, then stretches the layout
 * to hold them. The grid's extra rows and the buff strip each give a height, and `growDownwards`
 * moves the lower parts by both. The stage and its tag must be set before that moment, because the
 * contents are built from them once. The tag later steers the fight button: it offers an attempt,
 * explains the VIP condition or goes on to the team choice.
 */
#include "Classes/views/stages/LPreviewStageConfigRewards.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/cards/LCardScrollView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/stages/FightEntry.h"
#include "Classes/views/stages/StageBuffViews.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LPreviewStageConfigRewards> LPreviewStageConfigRewardsLoader;

namespace {

constexpr size_t COLUMNS = 5;
/// What the layout has room for.
constexpr size_t LEAST_ROWS = 2;
constexpr Size ICON{100, 100};
constexpr float ROW_GAP = 5;
constexpr float BUFFS_X = 21;
constexpr float BUFFS_GAP = 10;
constexpr float ENTRY_BLOCK_SECONDS = 0.3f;

// Rounds up to whole rows but keeps at least the two of the layout: 0 or 7 drops give 2, 11 drops
// give (11 + 4) / 5 = 3.
size_t rowsFor(size_t drops) {
    return std::max((drops + COLUMNS - 1) / COLUMNS, LEAST_ROWS);
}

// `fillGrid` and `onViewTapped` share this filter, so the swipe viewer lists drops of the same
// types, in the same order, as the grid.
bool hasIcon(const LReward* reward) {
    const unsigned type = reward->type();
    return type == LReward::Card || type == LReward::Equip || type == LReward::Prop || type == LReward::Mount;
}

/// What the swipe viewer shows for the drop.
Object* itemOf(const LReward* reward) {
    switch (reward->type()) {
        case LReward::Prop: return LPropSpec::getPropById(reward->value());
        case LReward::Mount: return LMountSpec::getMountSpecById(reward->value());
        default: return reward->context();
    }
}

void lower(Node* node, float distance) {
    node->setPositionY(node->positionY() - distance);
}

void heighten(Scale9Sprite* background, float extra) {
    background->setPreferredSize({background->width(), background->height() + extra});
}

}  // namespace

void LPreviewStageConfigRewards::bind(Bindings& layout) {
    layout.member("gridBg", gridBg);
    layout.member("spriteBg", spriteBg);
    layout.member("spriteRwdBg", spriteRwdBg);
    layout.member("lblDes", lblDes);
    layout.member("lblDrop", lblDrop);
    layout.member("btnFight", btnFight);
    layout.member("btnNoFight", btnNoFight);
    layout.tap("onCloseTapped", this, &LPreviewStageConfigRewards::onCloseTapped);
    layout.tap("onFightTapped", this, &LPreviewStageConfigRewards::onFightTapped);
    layout.tap("onNoFightTapped", this, &LPreviewStageConfigRewards::onNoFightTapped);
}

void LPreviewStageConfigRewards::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // Once `rewards` is set, the popup has been built. A second pass would add another buff strip
    // and stretch the backgrounds again.
    if (!stageConfig() || rewards) return;
    rewards = stages::dropsOf(*stageConfig());
    fillGrid();
    // `rowsFor` does not go below `LEAST_ROWS`, so this unsigned subtraction cannot wrap. Twelve
    // drops need three rows, which makes one extra.
    const auto extraRows = static_cast<float>(rowsFor(rewards.size()) - LEAST_ROWS);
    // One extra row adds 100 + 5 = 105. `showBuffs` runs while the arguments are evaluated, so the
    // strip is in place before the backgrounds grow.
    growDownwards(extraRows * (ICON.height + ROW_GAP), showBuffs());
    mlib::MScreenManager::refreshPriorityForPopup(this);
    // The popup manager sets the priorities once more when the popup has entered, which would undo the guide's.
    if (guide::isAt(guide::HERO_STAGE_FIGHT)) scheduleOnce(&LPreviewStageConfigRewards::guideToFight, 0);
}

void LPreviewStageConfigRewards::fillGrid() {
    auto nodes = Array<Node>::create();
    for (LReward* reward : rewards.filtered(hasIcon)) {
        auto* icon = LCardViewSmall::createWithCCB(winSize());
        icon->data(reward);
        icon->addEventListener(
            LCardViewSmall::EVENT_TAPPED, [this, icon] { onViewTapped(icon->data()); }, this);
        nodes.add(icon);
    }
    // Fills up the last row and any empty ones: with seven drops that all have icons, slots 7 to 9
    // become placeholders and complete two rows of five.
    for (size_t slot = rewards.size(); slot < rowsFor(rewards.size()) * COLUMNS; ++slot) {
        auto* placeholder = Sprite::create("card_placeholder_s.png");
        placeholder->setContentSize(ICON);
        nodes.add(placeholder);
    }
    gridBg->padding(0);
    gridBg->nodes(nodes);
}

float LPreviewStageConfigRewards::showBuffs() {
    const StageBuffs& buffs = stageConfig()->buffs();
    lblDes->setVisible(!buffs.empty());
    if (buffs.empty()) return 0;
    Layer* layerBuff = LStageBuffCellView::CreateBuffsView(buffs);
    // Rounded down to a whole unit: a strip 45.5 high takes 55. The caller stretches the popup by
    // the same number, so both must come from here.
    const float taken = std::floor(layerBuff->height() + BUFFS_GAP);
    lower(lblDrop, taken);
    // Uses the label's position after it was lowered, so the strip goes into the room that has
    // just been freed above it.
    layerBuff->setPosition(BUFFS_X, lblDrop->positionY() + lblDrop->height());
    addChild(layerBuff);
    return taken;
}

// With 105 for rows and 55 for buffs, the drop panel becomes 105 taller and moves down by 160,
// while the grid moves down by 55. The outer background grows and moves by the full 160, as does
// the fight button.
void LPreviewStageConfigRewards::growDownwards(float forRows, float forBuffs) {
    const float total = forRows + forBuffs;
    heighten(spriteRwdBg, forRows);
    lower(spriteRwdBg, total);
    lower(gridBg, forBuffs);
    heighten(spriteBg, total);
    lower(spriteBg, total);
    lower(btnFight(), total);
    // The two buttons have to coincide, since this one takes the taps while the fight button is
    // disabled.
    btnNoFight->setPosition(btnFight()->position());
    // Half of the growth goes upwards, which keeps the taller popup centred where it was: 160 more
    // height lifts it by 80.
    setPositionY(positionY() + total / 2);
}

// If no dialog comes back, the guide stays at its present step. Otherwise closing the dialog sends
// the newbie flag and moves the guide on.
void LPreviewStageConfigRewards::guideToFight() {
    auto* dialog = LDialogView::showConversation(guide::HERO_STAGE_FIGHT, btnFight());
    if (!dialog) return;
    dialog->addEventListener(LDialogView::EVENT_CLOSED, [] {
        LMessageCenter::SharedInstance()->setNewbieFlag()->sendInBackground();
        guide::goTo(guide::HERO_STAGE_ENTERED);
    });
}

// Both buttons share a position, so their priorities must differ. The fight button's is derived
// from its neighbour's and ends up one lower.
void LPreviewStageConfigRewards::updateFightTouchPriority() {
    btnFight()->setTouchPriority(btnNoFight->touchPriority() - 1);
}

void LPreviewStageConfigRewards::onViewTapped(const LReward* tapped) {
    auto items = Array<Object>::create();
    unsigned start = 0;
    for (const LReward* reward : rewards.filtered(hasIcon)) {
        // The index counts the items collected so far, not the drops, because drops without an
        // item are left out. If the third drop is tapped and the second has no item, the viewer
        // starts at 1.
        if (reward == tapped) start = static_cast<unsigned>(items.size());
        if (Object* item = itemOf(reward)) items.add(item);
    }
    LCardScrollView::open(items, start);
}

void LPreviewStageConfigRewards::onCloseTapped() {
    dispatchEvent(events::SHOP_REWARD_CLOSED);
    mlib::MScreenManager::closePopup(this);
}

void LPreviewStageConfigRewards::onFightTapped() {
    using namespace stages;
    LStageConfigSpec* stage = stageConfig();
    // The captured `Ref` keeps the popup alive until the prompt closes. The priority is then set
    // from the scheduler instead of inside the callback.
    const auto onPromptClosed = [self = Ref(this)] {
        self->scheduleOnce(&LPreviewStageConfigRewards::updateFightTouchPriority, 0);
    };
    if (!stage || !checkEnergyWithGuide(*stage, onPromptClosed)) return;

    if (stageTag() == CLICK_BUY_ATTEMPT) {
        offerAttempt(stage, [self = Ref(this)] {
            // The tag must change before the tap is repeated, or the repeat would offer an attempt
            // again. The repeat also goes through the energy check once more.
            self->stageTag(CLICK_FIGHT);
            if (sellsAttempts(*self->stageConfig())) self->onFightTapped();
        });
    } else if (stageTag() != CLICK_FIGHT) {
        checkVip(*stage);
    } else if (checkLeadership() && checkBagRoom(EarlySelling::Hidden)) {
        // Reached when both leadership and bag room suffice. The stage is stored before the team
        // choice opens, so that it is already current there.
        lutils::disable_fullscreen(ENTRY_BLOCK_SECONDS);
        LMemory::SharedInstance()->curStage(stage);
        openTeamCheck(Helpers::OnceFriendsAreOpen);
    }
}

void LPreviewStageConfigRewards::onNoFightTapped() {
    if (stageConfig()) stages::checkVip(*stageConfig());
}
