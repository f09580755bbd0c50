/*
 * Mounts, removes and drills for gems in the slots of one equipment. The screen hands its
 * equipment to the slot views, and each slot finds its position by its tag and draws itself from
 * the equipment's gem set. A tap on an empty slot opens the gem tab, whose choice comes back to
 * onMount(); the drill button opens a popup that answers through onDrilBack(). Requests raise a
 * cover against input, and on success it is raised again until the effect has ended. The shared
 * memory object carries the equipment last worked on, the conversation step and the events between
 * these views.
 */
#include "Classes/views/props/LGemMountingView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LSceneContext.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LGemConfigSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/Purchases.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/cards/LCardDetailView.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/props/LGemView.h"
#include "Classes/views/props/PropGrid.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MHttpResponse.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;
using mlib::trf;
using namespace engine::actions;
using Slot = LUserEquipCard::GemInfo;

const LayoutLoader<LGemMountingView> LGemMountingViewLoader;
const LayoutLoader<LGemMountingCellView> LGemMountingCellViewLoader;
const LayoutLoader<LGemAtomicMountView> LGemAtomicMountViewLoader;
const LayoutLoader<LEquipmentDrillingView> LEquipmentDrillingViewLoader;

namespace {

// Equipment types that have a sign of their own on the screen; for another type no sign is shown.
constexpr unsigned WEAPON = 4;
constexpr unsigned ARMOUR = 8;
constexpr unsigned NECKLACE = 16;
// The conversations follow each other. 102 appears at a closed slot and its closing sets 103; the
// drilling popup shows 103 and sets 104; the opened slot shows 104, and its closing sets 105.
constexpr unsigned CONVERSATION_DRILL = 102;
constexpr unsigned CONVERSATION_USE_DRILL = 103;
constexpr unsigned CONVERSATION_PICK_GEM = 104;
constexpr unsigned CONVERSATION_CHOOSE_GEM = 105;
constexpr float TIP_SECONDS = 1.5f;
constexpr float BLINK_SECONDS = 1.0f;
constexpr float SLOT_EFFECT_RATE = 16;
constexpr float SLOT_EFFECT_SCALE = 2;
// Nine frames at the slot effect's rate of 16, about 0.56 s.
constexpr float COLOUR_HIDES_AFTER = 9.0f / 16;
constexpr float DRILLED_AFTER = 0.2f;
constexpr float COST_GAP = 3;
// The space on each side of a price's icon.
constexpr float PRICE_ICON_GAP = 6;
constexpr const char* SELECTED_FRAME = "eff_small_frame_selected";

LMemory* memory() {
    return LMemory::SharedInstance();
}

std::string decimal(long long number) {
    return std::to_string(number);
}

/// The prop row of the gem that a slot holds.
LPropSpec* gemRow(const Slot& slot) {
    // The gem's level serves as the property in this lookup. Callers test the result for null.
    return LPropSpec::getPropByFamilyAndProperty(slot.family, slot.level);
}

bool holdsGem(const Slot& slot) {
    // Both numbers must be set: a family with level 0 still counts as empty.
    return slot.family != 0 && slot.level != 0;
}

}  // namespace

// The mounting screen

LGemMountingView::LGemMountingView() {
    // The flag lasts as long as the object, not just while the screen is shown; the destructor
    // clears it.
    memory()->isGrowthing(true);
}

LGemMountingView::~LGemMountingView() {
    memory()->isGrowthing(false);
}

