/*
 * Lists the player's copies of one material so that one of them can fill a slot of the legend
 * summon. The screen reads the slot at index() from the shared memory, gathers the matching cards
 * or spirits and hands them to the list, which shows each in a row that judges for itself whether
 * its copy may be given up. Tapping a usable row sends the copy, wrapped in a reward, back to the
 * screen, which puts it into the slot and returns to the summon tab. The required level and the
 * kind of row come from the current legend card in memory, so that must be set before the list is
 * filled.
 */
#include "Classes/views/legend/LLegendMaterialsView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LLegendCardSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/utils/Images.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/RowSize.h"
#include "Classes/views/spirits/LSpiritCardDetailView.h"
#include "engine/scene/Director.h"
#include "mlib/c++/MEvent.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LLegendMaterialsView> LLegendMaterialsViewLoader;
const LayoutLoader<LLegendMaterialSelectCellView> LLegendMaterialSelectCellViewLoader;
const LayoutLoader<LSpiritLegendMaterialCellView> LSpiritLegendMaterialCellViewLoader;

namespace {

constexpr const char* CARD_CELL_ID = "LLegendMaterialSelectCellView";
constexpr const char* SPIRIT_CELL_ID = "LSpiritLegendMaterialCellView";
constexpr engine::Color3 REFUSED{255, 12, 12};
constexpr engine::Color3 USABLE{100, 255, 118};
constexpr float TIP_PADDING = 50;
constexpr float LEVEL_NOTE_SECONDS = 1.5f;

LMemory* memory() {
    return LMemory::SharedInstance();
}

// Without a current legend card the level is 0, so no copy counts as too low.
unsigned requiredLevel(unsigned materialId) {
    const LLegendCardSpec* target = memory()->curLegendCard();
    return target ? target->getMaterialLevel(materialId) : 0;
}

// The list chooses its row class by this, while the screen gathers copies by the type of the slot.
// The two have to agree, or the casts in tableCellAt meet objects of the other kind.
bool isForSpirits() {
    const LLegendCardSpec* target = memory()->curLegendCard();
    return target && target->isSpirit();
}

/// The equipment's sign and the frame of its grade, shown only for a slot that holds an item.
void showEquipped(engine::Sprite* icon, engine::Sprite* border, unsigned recordId) {
    const LUserEquipCard* item = recordId != 0 ? memory()->getEquipCard(recordId) : nullptr;
    icon->setVisible(recordId != 0);
    border->setVisible(recordId != 0);
    // An id that yields no item leaves the frame with the image it had.
    if (item) border->setImage(lutils::get_equip_frame(item->star()));
}

/// Why a copy below its place's level cannot be given up, and how far the card itself can grow.
std::string levelNoteOf(const LUserCard& card) {
    return mlib::trf("Needs level %u; this card grows to level %u.", requiredLevel(card.cardId()), card.maxLevel());
}

// A spirit without a spec row is looked up under id 0 and named with an empty string.
std::string levelNoteOf(const LUserSpirit& spirit) {
    const LSpiritSpec* row = spirit.cardSpec();
    return mlib::trf("Needs level %u: raise the spirit %s first.", requiredLevel(row ? row->spiritId() : 0),
                     row ? row->name() : "");
}

}  // namespace

// ---- A card ----

void LLegendMaterialSelectCellView::bind(engine::Bindings& layout) {
    LCardCellBaseView::bind(layout);
    layout.member("lblAttr1", lblAttr1);
    layout.member("lblAttr2", lblAttr2);
    layout.member("spriteDisable", spriteDisable);
    layout.member("lblInfo", lblInfo);
    layout.member("spriteRadioSelected", spriteRadioSelected);
    layout.member("spriteRadioUnselected", spriteRadioUnselected);
    layout.member("spriteLock", spriteLock);
    layout.member("spriteInBand", spriteInBand);
    layout.member("spriteWeaponIcon", spriteWeaponIcon);
    layout.member("spriteArmorIcon", spriteArmorIcon);
    layout.member("spriteNecklaceIcon", spriteNecklaceIcon);
    layout.member("spriteStatusWeaponBorder", spriteStatusWeaponBorder);
    layout.member("spriteStatusArmorBorder", spriteStatusArmorBorder);
    layout.member("spriteStatusNecklaceBorder", spriteStatusNecklaceBorder);
}

// The cover drawn over a refused row doubles as the state, so the answer is as fresh as the last
// reloadData, and hiding the cover elsewhere would make the row selectable.
bool LLegendMaterialSelectCellView::isSelectable() const {
    return !spriteDisable->isVisible();
}

