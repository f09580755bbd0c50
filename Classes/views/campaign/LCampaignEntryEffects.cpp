/*
 * Plays the celebration of a cleared campaign and the guide's steps on the map. The celebration
 * goes from showCampEff to onClearShown to showCampOpenEff and ends in onOpeningShown, with each
 * step started by a cell's event, a page change, or directly when there is no cell to animate. The
 * guide is driven by newbieFight on each reloadData, which picks a step from the finished guide
 * steps and the conversation stored in LMemory. Both block the screen for their animations and
 * must lift that block at the end.
 */
#include "Classes/views/campaign/LCampaignEntry.h"

#include "Classes/memory/LMemory.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/campaign/CampaignGuide.h"
#include "Classes/views/campaign/LCampaignMapCellView.h"
#include "Classes/views/home/MainScene.h"
#include "engine/actions/Actions.h"
#include "mlib/ccext/MAnalysisManager.h"
#include "mlib/ccext/MScrollView.h"

using namespace campaign;

namespace {

/// Longer than the whole celebration, whose last step lifts the block.
constexpr float CELEBRATION_BLOCK_SECONDS = 10;

LMemory* memory() {
    return LMemory::SharedInstance();
}

/// A callback that makes a conversation the guide's next one.
std::function<void()> handOnTo(Talk next) {
    // The conversation is stored when the callback runs, not when it is made, so the current one
    // stays in force until then.
    return [next] { memory()->curConversationID(next); };
}

}  // namespace

// ---- A cleared campaign: its banner, the page turn if the next lies beyond, and that one's lock ----

bool LCampaignEntry::isClearPending() const {
    // The effect belongs to one kind of campaign, so it waits while another tab is on show.
    return memory()->isShowCampaignEffect() && memory()->campEffType() == type();
}

bool LCampaignEntry::canShowCampEff() const {
    return isClearPending() && MainScene::getCurTab() == TAB_HOME && !stageChanging;
}

void LCampaignEntry::showCampEffIfDue() {
    if (!canShowCampEff()) return;
    lutils::disable_fullscreen(CELEBRATION_BLOCK_SECONDS);
    showCampEff();
}

void LCampaignEntry::showCampEff() {
    // If the furthest campaign is 12, the banner plays on 11. When that cell is not on the current
    // page there is no banner, and the next step follows directly.
    if (auto* cleared = getCurPageCampCellById(getCurCampId() - 1)) return cleared->showClearEff();
    onClearShown();
}

void LCampaignEntry::onClearShown() {
    clearEffShown = true;
    if (!memory()->isCampaignAutoPage()) return showCampOpenEff();

    memory()->isCampaignAutoPage(false);
    // There is no further page to turn to, so the chain stops here and the block has to be lifted
    // now.
    if (memory()->autoCampaignPage() >= pageCount) return lutils::closeAllDisableFullscreens();
    // The opening effect is not started here: the page change event reaches
    // onScrollViewPageChanged, which calls showCampOpenEff.
    scrollView->switchPage(scrollView->getCurrentPage() + 1, true);
    forbidCurrentCampaign();
}

void LCampaignEntry::forbidCurrentCampaign() {
    if (auto* next = getCurPageCampCellById(getCurCampId())) next->setForbidden(true);
}

void LCampaignEntry::showCampOpenEff() {
    // A page can change before the clear banner is done, and the opening must not overtake it.
    if (!clearEffShown) return;
    // Clearing the flag ends the pending state, so later reloads and page turns do not celebrate
    // again.
    memory()->isShowCampaignEffect(false);
    if (auto* next = getCurPageCampCellById(getCurCampId())) return next->showNewCampaignEff();
    lutils::closeAllDisableFullscreens();
    onOpeningShown();
}

void LCampaignEntry::onOpeningShown() {
    openHeroCampaignsIfDue();
}

// ---- The guide ----

void LCampaignEntry::newbieFight() {
    // The first two lessons come before everything else: until both are done, the stored
    // conversation is not looked at.
    if (!guide::isDone(NEWBIE_SECOND_STAGE)) {
        MAnalysisManager::sharedInstance()->logEvent("flagSecondFight.conversationID.kNewbieConverFirstCampaign");
        return guideToFirstCell(TALK_FIRST_CAMPAIGN);
    }
    if (!guide::isDone(NEWBIE_THIRD_STAGE)) return guideToFirstCell(TALK_BACK_TO_CAMPAIGN);

    const MainScene* main = MainScene::getRunningView();
    switch (memory()->curConversationID()) {
        case TALK_TO_ENHANCING:
            if (main) talk(TALK_TO_ENHANCING, this, {}, main->btnAltar());
            return;
        case TALK_ACTIVITY_TAB: return showActivityFirstOpenEffect();
        case TALK_ELITE_TAB: return showOpenEliteEffect();
        case TALK_ELITE_CAMPAIGN: return guideToFirstCell(TALK_ELITE_CAMPAIGN, handOnTo(TALK_NONE));
        case TALK_HERO_CAMPAIGN: return guideToFirstCell(TALK_HERO_CAMPAIGN, handOnTo(TALK_HERO_STAGE));
        default:
            if (main) guideToOtherFeatures();
    }
}