void LGemMountingView::bind(engine::Bindings& layout) {
    layout.member("lblEquipName", lblEquipName);
    layout.member("lblEquipLv", lblEquipLv);
    layout.member("lblAttr", lblAttr);
    layout.member("viewEquip", viewEquip);
    layout.member("spriteHp", spriteHp);
    layout.member("spriteAtk", spriteAtk);
    layout.member("spriteDefend", spriteDefend);
    layout.member("equipLayer", equipLayer);
    layout.member("layerEquipProperty", layerEquipProperty);
    layout.member("layerGem", layerGem);
    for (const char* name :
         {"lblGemName", "lblGemDescription", "spriteLv", "gemInformationBg", "layerGemInformation", "desLayer"}) {
        // A reference, so that the binding fills the entry in the map and not a local copy.
        Ref<engine::Node>& node = unused[name];
        layout.member(name, node);
    }
    layout.tap("onBackTapped", this, &LGemMountingView::onBackTapped);
    layout.tap("onGemBagTapped", [] { MainScene::pushTab(TAB_GEM_BAG, nullptr, true, false); });
    // The equipment changes only through the owner's choice.
    layout.tap("onLeftTapped", [] {});
    layout.tap("onRightTapped", [] {});
}

void LGemMountingView::onLoaded() {
    viewEquip->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LGemMountingView::showEquipDetail);
    // Registered under this screen, so that onExit() can remove it again.
    memory()->addEventListener(
        events::ENHANCE_FINISH, [] { memory()->showAbility(); }, this);
    onTabShown();
}

void LGemMountingView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // Each entry starts with an empty list of chosen gems.
    memory()->gemMountSelectedGems(Array<LUserProp>::create());
}

void LGemMountingView::onExit() {
    // The memory object is shared and outlives the screen, so it must not keep listeners that
    // belong to it.
    memory()->removeEventListenerFor(this);
    FromLayout::onExit();
}

// Draws the equipment's panel and then the slots. Without an equipment the panel is hidden, and
// refreshSlots() hides the slots.
void LGemMountingView::reloadData() {
    LUserEquipCard* equip = currentEquip();
    layerEquipProperty->setVisible(equip != nullptr);
    if (equip) {
        for (auto* sign : {spriteAtk.get(), spriteDefend.get(), spriteHp.get()}) sign->setVisible(false);
        equipLayer->setVisible(true);
        viewEquip->data(LReward::create(equip));
        const LEquipSpec* row = equip->cardSpec();
        // A missing row gives type 0, which matches no sign, and an empty name below.
        const unsigned type = row ? row->type() : 0;
        spriteDefend->setVisible(type == ARMOUR);
        spriteHp->setVisible(type == NECKLACE);
        spriteAtk->setVisible(type == WEAPON);
        lblEquipName->setText(row ? row->name() : std::string());
        lblEquipLv->setText(decimal(equip->level()) + "/" + decimal(equip->maxLevel()));
        lblAttr->setText(decimal(equip->attr()));
    }
    refreshSlots();
}

// The layer is hidden while its slots are filled and stays hidden if there is no equipment.
void LGemMountingView::refreshSlots() {
    layerGem->setVisible(false);
    if (!currentEquip()) return;
    for (const auto& child : layerGem->children()) {
        auto* slot = dynamic_cast<LGemAtomicMountView*>(child.get());
        if (!slot) continue;
        slot->delegateView = this;
        slot->parentDispatcher(this);
        // The slot must have its equipment before reloadData(), which returns early without one.
        slot->currentEquip(currentEquip());
        slot->reloadData(false);
    }
    layerGem->setVisible(true);
}

void LGemMountingView::showEquipDetail(mlib::MEvent* event) {
    auto* icon = event->target<LCardViewSmall>();
    LUserEquipCard* equip = icon && icon->data() ? icon->data()->equipItem() : nullptr;
    if (!equip) return;
    auto* detail = screens::createEquipDetail(equip);
    auto* dispatcher = dynamic_cast<mlib::MEventDispatcher*>(detail);
    // The cast of a null detail is null as well. A detail that cannot send events is not opened,
    // because its closing could not be noticed.
    if (!detail || !dispatcher) return;
    dispatcher->addEventListener(
        LCardDetailView::EVENT_CLOSED, [this] { reloadData(); }, this);
    lutils::popup_card_detail_view(detail);
}