void LLegendMaterialSelectCellView::reloadData() {
    LCardCellBaseView::reloadData();
    LUserCard* shown = card();
    // A row without a main card keeps what the base class has drawn; the fields below are not
    // touched.
    if (!shown || !shown->isMainCard()) return;
    // A reused row shows the words of the layout again, not the refusal of the card it showed before.
    if (infoText.empty()) infoText = lblInfo->text();

    lblAttr1->setText(std::to_string(shown->hp()));
    lblAttr2->setText(std::to_string(shown->damage()));
    spriteRadioSelected->setVisible(isSelected());
    // Hidden for now; only the usable case at the end shows the empty radio, so a refused card
    // offers nothing to tick.
    spriteRadioUnselected->setVisible(false);
    spriteLock->setVisible(shown->locked());
    spriteInBand->setVisible(shown->isInBand());
    showEquipped(spriteWeaponIcon, spriteStatusWeaponBorder, shown->weapon());
    showEquipped(spriteArmorIcon, spriteStatusArmorBorder, shown->armor());
    showEquipped(spriteNecklaceIcon, spriteStatusNecklaceBorder, shown->necklace());

    const unsigned level = requiredLevel(shown->cardId());
    // Rows are reused, so the reasons of the previous card have to be cleared before the new one
    // is judged.
    isLevelLow_ = isInBand_ = isLocked_ = false;
    // Refusal is the starting point, and only the last branch lifts it; a new reason for refusal
    // needs just its own branch before that one.
    spriteDisable->setVisible(true);
    lblInfo->setFillColor(REFUSED);
    // The first reason that applies wins. With a required level of 30, a locked card of level 20
    // that is also in the band shows only the level text, and isInBand_ and isLocked_ stay false.
    // The flags therefore name the reason shown, not everything that is true of the card.
    if (shown->level() < level) {
        lblInfo->setText(mlib::tr("等级不足"));
        isLevelLow_ = true;
    } else if (shown->isInBand()) {
        lblInfo->setText(mlib::tr("已上阵"));
        isInBand_ = true;
    } else if (shown->locked()) {
        lblInfo->setText(mlib::tr("已锁定"));
        isLocked_ = true;
    } else {
        spriteDisable->setVisible(false);
        lblInfo->setFillColor(USABLE);
        lblInfo->setText(infoText);
        spriteRadioUnselected->setVisible(!isSelected());
    }
}

// ---- A spirit ----

void LSpiritLegendMaterialCellView::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("spriteDisable", spriteDisable);
    layout.member("lblName", lblName);
    layout.member("lblLv", lblLv);
    layout.member("lblBattle", lblBattle);
    layout.member("lblInfo", lblInfo);
    layout.member("spriteRadioSelected", spriteRadioSelected);
    layout.member("spriteRadioUnselected", spriteRadioUnselected);
    layout.member("spriteInBandGray", spriteInBandGray);
    layout.member("spriteInBand", spriteInBand);
}

void LSpiritLegendMaterialCellView::onLoaded() {
    // The layout's own words are saved before any refusal overwrites the label; reloadData puts
    // them back for a usable spirit.
    infoText = lblInfo->text();
    viewCard->parentDispatcher(this);
    viewCard->addEventListener(
        LCardViewSmall::EVENT_TAPPED, [this] { onDetailTapped(); }, this);
}

// Setting the spirit redraws the row at once, also when the same one is set again; null hides the
// row.
void LSpiritLegendMaterialCellView::spiritCard(LUserSpirit* spirit) {
    spirit_ = spirit;
    reloadData();
}

bool LSpiritLegendMaterialCellView::isSelectable() const {
    return !spriteDisable->isVisible();
}

void LSpiritLegendMaterialCellView::reloadData() {
    // The list's extra last row has no spirit and disappears here. The same line brings the row
    // back when it is reused for a real one.
    setVisible(spirit_);
    if (!spirit_) return;
    const LSpiritSpec* row = spirit_->cardSpec();
    const unsigned spiritId = row ? row->spiritId() : 0;
    viewCard->data(LReward::create(LReward::Spirit, spiritId, spirit_));
    lblName->setText(row ? row->name() : "");
    lblLv->setText(std::to_string(spirit_->level()));
    lblBattle->setText(std::to_string(spirit_->attr()));
    spriteRadioSelected->setVisible(isSelected());
    spriteRadioUnselected->setVisible(false);
    // Cleared for the same reason as in the card row: the cell may have shown another spirit
    // before.
    isLevelLow_ = isInBand_ = false;
    spriteDisable->setVisible(true);
    lblInfo->setFillColor(REFUSED);
    // Spirits are refused for a low level or for being in the band; unlike cards, they are not
    // checked for a lock.
    if (spirit_->level() < requiredLevel(spiritId)) {
        lblInfo->setText(mlib::tr("等级不足"));
        isLevelLow_ = true;
    } else if (spirit_->isInBand()) {
        lblInfo->setText(mlib::tr("已出战"));
        isInBand_ = true;
    } else {
        spriteDisable->setVisible(false);
        lblInfo->setFillColor(USABLE);
        lblInfo->setText(infoText);
        spriteRadioUnselected->setVisible(!isSelected());
    }
    // Exactly one of the two signs is visible, whatever the verdict above.
    spriteInBand->setVisible(spirit_->isInBand());
    spriteInBandGray->setVisible(!spirit_->isInBand());
}

