/*
 * Lists the cards of a brave arena run and lets the player build a team from the living ones. The
 * list's selectedCards holds the choice; a row only mirrors it in two sprites and is brought back
 * in line each time it is filled. A touch on a row is checked against the number and the supply
 * cap, then ends in an EVENT_SELECTION_CHANGED that makes the rows recolour their supply. A tap on
 * the card icon opens the card's detail instead, using shouldCancelTouch to keep the same touch
 * from choosing the card.
 */
#include "Classes/views/arena/LBraveArenaCardListView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Images.h"
#include "Classes/views/arena/BraveArenaCards.h"
#include "Classes/views/cardlist/CardDetailLink.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/RowSize.h"
#include "engine/render/ProgressTimer.h"
#include "mlib/c++/MEvent.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"

using mlib::tr;

const LayoutLoader<LBraveArenaCardCellView> LBraveArenaCardCellViewLoader;

namespace {

constexpr float TOOLTIP_SECONDS = 1.5f;
constexpr engine::Color3 WITHIN{255, 255, 255};
constexpr engine::Color3 BEYOND{255, 12, 12};
constexpr const char* ALIVE_PLATE = "bg_cell_brown_2.png";
constexpr const char* FALLEN_PLATE = "bg_cell_brown_4.png";

// A card without a user card or a spec row counts as 0 supply and adds nothing to the sum.
unsigned supplyOf(const LUserBraveArenaSelfCard* card) {
    const LUserCard* face = card ? card->user_card() : nullptr;
    const LMainSpec* row = face ? face->mainSpec() : nullptr;
    return row ? static_cast<unsigned>(row->supply()) : 0;
}

// Without arena data the cap is 0, so a card with any supply is refused.
unsigned supplyCap() {
    const LUserBraveArenaSelf* self = LMemory::SharedInstance()->braveArenaSelf();
    return self ? self->getMaxSupply() : 0;
}

void showGear(engine::Sprite* mark, engine::Sprite* border, unsigned worn, const std::string& frame) {
    mark->setVisible(worn != 0);
    border->setVisible(worn != 0);
    if (worn != 0) mlib::change_sprite_frame(border, frame);
}

}  // namespace

// ---- A row ----

void LBraveArenaCardCellView::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("spriteBG", spriteBG);
    layout.member("layerHPLevel", layerHPLevel);
    layout.member("spriteHPBG", spriteHPBG);
    layout.member("progHP", progHP);
    layout.member("lblLevel", lblLevel);
    layout.member("viewProfession", viewProfession);
    layout.member("lblName", lblName);
    layout.member("lblHP", lblHP);
    layout.member("lblAttack", lblAttack);
    layout.member("lblSupply", lblSupply);
    layout.member("spriteStatusInBandOn", spriteStatusInBandOn);
    layout.member("spriteStatusWeaponBorder", spriteStatusWeaponBorder);
    layout.member("spriteStatusWeaponOn", spriteStatusWeaponOn);
    layout.member("spriteStatusArmorBorder", spriteStatusArmorBorder);
    layout.member("spriteStatusArmorOn", spriteStatusArmorOn);
    layout.member("spriteStatusNecklaceBorder", spriteStatusNecklaceBorder);
    layout.member("spriteStatusNecklaceOn", spriteStatusNecklaceOn);
    layout.member("spriteStatusMountBorder", spriteStatusMountBorder);
    layout.member("spriteStatusMountOn", spriteStatusMountOn);
    layout.member("spriteSelected", spriteSelected);
    layout.member("spriteUnselected", spriteUnselected);
    layout.member("layerDeath", layerDeath);
    layout.member("spriteDeadBG", spriteDeadBG);
}

void LBraveArenaCardCellView::onLoaded() {
    progHP->setSprite(engine::Sprite::create("pb_hp.png"));
    // Anchored at the left and changing in width only, so lost health empties the bar from the
    // right.
    progHP->setMidpoint({0, 0});
    progHP->setBarChangeRate({1, 0});
    viewCard->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LBraveArenaCardCellView::onCardTapped);
}

