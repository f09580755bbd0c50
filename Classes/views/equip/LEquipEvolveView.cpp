/*
 * Shows a piece of equipment beside the one it evolves into, with the materials and coins needed,
 * and carries the evolution out. Both pieces, the material list and the flag for whether it
 * suffices live in the shared memory; reloadData draws the page from there, so they must be up to
 * date before it is called. doEvolve checks and sends the request, then showEvolveEffect plays
 * under a touch blocker, and afterEvolve clears the source. A tapped material opens the fuse
 * dialog, the one thing that the scene context saves and restores.
 */
#include "Classes/views/equip/LEquipEvolveView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LSceneContext.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Colors.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/Images.h"
#include "Classes/utils/Names.h"
#include "Classes/utils/Purchases.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/equip/LEquipMaterialFuseDialog.h"
#include "Classes/views/equip/LEquipSuitScroll.h"
#include "Classes/views/growth/Altar.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MUtils.h"

using namespace engine::actions;
using mlib::MScreenManager;
using mlib::tr;

const LayoutLoader<LEquipEvolveView> LEquipEvolveViewLoader;

namespace {

constexpr Color3 WHITE{255, 255, 255};
constexpr Color3 GREEN{100, 255, 118};
constexpr Color3 RED{255, 12, 12};
constexpr int EVOLVE_RATE = 8;
constexpr float COST_GAP = 5;
constexpr float SUIT_TIPS_SECONDS = 2;
constexpr float SUIT_FADE_SECONDS = 0.5f;
constexpr float SUIT_OFFSET = 24;
constexpr int BLOCKER_PRIORITY = -150;
// The guide's steps here, followed through the current conversation in the shared memory. Showing
// 48 makes 49 the current one, and showing 50 makes it 51, which waits there until an evolution
// has finished.
enum Conversation : unsigned {
    CONVERSATION_EVOLVE_SLOT = 48,
    CONVERSATION_EVOLVE_ROW = 49,
    CONVERSATION_EVOLVE_BUTTON = 50,
    CONVERSATION_EVOLVED = 51,
    CONVERSATION_EQUIP_EVOLVED = 149,
    CONVERSATION_GEM_TAB = 101,
};

LMemory& memory() {
    return *LMemory::SharedInstance();
}

int coin() {
    return memory().hostProfile() ? memory().hostProfile()->coin() : 0;
}

unsigned ability() {
    return memory().hostProfile() ? memory().hostProfile()->ability() : 0;
}

// Type 0 stands for no attribute and hides the label and the icon; their old contents then stay,
// unseen.
void showSubAttribute(engine::Label* label, engine::Sprite* icon, unsigned type, unsigned value) {
    label->setVisible(type != 0);
    icon->setVisible(type != 0);
    if (type == 0) return;
    label->setText(lutils::get_equip_attr_string(static_cast<int>(value)));
    mlib::change_sprite_frame(icon, lutils::get_equip_attr_icon(type));
}

/// Moves a node to another parent, keeping it alive meanwhile.
void moveTo(engine::Node* node, const engine::Node* anchor) {
    const Ref<engine::Node> held = node;
    node->removeFromParent();
    // The node becomes a sibling of the anchor, not its child, so the anchor's position and scale
    // can be copied without conversion.
    anchor->parent()->addChild(node);
    node->setPosition(anchor->position());
    node->setScale(anchor->scale());
}

}  // namespace

LEquipEvolveView::LEquipEvolveView() : growthFlag(std::make_unique<growth::GrowthFlag>()) {}

// Defined here, where GrowthFlag is a complete type, which a unique_ptr needs in order to delete
// it.
LEquipEvolveView::~LEquipEvolveView() = default;

