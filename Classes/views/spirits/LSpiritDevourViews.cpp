/*
 * Lets one spirit devour others, kind by kind. The board shows a slot for each kind, open or
 * devoured; tapping a slot collects the candidates for that kind and pushes a list tab with them.
 * A pick in the list brings up an info bar, whose button leads through up to two questions before
 * the list dispatches the chosen spirit and pops its tab. The board listens for that event, sends
 * the request and, on success, plays the slot's effect, whose end reloads the board. Data thus
 * goes down through setters, while choices come back as events.
 */
#include "Classes/views/spirits/LSpiritDevourViews.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattlecry.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTipsView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/spirits/LSpiritListView.h"
#include "Classes/views/spirits/SpiritRules.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LSpiritDevourElementView> LSpiritDevourElementViewLoader;
const LayoutLoader<LSpiritDevourView> LSpiritDevourViewLoader;
const LayoutLoader<LSpiritDevourSelectView> LSpiritDevourSelectViewLoader;
const LayoutLoader<LInfoBarForSpiritDevour> LInfoBarForSpiritDevourLoader;
const LayoutLoader<LSpiritDevourListView> LSpiritDevourListViewLoader;

// Paired with the slots by index: slots[2] is bound to the layout's "spirit3" and shows the spirit
// with id 3. There must be at least as many ids as slots, because reloadChildrenData reads one for
// each slot unchecked.
const std::vector<unsigned> LSpiritDevourView::SPIRIT_IDS{1, 2, 3, 4, 5, 6, 7, 8, 9};

namespace {
constexpr int DEVOUR_FPS = 12;
constexpr float SOUND_DELAY = 0.5f;
constexpr float NOTICE_PADDING = 50;
}  // namespace

// ---- A kind's slot ----

void LSpiritDevourElementView::bind(engine::Bindings& layout) {
    layout.member("viewSpirit", viewSpirit);
    layout.member("spriteAdd", spriteAdd);
    layout.member("spriteAtk", spriteAtk);
    layout.member("lblAttr", lblAttr);
    layout.member("LayerSpiritColor", LayerSpiritColor);
    layout.member("btnSelect", btnSelect);
    layout.tap("onSelectTapped", [this] { dispatchEvent(EVENT_DEVOURED_SPIRIT_SELECTED); });
}

void LSpiritDevourElementView::onLoaded() {
    reloadData();
}

// Draws again on each entry to the stage, so a state set while the slot was off stage shows up.
void LSpiritDevourElementView::onEnter() {
    Layer::onEnter();
    reloadData();
}

void LSpiritDevourElementView::reloadData(bool) {
    LSpiritSpec* row = spiritSpec();
    // The slot loads before the board has given it a kind, so having no spec is a normal case and
    // leaves the layout as it is.
    if (!row) return;
    viewSpirit()->data(LReward::create(row));
    if (state_ == STATE_OPEN) {
        spriteAdd()->setVisible(true);
        LayerSpiritColor()->setVisible(true);
        btnSelect()->setVisible(true);
        // The bonus of a kind not yet devoured stays secret. Once it is devoured the real number
        // appears, so a devourAtk of 120 reads "+120".
        lblAttr()->setText("+????");
    } else if (state_ == STATE_DEVOURED) {
        spriteAdd()->setVisible(false);
        LayerSpiritColor()->setVisible(false);
        btnSelect()->setVisible(false);
        lblAttr()->setText("+" + std::to_string(row->devourAtk()));
    }
}

void LSpiritDevourElementView::playDevouredEffect() {
    const std::string name = "spirit_devour";
    spriteAdd()->runAction(sequence(delay(SOUND_DELAY), call([] { LAudio::playEffect(AudioEffect_t::SpiritDevour); })));
    // The reference held by the callback keeps the slot alive until the animation has ended, even
    // if the board goes away meanwhile.
    Ref<LSpiritDevourElementView> self(this);
    const auto finish = [self] { self->dispatchEvent(EVENT_DEVOURED_EFFECT_FINISH); };
    engine::Action* play = lutils::animate_sheet(name, DEVOUR_FPS);
    engine::Sprite* effect = lutils::get_sprite_for_animation(name, 2.0f, 0);
    // Without the animation the finish event is sent at once. The board waits for it to reload, so
    // leaving it out would keep the slot looking open after a successful request.
    if (!effect || !play) return finish();
    effect->setAnchorPoint({0.5f, 0.5f});
    effect->setPosition(spriteAdd()->position());
    // Added beside spriteAdd rather than inside it, so that spriteAdd's position can be used
    // unchanged and hiding spriteAdd does not hide the effect.
    spriteAdd()->parent()->addChild(effect);
    effect->runAction(sequence(play, call(finish), removeSelf()));
}