void LSpiritLegendMaterialCellView::onDetailTapped() {
    // The list answers this event by raising its cancel flag, so the row touch that comes from the
    // same tap opens the detail without also choosing the spirit.
    dispatchEvent(EVENT_TAPPED);
    auto* detail = LSpiritCardDetailView::createWithCCB(engine::winSize());
    detail->userSpirit(spirit_);
    mlib::MScreenManager::popup(detail);
}

// ---- The list ----

LLegendMaterialsListView::LLegendMaterialsListView(Size size) : TableView(size) {
    // Only a whole object can be its own source.
    setDataSource(this);
    setDelegate(this);
    setDirection(Direction::Vertical);
    setFillOrder(FillOrder::TopDown);
}

size_t LLegendMaterialsListView::tableCellCount(engine::TableView*) {
    // One row more than there are copies: three copies make four rows, and the fourth carries
    // none. With no copies there are no rows at all, and the screen shows its tip instead.
    return materials().empty() ? 0 : materials().size() + 1;
}

// All rows share one size, taken from the row class that tableCellAt will use, so both methods
// must choose by the same test.
Size LLegendMaterialsListView::tableCellSize(engine::TableView*) {
    return isForSpirits() ? measureRow<LSpiritLegendMaterialCellView>(viewSize())
                          : measureRow<LLegendMaterialSelectCellView>(viewSize());
}

engine::TableViewCell* LLegendMaterialsListView::tableCellAt(engine::TableView* table, size_t index) {
    // The index just past the last copy belongs to the extra row and gets null.
    engine::Object* copy = index < materials().size() ? materials()[index] : nullptr;
    if (isForSpirits()) {
        // Each kind of row has its own identifier, so a card row is never handed out for a spirit.
        auto* row = table->dequeue<LSpiritLegendMaterialCellView>(SPIRIT_CELL_ID);
        if (!row) {
            row = LSpiritLegendMaterialCellView::createWithCCB(viewSize());
            row->setIdentifier(SPIRIT_CELL_ID);
            // The listener is added only when the row is made. Adding it on reuse as well would
            // pile up one more with each pass.
            row->addEventListener(
                LSpiritLegendMaterialCellView::EVENT_TAPPED, [this] { shouldCancelTouch(true); }, this);
        }
        row->spiritCard(engine::cast<LUserSpirit>(copy));
        return row;
    }
    auto* row = table->dequeue<LLegendMaterialSelectCellView>(CARD_CELL_ID);
    if (!row) {
        row = LLegendMaterialSelectCellView::createWithCCB(viewSize());
        row->setIdentifier(CARD_CELL_ID);
        row->addEventListener(
            LCardCellBaseView::EVENT_TOUCHED, [this] { shouldCancelTouch(true); }, this);
    }
    // Set for new and reused rows alike, since a reused one still holds the card of its former
    // place.
    row->card(engine::cast<LUserCard>(copy));
    return row;
}