void LGemMountingView::onBackTapped() {
    // Leaving resets the gem list's place and the chosen gems. The equipment remembered in
    // gemMountEquip() is not touched, so defaultEquipment() can return it.
    memory()->gemListCellIndex({0, 0});
    if (auto chosen = memory()->gemMountSelectedGems()) chosen.clear();
    MainScene::switchTab(TAB_HOME, nullptr, true);
}

// Prefers the equipment last worked on. Otherwise it takes the first one that is assigned to a
// card the player has and that has at least one unlocked slot; null means that there is none.
LUserEquipCard* LGemMountingView::defaultEquipment() {
    if (LUserEquipCard* last = memory()->gemMountEquip()) return last;
    for (auto* equip : memory()->equipments())
        if (equip->main() != 0 && memory()->getUserCard(equip->main()) && equip->getEquipUnlockSlotCount() > 0)
            return equip;
    return nullptr;
}

LSceneContext* LGemMountingView::saveSceneContext() const {
    return LSceneContext::create();
}

void LGemMountingView::loadSceneContext(const LSceneContext*) {}

// The cell of an equipment

void LGemMountingCellView::bind(engine::Bindings& layout) {
    layout.member("equipView", equipView);
    layout.member("spriteHighlight", spriteHighlight);
}

void LGemMountingCellView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LGemMountingCellView::card(LUserEquipCard* newEquip) {
    equip = newEquip;
    // A null equipment is stored without a redraw, so the old picture stays until reloadData().
    if (equip) reloadData();
}

void LGemMountingCellView::reloadData() {
    equipView->data(equip ? LReward::create(equip.get()) : nullptr);
}

void LGemMountingCellView::showSelectEffect() {
    const auto made = prop_grid::effect(SELECTED_FRAME, 12, 2);
    spriteSelect = made.sprite;
    if (spriteSelect) {
        spriteSelect->setAnchorPoint({0.5f, 0.5f});
        spriteSelect->setPosition({equipView->width() / 2, equipView->height() / 2});
        addChild(spriteSelect);
        spriteSelect->runAction(repeatForever(animate(made.animation)));
    }
    // The highlight follows the effect: if no sprite was made, it is hidden.
    updateHighlightByEffect();
}

void LGemMountingCellView::updateHighlightByEffect() {
    spriteHighlight->setVisible(spriteSelect.get() != nullptr);
}

// A gem slot

void LGemAtomicMountView::bind(engine::Bindings& layout) {
    layout.member("viewGem", viewGem);
    layout.member("gemInformation", gemInformation);
    layout.member("lblGemName", lblGemName);
    layout.member("lblGemDescription", lblGemDescription);
    layout.member("btnDrill", btnDrill);
    layout.member("btnUnMount", btnUnMount);
    layout.member("spriteAdd", spriteAdd);
    layout.member("spriteUnDrill", spriteUnDrill);
    layout.member("spriteLock", spriteLock);
    layout.member("layerDrill", layerDrill);
    layout.member("layerMount", layerMount);
    layout.member("layerGemInformation", layerGemInformation);
    layout.member("LayerGemColor", LayerGemColor);
    layout.member("gemInformationBg", gemInformationBg);
    layout.tap("onDrillTapped", this, &LGemAtomicMountView::onDrillTapped);
    layout.tap("onUnmountTapped", this, &LGemAtomicMountView::onUnmountTapped);
}

void LGemAtomicMountView::onLoaded() {
    viewGem->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LGemAtomicMountView::onIconTapped);
    // Blinks without end, 1 s in and 1 s out; the other methods just show or hide the sprite.
    spriteAdd->runAction(repeatForever(sequence(fadeTo(BLINK_SECONDS, 255), fadeTo(BLINK_SECONDS, 0))));
}

void LGemAtomicMountView::onEnterTransitionFinished() {
    InLayout::onEnterTransitionFinished();
    reloadData(false);
}

