/*
 * Drives two bars of the arena that both depend on the attacks left today. The strip shows the
 * numbers and reloads when LMemory reports a purchase or a new day; the fight bar leads to the
 * team page or to a purchase. Both listen to LMemory between onEnter and onExit, and they share
 * its isAutoGotoBandConfirm flag, which each sets before buying.
 */
#include "Classes/views/arena/ArenaInfoBars.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/utils/Purchases.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/MainScene.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LInfoBarForArena> LInfoBarForArenaLoader;
const LayoutLoader<LInfoBarForArenaFight> LInfoBarForArenaFightLoader;

namespace {

constexpr float HIDE_SECONDS = 0.3f;

// Without daily info this is 0, which sends the fight button to the purchase.
int attacksLeft() {
    const LUserDailyInfo* daily = LMemory::SharedInstance()->dailyInfo();
    return daily ? daily->getArenaTimesLeft() : 0;
}

}  // namespace

// ---- The ladder's strip ----

void LInfoBarForArena::bind(engine::Bindings& layout) {
    layout.member("lblLeftTimes", lblLeftTimes);
    layout.member("spriteBadgeIcon", spriteBadgeIcon);
    layout.member("lblBadge", lblBadge);
    layout.member("btnBuy", btnBuy);
    layout.member("lblTheme", lblTheme);
    layout.member("placehoder", placehoder);
    layout.tap("onBuyTapped", this, &LInfoBarForArena::onBuyTapped);
}

void LInfoBarForArena::onEnter() {
    Layer::onEnter();
    auto* memory = LMemory::SharedInstance();
    for (const char* event : {events::ARENA_ATTACK_BOUGHT, LMemory::EVENT_DATA_RELOADED_AFTER_DATE_CHANGED})
        memory->addEventListener(
            event, [this] { reloadData(); }, this);
}

void LInfoBarForArena::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LInfoBarForArena::onExit() {
    // The callbacks hold a bare pointer to the strip, so they must not outlast it.
    LMemory::SharedInstance()->removeEventListenerFor(this);
    Layer::onExit();
}

void LInfoBarForArena::reloadData() {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    lblLeftTimes->setText(std::to_string(attacksLeft()));
    lblBadge->setText(std::to_string(player ? player->badge() : 0));
    // The balance is anchored at its right edge, and the icon stands at its left.
    spriteBadgeIcon->setPositionX(lblBadge->positionX() - lblBadge->width());
}

void LInfoBarForArena::onBuyTapped() {
    // Cleared because a purchase from the strip has no opponent to go on to.
    LMemory::SharedInstance()->isAutoGotoBandConfirm(false);
    lutils::buy_arena_attack();
}

// ---- The fight bar ----

void LInfoBarForArenaFight::bind(engine::Bindings& layout) {
    layout.member("btnFight", fightButton);
    layout.tap("onFightTapped", this, &LInfoBarForArenaFight::onFightTapped);
}

void LInfoBarForArenaFight::onEnter() {
    Layer::onEnter();
    // Another row's bar opening makes this one slide away.
    LMemory::SharedInstance()->addEventListener(
        LMemory::EVENT_OTHER_USER_CELL_TAB_OPEN, [this] { hide(); }, this);
}

void LInfoBarForArenaFight::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    Layer::onExit();
}

// The team's cost is checked before the attacks, so nothing is bought for a team that can't fight.
// A supply equal to the cap passes: with a cap of 40, 40 is fine and 41 is refused. Without a
// player or a level the cap is 0, and any team with a supply is refused.
void LInfoBarForArenaFight::onFightTapped() {
    auto* memory = LMemory::SharedInstance();
    const LUser* player = memory->hostProfile();
    const LLevelConfigSpec* level = player ? player->levelSpec() : nullptr;
    const unsigned cap = level ? static_cast<unsigned>(level->supplyCap()) : 0;
    const LUserFormation* formation = memory->formation();
    if (cap < (formation ? formation->supply() : 0)) {
        LAlertView::ShowAlertWithText(mlib::tr("你小队的领导力超过了上限。"));
    } else if (attacksLeft() != 0) {
        memory->isAutoGotoBandConfirm(false);
        gotoBandConfirm();
        hide();
    } else {
        // After the purchase the player taps again.
        memory->isAutoGotoBandConfirm(true);
        lutils::buy_arena_attack();
    }
}

void LInfoBarForArenaFight::gotoBandConfirm() {
    auto* memory = LMemory::SharedInstance();
    // The opponent is stored in LMemory before the tab is switched.
    memory->opponent(otherUser());
    if (LUserFormation* formation = memory->formation()) formation->useCandidate(nullptr);
    MainScene::switchTab(TAB_ARENA_BAND_ADJUSTMENT);
}

void LInfoBarForArenaFight::hide() {
    using namespace engine::actions;
    // Stops listening first, so that another event can't start the slide again while the bar is on
    // its way out.
    LMemory::SharedInstance()->removeEventListenerFor(this);
    stopAllActions();
    runAction(sequence(moveBy(HIDE_SECONDS, {width(), 0}), removeSelf()));
}
