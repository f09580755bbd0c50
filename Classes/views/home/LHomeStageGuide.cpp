// The steps of the guide that play on the home stage, and the popups that it opens by itself.

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LSevenDayConfigsSpec.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Conversations.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/LEventsView.h"
#include "Classes/views/home/LHomeStage.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/home/ScreenHooks.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MScrollView.h"

using namespace guide;
using lutils::checkOpenConditions;
using mlib::MPopupContainer;

namespace {

constexpr unsigned SEVEN_DAYS = 7;
constexpr size_t GUIDED_BAND_CELL = 2;
/// How long taps are blocked when the guide turns the page, unless the conversation ends it sooner.
constexpr float LONG_BLOCK = 5;
constexpr float SHORT_BLOCK = 1;

// If the popup sits in no container, nothing is registered and `next` does not run.
void whenPopupCloses(engine::Node* popup, engine::Object* owner, std::function<void()> next) {
    if (auto* container = MPopupContainer::getPopupContainer(popup))
        container->addEventListener(MPopupContainer::EVENT_POPUP_CLOSED, std::move(next), owner);
}

/// The guide takes its turn when the dialog has gone.
void askForNewName(engine::Object* owner) {
    engine::Node* dialog = screens::createChangeNameDialog();
    mlib::MScreenManager::popupWithAnimation(dialog);
    // Raising the event again sends control back through onStageShown from its start. If the name
    // can still be changed then, the dialog opens once more.
    whenPopupCloses(dialog, owner, [] { LMemory::SharedInstance()->dispatchEvent(events::STAGE_SHOWN); });
}

// Stores the day and saves it at once, so that autoOpenSevenIfNeed finds it even after a restart.
void rememberSevenDayPopup() {
    auto* memory = LMemory::SharedInstance();
    memory->popUpSevenDayViewTime(memory->today());
    memory->save();
}

}  // namespace

// Lets at most one thing claim the player for each event, in this order: the name dialog, an
// opening step, a feature step, the events popup, the seven-day tab.
void LHomeStage::onStageShown() {
    const LMemory* memory = LMemory::SharedInstance();
    // The step methods use the running main scene without testing it, so this check has to stay
    // ahead of them.
    if (!memory->hostProfile() || !MainScene::getRunningView()) return;
    if (memory->hostProfile()->canChangeName()) return askForNewName(this);
    if (playOpeningStep() || playFeatureStep()) return;
    if (memory->needAutoOpenEvents())
        openEvents();
    else
        autoOpenSevenIfNeed();
}

/// The first hour's steps, in their order. Tells whether one was due.
bool LHomeStage::playOpeningStep() {
    const MainScene* main = MainScene::getRunningView();
    // The order of the tests is the order of the steps: a later one is reached only when the flags
    // of those before it are set.
    if (!isDone(NEWBIE_SECOND_STAGE)) {
        LDialogView::showConversation(SECOND_STAGE, main->btnNavCamp());
    } else if (!isDone(NEWBIE_SHOP)) {
        LDialogView::showConversation(SHOP_BUTTON, main->btnShop());
    } else if (!isDone(NEWBIE_TEAM)) {
        LDialogView::showConversation(TEAM_SLOT, screens::bandCellCard(bandView, GUIDED_BAND_CELL));
        // The flag is recorded as soon as the conversation is shown, not when it closes.
        lutils::recordUserGuidanceFlag(NEWBIE_TEAM);
    } else if (!isDone(NEWBIE_THIRD_STAGE)) {
        LDialogView::showConversation(THIRD_STAGE, main->btnNavCamp());
    } else if (!isDone(NEWBIE_ALTAR)) {
        LDialogView::showConversation(ALTAR_BUTTON, main->btnAltar(), nullptr, true, main->btnAltar(), false, {}, 1.2f);
    } else if (!isDone(NEWBIE_SEVEN_DAYS)) {
        // Counts as today's showing of the packs, so autoOpenSevenIfNeed does not open their tab
        // again on the day the guide has pointed at them.
        rememberSevenDayPopup();
        LDialogView::showConversation(SEVEN_DAYS_BUTTON, btnSevenDayPacks);
        goTo(SEVEN_DAYS_CLAIM);
    } else {
        return false;
    }
    return true;
}