// ---- The board ----

void LSpiritDevourView::bind(engine::Bindings& layout) {
    layout.member("lblEquipName", lblEquipName);
    for (size_t i = 0; i < slots.size(); ++i) layout.member("spirit" + std::to_string(i + 1), slots[i]);
    layout.tap("onBackTapped", this, &LSpiritDevourView::onBackTapped);
}

void LSpiritDevourView::onLoaded() {
    reloadData();
    // The tap event needs to tell which slot was chosen, so each slot gets its own callback that
    // carries it. The finish event needs no slot, since it reloads the whole board.
    for (const auto& element : slots) {
        LSpiritDevourElementView* slot = element.get();
        slot->addEventListener(
            LSpiritDevourElementView::EVENT_DEVOURED_SPIRIT_SELECTED, [this, slot] { onSpiritViewTapped(slot); }, this);
        slot->addEventListener(LSpiritDevourElementView::EVENT_DEVOURED_EFFECT_FINISH, this,
                               &LSpiritDevourView::reloadData);
    }
}

void LSpiritDevourView::reloadData() {
    reloadChildrenData();
}

// Does nothing until a spirit is set. Kind and state are given to a slot before its reloadData,
// which draws from both; an id without a spec counts as open, and the slot then skips its drawing.
void LSpiritDevourView::reloadChildrenData() {
    if (!uSpirit()) return;
    const Array<LSpiritSpec> devoured = uSpirit()->getAllDevouredSpirits();
    for (size_t i = 0; i < slots.size(); ++i) {
        LSpiritSpec* kind = LSpiritSpec::getSpiritById(SPIRIT_IDS[i]);
        slots[i]->spiritSpec(kind);
        slots[i]->setState(kind && devoured.contains(kind) ? LSpiritDevourElementView::STATE_DEVOURED
                                                           : LSpiritDevourElementView::STATE_OPEN);
        slots[i]->reloadData();
    }
}

void LSpiritDevourView::onSpiritViewTapped(LSpiritDevourElementView* slot) {
    LSpiritSpec* kind = slot->spiritSpec();
    if (!kind || !uSpirit()) return;
    // Stored in the board before the tab is pushed, so the board holds the candidates too while
    // the list works with them.
    shownSpirits(LMemory::SharedInstance()->getSpiritsToBeDevoured(uSpirit(), kind->spiritId()));
    auto* list =
        cast<LSpiritDevourListView>(MainScene::pushTab(TAB_SPIRIT_DEVOUR_LIST, shownSpirits().object(), true, false));
    // If the pushed tab is not the expected list, there is nothing to listen to and the tap ends
    // here.
    if (!list) return;
    // Set after the push, because the list itself needs the kind only for the name in its empty
    // notice; this call makes it redraw with that name.
    list->spiritSpec(kind);
    Ref<LSpiritDevourElementView> chosenSlot(slot);
    list->addEventListener(
        LSpiritDevourListView::EVENT_DEVOUR_BTN_TAPPED,
        [self = Ref(this), chosenSlot](mlib::MEvent* event) {
            if (auto* eaten = event->context<LUserSpirit>()) self->devour(eaten, chosenSlot.get());
        },
        list);
}

// The effect is tied to the success callback, so a request that does not succeed leaves the slot
// as it was. The references carry board and slot over the wait for the reply.
void LSpiritDevourView::devour(LUserSpirit* eaten, LSpiritDevourElementView* slot) {
    auto* request = LMessageCenter::SharedInstance()->devourSpirit(uSpirit(), eaten);
    request->onSuccess([self = Ref(this), chosen = Ref(slot)] { self->playSpiritDevourEffect(chosen.get()); });
    request->send();
}

void LSpiritDevourView::playSpiritDevourEffect(LSpiritDevourElementView* slot) {
    slot->playDevouredEffect();
}