// Guards the code that reads the gem set by position. With three slots of which two are unlocked,
// positions 0 and 1 pass, while 2 and -1 fail.
bool LGemAtomicMountView::hasSlot() const {
    const LUserEquipCard* equip = currentEquip();
    const int position = getGemSlotPositionByTag();
    // A position outside the equipment's slots, or beyond those unlocked, has nothing to act on.
    return equip && position >= 0 && position < static_cast<int>(equip->gemSet().size()) &&
           position < static_cast<int>(equip->getEquipUnlockSlotCount());
}

void LGemAtomicMountView::tellPosition() {
    if (auto* screen = delegateView.get()) screen->tappedGemPos(getGemSlotPositionByTag());
}

// Turns the slot's state into what is visible: a lock when locked, the drill button when closed,
// the blinking sign when opened, the gem with its text and removal button when mounted. The
// argument is ignored.
void LGemAtomicMountView::reloadData(bool) {
    LayerGemColor->setVisible(false);
    spriteLock->setVisible(false);
    LUserEquipCard* equip = currentEquip();
    if (!equip) return;
    const int position = getGemSlotPositionByTag();
    // Unlike hasSlot(), this lets locked slots through, since they are drawn too.
    const bool inSet = position >= 0 && position < static_cast<int>(equip->gemSet().size());
    layerDrill->setVisible(inSet);
    layerMount->setVisible(inSet);
    if (!inSet) return;
    const Slot slot = equip->gemSet()[position];
    const bool locked = LUserEquipCard::isGemSlotLocked(slot);
    const bool closed = LUserEquipCard::isGemSlotClosed(slot);
    const bool opened = LUserEquipCard::isGemSlotOpened(slot);
    const bool mounted = LUserEquipCard::isGemSlotMounted(slot);
    // The layer is already visible here, so the one case that changes it is a slot in none of the
    // four states, which hides it.
    if (opened || mounted)
        layerMount->setVisible(true);
    else if (!locked && !closed)
        layerMount->setVisible(false);
    spriteLock->setVisible(locked);
    spriteUnDrill->setVisible(locked || closed);
    btnDrill->setVisible(closed);
    viewGem->btn()->setVisible(opened || mounted);
    spriteAdd->setVisible(opened);
    gemInformation->setVisible(opened || mounted);
    layerGemInformation->setVisible(mounted);
    btnUnMount->setVisible(mounted);

    // The old gem must go, because onGemList() takes any data here as a gem to pass on.
    if (opened) viewGem->data(nullptr);
    if (mounted) {
        LPropSpec* row = gemRow(slot);
        viewGem->data(row ? LReward::create(row) : nullptr);
        lblGemName->setText(row ? row->name() : std::string());
        lblGemDescription->setText(row ? row->desc() : std::string());
        // The text keeps the same margin on both sides of the panel.
        const float margins = 2 * lblGemDescription->positionX();
        // A text 120 wide that starts at 10 gives a panel 140 wide; the height is kept.
        gemInformationBg->setPreferredSize({lblGemDescription->width() + margins, gemInformationBg->height()});
    }
    // The first conversation needs the drill button to point at, so it waits for a closed slot.
    if (closed && memory()->curConversationID() == CONVERSATION_DRILL) {
        if (auto* dialog = LDialogView::showConversation(CONVERSATION_DRILL, btnDrill))
            dialog->addEventListener(LDialogView::EVENT_CLOSED,
                                     [] { memory()->curConversationID(CONVERSATION_USE_DRILL); });
    }
}

// A slot with a gem opens the gem's detail and an empty one opens the gem tab. The decision comes
// from the equipment's data, not from what the icon shows.
void LGemAtomicMountView::onIconTapped(mlib::MEvent* event) {
    if (!hasSlot()) return;
    const Slot slot = currentEquip()->gemSet()[getGemSlotPositionByTag()];
    if (!holdsGem(slot)) return onGemList(event);
    LReward* shown = viewGem->data();
    auto* row = shown ? cast<LPropSpec>(shown->context()) : nullptr;
    if (!row) return;
    if (auto* detail = screens::createPropDetail(row)) lutils::popup_card_detail_view(detail);
}