void LEquipEvolveView::bind(engine::Bindings& layout) {
    // The layout counts from 1: slot 0 is bound to placeholderMaterial1, viewMaterial1 and so on.
    for (size_t index = 0; index < SLOTS; ++index) {
        const std::string n = std::to_string(index + 1);
        MaterialSlot& slot = slots[index];
        layout.member("placeholderMaterial" + n, slot.placeholder);
        layout.member("viewMaterial" + n, slot.view);
        layout.member("lblMaterialCount" + n, slot.lblCount);
        layout.member("lblMaterialNotEnough" + n, slot.lblNotEnough);
        layout.member("spriteMaterialInBand" + n, slot.inBand);
        layout.member("spriteMaterialLock" + n, slot.lock);
    }
    layout.members("spriteSrcStar", src.stars);
    layout.members("spriteDstStar", dst.stars);
    // Both sides share one set of names with Src or Dst inside, such as lblSubAttrSrc1 and
    // lblSubAttrDst1. A side that lacks one of them in the layout breaks this loop's pattern.
    for (auto [side, name] : {std::pair{&src, "Src"}, std::pair{&dst, "Dst"}}) {
        const std::string n = name;
        layout.member("view" + n + "Card", side->card);
        layout.member("lblLevel" + n, side->lblLevel);
        layout.member("lblAttr" + n, side->lblAttr);
        layout.member("lblSubAttr" + n + "1", side->lblSub1);
        layout.member("lblSubAttr" + n + "2", side->lblSub2);
        layout.member("iconAttr" + n, side->iconAttr);
        layout.member("iconSubAttr" + n + "1", side->iconSub1);
        layout.member("iconSubAttr" + n + "2", side->iconSub2);
        layout.member("layer" + n, side->layer);
    }
    layout.member("lblMaxLevelDst", lblMaxLevelDst);
    layout.member("layerSrcSelectCard", layerSrcSelectCard);
    layout.member("placeholderSrcEffect", placeholderSrcEffect);
    layout.member("btnSrcCard", btnSrcCard);
    layout.member("btnDstCard", btnDstCard);
    layout.member("btnEvolve", btnEvolve);
    layout.member("spriteDstDisable", spriteDstDisable);
    layout.member("layerCost", layerCost);
    layout.member("lblCostCoinHide", lblCostCoinHide);
    layout.member("spriteHideCost", spriteHideCost);
    layout.member("lblCost", lblCost);
    layout.member("nodePropertyOrg", nodePropertyOrg);
    layout.member("nodePropertyMax", nodePropertyMax);
    layout.member("nodeCardOrg", nodeCardOrg);
    layout.member("nodeCardMax", nodeCardMax);
    layout.member("layerEvolveMax", layerEvolveMax);
    layout.member("lblQualityFiniteDesc", lblQualityFiniteDesc);
    layout.member("lblMaxQualityDesc", lblMaxQualityDesc);
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_HOME, nullptr, true); });
    layout.tap("onEvolveTapped", this, &LEquipEvolveView::onEvolveTapped);
    layout.tap("onSrcCardTapped", [this] { showDetail(src.card); });
    layout.tap("onDstCardTapped", [this] { showDetail(dst.card); });
}

// Gives each slot its rotating frame once. The animation runs on unseen, and showMaterials later
// changes just the frame's visibility and colour.
void LEquipEvolveView::onLoaded() {
    for (MaterialSlot& slot : slots) {
        slot.view->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LEquipEvolveView::onMaterialTapped);
        slot.view->hideBGIfDataEmpty(true);
        // The frame is a child of the page, not of the placeholder, so the placeholder's anchor
        // point is converted to the page's coordinates.
        const Point at = growth::pointIn(this, slot.placeholder, slot.placeholder->anchorPointInPoints());
        const growth::Effect frame("eff_small_frame_rotating", this, at, {0.5f, 0.5f}, EVOLVE_RATE);
        frame.sprite->setVisible(false);
        frame.sprite->setBlend(engine::Blend::screen());
        frame.sprite->runAction(repeatForever(frame.animation));
        slot.frame = frame.sprite;
    }
}