// Leaves for the home tab outright, while the back button of LSpiritDevourSelectView only pops the
// current tab.
void LSpiritDevourView::onBackTapped() {
    MainScene::switchTab(TAB_HOME);
}

// ---- Tab 49 ----

void LSpiritDevourSelectView::bind(engine::Bindings& layout) {
    layout.member("spiritDevourView", spiritDevourView);
    layout.member("tabTop", tabTop);
    layout.tap("onBackTapped", this, &LSpiritDevourSelectView::onBackTapped);
    layout.tap("onHelpTapped", this, &LSpiritDevourSelectView::onHelpTapped);
}

void LSpiritDevourSelectView::onLoaded() {
    tabTop()->adjustBtnBG(2);
}

void LSpiritDevourSelectView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

// The board draws nothing without a spirit, so the spirit is passed on before the reload. Running
// this after the enter transition covers a spirit set once the view was already loaded.
void LSpiritDevourSelectView::reloadData() {
    spiritDevourView()->uSpirit(uSpirit());
    spiritDevourView()->reloadData();
}

void LSpiritDevourSelectView::onBackTapped() {
    MainScene::popTab();
}

void LSpiritDevourSelectView::onHelpTapped() {
    LFusionTipsView::showFusionTipsView(tr(spirits::RULES));
}

// ---- The bar of tab 50 ----

void LInfoBarForSpiritDevour::bind(engine::Bindings& layout) {
    layout.member("btnDevour", btnDevour);
    layout.tap("onDevourTapped", [this] { dispatchEvent(EVENT_SPIRIT_DEVOUR_TAPPED); });
}

void LInfoBarForSpiritDevour::onEnter() {
    Layer::onEnter();
    reloadData();
}

// Reads the set as it is now, so the caller has to hand over the current selection first and call
// this again after a change.
void LInfoBarForSpiritDevour::reloadData() {
    btnDevour()->setEnabled(!selectedCards().empty());
}

// ---- Tab 50 ----

void LSpiritDevourListView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("emptyLayer", emptyLayer);
    layout.member("spriteStageLabelBg", spriteStageLabelBg);
    layout.member("lblPropEmpty", lblPropEmpty);
    layout.member("tabTop", tabTop);
    layout.tap("onBackTapped", this, &LSpiritDevourListView::onBackTapped);
    layout.tap("onHelpTapped", this, &LSpiritDevourListView::onHelpTapped);
}

void LSpiritDevourListView::onLoaded() {
    tableView_ = LSpiritListView::create(tableViewContent->contentSize(), LSpiritListView::TypeDevour);
    tableView_->setIgnoresAnchorForPosition(false);
    tableView_->setAnchorPoint({0.5f, 0});
    tableView_->setPosition(tableViewContent->width() / 2, 0);
    tableViewContent->addChild(tableView_);
    tableView_->isShowSelect(true);
    // The devour steps below take just the first picked spirit, which relies on the list allowing
    // one pick at a time.
    tableView_->isSingleSelect(true);
    tableView_->addEventListener(LSpiritListView::EVENT_SPIRIT_SELECTION_CHANGED, this,
                                 &LSpiritDevourListView::onChangeTapped);
    tableView_->spirits(spiritCards());
    tabTop->tabTop()->adjustBtnBG(2);
}

void LSpiritDevourListView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

// The bar is put up through lutils and is not added as a child here, so it has to be closed
// explicitly when the list leaves the stage.
void LSpiritDevourListView::onExit() {
    closeViewInfoBar();
    Layer::onExit();
}

// Redraws because the notice names the kind. A null row is stored without a redraw.
void LSpiritDevourListView::spiritSpec(LSpiritSpec* row) {
    spec_ = row;
    if (row) reloadData();
}

// The candidates are taken from spiritCards each time, so this can be called again after they
// change. Table and notice exclude each other.
void LSpiritDevourListView::reloadData() {
    tableView_->spirits(spiritCards());
    const bool hasCandidates = !spiritCards().empty();
    emptyLayer->setVisible(!hasCandidates);
    tableView_->setVisible(hasCandidates);
    if (hasCandidates) tableView_->reloadData();
    if (!hasCandidates && spec_) lblPropEmpty->setText(mlib::trf("您尚未拥有满级的%s。", spec_->name()));
    // Measured after the text is set, as a longer name can make the label higher. A label 30 high
    // gives a background of 80.
    spriteStageLabelBg->setPreferredSize({emptyLayer->width(), lblPropEmpty->height() + NOTICE_PADDING});
}