// Opens the gem tab for this slot. It reads the equipment without a test of its own, so the caller
// must have passed hasSlot(), as onIconTapped() does.
void LGemAtomicMountView::onGemList(mlib::MEvent*) {
    if (auto* screen = delegateView.get()) screen->clearGemListCellPos(true);
    engine::Object* parameter = nullptr;
    if (viewGem->data()) {
        // A gem still shown in the slot leaves the chosen ones and goes to the tab as its
        // parameter.
        if (auto chosen = memory()->gemMountSelectedGems()) chosen.remove(gem());
        parameter = gem();
    }
    // Lets defaultEquipment() come back to the same equipment later.
    memory()->gemMountEquip(currentEquip());
    auto* tab = dynamic_cast<LGemView*>(MainScene::pushTab(TAB_GEM, parameter, true, false));
    if (!tab) return;
    // One entry for each kind of gem that the equipment carries, counting the slots that hold it.
    auto mounted = Array<LUserProp>::create();
    for (const Slot& slot : currentEquip()->gemSet()) {
        if (!LUserEquipCard::isGemSlotMounted(slot)) continue;
        const LPropSpec* row = gemRow(slot);
        if (!row) continue;
        LUserProp* entry = nullptr;
        // Slots with props 7, 7 and 9 end up as two entries: 7 with amount 2 and 9 with amount 1.
        for (auto* known : mounted)
            if (known->propId() == row->prop_id()) entry = known;
        if (entry)
            entry->amount(entry->amount() + 1);
        else
            mounted.add(LUserProp::create(row->prop_id(), 1));
    }
    tab->grayPropTypes(mounted);
    tab->firstLoad();
    // The tab's choice returns to this slot, which asks the tab for the chosen stack.
    tab->addEventListener(events::GEM_SELECTED, this, &LGemAtomicMountView::onMount);
    tellPosition();
}

// Sends the chosen gem to this slot's position. The slot is checked again here because time has
// passed in the tab since the tap.
void LGemAtomicMountView::onMount(mlib::MEvent* event) {
    if (auto* tab = event->target<LGemView>()) gem(tab->selectProp());
    const int position = getGemSlotPositionByTag();
    if (position < 0 || !hasSlot()) return;
    const Slot slot = currentEquip()->gemSet()[position];
    // Noted before the request goes out. The ENHANCE_FINISH event after the effect makes the
    // screen call showAbility().
    if (auto* player = memory()->hostProfile()) memory()->abilityMark(static_cast<int>(player->ability()));
    if (!gem()) return;
    // An occupied slot gets a tip and no request; its gem has to be removed first.
    if (holdsGem(slot)) {
        LTextTooltipView::show("Diamand has already amounted.", TIP_SECONDS);
        return;
    }
    auto* request = LMessageCenter::SharedInstance()->mount(currentEquip(), gem(), static_cast<unsigned>(position));
    request->lock<LGemAtomicMountView>(
        this, [](LGemAtomicMountView& view) { view.disEnabelLayer.raise(); },
        [](LGemAtomicMountView& view) { view.disEnabelLayer.lower(); });
    // The cover raised in here is lowered at the end of showMountEffects(). The captured Ref keeps
    // the slot alive until the reply.
    request->onSuccess([self = Ref(this)] {
        // The screen stays blocked while the gem settles in.
        self->disEnabelLayer.raise();
        self->reloadData(false);
        LAudio::playEffect(AudioEffect_t::GemMount);
        self->showMountEffects();
    });
    request->send();
}

// The icon's centre in this slot's own space, because the effects are added to the slot and not to
// the icon.
Point LGemAtomicMountView::effectPoint() const {
    const Point centre{viewGem->width() / 2, viewGem->height() / 2};
    return convertToNodeSpace(viewGem->convertToWorldSpace(centre));
}

