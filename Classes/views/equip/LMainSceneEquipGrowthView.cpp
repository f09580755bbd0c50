/*
 * Runs one tab that shows the level-up, evolution or gem page for the piece chosen in the
 * selection bar. curMod names the page; reloadData hides all three and shows that one, while
 * onSelectionChanged only feeds the new piece to the page already showing. The evolution page
 * takes its piece from LMemory instead of from a setter, so storeEvolution must run before that
 * page reloads for a new piece. State leaves as a scene context when asked for and is read back,
 * once, when the tab is entered or shown again. Several steps also move the guide forward through
 * a conversation id kept in LMemory.
 */
#include "Classes/views/equip/LMainSceneEquipGrowthView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LSceneContext.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/equip/LEquipEnhanceView.h"
#include "Classes/views/equip/LEquipEvolveView.h"
#include "Classes/views/equip/LEquipSelectBarView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/props/LGemMountingView.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LTabButton.h"
#include "engine/actions/Actions.h"
#include "mlib/ccext/MScrollView.h"

using namespace engine::actions;

const LayoutLoader<LMainSceneEquipGrowthView> LMainSceneEquipGrowthViewLoader;

namespace {

constexpr float GEM_RISE_SECONDS = 0.3f;
// These are compared with curConversationID. The enhancement talk goes 147, 148, 149 and the gem
// talk 101, 102; once the stored id has moved on, a repeated event does not replay an earlier
// talk.
enum Conversation : unsigned {
    CONVERSATION_ENHANCED = 147,
    CONVERSATION_EVOLVE_TAB = 148,
    CONVERSATION_EVOLVE_BUTTON = 149,
    CONVERSATION_GEM_TAB = 101,
    CONVERSATION_GEM_ENTERED = 102,
};

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void LMainSceneEquipGrowthView::bind(engine::Bindings& layout) {
    layout.member("scrollView", scrollView);
    layout.member("layerTab", layerTab);
    layout.member("viewEnhance", viewEnhance);
    layout.member("viewEvolve", viewEvolve);
    layout.member("viewGemMounting", viewGemMounting);
    layout.member("viewSelectBar", viewSelectBar);
    layout.member("btnEnhance", btnEnhance);
    layout.member("btnEvolve", btnEvolve);
    layout.member("btnGem", btnGem);
    layout.member("btnClose", btnClose);
    layout.member("placeEnhanceHoder", placeEnhanceHoder);
    layout.member("placeEvolveHoder", placeEvolveHoder);
    layout.member("placeGemHoder", placeGemHoder);
    layout.tap("onEnhanceTapped", [this] {
        if (curMod() == EQUIP_GROWTH_ENHANCE) return;
        curMod(EQUIP_GROWTH_ENHANCE);
        reloadData();
    });
    layout.tap("onEvolveTapped", this, &LMainSceneEquipGrowthView::onEvolveTapped);
    layout.tap("onGemTapped", [this] {
        if (curMod() == EQUIP_GROWTH_GEMS) return;
        // Tests the mode being left, so it has to come before curMod is overwritten.
        if (curMod() == EQUIP_GROWTH_ENHANCE) viewEnhance->stopEffects();
        curMod(EQUIP_GROWTH_GEMS);
        reloadData();
    });
    layout.tap("onBackTapped", this, &LMainSceneEquipGrowthView::onBackTapped);
}

void LMainSceneEquipGrowthView::onLoaded() {
    // Both events share one handler, which asks the bar for its current selection and needs
    // nothing from the event.
    viewSelectBar->addEventListener(LEquipSelectBarView::EVENT_EQUIP_TAPPED, this,
                                    &LMainSceneEquipGrowthView::onSelectionChanged);
    viewSelectBar->addEventListener(LEquipSelectBarView::EVENT_SELECT_CHANGED, this,
                                    &LMainSceneEquipGrowthView::onSelectionChanged);
    // The id becomes 148 only after talk 147 is closed, and onEvolveTapped waits for 148 before it
    // shows the next talk.
    viewEnhance->addEventListener(
        LEquipEnhanceView::EVENT_EQUIP_ENHANCE_EFFECT_END,
        [this] {
            if (memory().curConversationID() != CONVERSATION_ENHANCED) return;
            guide::whenClosed(LDialogView::showConversation(CONVERSATION_ENHANCED, btnEvolve),
                              [] { memory().curConversationID(CONVERSATION_EVOLVE_TAB); });
        },
        this);
    viewEvolve->addEventListener(LEquipEvolveView::EVENT_GEM_OPEN, this, &LMainSceneEquipGrowthView::showGemAction);
    // The scroll view only clips the row of buttons.
    scrollView->setDirection(MScrollView::Direction::Vertical);
    scrollView->setViewSize(layerTab->contentSize());
    // A node has one parent at a time, so the layer leaves its old one before it becomes the
    // scroll view's container. The Ref holds it in between.
    const Ref<engine::Layer> tabs = layerTab;
    tabs->removeFromParent();
    scrollView->setContainer(tabs);
    scrollView->setScroll(false);
    scrollView->setTouchEnabled(false);
    const LUser* player = memory().hostProfile();
    // With no player, or an opening time of 0, the gem button stays hidden until showGemAction
    // reveals it; reloadData moves the button but does not change its visibility.
    btnGem->setVisible(player && player->gem_open_time() != 0);
}

void LMainSceneEquipGrowthView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // LMemory is shared, so these listeners are registered with this as their owner and are
    // removed together on exit.
    for (const char* finished : {events::ENHANCE_FINISH, events::EVOLVE_FINISH})
        memory().addEventListener(
            finished, [this] { viewSelectBar->reloadData(); }, this);
    // Keeps the saved context alive through the coming exit, which would otherwise clear it.
    memory().addEventListener(
        events::TAB_RETAIN_CONTEXT, [this] { contextRetained = true; }, this);
    memory().addEventListener(
        events::TAB_SAVE_CONTEXT, [this] { memory().equipGrowthViewContext(saveSceneContext()); }, this);
    // Restoring sets the mode, so it comes before the switch. A piece held in LMemory for that
    // mode then replaces the restored selection; a null one leaves it as it is.
    restoreSavedContext();
    switch (curMod()) {
        case EQUIP_GROWTH_ENHANCE: setSelectBar(memory().enhanceTargetEquipCard()); break;
        case EQUIP_GROWTH_EVOLVE: setSelectBar(memory().evolveSrcEquipCard()); break;
        case EQUIP_GROWTH_GEMS: setSelectBar(memory().gemMountEquip()); break;
    }
    reloadData();
}