// Without a bar, a change creates one, already filled with the selection. With a bar, an empty
// selection closes it, and a different pick is passed on to it.
void LSpiritDevourListView::onChangeTapped(mlib::MEvent*) {
    if (!viewInfoBar_) return showViewInFoBarTab();
    if (tableView_->selectedSpirits().empty()) return closeViewInfoBar();
    viewInfoBar_->selectedCards(tableView_->selectedSpirits());
    viewInfoBar_->reloadData();
}

void LSpiritDevourListView::showViewInFoBarTab() {
    viewInfoBar_ = LInfoBarForSpiritDevour::createWithCCB(engine::winSize());
    // If the bar cannot be made, the member stays null, so the next selection change tries again.
    if (!viewInfoBar_) return;
    viewInfoBar_->selectedCards(tableView_->selectedSpirits());
    viewInfoBar_->addEventListener(LInfoBarForSpiritDevour::EVENT_SPIRIT_DEVOUR_TAPPED, this,
                                   &LSpiritDevourListView::onDevourTapped);
    viewInfoBar_->reloadData();
    lutils::popup_info_bar(viewInfoBar_.get());
}

void LSpiritDevourListView::closeViewInfoBar() {
    lutils::forget_info_bar(viewInfoBar_);
}

// Asks about what would be lost before going on. A spirit that has devoured others and has a
// battle cry of level 2 or more brings up two questions in turn, one of these alone brings up one,
// and a plain spirit goes straight to doDevour.
void LSpiritDevourListView::onDevourTapped() {
    const Set<LUserSpirit> picked = tableView_->selectedSpirits();
    LUserSpirit* chosen = picked.first();
    if (!chosen) return;
    bool isUpgraded = false;
    for (const LBattlecry* cry : chosen->getAllBattlecries()) isUpgraded = isUpgraded || cry->level() >= 2;
    const bool isDevourer = !chosen->getAllDevouredSpirits().empty();

    // The answers arrive after this method has returned, so the callbacks hold a reference that
    // keeps the view alive until then.
    Ref<LSpiritDevourListView> self(this);
    const auto askB = [self] {
        LAlertView::ShowAlert(tr("您选择的Gorrath已经升级过战吼，是否确认吞噬？"), "", tr("取消"), tr("确定(Confirm)"),
                              [self](const std::string& key) {
                                  // BUTTON1 is the answer that stops; any other key counts as
                                  // consent.
                                  if (key != LAlertView::BUTTON1) self->doDevour();
                              });
    };
    if (isDevourer) {
        LAlertView::ShowAlert(tr("所选Gorrath进行过为Gorrath吞噬，是否继续吞噬？"), "", tr("取消"), tr("确定(Confirm)"),
                              [self, askB, isUpgraded](const std::string& key) {
                                  if (key == LAlertView::BUTTON1) return;
                                  // The second question follows only once the first has been
                                  // accepted, so a refusal ends the whole process with one tap.
                                  if (isUpgraded) return askB();
                                  self->doDevour();
                              });
        return;
    }
    if (isUpgraded) return askB();
    doDevour();
}

// Reads the pick afresh instead of getting it from onDevourTapped, because time may have passed in
// the questions; with nothing picked any more it does nothing.
void LSpiritDevourListView::doDevour() {
    LUserSpirit* chosen = tableView_->selectedSpirits().first();
    if (!chosen) return;
    // Holds the spirit for the rest of the method, so it outlives whatever the listeners do to the
    // selection.
    Ref<LUserSpirit> kept(chosen);
    // Dispatched before the tab is popped, since the board's listener is registered on this list
    // and the pop may take the list away.
    dispatchEvent(mlib::MEvent(EVENT_DEVOUR_BTN_TAPPED, kept.get()));
    MainScene::popTab();
}

void LSpiritDevourListView::onBackTapped() {
    MainScene::popTab();
}

void LSpiritDevourListView::onHelpTapped() {
    LFusionTipsView::showFusionTipsView(tr(spirits::RULES));
}
