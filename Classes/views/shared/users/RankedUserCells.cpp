/*
 * Fills the rows that carry a rank, and opens what a tap on them leads to. In the ladder arena a
 * tap slides in a fight bar; the chosen opponent is kept in a static shared by the rows, so that
 * the row which next shows this opponent can open the bar again. An event on `LMemory` tells the
 * other rows to forget their bars. In the peak arena a tap opens a popup instead, and the legend
 * ranking draws its numbers in a way of its own.
 */
#include "Classes/views/shared/users/RankedUserCells.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LUserCardViewSmall.h"
#include "Classes/views/shared/ScreenHooks.h"
#include "Classes/views/shared/users/LUserActionBar.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LUserCellViewForArenaFight> LUserCellViewForArenaFightLoader;
const LayoutLoader<LUserCellViewForArenaRank> LUserCellViewForArenaRankLoader;
const LayoutLoader<LUserCellViewForPeakArenaOpponent> LUserCellViewForPeakArenaOpponentLoader;
const LayoutLoader<LUserCellViewForPeakArenaRank> LUserCellViewForPeakArenaRankLoader;
const LayoutLoader<LUserCellViewForLegendRank> LUserCellViewForLegendRankLoader;

namespace {

constexpr float SLIDE_SECONDS = 0.3f;
constexpr unsigned CONVERSATION_ARENA_FIGHT = 111;
constexpr Point FIGHT_HIGHLIGHT_OFFSET{-18, 0};

/// The scale of a legend rank, by its number of digits.
constexpr float LEGEND_RANK_SCALES[] = {0.8f, 0.7f, 0.6f, 0.5f, 0.4f};
/// From here on the number grows leftwards from a fixed edge.
constexpr unsigned FIRST_LONG_RANK = 100;
constexpr float LONG_RANK_EDGE = 40;
/// A rank on the plain shield is drawn this large, or smaller when its digits would leave the shield's face.
constexpr float SHIELD_RANK_SCALE = 1.0f;
constexpr float SHIELD_FACE_WIDTH = 50;

// Runs once the bar has stopped moving, so that the highlight lands on the button's final place.
// The conversation id is cleared first, which keeps a bar opened later from starting the same
// conversation again.
void guideToFightButton(LUserActionBar* fightBar) {
    auto* memory = LMemory::SharedInstance();
    if (memory->curConversationID() != CONVERSATION_ARENA_FIGHT) return;
    memory->curConversationID(0);
    engine::Node* button = fightBar->getNewbieTarget();
    LDialogView::showConversation(CONVERSATION_ARENA_FIGHT, button, button, true, button, true, FIGHT_HIGHLIGHT_OFFSET);
}

}  // namespace

void LRankedUserCellView::bind(engine::Bindings& layout) {
    LUserCellViewBase::bind(layout);
    layout.member("spriteRank", spriteRank);
    layout.member("lblRank", lblRank);
    layout.member("lblGuildName", lblGuildName);
}

void LRankedUserCellView::showRank(unsigned rank) {
    LUserCellViewCommon::updateRank(rank, spriteRank(), lblRank());
    // Read after `updateRank`, which may have changed the text. A label 80 wide is scaled to 50 /
    // 80 = 0.625, and one 40 wide stays at 1. The test for 0 avoids dividing by an empty label's
    // width.
    const float width = lblRank()->width();
    lblRank()->setScale(width > 0 ? std::min(SHIELD_RANK_SCALE, SHIELD_FACE_WIDTH / width) : SHIELD_RANK_SCALE);
}

// The ladder arena

void LUserCellViewForArenaFight::bind(engine::Bindings& layout) {
    LRankedUserCellView::bind(layout);
    layout.member("lblBadge", lblBadge);
    layout.member("lblBadgeDes", lblBadgeDes);
    layout.member("layerGuild", layerGuild);
}

void LUserCellViewForArenaFight::onEnter() {
    LRankedUserCellView::onEnter();
    // The bar hears this too, and leaves by itself.
    LMemory::SharedInstance()->addEventListener(
        LMemory::EVENT_OTHER_USER_CELL_TAB_OPEN, [this] { infoBar(nullptr); }, this);
}

void LUserCellViewForArenaFight::onExit() {
    // The listener captures `this`, so it must not outlast the row's time on screen.
    LMemory::SharedInstance()->removeEventListenerFor(this);
    LRankedUserCellView::onExit();
}

void LUserCellViewForArenaFight::showUser(LOtherUser* user) {
    const bool isHost = LUserCellViewCommon::isHostPlayer(user);
    lblBadge()->setText("+" + std::to_string(user->badge()));
    layerGuild()->setVisible(!isHost);
    lblBadgeDes()->setVisible(isHost);
    if (isHost) {
        lblBadgeDes()->setText(mlib::trf("奖励 %u 勋章。", user->badge()));
    } else {
        showGuildName(lblGuildName(), GUILD_NAME_WIDTH);
    }
    showRank(user->rank());
    keepBarWithItsPlayer();
}

// Called on each reload, when the row may have passed to another player. A bar that belongs to
// someone else is removed at once, without sliding. If the row now shows the opponent chosen last,
// the bar is opened as if by a tap; when it is already open, `onTouchMe` returns early.
void LUserCellViewForArenaFight::keepBarWithItsPlayer() {
    if (infoBar() && infoBar()->otherUser() != otherUser()) {
        infoBar()->removeFromParent();
        infoBar(nullptr);
    }
    if (otherUser() == S_USER_SELECT_FOR_ATTACT.get()) onTouchMe();
}