// Listens through the shared memory for a finished evolution, which shows the ability, and for
// three events that can change the stock of materials.
void LEquipEvolveView::onEnter() {
    Layer::onEnter();
    memory().addEventListener(
        LMessageCenter::EVENT_EVOLVE_FINISH, [] { memory().showAbility(); }, this);
    for (const char* change : {LMessageCenter::EVENT_MATERIAL_FUSE_FINISH, LMessageCenter::EVENT_MOP_UP_FINISH,
                               LMessageCenter::EVENT_BUY_EQUIP_MATERIAL_FINISH}) {
        memory().addEventListener(
            change,
            [this] {
                // The list must be worked out before the reload, because reloadData draws what is
                // stored and does not count the stock itself.
                recomputeMaterials();
                reloadData();
            },
            this);
    }
}

// The listeners hold a bare pointer to this page, so they have to be gone before the page can be
// destroyed.
void LEquipEvolveView::onExit() {
    memory().removeEventListenerFor(this);
    Layer::onExit();
}

// The four values describe one choice and are cleared together, so that no material list or flag
// outlives the piece it was made for.
void LEquipEvolveView::onExitTransitionStart() {
    Layer::onExitTransitionStart();
    memory().evolveSrcEquipCard(nullptr);
    memory().evolveDstEquipCard(nullptr);
    memory().equipEvolveMaterials({});
    memory().isEquipEvolveMaterialEnough(false);
}

// Stores the list and the flag from the same calculation, which keeps them in step. doEvolve
// relies on the flag and sends the list.
void LEquipEvolveView::recomputeMaterials() {
    bool enough = false;
    memory().equipEvolveMaterials(memory().getEvolveMaterials(memory().evolveSrcEquipCard(), enough));
    memory().isEquipEvolveMaterialEnough(enough);
}

// resetSides hides and empties the parts first, because the steps after it mostly fill in what
// exists and return early when a piece is missing.
void LEquipEvolveView::reloadData() {
    resetSides();
    showSource();
    showTarget();
    showMaterials();
}

void LEquipEvolveView::resetSides() {
    LUserEquipCard* source = memory().evolveSrcEquipCard();
    LUserEquipCard* target = memory().evolveDstEquipCard();
    for (Side* side : {&src, &dst}) {
        side->lblSub1->setVisible(false);
        side->lblSub2->setVisible(false);
        side->iconSub1->setVisible(false);
        side->iconSub2->setVisible(false);
        side->layer->setVisible(false);
        for (engine::Sprite* star : side->stars) star->setVisible(false);
    }
    src.card->userEquipCard(source);
    dst.card->userEquipCard(target);
    if (source) {
        src.card->setVisible(true);
        // An evolution fades this card to 0, so a new source needs its full opacity back.
        src.card->setOpacity(255);
    }
    if (target) {
        dst.card->setVisible(true);
        // About half of 255: the target is a preview until the effect of an evolution fades it up
        // to full opacity.
        dst.card->setOpacity(128);
        spriteDstDisable->setVisible(false);
    } else {
        spriteDstDisable->setVisible(true);
        dst.card->setVisible(false);
    }
    for (engine::Label* label : {src.lblLevel, src.lblAttr, src.lblSub1, dst.lblLevel, dst.lblAttr, dst.lblSub1})
        label->setText("");
    lblCost->setText("0");
}

void LEquipEvolveView::showSource() {
    LUserEquipCard* source = memory().evolveSrcEquipCard();
    src.layer->setVisible(true);
    src.lblLevel->setVisible(source != nullptr);
    src.lblAttr->setVisible(source != nullptr);
    // Without a source or its table row there is no price, so the cost line is hidden and the
    // remaining fields stay as resetSides left them.
    if (!source || !source->cardSpec()) {
        for (engine::Node* node : std::initializer_list<engine::Node*>{lblCostCoinHide, spriteHideCost, lblCost})
            node->setVisible(false);
        return;
    }
    const LEquipSpec& row = *source->cardSpec();
    showSubAttribute(src.lblSub1, src.iconSub1, row.attr_1_type(), row.attr_1());
    showSubAttribute(src.lblSub2, src.iconSub2, row.attr_2_type(), row.attr_2());
    // Lights the sprites from the left: 4 stars show indexes 0 to 3.
    for (size_t index = 0; index < STARS; ++index) src.stars[index]->setVisible(index < row.star());
    src.lblLevel->setText(std::to_string(source->level()) + " / " + std::to_string(source->maxLevel()));
    // Red marks a piece below its highest level, which doEvolve refuses.
    src.lblLevel->setColor(source->level() < source->maxLevel() ? RED : WHITE);
    src.lblAttr->setText(std::to_string(source->attr()));
    mlib::change_sprite_frame(src.iconAttr, lutils::get_equip_icon(source->type()));
    // An evolution that costs no coins hides the whole line. Otherwise it reads price first, then
    // purse, such as 5000/12000.
    const bool costs = row.evolve_coin() != 0;
    for (engine::Node* node : std::initializer_list<engine::Node*>{lblCostCoinHide, spriteHideCost, lblCost})
        node->setVisible(costs);
    if (costs) lblCost->setText(std::to_string(row.evolve_coin()) + "/" + std::to_string(coin()));
}