void LMainSceneEquipGrowthView::onExitTransitionStart() {
    Layer::onExitTransitionStart();
    memory().removeEventListenerFor(this);
    // Without a retain event the saved state is dropped, and the next entry does not return to it.
    if (!contextRetained) memory().equipGrowthViewContext(nullptr);
}

void LMainSceneEquipGrowthView::onExit() {
    memory().removeEventListenerFor(this);
    Layer::onExit();
}

// Works once per saved context: the slot in LMemory is emptied after loading, so a later call
// returns false and cannot overwrite what the player has chosen since. The Ref keeps the context
// alive while LMemory lets go of it.
bool LMainSceneEquipGrowthView::restoreSavedContext() {
    const Ref<LSceneContext> saved = memory().equipGrowthViewContext();
    if (!saved) return false;
    loadSceneContext(saved);
    memory().equipGrowthViewContext(nullptr);
    return true;
}

void LMainSceneEquipGrowthView::setSelectBar(LUserEquipCard* equipment) {
    if (!equipment) return;
    viewSelectBar->setSelect(memory().getUserCard(equipment->main()), equipment->type());
}

void LMainSceneEquipGrowthView::select(const LTabButton* button) {
    for (LTabButton* tab : {btnEnhance, btnEvolve, btnGem}) tab->setSelected(tab == button);
}

// An unknown mode leaves all three pages hidden. Moving the buttons to their placeholders also
// undoes the lowered start position that showGemAction gives the gem button.
void LMainSceneEquipGrowthView::reloadData() {
    viewEnhance->setVisible(false);
    viewEvolve->setVisible(false);
    viewGemMounting->setVisible(false);
    btnEnhance->setPosition(placeEnhanceHoder->position());
    btnEvolve->setPosition(placeEvolveHoder->position());
    btnGem->setPosition(placeGemHoder->position());
    btnEvolve->setVisible(true);
    switch (curMod()) {
        case EQUIP_GROWTH_ENHANCE:
            select(btnEnhance);
            viewEnhance->setVisible(true);
            viewEnhance->originUserCard(viewSelectBar->selected());
            viewEnhance->reloadData();
            break;
        case EQUIP_GROWTH_EVOLVE:
            select(btnEvolve);
            viewEvolve->setVisible(true);
            // No piece is handed over here, so LMemory must already hold the right one.
            viewEvolve->reloadData();
            break;
        case EQUIP_GROWTH_GEMS:
            select(btnGem);
            viewGemMounting->setVisible(true);
            viewGemMounting->currentEquip(viewSelectBar->selected());
            viewGemMounting->reloadData();
            break;
    }
}

/// The evolution page works on what the client state holds.
void LMainSceneEquipGrowthView::storeEvolution() {
    LUserEquipCard* piece = viewSelectBar->selected();
    // Filled in by getEvolveMaterials, so the materials must be fetched before the last line uses
    // it. With no piece selected, all four values are reset and the page cannot go on showing a
    // former piece.
    bool enough = false;
    memory().evolveSrcEquipCard(piece);
    memory().evolveDstEquipCard(piece ? piece->createEvolveTargetCard() : nullptr);
    memory().equipEvolveMaterials(piece ? memory().getEvolveMaterials(piece, enough) : Array<LUserProp>{});
    memory().isEquipEvolveMaterialEnough(piece && enough);
}