void LUserCellViewForArenaFight::onTouchMe() {
    if (!otherUser() || infoBar() || LUserCellViewCommon::isHostPlayer(otherUser())) return;
    // Must come before the new bar is stored: this row listens too, and its handler would clear
    // `infoBar` again.
    LMemory::SharedInstance()->dispatchEvent(LMemory::EVENT_OTHER_USER_CELL_TAB_OPEN);
    auto* bar = screens::createArenaFightBar(contentSize());
    bar->otherUser(otherUser());
    slideIn(bar);
}

// The bar starts at the row's right edge and moves left by its own width, so it ends flush with
// that edge. In a row 640 wide, a bar of 300 goes from x = 640 to x = 340.
void LUserCellViewForArenaFight::slideIn(LUserActionBar* fightBar) {
    using namespace engine::actions;
    attachBar(fightBar, spriteRank(), captainButton());
    infoBar(fightBar);
    // Recorded here, so that a reopened bar and a tapped one leave the same state.
    S_USER_SELECT_FOR_ATTACT = otherUser();
    // The action belongs to the bar, so the raw pointer in the callback is valid whenever the
    // callback runs.
    fightBar->runAction(sequence(easeBounceOut(moveBy(SLIDE_SECONDS, {-fightBar->width(), 0})),
                                 call([fightBar] { guideToFightButton(fightBar); })));
}

void LUserCellViewForArenaRank::bind(engine::Bindings& layout) {
    LRankedUserCellView::bind(layout);
    layout.member("lblAbility", lblAbility);
}

void LUserCellViewForArenaRank::showUser(LOtherUser* user) {
    lblAbility()->setText(std::to_string(user->ability()));
    showGuildName(lblGuildName(), GUILD_NAME_WIDTH);
    showRank(user->rank());
}

// The peak arena

void LPeakArenaUserCellView::bind(engine::Bindings& layout) {
    LRankedUserCellView::bind(layout);
    layout.member("lblBadge", lblBadge);
    layout.member("layerAbility", layerAbility);
    layout.member("lblAbility", lblAbility);
}

// Undoes what the common part's `onLoaded` set up for the card. With no listener and no
// swallowing, a touch on the captain gets through to the table, which calls `onTouchMe`. Doing it
// again on later reloads changes nothing.
void LPeakArenaUserCellView::reloadData() {
    cellViewCommon()->viewCard()->removeAllEventListeners();
    cellViewCommon()->viewCard()->shouldSwallowsTouchesByMe(false);
    LRankedUserCellView::reloadData();
}

// Rank and badges come from the peak arena's own fields, not from those of the ladder. The guild's
// name is left to the ranking's rows.
void LPeakArenaUserCellView::showUser(LOtherUser* user) {
    lblBadge()->setText("+" + std::to_string(user->peakArenaBadge()));
    lblAbility()->setText(std::to_string(user->ability()));
    showRank(user->peakArenaRank());
}

void LPeakArenaUserCellView::onTouchMe() {
    // The ranking shows the details without the fight.
    if (otherUser())
        screens::showPeakArenaPlayer(otherUser(), dynamic_cast<LUserCellViewForPeakArenaRank*>(this) != nullptr);
}

void LUserCellViewForPeakArenaRank::showUser(LOtherUser* user) {
    LPeakArenaUserCellView::showUser(user);
    showGuildName(lblGuildName(), GUILD_NAME_WIDTH);
}

// The legend ranking

void LUserCellViewForLegendRank::bind(engine::Bindings& layout) {
    LRankedUserCellView::bind(layout);
    layout.member("lblAbility", lblAbility);
    layout.member("lblBadge", lblBadge);
}

void LUserCellViewForLegendRank::onLoaded() {
    LRankedUserCellView::onLoaded();
    // The layout's position is kept because `showLegendRank` moves the label; adding the offset to
    // the current position would push it further at each reload.
    rankLabelOrigin = lblRank()->position();
}

void LUserCellViewForLegendRank::showUser(LOtherUser* user) {
    lblAbility()->setText(std::to_string(user->ability()));
    lblBadge()->setText(std::to_string(user->legendBadge()));
    showGuildName(lblGuildName(), GUILD_NAME_WIDTH);
    showLegendRank(user->legendRank());
}

// Unlike `showRank`, this draws no shield behind a number: either the medal or the label is
// visible.
void LUserCellViewForLegendRank::showLegendRank(unsigned rank) {
    const bool hasMedal = rank <= LUserCellViewCommon::LAST_MEDAL_RANK;
    spriteRank()->setVisible(hasMedal);
    lblRank()->setVisible(!hasMedal);
    if (hasMedal) {
        spriteRank()->setImage(engine::format("misc_rank_%u.png", rank));
        return;
    }
    const std::string digits = std::to_string(rank);
    // The number of digits picks the entry: rank 12 gets 0.7 and rank 100 gets 0.6. Six digits or
    // more share the last entry, 0.4, so the index stays inside the table.
    const float scale = LEGEND_RANK_SCALES[std::min(digits.size(), std::size(LEGEND_RANK_SCALES)) - 1];
    const bool isLong = rank >= FIRST_LONG_RANK;
    lblRank()->setText(digits);
    lblRank()->setScale(engine::director().contentScaleFactor() * scale);
    // Up to 99 the number is centred on the layout's position. From 100 its right edge is fixed 40
    // to the right of there, and further digits extend it to the left.
    lblRank()->setAnchorPoint({isLong ? 1 : 0.5f, 0.5f});
    lblRank()->setPosition(rankLabelOrigin + Point{isLong ? LONG_RANK_EDGE : 0, 0});
}