// Compares the target with the source and paints changed values green. The level is split over two
// labels so that the highest level can have a colour of its own.
void LEquipEvolveView::showTarget() {
    LUserEquipCard* source = memory().evolveSrcEquipCard();
    LUserEquipCard* target = memory().evolveDstEquipCard();
    dst.layer->setVisible(true);
    for (engine::Node* node : std::initializer_list<engine::Node*>{dst.lblLevel, dst.lblAttr, lblMaxLevelDst})
        node->setVisible(target != nullptr);
    if (!target || !target->cardSpec()) return;
    const LEquipSpec& row = *target->cardSpec();
    showSubAttribute(dst.lblSub1, dst.iconSub1, row.attr_1_type(), row.attr_1());
    showSubAttribute(dst.lblSub2, dst.iconSub2, row.attr_2_type(), row.attr_2());
    dst.lblAttr->setText(std::to_string(target->attr()));
    mlib::change_sprite_frame(dst.iconAttr, lutils::get_equip_icon(target->type()));
    // Six star sprites stand on each side; more stars show no more.
    for (size_t index = 0; index < STARS; ++index) dst.stars[index]->setVisible(index < row.star());
    if (source && source->cardSpec()) {
        dst.lblLevel->setText(std::to_string(target->level()) + "/");
        dst.lblLevel->setColor(WHITE);
        lblMaxLevelDst->setText(std::to_string(target->maxLevel()));
        lblMaxLevelDst->setColor(target->maxLevel() != source->maxLevel() ? GREEN : WHITE);
        dst.lblLevel->setAnchorPoint({1, dst.lblLevel->anchorPoint().y});
        // Needs the text set above, since the width depends on it. The sum takes lblMaxLevelDst as
        // anchored on its right: at x 200 with a width of 30, the level text ends at 170.
        dst.lblLevel->setPositionX(lblMaxLevelDst->positionX() - lblMaxLevelDst->width());
        const LEquipSpec& from = *source->cardSpec();
        dst.lblAttr->setColor(target->attr() != source->attr() ? GREEN : WHITE);
        dst.lblSub2->setColor(row.attr_2() != from.attr_2() ? GREEN : WHITE);
        dst.lblSub1->setColor(row.attr_1() != from.attr_1() ? GREEN : WHITE);
    } else {
        // A target without a source, as resetAfterEvolving leaves it, has nothing to be compared
        // with, so its values are white.
        dst.lblLevel->setText(std::to_string(target->level()) + " / ");
        lblMaxLevelDst->setText(std::to_string(target->maxLevel()));
        for (engine::Label* label : {dst.lblAttr, dst.lblSub1, dst.lblSub2}) label->setColor(WHITE);
    }
}