/// A usable copy is chosen; a tap that opened a detail chooses nothing, and one on a copy below the level says so.
void LLegendMaterialsListView::tableCellTouched(engine::TableView*, engine::TableViewCell* touched) {
    // The flag is good for one touch: it is cleared here, so the next tap can choose again.
    if (shouldCancelTouch()) return shouldCancelTouch(false);
    if (auto* row = dynamic_cast<LLegendMaterialSelectCellView*>(touched)) {
        if (!row->card()) return;
        // Asked before isSelectable, which would turn the tap away in silence. Cards in the band
        // or locked get no note beyond the text in their row.
        if (row->isLevelNotReached()) {
            LTextTooltipView::show(levelNoteOf(*row->card()), LEVEL_NOTE_SECONDS);
            return;
        }
        if (!row->isSelectable()) return;
        row->isSelected(true);
        // Redrawn so that the radio shows as ticked before the choice is announced.
        row->reloadData();
        LReward* chosen = LReward::create(row->card());
        // Sending the event is the last step, because the screen's listener leaves for another tab
        // while handling it.
        return dispatchEvent(mlib::MEvent(EVENT_SELECTION_CHANGED, chosen));
    }
    // Spirits go through the same steps in the same order as cards, down to the event.
    if (auto* row = dynamic_cast<LSpiritLegendMaterialCellView*>(touched)) {
        if (!row->spiritCard()) return;
        if (row->isLevelNotReached()) {
            LTextTooltipView::show(levelNoteOf(*row->spiritCard()), LEVEL_NOTE_SECONDS);
            return;
        }
        if (!row->isSelectable()) return;
        row->isSelected(true);
        row->reloadData();
        LReward* chosen = LReward::create(row->spiritCard());
        dispatchEvent(mlib::MEvent(EVENT_SELECTION_CHANGED, chosen));
    }
}

// ---- The screen ----

void LLegendMaterialsView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("spriteTipsBg", spriteTipsBg);
    layout.member("lblTipsNoMaterial", lblTipsNoMaterial);
    // Going back leaves the slot as it was.
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_LEGEND_SUMMON, nullptr, true); });
}

void LLegendMaterialsView::onLoaded() {
    const Size size = tableViewContent->contentSize();
    auto* list = LLegendMaterialsListView::create(size);
    // The anchor has to count for the position, so that the centre of the list lands on the centre
    // of its container: in one of 600 by 800 that is 300, 400.
    list->setIgnoresAnchorForPosition(false);
    list->setAnchorPoint({0.5f, 0.5f});
    list->setPosition(size.width / 2, size.height / 2);
    tableViewContent->addChild(list);
    list->addEventListener(LLegendMaterialsListView::EVENT_SELECTION_CHANGED, this,
                           &LLegendMaterialsView::onSelectionChanged);
    // reloadData works through tableView(), so the list is stored here, before the entry
    // transition can end.
    tableView(list);
}

// The list is filled only after the transition, so index() has to name the slot by then.
void LLegendMaterialsView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LLegendMaterialsView::reloadData() {
    Array<LReward> chosen = memory()->legendMaterials();
    // With no materials in memory or an index past their end there is no slot; the list then stays
    // empty and the tip speaks of a card.
    const LReward* slot = chosen && index() < chosen.size() ? chosen[index()] : nullptr;
    auto copies = Array<engine::Object>::create();
    if (slot) {
        // The slot's value is the id of the material, used both for its level and for finding the
        // copies.
        const unsigned level = requiredLevel(slot->value());
        // A slot of any other type yields no copies.
        if (slot->type() == LReward::Card) {
            for (LUserCard* card : memory()->getLegendCardMaterials(slot->value(), level)) copies.add(card);
        } else if (slot->type() == LReward::Spirit) {
            for (LUserSpirit* spirit : memory()->getLegendSpiritMaterials(slot->value(), level)) copies.add(spirit);
        }
    }
    // The list counts its rows from these copies, so they are handed over before it reloads.
    tableView()->materials(copies);
    tableView()->reloadData();

    spriteTipsBg->setVisible(copies.empty());
    lblTipsNoMaterial->setVisible(copies.empty());
    // The tip is worded and sized only when it is going to be seen.
    if (!copies.empty()) return;
    lblTipsNoMaterial->setText(slot && slot->type() == LReward::Spirit ? mlib::tr("你还没有这个精灵。")
                                                                       : mlib::tr("你还没有这张卡牌。"));
    // The background grows with its text: a label 70 high with the padding of 50 makes 120, which
    // at a scale factor of 2 becomes 60. The width stays as it is.
    const float scale = engine::director().contentScaleFactor();
    spriteTipsBg->setPreferredSize(
        {spriteTipsBg->preferredSize().width, (lblTipsNoMaterial->height() + TIP_PADDING) / scale});
    lblTipsNoMaterial->setPosition(spriteTipsBg->position());
}

// The array is a local that nothing hands back, so the choice reaches the summon tab only as long
// as Array shares its elements with the one in memory.
void LLegendMaterialsView::onSelectionChanged(mlib::MEvent* event) {
    Array<LReward> chosen = memory()->legendMaterials();
    auto* reward = event->context<LReward>();
    // A missing reward or an index out of range changes no slot, yet the tab still switches.
    if (chosen && reward && index() < chosen.size()) chosen.replace(index(), reward);
    MainScene::switchTab(TAB_LEGEND_SUMMON, nullptr, true);
}
