// The evolve page's life, and the taps on its cards and materials.

#include "Classes/views/growth/LEvolveEntryView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LSceneContext.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/cards/LCardDetailView.h"
#include "Classes/views/equip/LEvolveMaterialFuseDialog.h"
#include "Classes/views/growth/EvolveRules.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "mlib/ccext/MScreenManager.h"

using namespace growth;

const LayoutLoader<LEvolveEntryView> LEvolveEntryViewLoader;

namespace {

// Taken off the size set in the layout, so a label of 24 becomes 18.
constexpr float PORTUGUESE_SHRINK = 6;

LCardDetailView* createDetail(LUserCard* card) {
    auto* detail = LCardDetailView::createWithCCB(engine::winSize());
    detail->userCard(card);
    return detail;
}

}  // namespace

// The side completes each layout name: "Src" gives "layerSrc", "lblLevelSrc" and the star prefix
// "spriteSrcStar". The names, including the small s in "lblsupplyTop", are keys into the layout
// and have to match it exactly.
void LEvolveEntryView::Figures::bind(engine::Bindings& layout, const std::string& side) {
    layout.member("layer" + side, layer);
    layout.member("lblLevel" + side, level);
    layout.member("lblHp" + side, hp);
    layout.member("lblDamage" + side, damage);
    layout.member("lblsupplyTop" + side, supply);
    layout.members("sprite" + side + "Star", stars);
}

void LEvolveEntryView::Slot::bind(engine::Bindings& layout, const std::string& number) {
    layout.member("viewMaterial" + number, icon);
    layout.member("placeholderMaterial" + number, placeholder);
    layout.member("lblMaterialCount" + number, count);
    layout.member("lblMaterialNotEnough" + number, notEnough);
    layout.member("spriteMaterialInBand" + number, inBand);
    layout.member("spriteMaterialBandBg" + number, bandBg);
    layout.member("spriteMaterialLock" + number, lock);
}

void LEvolveEntryView::bind(engine::Bindings& layout) {
    src.bind(layout, "Src");
    dst.bind(layout, "Dst");
    // The layout numbers its slots from 1, so slots[0] binds to "viewMaterial1" and slots[4] to
    // "viewMaterial5".
    for (size_t index = 0; index < slots.size(); ++index) slots[index].bind(layout, std::to_string(index + 1));
    layout.member("viewSrcCard", viewSrcCard);
    layout.member("viewDstCard", viewDstCard);
    layout.member("lblSelectCard", lblSelectCard);
    layout.member("btnSrcCard", btnSrcCard);
    layout.member("placeholderSrcEffect", placeholderSrcEffect);
    layout.member("spriteDstDisable", spriteDstDisable);
    layout.member("lblMaxLevelDst", lblMaxLevelDst);
    layout.member("layerCost", layerCost);
    layout.member("lblCostCoinHide", lblCostCoinHide);
    layout.member("spriteHideCost", spriteHideCost);
    layout.member("lblCost", lblCost);
    layout.member("btnEvolve", btnEvolve);
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_HOME); });
    layout.tap("onEvolveTapped", this, &LEvolveEntryView::onEvolveTapped);
    layout.tap("onSrcCardTapped", this, &LEvolveEntryView::onSrcCardTapped);
    layout.tap("onDstCardTapped", this, &LEvolveEntryView::onDstCardTapped);
}

void LEvolveEntryView::onLoaded() {
    for (Slot& slot : slots) {
        slot.icon->hideBGIfDataEmpty(true);
        // The listener may keep a reference to the slot because slots is a fixed array inside the
        // view, whose elements do not move.
        slot.icon->addEventListener(
            LCardViewSmall::EVENT_TAPPED, [this, &slot] { onMaterialTapped(slot.icon); }, this);
        // The frame is not part of the layout; it is created here, at the placeholder's anchor
        // point converted into the view's coordinates.
        slot.rotatingFrame =
            addRotatingFrame(this, pointIn(this, slot.placeholder, slot.placeholder->anchorPointInPoints()));
    }
    if (memory().language() == "pt-br" || memory().language() == "pt-br_fake")
        lblSelectCard->setFontSize(lblSelectCard->fontSize() - PORTUGUESE_SHRINK);

    // The enhance page beside this one hears the same event; the one in sight answers.
    const auto showAbility = [this] {
        if (isVisible()) memory().showAbility();
    };
    memory().addEventListener(events::ENHANCE_FINISH, showAbility, this);
    // Both events can change which materials the player owns, so they share one handler.
    for (const char* event : {events::MOP_UP_FINISH, events::MATERIAL_FUSE_FINISH})
        memory().addEventListener(event, this, &LEvolveEntryView::onMaterialsChanged);
}

