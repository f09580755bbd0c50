/*
 * Runs the altar tab around `curMod`: a button sets it through `switchMod`, and `reloadData` then
 * shows the matching page, marks its button and reloads its content. To survive a detour, the view
 * packs its page and the evolve selection into the client state when TAB_SAVE_CONTEXT arrives, and
 * takes them out once, on entering or when the tab is shown. Guide conversations start from
 * `onTabShown` and from the skills page.
 */
#include "Classes/views/growth/LMainSceneGrowthView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LSceneContext.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/growth/EvolveRules.h"
#include "Classes/views/growth/LEnhancePreviewView.h"
#include "Classes/views/growth/LEvolveEntryView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/skills/LInfluenceView.h"
#include "Classes/views/skills/LMainSkillUpgradeView.h"
#include "mlib/ccext/MAnalysisManager.h"

using namespace growth;

const LayoutLoader<LMainSceneGrowthView> LMainSceneGrowthViewLoader;

namespace {

// Lets the listener in `onLoaded` find the dot again, as no member holds it.
constexpr int DOT_TAG = 1999;
/// From the button's top right corner.
constexpr Point DOT_INSET{20, 10};

// Holds only while the skills guide is unfinished, stands at this very step and the stage for
// skill upgrades is reached, so neither of its two conversations comes out of turn.
bool isSkillsGuideAt(Conversation step) {
    return !guide::isDone(NEWBIE_SKILL_UPGRADE) && memory().curConversationID() == step &&
           lutils::checkOpenConditions(LConfig::sharedInstance()->openStageSkillUpgrade());
}

void explainSkillsIfDue() {
    if (!isSkillsGuideAt(GUIDE_SKILLS_PAGE)) return;
    // The step is cleared and the guide finished only when the dialog closes, not when it opens.
    guide::whenClosed(LDialogView::showConversation(GUIDE_SKILLS_PAGE), [] {
        memory().curConversationID(GUIDE_NONE);
        finishGuide(NEWBIE_SKILL_UPGRADE);
    });
}

}  // namespace

void LMainSceneGrowthView::bind(engine::Bindings& layout) {
    layout.member("viewEnhance", viewEnhance);
    layout.member("viewEvolve", viewEvolve);
    layout.member("viewSkillUpgrade", viewSkillUpgrade);
    layout.member("btnEnhance", btnEnhance);
    layout.member("btnEvolve", btnEvolve);
    layout.member("btnInfluence", btnInfluence);
    layout.member("btnEvolveForNewbie", btnEvolveForNewbie);
    layout.member("btnClose", btnClose);
    layout.member("placeEnhanceHoder", placeEnhanceHoder);
    layout.member("placeEvolveHoder", placeEvolveHoder);
    layout.member("placeInfluenceHoder", placeInfluenceHoder);
    layout.tap("onEnhanceTapped", [this] { switchMod(GROWTH_ENHANCE); });
    layout.tap("onEvolveTapped", this, &LMainSceneGrowthView::setModEvolve);
    layout.tap("onInfluenceTapped", [this] { switchMod(GROWTH_SKILLS); });
    layout.tap("onFuseTapped", this, &LMainSceneGrowthView::onFuseTapped);
    layout.tap("onCloseTapped", this, &LMainSceneGrowthView::onCloseTapped);
}

void LMainSceneGrowthView::onLoaded() {
    btnEvolveForNewbie->setVisible(false);
    viewSkillUpgrade->viewInfluence()->addEventListener(
        LInfluenceView::EVENT_NOTIFY_DISAPPEAR,
        [this] {
            // The dot is added only after the enter transition, so there may be none yet.
            if (engine::Node* dot = btnInfluence->childByTag(DOT_TAG)) dot->setVisible(false);
        },
        this);
}

void LMainSceneGrowthView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    addCaptainSkillDot();
    // Once set, the flag holds for the rest of this view's life and makes `onExit` leave the saved
    // state alone.
    memory().addEventListener(
        events::TAB_RETAIN_CONTEXT, [this] { contextRetained = true; }, this);
    memory().addEventListener(
        events::TAB_SAVE_CONTEXT, [this] { memory().evolveEntryViewContext(saveSceneContext()); }, this);
    // Restoring comes first, so that the reload below draws the restored page.
    restoreSavedContext();
    reloadData();
}

