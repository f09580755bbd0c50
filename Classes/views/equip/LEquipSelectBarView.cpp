/*
 * Shows one main card with its three equipment pieces and keeps track of the piece the player is
 * working on. The shown card and the chosen piece are held separately: a tap on a slot changes
 * only the piece and the mark, while a new card redraws the icons and looks up its own piece. Each
 * path stores the new state before it posts its event, so listeners can read the card and piece
 * straight from the bar.
 */
#include "Classes/views/equip/LEquipSelectBarView.h"

#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/growth/Altar.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/actions/Actions.h"

const LayoutLoader<LEquipSelectBarView> LEquipSelectBarViewLoader;

void LEquipSelectBarView::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("viewWeapon", viewWeapon);
    layout.member("viewArmor", viewArmor);
    layout.member("viewNecklace", viewNecklace);
    layout.member("nodeWeapon", nodeWeapon);
    layout.member("nodeArmor", nodeArmor);
    layout.member("nodeNecklace", nodeNecklace);
    layout.tap("onWeaponViewTapped", [this] { choose(LUserCard::Weapon); });
    layout.tap("onArmorViewTapped", [this] { choose(LUserCard::Armor); });
    layout.tap("onNecklaceViewTapped", [this] { choose(LUserCard::Necklace); });
    layout.tap("onSelectCardTapped", this, &LEquipSelectBarView::onSelectCardTapped);
}

void LEquipSelectBarView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

engine::Node* LEquipSelectBarView::nodeOf(unsigned slotCode) const {
    switch (slotCode) {
        case LUserCard::Weapon: return nodeWeapon;
        case LUserCard::Armor: return nodeArmor;
        case LUserCard::Necklace: return nodeNecklace;
        default: return nullptr;
    }
}

void LEquipSelectBarView::setSelect(LUserCard* card, unsigned slotCode) {
    // The slot has to be stored first, because userCard looks up both the piece and the mark by
    // it. The event comes last, when the new piece can be read.
    slot = slotCode;
    userCard(card);
    dispatchEvent(EVENT_SELECT_CHANGED);
}

void LEquipSelectBarView::userCard(LUserCard* card) {
    shownCard = card;
    if (card) {
        chosen = card->getUserEquipByType(slot);
        if (engine::Node* node = nodeOf(slot)) updateSelectEffect(node);
    } else {
        // Without a card the marks go, but the chosen piece stays as it was.
        updateSelectEffect(nullptr);
    }
    reloadData();
}

void LEquipSelectBarView::reloadData() {
    if (!shownCard) {
        // Null data goes to all four icons, so nothing of the previous card remains.
        for (LCardViewSmall* icon : {viewCard, viewWeapon, viewArmor, viewNecklace}) icon->data(nullptr);
        return;
    }
    viewCard->data(LReward::create(shownCard.get()));
    const auto show = [this](LCardViewSmall* icon, unsigned slotCode) {
        LUserEquipCard* piece = shownCard->getUserEquipByType(slotCode);
        icon->data(piece ? LReward::create(piece) : nullptr);
    };
    show(viewWeapon, LUserCard::Weapon);
    show(viewArmor, LUserCard::Armor);
    show(viewNecklace, LUserCard::Necklace);
}

/// The stored slot stays, so that a new card chooses the piece of the last `setSelect`.
void LEquipSelectBarView::choose(unsigned slotCode) {
    if (!shownCard) return;
    // An empty slot makes the chosen piece null; the mark still moves there and the event is still
    // posted.
    chosen = shownCard->getUserEquipByType(slotCode);
    updateSelectEffect(nodeOf(slotCode));
    dispatchEvent(EVENT_EQUIP_TAPPED);
}

// Takes the old marks away before it adds new ones, so at most one slot is marked; a null node
// only clears.
void LEquipSelectBarView::updateSelectEffect(engine::Node* node) {
    if (spriteSelect && spriteSelect->parent()) spriteSelect->removeFromParent();
    if (spriteHighlight) spriteHighlight->removeFromParent();
    if (!node) return;
    // The centre is in the coordinates of the node's parent, which also receives both sprites: a
    // node at (100, 20) sized 80 by 80 gives (140, 60).
    const Point center = node->position() + Point{node->width() / 2, node->height() / 2};
    const growth::Effect frame("eff_small_frame_selected", node->parent(), center);
    frame.sprite->runAction(engine::actions::repeatForever(frame.animation));
    spriteSelect = frame.sprite;
    spriteHighlight = engine::Sprite::create("card_selected_s.png");
    spriteHighlight->setPosition(center);
    node->parent()->addChild(spriteHighlight, -1);
}

void LEquipSelectBarView::onSelectCardTapped() {
    if (!shownCard) return;
    auto* list =
        dynamic_cast<mlib::MEventDispatcher*>(MainScene::pushTab(TAB_MAIN_CARD_FOR_EQUIP, nullptr, true, false));
    if (!list) return;
    // The handler's Ref keeps the bar alive while the list holds the listener. A picked card
    // starts at its weapon, whichever slot was marked before.
    list->addEventListener(events::MAIN_CARD_SELECTED, [self = Ref(this)](mlib::MEvent* event) {
        if (auto* card = event->context<LUserCard>()) self->setSelect(card, LUserCard::Weapon);
    });
}