void LEquipEvolveView::showMaterials() {
    for (MaterialSlot& slot : slots) {
        slot.view->data(nullptr);
        slot.view->setOpacity(255);
        slot.lblCount->setText("");
        slot.lblNotEnough->setVisible(false);
        slot.inBand->setVisible(false);
        slot.lock->setVisible(false);
    }
    LUserEquipCard* source = memory().evolveSrcEquipCard();
    if (!source) return;
    const auto needs = source->getFusePropsMap();
    const Array<LUserProp> materials = memory().equipEvolveMaterials();
    size_t filled = 0;
    // The slots have a counter of their own, so a null entry leaves no gap, and materials beyond
    // the last slot are not shown.
    for (size_t index = 0; materials && index < materials.size() && filled < SLOTS; ++index) {
        LUserProp* material = materials.at(index);
        if (!material) continue;
        MaterialSlot& slot = slots[filled++];
        const auto need = needs.find(material->propId());
        // A material that the source's map does not name counts as needing 0 and is therefore not
        // short.
        const unsigned needed = need == needs.end() ? 0 : need->second;
        // With 3 in stock and 5 needed the slot shows 3/5 in red, greyed and without a frame; with
        // 5 in stock it shows 5/5 in green inside a frame.
        const bool isShort = material->amount() < static_cast<int>(needed);
        slot.lblCount->setVisible(true);
        slot.lblCount->setText(std::to_string(material->amount()) + "/" + std::to_string(needed));
        slot.lblCount->setColor(isShort ? RED : GREEN);
        slot.view->setGray(isShort);
        LPropSpec* row = material->getProp();
        slot.frame->setVisible(!isShort);
        if (!isShort && row) slot.frame->setColor(lutils::get_color_by_star(row->star()));
        // The table row travels inside the reward, and onMaterialTapped reads it back from there.
        slot.view->data(row ? LReward::create(row) : nullptr);
        slot.view->reloadData();
    }
    // Slots that got no material may still show the frame of an earlier piece.
    for (size_t index = filled; index < SLOTS; ++index) slots[index].frame->setVisible(false);
    // Comes after showSource has set the price, because the layout depends on the widths of the
    // texts. reloadMaxLayer follows the loop because it may hide frames that the loop has just
    // shown.
    adjustCost();
    reloadMaxLayer();
}

// Lines up caption, icon and price from x 0 with gaps of 5. A caption 60 wide and an icon 24 wide
// put the icon at 65 and the price at 94.
void LEquipEvolveView::adjustCost() {
    layerCost->setPositionX(0);
    lblCostCoinHide->setPositionX(0);
    spriteHideCost->setPositionX(lblCostCoinHide->positionX() + lblCostCoinHide->width() + COST_GAP);
    lblCost->setPositionX(spriteHideCost->positionX() + spriteHideCost->width() + COST_GAP);
}

// Switches the page between the normal arrangement and the one for a piece that can go no further.
void LEquipEvolveView::reloadMaxLayer() {
    LUserEquipCard* source = memory().evolveSrcEquipCard();
    const bool capped = source && source->hasEvolveToMax();
    layerEvolveMax->setVisible(capped);
    if (capped) {
        for (MaterialSlot& slot : slots) slot.frame->setVisible(false);
        btnDstCard->setEnabled(false);
        // A capped piece whose row still names a successor gets the text about its limited
        // quality; one without a successor gets the text about the highest quality.
        const bool hasNext = source->cardSpec() && source->cardSpec()->evolve_to() != 0;
        lblMaxQualityDesc->setVisible(!hasNext);
        lblQualityFiniteDesc->setVisible(hasNext);
    } else {
        btnDstCard->setEnabled(true);
    }
    // Runs in both cases, so the card and its attributes also move back when a capped piece is
    // followed by one that can evolve.
    moveTo(layerSrcSelectCard, capped ? nodeCardMax : nodeCardOrg);
    moveTo(src.layer, capped ? nodePropertyMax : nodePropertyOrg);
}

// An empty slot, or a reward that does not carry a prop row, ignores the tap.
void LEquipEvolveView::onMaterialTapped(mlib::MEvent* event) {
    auto* view = event->target<LCardViewSmall>();
    const LReward* shown = view ? view->data() : nullptr;
    auto* prop = shown ? cast<LPropSpec>(shown->context()) : nullptr;
    if (!prop) return;
    // Sets fuseDialog, which the next line depends on.
    openDialog(nullptr);
    fuseDialog->popUpSubPropView(prop);
}