void LEvolveEntryView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

// Leaving the page drops the selection. The materials are refreshed after the source is cleared,
// so that the client state does not keep the list of a card no longer selected.
void LEvolveEntryView::onExitTransitionStart() {
    Layer::onExitTransitionStart();
    memory().evolveSrcCard(nullptr);
    refreshEvolveMaterials();
}

void LEvolveEntryView::onExit() {
    // The listeners are registered with the client state under this view as owner, and have to go
    // before the view does.
    memory().removeEventListenerFor(this);
    // The cover is a popup of its own and would not leave the screen along with this view.
    closeCover(overlay);
    Layer::onExit();
}

// Reloads first, since the list may have changed the selection while this page was out of sight.
// The guide then points at the Evolve button if a card is chosen, otherwise at the slot for
// choosing one.
void LEvolveEntryView::onTabShown() {
    reloadData();
    if (memory().evolveSrcCard()) {
        if (advanceGuide(GUIDE_EVOLVE_BUTTON, GUIDE_EVOLVED))
            LDialogView::showConversation(GUIDE_EVOLVE_BUTTON, btnEvolve);
    } else if (advanceGuide(GUIDE_EVOLVE_SLOT, GUIDE_EVOLVE_ROW)) {
        LDialogView::showConversation(GUIDE_EVOLVE_SLOT, btnSrcCard);
    }
}

void LEvolveEntryView::onMaterialsChanged() {
    // Without a source card there are no materials on show to bring up to date.
    if (memory().evolveSrcCard()) reloadData();
}

void LEvolveEntryView::onSrcCardTapped() {
    lblSelectCard->setVisible(false);
    MainScene::pushTab(TAB_EVOLVE_CARD_LIST);
}

void LEvolveEntryView::onDstCardTapped() {
    if (viewDstCard()->userCard()) lutils::popup_card_detail_view(createDetail(memory().evolveDstCard()));
}

// The reward in the slot carries the actual material as its context, and the type of that object
// decides the window: a card opens its details, a prop opens the fuse dialog.
void LEvolveEntryView::onMaterialTapped(const LCardViewSmall* icon) {
    engine::Object* material = icon->data() ? icon->data()->context() : nullptr;
    if (auto* card = cast<LUserCard>(material))
        mlib::MScreenManager::popup(createDetail(card));
    else if (auto* prop = cast<LPropSpec>(material))
        openFuseDialog(prop, nullptr);
}

// Serves two callers: a tap passes a prop and no saved context, a restored screen passes a saved
// context and no prop. Either argument may be null.
void LEvolveEntryView::openFuseDialog(LPropSpec* prop, const LSceneContext* saved) {
    auto* dialog = LEvolveMaterialFuseDialog::createWithCCB(engine::winSize());
    dialog->userCard(memory().evolveSrcCard());
    dialog->evolveView(this);
    // Remembered so that saveSceneContext() can ask the dialog for its state while it is open.
    fuseDialog = dialog;
    // The listener holds a Ref to the page, so the page still exists when the dialog reports its
    // closing and the pointer is cleared.
    dialog->addEventListener(LEvolveMaterialFuseDialog::EVENT_DIALOG_CLOSE,
                             [self = Ref(this)] { self->fuseDialog = nullptr; });
    if (prop) dialog->popUpSubPropView(prop);
    mlib::MScreenManager::popup(dialog);
    // The saved state is loaded only after the dialog has been popped up.
    if (saved) dialog->loadSceneContext(saved);
}

// Nests the dialog's context under "subContext". When no dialog is open the entry is left out, and
// loadSceneContext() then opens nothing.
LSceneContext* LEvolveEntryView::saveSceneContext() const {
    auto* context = LSceneContext::create();
    if (fuseDialog) context->saveParam(fuseDialog->saveSceneContext(), "subContext");
    return context;
}

void LEvolveEntryView::loadSceneContext(const LSceneContext* context) {
    // Accepts a null context as well as one without the entry; the dialog returns only if it was
    // open at the time of saving. The key must be the same one that saveSceneContext() writes.
    if (const auto* saved = context ? context->object<LSceneContext>("subContext") : nullptr)
        openFuseDialog(nullptr, saved);
}