void LMainSceneGrowthView::onExit() {
    // The listeners capture `this` and must not outlive the view's time on screen.
    memory().removeEventListenerFor(this);
    // An exit without TAB_RETAIN_CONTEXT is no detour: the saved state and the chosen materials
    // are dropped, and the next visit starts afresh.
    if (!contextRetained) {
        memory().evolveEntryViewContext(nullptr);
        memory().evolveMaterials({});
    }
    Layer::onExit();
}

/// Shows while today's free refresh of a captain's skill is unused.
void LMainSceneGrowthView::addCaptainSkillDot() {
    const Size button = btnInfluence->boundingBox().size;
    const float scale = engine::director().contentScaleFactor();
    auto* dot = engine::Sprite::create("misc_radio.png");
    // The button's size is divided by the content scale before the inset is taken off: a button of
    // 240 by 80 at a scale of 2 puts the dot at (100, 30).
    dot->setPosition(Point{button.width / scale, button.height / scale} - DOT_INSET);
    btnInfluence->addChild(dot, 1, DOT_TAG);
    lutils::run_notify_lantern_animate(dot);
    // Without daily info the dot stays hidden.
    dot->setVisible(memory().dailyInfo() && memory().dailyInfo()->influenceRefreshedCount() == 0);
}

void LMainSceneGrowthView::reloadData() {
    viewEnhance->btnParentClose(btnClose);
    viewEnhance->setVisible(curMod() == GROWTH_ENHANCE);
    viewEvolve->setVisible(curMod() == GROWTH_EVOLVE);
    // Both skill modes share one view. They differ in that GROWTH_CAPTAIN_SKILL also sets
    // `skillMod(0)` and GROWTH_SKILLS may start the guide's explanation.
    viewSkillUpgrade->setVisible(curMod() == GROWTH_SKILLS || curMod() == GROWTH_CAPTAIN_SKILL);
    arrangeButtons();
    // A value without a case, such as GROWTH_FUSE, shows none of the pages and leaves the buttons'
    // selection as it was.
    switch (curMod()) {
        case GROWTH_ENHANCE: select(btnEnhance); return viewEnhance->reloadData();
        case GROWTH_EVOLVE: select(btnEvolve); return viewEvolve->reloadData();
        case GROWTH_SKILLS: showSkillsPage(); return explainSkillsIfDue();
        case GROWTH_CAPTAIN_SKILL: return showSkillsPage();
    }
}

void LMainSceneGrowthView::arrangeButtons() {
    btnEvolve->setVisible(isEvolveOpen());
    // While evolving is closed, the other two buttons keep their places from the layout. The
    // holders' places are for a row of three.
    if (!btnEvolve->isVisible()) return;
    btnEnhance->setPosition(placeEnhanceHoder->position());
    btnEvolve->setPosition(placeEvolveHoder->position());
    btnInfluence->setPosition(placeInfluenceHoder->position());
}

void LMainSceneGrowthView::select(const LTabButton* button) {
    for (LTabButton* tab : {btnEnhance, btnEvolve, btnInfluence}) tab->setSelected(tab == button);
}

void LMainSceneGrowthView::showSkillsPage() {
    select(btnInfluence);
    // Set before the reload, so that the view is already in this mode when it fills itself.
    if (curMod() == GROWTH_CAPTAIN_SKILL) viewSkillUpgrade->skillMod(0);
    viewSkillUpgrade->reloadData();
}

bool LMainSceneGrowthView::switchMod(MainSceneGrowth_t mod) {
    // A tap on the page already shown changes nothing, and the false answer keeps `setModEvolve`
    // from running the page's `onTabShown` again.
    if (curMod() == mod) return false;
    curMod(mod);
    reloadData();
    return true;
}

void LMainSceneGrowthView::setModEvolve() {
    if (switchMod(GROWTH_EVOLVE)) viewEvolve->onTabShown();
}