void LGemAtomicMountView::showMountEffects() {
    const auto made = prop_grid::effect("eff_gem_mounting", SLOT_EFFECT_RATE, SLOT_EFFECT_SCALE);
    // Runs once, after the animation or at once if there is none. It must run in both cases, since
    // it lowers the cover and sends the closing events.
    const auto finish = [self = Ref(this)] {
        self->gemInformation->setVisible(true);
        self->btnUnMount->setVisible(true);
        self->viewGem->btn()->setVisible(true);
        self->reloadData(false);
        self->dispatchEvent(events::MOUNT_EFFECT_FINISHED);
        self->disEnabelLayer.lower();
        // Sent through the memory object, where the mounting screen listens for it.
        memory()->dispatchEvent(events::ENHANCE_FINISH);
    };
    LayerGemColor->runAction(sequence(delay(COLOUR_HIDES_AFTER), hide()));
    if (!made.sprite) return finish();
    made.sprite->setAnchorPoint({0.5f, 0.5f});
    made.sprite->setPosition(effectPoint());
    addChild(made.sprite);
    made.sprite->runAction(sequence(animate(made.animation), call(finish), removeSelf()));
}

void LGemAtomicMountView::onUnmountTapped() {
    const int position = getGemSlotPositionByTag();
    if (position < 0 || !hasSlot()) return;
    const Slot slot = currentEquip()->gemSet()[position];
    const LGemConfigSpec* row = LGemConfigSpec::getGemsByFamilyAndLevel(slot.family, slot.level);
    // A gem without a configuration row costs nothing to remove.
    const int price = row ? row->remove_cost() : 0;
    const auto answer = [self = Ref(this), price](const std::string& button) {
        // Coins are checked when the player agrees, not when the question opens, and the price is
        // the one shown in the text.
        if (button == LAlertView::BUTTON2 && lutils::check_coin(price)) self->doUnmount();
    };
    // The clamp keeps a negative price from printing as a huge number through %u.
    LAlertView::ShowAlert(trf("拆除该符石需要花费%u银币，是否确认拆除？", static_cast<unsigned>(std::max(price, 0))),
                          "", tr("否"), tr("是"), answer, false, AudioEffect_t::Alert);
}

void LGemAtomicMountView::doUnmount() {
    tellPosition();
    const int position = getGemSlotPositionByTag();
    // Checked again, as the equipment may have changed while the question was open.
    if (position < 0 || !hasSlot()) return;
    auto* request = LMessageCenter::SharedInstance()->unmount(currentEquip(), static_cast<unsigned>(position));
    request->onSuccess([self = Ref(this)] {
        LAudio::playEffect(AudioEffect_t::GemUnmount);
        // Clears the icon and sets the parts by hand to the look of an opened slot, so the next
        // tap finds no gem to pass on.
        self->viewGem->data(nullptr);
        self->viewGem->btn()->setVisible(true);
        self->spriteAdd->setVisible(true);
        self->layerGemInformation->setVisible(false);
        self->btnUnMount->setVisible(false);
        self->gemInformation->setVisible(true);
        LTextTooltipView::show(tr("符石拆除成功。"), TIP_SECONDS);
    });
    // Nothing was redrawn before the reply, so an error leaves the slot showing its gem.
    request->onError([](LHttpResponse& reply) { reply.isErrorHandled(true); });
    request->send();
}