/// A restored dialog gets its chain and stage from the saved context, a new one from the tapped material.
void LEquipEvolveView::openDialog(const LSceneContext* context) {
    auto* dialog = LEquipMaterialFuseDialog::createWithCCB(engine::winSize());
    dialog->userEquipCard(memory().evolveSrcEquipCard());
    dialog->evolveView(this);
    fuseDialog = dialog;
    // The callback's reference keeps the page alive for as long as the dialog holds it. Clearing
    // the field tells saveSceneContext that no dialog is open.
    dialog->addEventListener(LEquipMaterialFuseDialog::EVENT_DIALOG_CLOSE,
                             [self = Ref(this)] { self->fuseDialog = nullptr; });
    MScreenManager::popup(dialog);
    if (context) dialog->loadSceneContext(context);
    // A dialog rebuilt on the way back from a fight opens before the scene has settled its popups.
    dialog->runAction(call([dialog = Ref(dialog)] { MScreenManager::refreshPriorityForPopup(dialog); }));
}

// The way in from the page's own button. It answers a missing source with an alert, whereas
// doEvolve returns without a word.
void LEquipEvolveView::onEvolveTapped() {
    memory().abilityMark(static_cast<int>(ability()));
    if (!memory().evolveSrcEquipCard()) {
        LAlertView::ShowAlert(tr("请先选择一张卡牌。"), "", "", "");
        return;
    }
    doEvolve();
}

// The checks run in a fixed order and the first that fails ends the call: level, coins, the
// piece's own condition, materials. Missing materials lead to buying them, not to an alert.
void LEquipEvolveView::doEvolve() {
    // The dialog's evolve button comes here directly, so the ability is remembered here too.
    memory().abilityMark(static_cast<int>(ability()));
    LUserEquipCard* source = memory().evolveSrcEquipCard();
    if (!source || !source->cardSpec()) return;
    if (source->level() < source->maxLevel()) {
        LAlertView::ShowAlertWithText(tr("装备升级到满级后才能进阶。"));
        return;
    }
    if (!lutils::check_coin(static_cast<int>(source->cardSpec()->evolve_coin()))) return;
    if (!source->canEvolve()) {
        LAlertView::ShowAlertWithText(tr("zu品质不足。"));
        return;
    }
    if (!memory().isEquipEvolveMaterialEnough()) {
        lutils::buy_equip_material(source);
        return;
    }
    auto* request = LMessageCenter::SharedInstance()->equipEvolve(source, memory().equipEvolveMaterials());
    // The page is covered while the request is under way, so a second tap cannot send the
    // evolution again.
    request->lock<LEquipEvolveView>(
        this, [](LEquipEvolveView& view) { view.openBlocker(); }, [](LEquipEvolveView& view) { view.closeBlocker(); });
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        // Remembered until afterEvolve, because the news of the gems has to wait for the effect.
        self->gemOpened = !reply["gem_open_reward"].isNull();
        // Nothing takes a touch until the effect has played.
        self->openBlocker();
        self->showEvolveEffect();
    });
    request->onError([](LHttpResponse& reply) { growth::answerFailure(reply, 21603); });
    request->send();
}

// Both the request's lock and the success handler open the cover; while one is up, another call
// changes nothing.
void LEquipEvolveView::openBlocker() {
    if (blocker) return;
    blocker = engine::Layer::create();
    blocker->setContentSize(mlib::get_design_resolution_size());
    // The cover is a popup of its own, as large as the design resolution, so it lies over the page
    // and an open dialog alike. Its container gets the touch priority, if there is one.
    MScreenManager::popup(blocker, {.modal = false});
    if (auto* container = mlib::MPopupContainer::getPopupContainer(blocker))
        container->setTouchPriority(BLOCKER_PRIORITY);
}

void LEquipEvolveView::closeBlocker() {
    growth::closeCover(blocker);
}

