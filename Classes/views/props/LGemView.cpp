/*
 * Shows the player's gem stacks as a grid, and a detail panel for the tapped one, from which it
 * can be mounted or fused. Stacks are read from LMemory and sorted before the table draws them. A
 * tap builds a new LGemDetailView, whose events come back here: a fusion reloads the grid, a
 * mounting pops the tab and is posted on to the tab's own listeners. The conversation id in
 * LMemory steers the guided first choice.
 */
#include "Classes/views/props/LGemView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserProp.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/props/LPropInventoryCellView.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

using mlib::tr;

const LayoutLoader<LGemView> LGemViewLoader;
const LayoutLoader<LGemDetailView> LGemDetailViewLoader;

namespace {

constexpr unsigned CONVERSATION_CHOOSE_GEM = 105;
constexpr float NOT_ALLOWED_SECONDS = 1.0f;

LMemory* memory() {
    return LMemory::SharedInstance();
}

}  // namespace

void LGemView::bind(engine::Bindings& layout) {
    // The grid page binds its own members first; the tab adds only its back button.
    LPropGridPage::bind(layout);
    layout.tap("onBackTapped", [] { MainScene::popTab(true); });
}

void LGemView::onLoaded() {
    readStacks();
}

void LGemView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // The lambda holds a bare this, so the listener must not outlast the view. It is registered
    // under this as owner, by which onExitTransitionStart removes it.
    memory()->addEventListener(
        events::PROP_CAPACITY_EXPANDED, [this] { reloadData(); }, this);
}

void LGemView::onExitTransitionStart() {
    memory()->removeEventListenerFor(this);
    FromLayout::onExitTransitionStart();
}

void LGemView::readStacks() {
    stacks_ = memory()->getGemProps();
    mlib::sort_ccarray(stacks_, lutils::sort_prop);
}

// Builds the table once; later calls return at the flag. The table has to exist before reloadData,
// which otherwise reads the stacks but draws nothing.
void LGemView::firstLoad() {
    if (!firstLoadPending) return;
    table = prop_grid::makeTable(this, tableViewContent);
    reloadData();
    firstLoadPending = false;
}

void LGemView::reloadData() {
    readStacks();
    if (table) table->reloadData();
}

// During the guided gem choice the first gem is tapped for the player. Without stacks, table or
// first row nothing happens.
void LGemView::onTabShown() {
    if (memory()->curConversationID() != CONVERSATION_CHOOSE_GEM || stacks_.empty() || !table) return;
    if (auto* row = table->getCellView(0)) row->touchViewAtIndex(0);
}

// Compares families, not single props: another gem of a mounted family counts as mounted too. An
// empty list gives false.
bool LGemView::isKindMounted(const LUserProp* stack) const {
    for (auto* mounted : grayPropTypes())
        if (mounted->family() == stack->family()) return true;
    return false;
}

// An icon without a stack still takes the selection effect and clears the old panel, but gets no
// new one.
void LGemView::showDetail(mlib::MEvent* event) {
    auto* icon = event->target<LPropViewSmall>();
    if (!icon) return;
    showSelectEffect(icon);
    layerDetailContainer->removeAllChildren();
    layerDetailContainer->setVisible(true);
    LUserProp* stack = icon->data();
    if (!stack) return;
    auto* panel = LGemDetailView::createWithCCB(engine::winSize());
    // Must be set before the panel has entered, because its onEnterTransitionFinished draws this
    // stack.
    panel->propSelected(stack);
    panel->setDisableMount(isKindMounted(stack));
    panel->addEventListener(events::REFRESH_PROPS, this, &LGemView::refreshProps);
    panel->addEventListener(events::GEM_SELECTED, this, &LGemView::mountGemSelected);
    layerDetailContainer->addChild(panel);
    const bool guided = memory()->curConversationID() == CONVERSATION_CHOOSE_GEM;
    // The captured Ref holds the panel until the slide is over. The conversation id is read again
    // then, as it may have changed meanwhile; closing the dialog sets it to 0, so the guide does
    // not start again.
    prop_grid::slideIn(layerDetailContainer, panel, icon, icon->height(), guided, [panel = Ref(panel)] {
        if (memory()->curConversationID() != CONVERSATION_CHOOSE_GEM) return;
        if (auto* dialog = LDialogView::showConversation(CONVERSATION_CHOOSE_GEM, panel->btnGemMount()))
            dialog->addEventListener(LDialogView::EVENT_CLOSED, [] { memory()->curConversationID(0); });
    });
}

// A fusion changes the stacks, so the selection and the panel of the old stack go before the grid
// is read anew.
void LGemView::refreshProps(mlib::MEvent*) {
    selection.clear();
    layerDetailContainer->setVisible(false);
    reloadData();
}

void LGemView::mountGemSelected(mlib::MEvent*) {
    // The main scene takes the tab away at the end of its slide, so it is still here to be asked.
    const Ref<LGemView> keepAlive(this);
    MainScene::popTab(true);
    dispatchEvent(events::GEM_SELECTED);
}

void LGemDetailView::bind(engine::Bindings& layout) {
    panel.bind(layout, "btnFuse");
    layout.member("btnGemMount", mountButton);
    layout.member("btnGemMountDisable", btnGemMountDisable);
    layout.tap("onFuseTapped", this, &LGemDetailView::onFuseTapped);
    layout.tap("onGemMountTapped", this, &LGemDetailView::onGemMountTapped);
    layout.tap("onMountDisableTapped",
               [] { LTextTooltipView::show(tr("同一件装备上只能镶嵌1块同类型宝石"), NOT_ALLOWED_SECONDS); });
}

void LGemDetailView::onLoaded() {
    panel.load();
}

void LGemDetailView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    panel.draw(propSelected());
    panel.adjust(mountButton);
}

void LGemDetailView::setDisableMount(bool disabled) {
    btnGemMountDisable->setVisible(disabled);
}

void LGemDetailView::onFuseTapped() {
    if (!propSelected()) return;
    // The callback posts REFRESH_PROPS on this panel, which the gem tab answers with refreshProps.
    panel.openBatchFuse(propSelected(), this, [this] { dispatchEvent(events::REFRESH_PROPS); });
}

void LGemDetailView::onGemMountTapped() {
    dispatchEvent(events::GEM_SELECTED);
}