/// The introduction of a feature that has just opened. Tells whether one was due.
bool LHomeStage::playFeatureStep() {
    const MainScene* main = MainScene::getRunningView();
    const LConfig* config = LConfig::sharedInstance();
    if (isAt(EQUIP_BUTTON)) {
        // The forge is in sight on both of the first two pages.
        revealOnPage(viewScrollButtons->getCurrentPage() == 2 ? 2 : 1, LONG_BLOCK, &LHomeStage::runGuideEquipAction);
    } else if (isAt(ARENA_OPENED)) {
        // The guide's position moves on inside the action, so only after the unlock effect has
        // played its frames.
        runNavArenaUnlockAction(engine::actions::call([main] {
                                    goTo(ARENA_ENTERED);
                                    LDialogView::showConversation(ARENA_BUTTON, main->btnArena());
                                }),
                                main->spriteArenaLock());
    } else if (isAt(BRAVE_ARENA_OPENED)) {
        goTo(BRAVE_ARENA_ENTERED);
        LDialogView::showConversation(BRAVE_ARENA_BUTTON, main->btnArena());
    } else if (isAt(GUILD_BUTTON)) {
        revealOnPage(1, LONG_BLOCK, &LHomeStage::runGuideGuildAction);
    } else if (isAt(MOUNT_BUTTON)) {
        // When the condition is not met nothing plays, yet the method still returns true, so
        // onStageShown opens no popup either. The dreamland branch behaves alike.
        if (checkOpenConditions(config->openMount())) revealOnPage(1, LONG_BLOCK, &LHomeStage::runGuideMountAction);
    } else if (isAt(DREAMLAND_OPENED)) {
        if (checkOpenConditions(config->openDreamland()))
            revealOnPage(2, SHORT_BLOCK, &LHomeStage::runGuideDreamlandAction);
    } else if (isSpiritStepDue()) {
        revealOnPage(1, LONG_BLOCK, &LHomeStage::runGuideSpiritAction);
    } else if (isDone(NEWBIE_SPIRIT) && !isDone(NEWBIE_SKILL_UPGRADE) &&
               checkOpenConditions(config->openStageSkillUpgrade())) {
        // The guide moves on when this dialog closes, not when it appears.
        whenClosed(LDialogView::showConversation(SKILL_UPGRADE_BUTTON, main->btnAltar()),
                   [] { goTo(SKILL_UPGRADE_ENTERED); });
    } else {
        return false;
    }
    return true;
}

/// From another page the village is turned first, and `playStepForPage` takes over when it has arrived.
void LHomeStage::revealOnPage(int page, float blockSeconds, void (LHomeStage::*reveal)()) {
    if (viewScrollButtons->getCurrentPage() == page)
        (this->*reveal)();
    else
        switchPageForGuide(page, blockSeconds);
}

// Goes straight to the scroll view and not through turnToPage, so the lines at the sides are not
// lit. The step itself follows from onButtonScrolled when the page changes.
void LHomeStage::switchPageForGuide(int page, float blockSeconds) {
    lutils::disable_fullscreen(blockSeconds);
    viewScrollButtons->switchPage(page, true);
}

// Runs after each page change, also one made by the player, so a due step plays on arrival however
// the page was reached. The first match returns, which keeps two reveals from starting together.
void LHomeStage::playStepForPage(int page) {
    if (page == 1 && isSpiritStepDue()) return runGuideSpiritAction();
    if (page == 1 && isAt(MOUNT_BUTTON)) return runGuideMountAction();
    if (page == 1 && isAt(GUILD_BUTTON)) return runGuideGuildAction();
    if (page <= 2 && isAt(EQUIP_BUTTON)) return runGuideEquipAction();
    if (page == 2 && isAt(DREAMLAND_OPENED)) return runGuideDreamlandAction();
}