void LGemAtomicMountView::onDrillTapped() {
    tellPosition();
    const int position = getGemSlotPositionByTag();
    if (position < 0 || !hasSlot()) return;
    auto* popup = LEquipmentDrillingView::showEquipmentDrillingView(currentEquip());
    // Remembered for defaultEquipment(), as when the gem tab opens.
    memory()->gemMountEquip(currentEquip());
    popup->addEventListener(LEquipmentDrillingView::EVENT_DRILL_BACK, this, &LGemAtomicMountView::onDrilBack);
    // The popup is already open here, but it reads the position only when its use button is
    // tapped.
    popup->pos(static_cast<unsigned>(position));
    if (auto* container = mlib::MPopupContainer::getPopupContainer(popup)) {
        // The conversation points at the popup's button, so it waits until the opening animation
        // has ended. The step moves on to 104 at once here, not when the dialog closes.
        container->addEventListener(mlib::MPopupContainer::EVENT_POPUP_ANIMATION_END, [popup = Ref(popup)] {
            if (memory()->curConversationID() != CONVERSATION_USE_DRILL) return;
            LDialogView::showConversation(CONVERSATION_USE_DRILL, popup->btUse());
            memory()->curConversationID(CONVERSATION_PICK_GEM);
        });
    }
}

// Handles both ways out of the popup, the back button and a finished drilling; isUse() tells them
// apart.
void LGemAtomicMountView::onDrilBack(mlib::MEvent* event) {
    auto* popup = event->target<LEquipmentDrillingView>();
    if (!popup) return;
    // The cover passes to the slot before the popup closes, so input stays blocked while the slot
    // opens.
    disEnabelLayer.takeOver(popup->blocker());
    if (popup->isUse()) {
        LAudio::playEffect(AudioEffect_t::GemDrill);
        showDrillEffects();
    }
    mlib::MScreenManager::closePopup(popup);
}

void LGemAtomicMountView::showDrillEffects() {
    const auto made = prop_grid::effect("eff_slot_drilled", SLOT_EFFECT_RATE, SLOT_EFFECT_SCALE);
    if (made.sprite) {
        made.sprite->setAnchorPoint({0.5f, 0.5f});
        made.sprite->setPosition(effectPoint());
        addChild(made.sprite);
        made.sprite->runAction(sequence(animate(made.animation), removeSelf()));
    }
    // Runs on the slot and not on the effect's sprite, so the slot opens and the cover is lowered
    // even without a sprite. The change comes after 0.2 s and does not wait for the animation to
    // end.
    runAction(sequence(delay(DRILLED_AFTER), call([self = Ref(this)] {
                           for (auto* node : std::initializer_list<engine::Node*>{
                                    self->spriteUnDrill, self->btnDrill, self->btnUnMount, self->layerGemInformation})
                               node->setVisible(false);
                           for (auto* node : std::initializer_list<engine::Node*>{
                                    self->layerMount, self->gemInformation, self->viewGem->btn(), self->spriteAdd})
                               node->setVisible(true);
                           // Comes after the nodes set by hand, so the equipment's data has the
                           // last word.
                           self->reloadData(false);
                           self->disEnabelLayer.lower();
                           if (memory()->curConversationID() != CONVERSATION_PICK_GEM) return;
                           if (auto* dialog = LDialogView::showConversation(CONVERSATION_PICK_GEM, self->viewGem))
                               dialog->addEventListener(LDialogView::EVENT_CLOSED,
                                                        [] { memory()->curConversationID(CONVERSATION_CHOOSE_GEM); });
                       })));
}

// The drilling popup

LEquipmentDrillingView* LEquipmentDrillingView::showEquipmentDrillingView(LUserEquipCard* equip) {
    auto* popup = createWithCCB(engine::winSize());
    // Set before the popup opens, because reloadData() draws nothing without an equipment.
    popup->userCard(equip);
    mlib::MScreenManager::popupWithAnimation(popup);
    return popup;
}