// Plays the evolution on the page: the source fades out while the target rises from its preview
// opacity to full, and the materials and the price vanish. afterEvolve follows when the longer of
// the two effects has ended.
void LEquipEvolveView::showEvolveEffect() {
    // The effect is added to the page, so the placeholder's origin goes through world coordinates
    // into the page's own.
    const Point at = convertToNodeSpace(placeholderSrcEffect->convertToWorldSpace({}));
    const growth::Effect card("eff_evolve_card", this, at, {0.19f, 0.5f}, EVOLVE_RATE);
    card.sprite->runAction(
        sequence(card.animation, call([] { LAudio::playEffect(AudioEffect_t::EvolveToTarget); }), removeSelf()));
    src.card->runAction(fadeTo(card.seconds, 0));
    dst.card->runAction(fadeTo(card.seconds, 255));

    float materialSeconds = 0;
    bool first = true;
    for (MaterialSlot& slot : slots) {
        // Empty slots are passed over. The first filled one carries the sound, so several
        // materials make one sound together.
        if (!slot.view->data()) continue;
        const growth::Effect vanish("eff_evolve_material", slot.placeholder, {}, {0.5f, 0.25f}, EVOLVE_RATE);
        vanish.sprite->runAction(
            sequence(first ? call([] { LAudio::playEffect(AudioEffect_t::EvolveMaterialDisappear); }) : nullptr,
                     vanish.animation, removeSelf()));
        first = false;
        slot.view->runAction(fadeTo(vanish.seconds, 0));
        slot.lblCount->setVisible(false);
        slot.frame->setVisible(false);
        materialSeconds = vanish.seconds;
    }
    // If no slot was filled, the time is still 0 and the price disappears at once.
    for (engine::Node* node : std::initializer_list<engine::Node*>{spriteHideCost, lblCostCoinHide, lblCost})
        node->runAction(fadeTo(materialSeconds, 0));
    // With 1.2 seconds for the card and 0.8 for the materials, the wait is 1.2. The reference
    // keeps the page alive until then.
    runAction(
        sequence(delay(std::max(card.seconds, materialSeconds)), call([self = Ref(this)] { self->afterEvolve(); })));
    // Reads the source from the shared memory, so it has to run before afterEvolve clears it. The
    // banner is not waited for.
    showSuitTips();
}

// Shows a suit banner for the card that wears the source, and does nothing if no card wears it.
void LEquipEvolveView::showSuitTips() {
    LUserEquipCard* source = memory().evolveSrcEquipCard();
    LUserCard* wearer = source ? memory().getUserCard(source->main()) : nullptr;
    if (!wearer) return;
    // The banner appears if the wearer meets the six-star test, or if both tests for the source's
    // form succeed; one of those two alone is not enough.
    const unsigned form = source->form();
    if (!wearer->equip_suit_reach_6_star() && !(wearer->equip_suit_have(form) && wearer->equip_suit_reach(form)))
        return;
    wearer->equipSuitFormTips(form);
    auto* banner = LEquipSuitScroll::createWithCCB(engine::winSize());
    banner->setAnchorPoint({0.5f, 0.5f});
    // A layer may ignore its anchor when it is placed. With that turned off, the position below is
    // the banner's middle: in a page 640 high it lies at 296.
    banner->setIgnoresAnchorForPosition(false);
    banner->setPosition({width() / 2, height() / 2 - SUIT_OFFSET});
    addChild(banner, 20);
    banner->showEquipSuitTips(wearer);
    banner->runAction(sequence(delay(SUIT_TIPS_SECONDS), fadeOut(SUIT_FADE_SECONDS), removeSelf()));
}