// Offers one feature at a time in a fixed order. While the spirit step is undone, skills are not
// considered, even if spirits cannot be opened yet.
void LCampaignEntry::guideToOtherFeatures() {
    const LConfig* config = LConfig::sharedInstance();
    const MainScene* main = MainScene::getRunningView();
    if (!guide::isDone(NEWBIE_SPIRIT)) {
        if (lutils::checkOpenConditions(config->spiritOpen()))
            talk(TALK_TO_SPIRITS, this, handOnTo(TALK_SPIRITS_AT_HOME), main->btnHomeStage());
    } else if (!guide::isDone(NEWBIE_SKILL_UPGRADE)) {
        if (lutils::checkOpenConditions(config->openStageSkillUpgrade()))
            talk(TALK_TO_SKILLS, this, handOnTo(TALK_SKILLS_AT_ALTAR), main->btnAltar());
    } else if (!canShowCampEff()) {
        openHeroCampaignsIfDue();
    }
}

/// The map stands still meanwhile.
void LCampaignEntry::guideToFirstCell(unsigned conversation, std::function<void()> whenClosed) {
    const LCampaignMapCellView* first = getMapCell(0);
    const auto release = [this, whenClosed] {
        scrollView->setTouchEnabled(true);
        if (whenClosed) whenClosed();
    };
    // Without a first cell the conversation is skipped and whenClosed never runs.
    if (!first) return;
    scrollView->switchPage(1, false);
    updatePageIndex(1);
    // Touch is locked only if talk returns true, and release unlocks it. The lock also stops the
    // arrow buttons, through shouldIgnoreTap.
    if (talk(conversation, this, release, first->btnTap())) scrollView->setTouchEnabled(false);
}

void LCampaignEntry::openHeroCampaignsIfDue() {
    // A stored TALK_HERO_TAB keeps this due even after the guide step is done.
    const bool isDue = !guide::isDone(NEWBIE_HERO_CAMPAIGNS) || memory()->curConversationID() == TALK_HERO_TAB;
    if (!isDue || !lutils::checkOpenConditions(LConfig::sharedInstance()->openStageHero())) return;
    memory()->curConversationID(TALK_HERO_TAB);
    // Must precede updateOtherCampaignsOpen, which shows the hero tab only once this step is done.
    markGuideDone(NEWBIE_HERO_CAMPAIGNS);
    updateOtherCampaignsOpen();
    showOpenHeroEffect();
}

// Expects the tab at its resting place, which updateOtherCampaignsOpen restores beforehand. A tab
// 80 high starts 40 lower, stays hidden for 0.3 seconds and rises 40 in the next 0.2. The block is
// lifted before whenShown runs, so the conversation it opens can be tapped.
void LCampaignEntry::revealTab(engine::Button* tab, std::function<void()> whenShown) {
    using namespace engine::actions;
    const float rise = tab->height() / 2;
    tab->setPositionY(tab->positionY() - rise);
    tab->setVisible(false);
    tab->runAction(sequence(delay(0.3f), show(), moveBy(0.2f, {0, rise}), call([whenShown] {
                                lutils::closeAllDisableFullscreens();
                                whenShown();
                            })));
    // Matches the 0.3 second delay plus the 0.2 second rise.
    lutils::disable_fullscreen(0.5f);
}

// Conversations chain here: closing the one at the tab leads to the one at the next-page arrow,
// and closing that stores TALK_ACTIVITY_DAYS, which onScrollViewPageChanged shows.
void LCampaignEntry::showActivityFirstOpenEffect() {
    const auto pointAtNextPage = [this] {
        talk(TALK_ACTIVITY_NEXT_PAGE, this, handOnTo(TALK_ACTIVITY_DAYS), btnPageNext);
    };
    revealTab(btnActivity, [this, pointAtNextPage] {
        talk(TALK_ACTIVITY_TAB, this, pointAtNextPage, btnActivity);
        memory()->curConversationID(TALK_NONE);
    });
}

void LCampaignEntry::showOpenEliteEffect() {
    revealTab(btnElite, [this] {
        talk(TALK_ELITE_TAB, this, {}, btnElite);
        // Tapping the tab reloads the map through switchType, and newbieFight then finds this
        // conversation and points at the first cell.
        memory()->curConversationID(TALK_ELITE_CAMPAIGN);
    });
}

void LCampaignEntry::showOpenHeroEffect() {
    revealTab(btnHero, [this] {
        talk(TALK_HERO_TAB, this, {}, btnHero);
        // Picked up by newbieFight on the next reload, like the elite one, but closing that
        // conversation hands on to TALK_HERO_STAGE.
        memory()->curConversationID(TALK_HERO_CAMPAIGN);
    });
}