void LBraveArenaCardCellView::braveArenaCard(LUserBraveArenaSelfCard* newCard) {
    card = newCard;
    reloadData();
}

void LBraveArenaCardCellView::reloadData() {
    // Hidden first, so that the early return leaves a row without a card blank.
    setVisible(false);
    LUserCard* face = card ? card->user_card() : nullptr;
    if (!face) return;
    setVisible(true);
    viewCard->data(LReward::create(face));
    progHP->setPercentage(arena::shownHealth(*card));
    lblLevel->setText(mlib::trf("Lv%u", face->level()));
    viewProfession->card(face);
    const LMainSpec* row = face->mainSpec();
    lblName->setText(row ? row->name() : "");
    face->setTotalValue();
    lblHP->setText(std::to_string(face->total_hp_calculate()));
    lblAttack->setText(std::to_string(face->total_damage_calculate()));
    lblSupply->setText(std::to_string(getSupply()));

    layerDeath->setVisible(card->isDead());
    mlib::change_s9sprite_frame(spriteBG, card->isDead() ? FALLEN_PLATE : ALIVE_PLATE, spriteBG->contentSize());
    spriteStatusInBandOn->setVisible(false);
    // Whether a slot is filled comes from the user card, but the star that picks the border comes
    // from the arena card.
    showGear(spriteStatusWeaponOn, spriteStatusWeaponBorder, face->weapon(),
             lutils::get_equip_frame(card->getWeaponStar()));
    showGear(spriteStatusArmorOn, spriteStatusArmorBorder, face->armor(),
             lutils::get_equip_frame(card->getArmorStar()));
    showGear(spriteStatusNecklaceOn, spriteStatusNecklaceBorder, face->necklace(),
             lutils::get_equip_frame(card->getNecklaceStar()));
    showGear(spriteStatusMountOn, spriteStatusMountBorder, face->mount(),
             lutils::get_mount_frame(card->getMountStar()));
}

unsigned LBraveArenaCardCellView::getSupply() const {
    return supplyOf(card);
}

void LBraveArenaCardCellView::setSelect(bool selected) {
    spriteSelected->setVisible(selected);
    spriteUnselected->setVisible(!selected);
}

// The sprite's visibility is the row's only record of being chosen, so setSelect must run before
// updateStatus when a row is refilled.
bool LBraveArenaCardCellView::isSelected() const {
    return spriteSelected->isVisible();
}

// The sum already includes the chosen cards, so a chosen one is not added again. With a cap of 20
// and a sum of 15, an unchosen card of 5 stays white and one of 6 turns red. Fallen cards stay
// white, as they cannot be chosen.
void LBraveArenaCardCellView::updateStatus(unsigned supplySum) {
    if (!card) return;
    const bool fits = card->isDead() || isSelected() || getSupply() + supplySum <= supplyCap();
    lblSupply->setFillColor(fits ? WITHIN : BEYOND);
}

void LBraveArenaCardCellView::onCardTapped() {
    dispatchEvent(EVENT_BRAVE_ARENA_CARD_CELL_VIEW_TOUCHED);
    if (!card || !card->user_card()) return;
    cardlist::openDetail(card->user_card(), {}, this, [this] { reloadData(); });
}

// ---- The list ----

LBraveArenaCardListView::LBraveArenaCardListView(Size viewSize) : TableView(viewSize) {
    setFillOrder(FillOrder::TopDown);
    setDataSource(this);
    setDelegate(this);
    // tableCellTouched adds to this array without creating it, so the list starts with an empty
    // one.
    selectedCards(Array<LUserBraveArenaSelfCard>::create());
}