// Empties the source side and undoes what the effect left behind. It does not call reloadData,
// which would dim the new piece to its preview opacity again; the target stays as the effect left
// it.
void LEquipEvolveView::afterEvolve() {
    src.card->userEquipCard(nullptr);
    memory().evolveSrcEquipCard(nullptr);
    for (engine::Sprite* star : src.stars) star->setVisible(false);
    src.lblLevel->setText("0");
    src.lblAttr->setText("0");
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{src.lblSub1, src.lblSub2, src.iconSub1, src.iconSub2})
        node->setVisible(false);
    for (MaterialSlot& slot : slots) {
        slot.view->data(nullptr);
        // The effect has faded these views to 0. Without full opacity the next piece's materials
        // would be set but invisible, and the same goes for the price below.
        slot.view->setOpacity(255);
    }
    for (engine::Node* node : std::initializer_list<engine::Node*>{spriteHideCost, lblCostCoinHide, lblCost}) {
        node->setVisible(false);
        node->setOpacity(255);
    }
    // The cover goes before a guide conversation can open, so it does not hold back the touches
    // meant for that.
    closeBlocker();
    if (memory().curConversationID() == CONVERSATION_EVOLVED) {
        // Cleared before the conversation is shown, so the same step does not come up again after
        // a later evolution.
        memory().curConversationID(0);
        LDialogView::showConversation(CONVERSATION_EVOLVED);
    }
    if (memory().curConversationID() == CONVERSATION_EQUIP_EVOLVED) {
        memory().curConversationID(0);
        const MainScene* main = MainScene::getRunningView();
        LDialogView::showConversation(CONVERSATION_EQUIP_EVOLVED, main ? main->btnNavCamp() : nullptr);
    }
    // Reads the flag and resets it in one step, so one reply announces the gems once. Conversation
    // 101 is set after the listeners have had the event, and replaces the current one.
    if (std::exchange(gemOpened, false)) {
        dispatchEvent(EVENT_GEM_OPEN);
        memory().curConversationID(CONVERSATION_GEM_TAB);
    }
}

// Moves the source to the target side and leaves the source side empty. The target has to be set
// first, since the next line clears the value it is taken from. The reload then shows a piece with
// nothing to compare.
void LEquipEvolveView::resetAfterEvolving() {
    memory().evolveDstEquipCard(memory().evolveSrcEquipCard());
    memory().evolveSrcEquipCard(nullptr);
    memory().equipEvolveMaterials({});
    memory().isEquipEvolveMaterialEnough(false);
    reloadData();
}

// The view tells which side was tapped, but the piece comes from the shared memory. A hidden card
// opens nothing, even if a piece is stored for it.
void LEquipEvolveView::showDetail(LCardViewMedium* view) {
    LUserEquipCard* piece = view == src.card ? memory().evolveSrcEquipCard() : memory().evolveDstEquipCard();
    if (!piece || !view->isVisible()) return;
    lutils::popup_card_detail_view(screens::createEquipDetail(piece));
}

// The step for the button needs a chosen source and the step for the slot needs an empty one;
// otherwise the guide waits for a later visit. The next number is set before the conversation
// opens.
void LEquipEvolveView::onTabShown() {
    const bool hasSource = memory().evolveSrcEquipCard() != nullptr;
    if (hasSource && memory().curConversationID() == CONVERSATION_EVOLVE_BUTTON) {
        memory().curConversationID(CONVERSATION_EVOLVED);
        LDialogView::showConversation(CONVERSATION_EVOLVE_BUTTON, btnEvolve());
    } else if (!hasSource && memory().curConversationID() == CONVERSATION_EVOLVE_SLOT) {
        memory().curConversationID(CONVERSATION_EVOLVE_ROW);
        LDialogView::showConversation(CONVERSATION_EVOLVE_SLOT, btnSrcCard);
    }
}

// The dialog's state is stored just while it is open. Without that entry loadSceneContext opens
// nothing, so the page comes back plain.
LSceneContext* LEquipEvolveView::saveSceneContext() const {
    auto* context = LSceneContext::create();
    if (fuseDialog) context->saveParam(fuseDialog->saveSceneContext(), "subContext");
    return context;
}

// The key must match the one used for saving. openDialog takes the piece from the shared memory,
// so the source has to be in place again before this call.
void LEquipEvolveView::loadSceneContext(const LSceneContext* context) {
    const LSceneContext* saved = context ? context->object<LSceneContext>("subContext") : nullptr;
    if (saved) openDialog(saved);
}