void LEquipmentDrillingView::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("lblName", lblName);
    layout.member("lblTheme", lblTheme);
    layout.member("lblNumberTips", lblNumberTips);
    layout.member("lblNumber", lblNumber);
    layout.member("lblCostTitle", lblCostTitle);
    layout.member("spriteCostIcon", spriteCostIcon);
    layout.member("lblCost", lblCost);
    layout.member("btUse", useButton);
    // Sends the same event as a finished drilling, but leaves the used flag unset.
    layout.tap("onBackTapped", [this] { dispatchEvent(EVENT_DRILL_BACK); });
    layout.tap("onUseTapped", this, &LEquipmentDrillingView::onUseTapped);
    layout.tap("onBuyTapped", this, &LEquipmentDrillingView::onBuyTapped);
}

void LEquipmentDrillingView::onLoaded() {
    memory()->addEventListener(
        events::ITEM_BOUGHT, [this] { reloadData(); }, this);
}

void LEquipmentDrillingView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LEquipmentDrillingView::onExit() {
    memory()->removeEventListenerFor(this);
    FromLayout::onExit();
}

// Looks up the player's stack of the drilling prop and shows its count, name and price. Without a
// stack the name and picture come from the prop's row, the count is 0 and the use button is off.
void LEquipmentDrillingView::reloadData() {
    if (!userCard()) return;
    const unsigned drillId = LConfig::sharedInstance()->idPropPurpleDiamondID();
    for (auto* owned : memory()->props()) {
        if (owned->getProp() && owned->propId() == drillId) {
            drill(owned);
            break;
        }
    }
    LPropSpec* row = drill() ? drill()->getProp() : LPropSpec::getPropById(drillId);
    lblNumber->setText(decimal(drill() ? drill()->amount() : 0));
    useButton->setEnabled(drill() && drill()->amount() != 0);
    const std::string name = row ? row->name() : std::string();
    const LShopConfigSpec* item = row ? LShopConfigSpec::getItemById(row->item_id()) : nullptr;
    lblName->setText(name);
    lblTheme->setText(trf("装备打孔需要使用一个%s", name));
    // A prop that the shop does not list shows a price of 0.
    lblCost->setText(decimal(item ? item->getRealCost() : 0));
    viewCard->data(row ? LReward::create(row) : nullptr);
    // Placed by the caption's width, which depends on its text: a caption at 40 that is 60 wide
    // puts the number at 103.
    lblNumber->setPositionX(lblNumberTips->positionX() + lblNumberTips->width() + COST_GAP);
    // An icon of 20 takes 32 with its gaps, so after a title that ends at 100 its centre is at 116
    // and the price starts at 132.
    const float icon = spriteCostIcon->width() + 2 * PRICE_ICON_GAP;
    spriteCostIcon->setPositionX(lblCostTitle->positionX() + lblCostTitle->width() + icon * 0.5f);
    lblCost->setPositionX(spriteCostIcon->positionX() + icon * 0.5f);
}

// Needs both an equipment and a stack; otherwise the tap does nothing.
void LEquipmentDrillingView::onUseTapped() {
    if (!userCard() || !drill()) return;
    auto* request = LMessageCenter::SharedInstance()->drill(userCard(), drill(), pos());
    request->lock<LEquipmentDrillingView>(
        this, [](LEquipmentDrillingView& view) { view.cover.raise(); },
        [](LEquipmentDrillingView& view) { view.cover.lower(); });
    request->onSuccess([self = Ref(this)] {
        // The cover goes on to the slot's page, which keeps it while the slot opens.
        self->cover.raise();
        LAudio::playEffect(AudioEffect_t::GemDrill);
        // Set before the event, since the listener asks isUse() while it handles it.
        self->used = true;
        self->dispatchEvent(EVENT_DRILL_BACK);
    });
    request->send();
}

void LEquipmentDrillingView::onBuyTapped() {
    const LPropSpec* row = LPropSpec::getPropById(LConfig::sharedInstance()->idPropPurpleDiamondID());
    // Without a shop item nothing is bought. The popup does not change its count here; that
    // follows with the ITEM_BOUGHT event.
    if (auto* item = row ? LShopConfigSpec::getItemById(row->item_id()) : nullptr) lutils::buy_item_s(item);
}