void LMainSceneGrowthView::onFuseTapped() {
    MAnalysisManager::sharedInstance()->logEvent("mainSceneGrowthView.fuseTapped");
    switchMod(GROWTH_FUSE);
}

void LMainSceneGrowthView::onCloseTapped() {
    const MainScene* main = MainScene::getRunningView();
    // Until the second stage's guide is done, a conversation points at the home stage button. The
    // tab switches to home either way.
    if (main && !guide::isDone(NEWBIE_SECOND_STAGE)) {
        MAnalysisManager::sharedInstance()->logEvent("flagSecondFight.conversationID.kNewbieConverNavCampaign");
        LDialogView::showConversation(GUIDE_BACK_HOME, main->btnHomeStage());
    }
    MainScene::switchTab(TAB_HOME);
}

void LMainSceneGrowthView::onTabShown() {
    guideToTabs();
    // Comes before the checks of `curMod` below, since a restored context can change the page and
    // with it the view that is told it was shown.
    if (restoreSavedContext()) reloadData();
    if (curMod() == GROWTH_ENHANCE) viewEnhance->onTabShown();
    if (curMod() == GROWTH_EVOLVE) viewEvolve->onTabShown();
    if (curMod() == GROWTH_SKILLS || curMod() == GROWTH_CAPTAIN_SKILL) viewSkillUpgrade->onTabShown();
}

void LMainSceneGrowthView::guideToTabs() {
    // The order matters: with evolving still closed, `advanceGuide` is not called and the guide
    // keeps its step.
    if (isEvolveOpen() && advanceGuide(GUIDE_EVOLVE_TAB, GUIDE_EVOLVE_SLOT)) {
        btnEvolveForNewbie->setVisible(true);
        LDialogView::showConversation(GUIDE_EVOLVE_TAB, btnEvolveForNewbie);
    }
    if (isSkillsGuideAt(GUIDE_SKILLS_TAB)) {
        // Closing this dialog moves the guide to GUIDE_SKILLS_PAGE, the step `explainSkillsIfDue`
        // waits for once the skills page is opened.
        guide::whenClosed(LDialogView::showConversation(GUIDE_SKILLS_TAB, btnInfluence),
                          [] { memory().curConversationID(GUIDE_SKILLS_PAGE); });
    }
}

/// Tells whether there was one.
bool LMainSceneGrowthView::restoreSavedContext() {
    const Ref<LSceneContext> saved = memory().evolveEntryViewContext();
    if (!saved) return false;
    loadSceneContext(saved);
    // A saved state serves once: the next call finds none and answers false.
    memory().evolveEntryViewContext(nullptr);
    return true;
}

LSceneContext* LMainSceneGrowthView::saveSceneContext() const {
    // Only the evolve page has more to save than its number. For the others "subContext" is null
    // and no cards are written.
    const bool isEvolving = curMod() == GROWTH_EVOLVE;
    auto* context = LSceneContext::create();
    context->saveParam(Json::Value(curMod()), "tabMod");
    context->saveParam(isEvolving ? viewEvolve->saveSceneContext() : nullptr, "subContext");
    if (isEvolving) {
        context->saveParam(viewEvolve->viewSrcCard()->userCard(), "selectSrcCard");
        context->saveParam(viewEvolve->viewDstCard()->userCard(), "selectDstCard");
    }
    return context;
}

void LMainSceneGrowthView::loadSceneContext(const LSceneContext* context) {
    // Gives the page a known value before the saved one is loaded.
    curMod(GROWTH_ENHANCE);
    context->loadParam(curMod(), "tabMod");
    if (curMod() != GROWTH_EVOLVE) return;
    // The cards go into the client state first because the evolve page's `reloadData` reads them
    // from there. The page's own context is loaded last, onto a page already filled.
    memory().evolveSrcCard(context->object<LUserCard>("selectSrcCard"));
    memory().evolveDstCard(context->object<LUserCard>("selectDstCard"));
    viewEvolve->reloadData();
    viewEvolve->loadSceneContext(context->object<LSceneContext>("subContext"));
}