unsigned LBraveArenaCardListView::getCurSupply() const {
    unsigned sum = 0;
    if (selectedCards())
        for (const LUserBraveArenaSelfCard* card : selectedCards()) sum += supplyOf(card);
    return sum;
}

// Compares record ids, not pointers, so another object for the same card counts as chosen.
bool LBraveArenaCardListView::isSelected(unsigned cardRecordId) const {
    return selectedCards() && selectedCards().find([cardRecordId](LUserBraveArenaSelfCard* card) {
        return card->card_record_id() == cardRecordId;
    });
}

size_t LBraveArenaCardListView::tableCellCount(TableView*) {
    // A blank row ends the list.
    return cards().empty() ? 0 : cards().size() + 1;
}

Size LBraveArenaCardListView::tableCellSize(TableView*) {
    return measureRow<LBraveArenaCardCellView>(viewSize());
}

engine::TableViewCell* LBraveArenaCardListView::tableCellAt(TableView*, size_t index) {
    auto* row = dequeue<LBraveArenaCardCellView>();
    if (!row) {
        row = LBraveArenaCardCellView::createWithCCB(viewSize());
        row->parentDispatcher(this);
        row->addEventListener(
            LBraveArenaCardCellView::EVENT_BRAVE_ARENA_CARD_CELL_VIEW_TOUCHED, [this] { shouldCancelTouch(true); },
            this);
        // The row listens on the list itself, because choosing one card can put others beyond the
        // cap and they must be recoloured too. Added once per row made, not on each reuse.
        addEventListener(
            EVENT_SELECTION_CHANGED, [this, row] { row->updateStatus(getCurSupply()); }, row);
    }
    // The button has its effect on only when the table plays no tap sound, so that one tap is not
    // heard twice.
    row->cardIcon()->btn()->isPlayEffect(!playsTapSound());
    if (index >= cards().size()) {
        row->braveArenaCard(nullptr);
        return row;
    }
    LUserBraveArenaSelfCard* card = cards().at(index);
    row->braveArenaCard(card);
    row->setSelect(isSelected(card->card_record_id()));
    row->updateStatus(getCurSupply());
    return row;
}

void LBraveArenaCardListView::tableCellTouched(TableView*, engine::TableViewCell* cell) {
    auto* row = cast<LBraveArenaCardCellView>(cell);
    LUserBraveArenaSelfCard* card = row ? row->braveArenaCard() : nullptr;
    if (!card) return;
    // The icon tap has set this flag. It swallows one touch and is cleared, so the next touch
    // chooses as usual.
    if (shouldCancelTouch()) return shouldCancelTouch(false);

    // Listeners can cancel this event to keep the selection as it is. It is sent for fallen cards
    // too, before they are turned away.
    mlib::MEvent tapped(EVENT_CELL_TAPPED);
    row->dispatchEvent(tapped);
    if (tapped.isCancelled() || card->isDead()) return;

    // Letting go is tried first, so a chosen card can be released even when the team is full.
    if (isSelected(card->card_record_id())) {
        selectedCards().remove(card);
        row->setSelect(false);
    } else if (selectedCards().size() >= maxSelection()) {
        LTextTooltipView::show(mlib::trf("同时选中的卡牌不能超过 %u 张！", maxSelection()), TOOLTIP_SECONDS);
    } else if (row->getSupply() + getCurSupply() > supplyCap()) {
        LTextTooltipWithTitleView::show(
            tr("每一张卡牌都有自己所需的领导力，你团队中卡牌需求的领导力总和不能超过你的领导力上"
               "限。升级可以提高领导力上限。"),
            tr("领导力不足"), TOOLTIP_SECONDS);
    } else {
        selectedCards().add(card);
        row->setSelect(true);
    }
    // Sent after a refusal as well, so listeners cannot take it as proof of a change. It comes
    // last, so that getCurSupply already gives the new sum.
    dispatchEvent(mlib::MEvent(EVENT_SELECTION_CHANGED, row));
}