void LMainSceneEquipGrowthView::onSelectionChanged() {
    switch (curMod()) {
        case EQUIP_GROWTH_ENHANCE:
            // Running effects belong to the former piece, so they stop before the new one is set.
            viewEnhance->stopEffects();
            viewEnhance->originUserCard(viewSelectBar->selected());
            viewEnhance->reloadData();
            break;
        case EQUIP_GROWTH_EVOLVE:
            storeEvolution();
            viewEvolve->reloadData();
            break;
        case EQUIP_GROWTH_GEMS:
            viewGemMounting->currentEquip(viewSelectBar->selected());
            viewGemMounting->reloadData();
            break;
    }
}

void LMainSceneEquipGrowthView::setModEvolve() {
    if (curMod() == EQUIP_GROWTH_EVOLVE) return;
    if (curMod() == EQUIP_GROWTH_ENHANCE) viewEnhance->stopEffects();
    curMod(EQUIP_GROWTH_EVOLVE);
    // Must precede reloadData, which makes the evolution page read LMemory; in the other order it
    // would draw the former piece.
    storeEvolution();
    reloadData();
    viewEvolve->onTabShown();
}

void LMainSceneEquipGrowthView::onEvolveTapped() {
    setModEvolve();
    if (memory().curConversationID() != CONVERSATION_EVOLVE_TAB) return;
    // The id advances before the talk is shown, so tapping the tab again does not repeat it.
    memory().curConversationID(CONVERSATION_EVOLVE_BUTTON);
    LDialogView::showConversation(CONVERSATION_EVOLVE_TAB, viewEvolve->btnEvolve());
}

void LMainSceneEquipGrowthView::onBackTapped() {
    if (MainScene::isLastTab())
        MainScene::switchTab(TAB_HOME, nullptr, true);
    else
        MainScene::popTab(true);
}

// Slides the gem button up into its place from one scaled height below. A button 80 high at scale
// 0.5 starts 40 under its placeholder.
void LMainSceneEquipGrowthView::showGemAction() {
    const Size size{btnGem->width() * btnGem->scaleX(), btnGem->height() * btnGem->scaleY()};
    const Point home = placeGemHoder->position();
    btnGem->setVisible(true);
    btnGem->setPosition({home.x, home.y - size.height});
    // The block is requested for as long as the move lasts, and the callback lifts it before the
    // guide talk opens.
    lutils::disable_fullscreen(GEM_RISE_SECONDS);
    btnGem->runAction(sequence(moveTo(GEM_RISE_SECONDS, home), call([this] {
                                   lutils::closeAllDisableFullscreens();
                                   if (memory().curConversationID() != CONVERSATION_GEM_TAB) return;
                                   guide::whenClosed(LDialogView::showConversation(CONVERSATION_GEM_TAB, btnGem),
                                                     [] { memory().curConversationID(CONVERSATION_GEM_ENTERED); });
                               })));
}

void LMainSceneEquipGrowthView::onTabShown() {
    // Comes first because a restored context may change curMod, which decides the page that is
    // told it is shown.
    restoreSavedContext();
    if (curMod() == EQUIP_GROWTH_ENHANCE)
        viewEnhance->onTabShown();
    else if (curMod() == EQUIP_GROWTH_EVOLVE)
        viewEvolve->onTabShown();
    else if (curMod() == EQUIP_GROWTH_GEMS)
        viewGemMounting->onTabShown();
    reloadData();
}

LSceneContext* LMainSceneEquipGrowthView::saveSceneContext() const {
    auto* context = LSceneContext::create();
    context->saveParam(Json::Value(curMod()), "tabMod");
    context->saveParam(viewSelectBar->selected(), "selectEquip");
    // Only the current page's state is saved, since the mode saved beside it says which page will
    // read it. An unknown mode saves null.
    LSceneContext* page = curMod() == EQUIP_GROWTH_ENHANCE  ? viewEnhance->saveSceneContext()
                          : curMod() == EQUIP_GROWTH_EVOLVE ? viewEvolve->saveSceneContext()
                          : curMod() == EQUIP_GROWTH_GEMS   ? viewGemMounting->saveSceneContext()
                                                            : nullptr;
    context->saveParam(page, "subContext");
    return context;
}

void LMainSceneEquipGrowthView::loadSceneContext(const LSceneContext* context) {
    unsigned mode = EQUIP_GROWTH_ENHANCE;
    // A context without a mode falls back to enhancement.
    if (!context->loadParam(mode, "tabMod")) mode = EQUIP_GROWTH_ENHANCE;
    // Set before the bar and the pages, so whatever reacts to the restored selection already sees
    // the restored mode.
    curMod(mode);
    setSelectBar(context->object<LUserEquipCard>("selectEquip"));
    const LSceneContext* page = context->object<LSceneContext>("subContext");
    // The page state goes to the one page that matches the mode. Nothing here switches the visible
    // page; both callers of restoreSavedContext run reloadData afterwards.
    if (curMod() == EQUIP_GROWTH_ENHANCE) viewEnhance->loadSceneContext(page);
    if (curMod() == EQUIP_GROWTH_EVOLVE) viewEvolve->loadSceneContext(page);
    if (curMod() == EQUIP_GROWTH_GEMS) viewGemMounting->loadSceneContext(page);
}