/// Holds the village still while the feature appears and its conversation points at it.
void LHomeStage::reveal(Feature& feature, unsigned conversation, std::function<void()> onShown,
                        std::function<void()> onClosed) {
    viewScrollButtons->setTouchEnabled(false);
    // The lambda copies what it needs because it runs after the effect, when this method has long
    // returned. The button is held weakly, so a waiting callback does not keep it alive.
    auto talk = [=, pages = viewScrollButtons, button = Weak<engine::Button>(feature.button.get())] {
        LDialogView* dialog = LDialogView::showConversation(conversation, button);
        // onShown may be empty and is tested; onClosed is called without a test, so each caller
        // has to pass one.
        if (onShown) onShown();
        whenClosed(dialog, [onClosed, pages = Weak<MScrollView>(pages.get())] {
            // The village may be gone by the time the dialog closes, hence the weak reference. If
            // it is still there, the hold set at the start ends here.
            if (pages) pages->setTouchEnabled(true);
            onClosed();
        });
    };
    runActiveNewFunctionAction(talk, feature);
}

// Restacks first, so the red dot lies above the button when that comes back. The guide's position
// changes only on closing, so a reveal cut short leaves the step due.
void LHomeStage::runGuideSpiritAction() {
    spirit.restack(spriteSpiritNotity);
    reveal(spirit, SPIRIT_BUTTON, {}, [] { goTo(SPIRIT_ENTERED); });
}

// Once the conversation is up, the full-screen blocks are lifted, so what is left of the 5 seconds
// from a page turn does not hold up the player.
void LHomeStage::runGuideMountAction() {
    reveal(mount, MOUNT_BUTTON, lutils::closeAllDisableFullscreens, [] { goTo(MOUNT_ENTERED); });
}

void LHomeStage::runGuideEquipAction() {
    reveal(equip, EQUIP_BUTTON, {}, [] { goTo(EQUIP_BUTTON); });
}

// The position is cleared as soon as the conversation shows, so another page change does not start
// this step again. Closing it brings up a second conversation.
void LHomeStage::runGuideGuildAction() {
    guild.restack(spriteGuildAppNotify);
    reveal(
        guild, GUILD_BUTTON, [] { goTo(NONE); }, [] { LDialogView::showConversation(GUILD_ENTERED); });
}

// Follows the guild's pattern: cleared on showing, then a second conversation on closing.
void LHomeStage::runGuideDreamlandAction() {
    reveal(
        dreamland, DREAMLAND_BUTTON, [] { goTo(NONE); }, [] { LDialogView::showConversation(DREAMLAND_ENTERED); });
}

void LHomeStage::openEvents() {
    LMemory::SharedInstance()->hasOpenedEvents(true);
    // The notices also close when a tab opens, which the packs must not replace in mid-change: so a frame later.
    whenPopupCloses(LEventsView::popUp(), this, [this] {
        scheduleOnce(
            "sevenDays",
            [this] {
                // The player may have gone to another tab in the meantime, and opening the packs
                // would pull them away from it.
                if (MainScene::getCurTab() == TAB_HOME) autoOpenSevenIfNeed();
            },
            0);
    });
}

void LHomeStage::autoOpenSevenIfNeed() {
    const LMemory* memory = LMemory::SharedInstance();
    const LUserAchievements* achievements = memory->achievements();
    // Day 7 still counts and day 8 does not. Without achievements the result is false, so nothing
    // opens.
    const bool inFirstWeek = achievements && isDone(NEWBIE_SEVEN_DAYS) && achievements->sevenDayLogin() <= SEVEN_DAYS;
    // A stored 0 stands for no showing yet. With 20 stored, the tab stays shut on day 20 and may
    // open again on day 21, since 20 >= 21 fails.
    const bool shownToday = memory->popUpSevenDayViewTime() != 0 && memory->popUpSevenDayViewTime() >= memory->today();
    if (!inFirstWeek || shownToday || LSevenDayConfigsSpec::isReceiveAllPacks()) return;
    MainScene::switchTab(TAB_SEVEN_DAY_LOGIN);
    rememberSevenDayPopup();
}
