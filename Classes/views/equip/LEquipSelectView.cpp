/*
 * Lets the player dress the selected main card: a list of owned pieces or mounts for one slot,
 * above it the four slots as they are now. The slot drives everything: selectType sets it along
 * with the filter, reloadData builds the matching list, and the table callbacks read that list. A
 * tap on a row turns into a request to put on, take off or, after a question, move the item from
 * another card. Replies redraw the visible rows and slots in place; only putting on a mount also
 * leaves the screen.
 */
#include "Classes/views/equip/LEquipSelectView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/equip/EquipRules.h"
#include "Classes/views/equip/LEquipSelectCellView.h"
#include "Classes/views/equip/LEquipView.h"
#include "Classes/views/growth/Altar.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/team/LMainSceneTeamView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

using mlib::tr;

const LayoutLoader<LEquipSelectView> LEquipSelectViewLoader;

namespace {

// These codes choose the owned pieces and the worn piece, and the three equipment codes are also
// handed to the filter popup. ALL_FILTER_FLAGS is 31 = 1 + 2 + 4 + 8 + 16, which contains the
// three equipment codes but not 64, so mounts have their own flag there.
enum Slot : unsigned { SLOT_WEAPON = 4, SLOT_ARMOR = 8, SLOT_NECKLACE = 16, SLOT_MOUNT = 64 };
constexpr unsigned ALL_FILTER_FLAGS = 31;
constexpr unsigned MOUNT_FILTER_FLAG = 2;
constexpr float EMPTY_TEXT_PADDING = 50;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

LUserCard* mainCard() {
    return memory().mainCardCurSel();
}

// A missing card or spec gives an empty name, so the questions below can be put together even if
// the wearer is not found.
std::string nameOf(const LUserCard* card) {
    return card && card->mainSpec() ? card->mainSpec()->name() : "";
}

/// The line-up below shows the change.
void leaveForTeam() {
    // If the tab that comes back is not the team view, the cast gives null and the reload is
    // skipped.
    if (auto* team = dynamic_cast<LMainSceneTeamView*>(MainScene::popTab(true))) team->viewEquip()->reloadData();
}

}  // namespace

void LEquipSelectView::bind(engine::Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("spriteStageLabelBg", spriteStageLabelBg);
    layout.member("lblPropEmpty", lblPropEmpty);
    layout.member("tableViewContent", tableViewContent);
    layout.member("spriteHighlight", spriteHighlight);
    layout.member("cardWeapon", cardWeapon);
    layout.member("cardArmor", cardArmor);
    layout.member("cardNecklace", cardNecklace);
    layout.member("cardMount", cardMount);
    layout.member("btnBack", btnBack);
    layout.tap("onBackTapped", this, &LEquipSelectView::onBackTapped);
    layout.tap("onFilterTapped", this, &LEquipSelectView::onFilterTapped);
    layout.tap("onWeaponViewTapped", [this] { switchSlot(SLOT_WEAPON); });
    layout.tap("onArmorViewTapped", [this] { switchSlot(SLOT_ARMOR); });
    layout.tap("onNecklaceViewTapped", [this] { switchSlot(SLOT_NECKLACE); });
    layout.tap("onMountViewTapped", [this] { switchSlot(SLOT_MOUNT); });
}

void LEquipSelectView::onLoaded() {
    // Must exist before selectType or any reload, as both use it unchecked.
    filter = LCardFilter::create();
    tabTop->tabTop()->adjustBtnBG(2);
    const Size size = tableViewContent->contentSize();
    tableView = engine::TableView::create(this, size);
    tableView->setDelegate(this);
    // With the anchor in the middle, the table is centred in its container and, having the same
    // size, covers it exactly.
    tableView->setIgnoresAnchorForPosition(false);
    tableView->setAnchorPoint({0.5f, 0.5f});
    tableView->setPosition({size.width / 2, size.height / 2});
    tableView->setFillOrder(engine::TableView::FillOrder::TopDown);
    tableViewContent->addChild(tableView);
    // Derived from the table's own priority, so this has to come after the table is created.
    btnBack->setTouchPriority(tableView->touchPriority() - 1);
}

// Changes only the slot and the filter and draws nothing; a reload must follow, either from
// switchSlot or when the view enters the screen. Types are cleared first and then exactly the one
// that matches the slot is set, with mounts using the filter's monster type. Any choice of type
// made in the popup is therefore lost on a change of slot.
void LEquipSelectView::selectType(unsigned newSlot) {
    slot = newSlot;
    filter->unSelectAllType();
    filter->weapon(slot == SLOT_WEAPON);
    filter->armor(slot == SLOT_ARMOR);
    filter->neck(slot == SLOT_NECKLACE);
    filter->monster(slot == SLOT_MOUNT);
}

bool LEquipSelectView::isEquipMountCell() const {
    return slot == SLOT_MOUNT;
}

void LEquipSelectView::switchSlot(unsigned newSlot) {
    // A tap on the current slot keeps the list, its scroll position and the filter as they are.
    if (newSlot == slot) return;
    selectType(newSlot);
    reloadData();
}

void LEquipSelectView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LEquipSelectView::showEmptyText(const std::string& text) {
    spriteStageLabelBg->setVisible(true);
    lblPropEmpty->setPosition(spriteStageLabelBg->position());
    // An empty text keeps the words the label already has. The text must be set before the height
    // is read below, because the background is sized to fit it: a label 30 high with a scale of 2
    // gives (30 + 50) / 2 = 40.
    if (!text.empty()) lblPropEmpty->setText(text);
    lblPropEmpty->setVisible(true);
    const float scale = engine::director().contentScaleFactor();
    spriteStageLabelBg->setPreferredSize(
        {spriteStageLabelBg->width(), (lblPropEmpty->height() + EMPTY_TEXT_PADDING) / scale});
}

// Builds the equipment list in three groups: the piece the main card wears, then the other first
// choices, then the rest. If A and C are first choices, B is not, and the card wears C, the list
// reads C, A, B. The slots are redrawn before the branch, so they are up to date for mounts as
// well.
void LEquipSelectView::reloadData() {
    reloadEquipShow();
    if (isEquipMountCell()) return mountReloadData();
    LUserCard* card = mainCard();
    const auto owned = Array<LUserEquipCard>::from(memory().getEquipByType(slot).object());
    // Judged before filtering: the empty text means that nothing of this type is owned, not that
    // the filter hides everything.
    const bool isEmpty = !owned || owned.size() == 0;
    spriteStageLabelBg->setVisible(false);
    lblPropEmpty->setVisible(false);
    if (isEmpty) showEmptyText("");

    auto fitting = Array<LUserEquipCard>::create();
    auto others = Array<LUserEquipCard>::create();
    Ref<LUserEquipCard> worn;
    // A null list is replaced by an empty one, so the filter and the loop need no case of their
    // own for it.
    for (LUserEquipCard* piece : filter->filterCards(owned ? owned : Array<LUserEquipCard>::create())) {
        if (!equip::isFirstChoice(piece, card)) {
            // This test comes first, so a worn piece that is not a first choice lands among the
            // others and is not moved to the top.
            others.add(piece);
        } else if (!worn && card && piece->main() == card->recordId()) {
            worn = piece;
        } else {
            fitting.add(piece);
        }
    }
    // Each group is sorted on its own before they are joined; sorting the joined list would mix
    // the groups and move the worn piece from the top.
    mlib::sort_ccarray(fitting, equip::comparePieces);
    mlib::sort_ccarray(others, equip::comparePieces);
    auto list = Array<LUserEquipCard>::create();
    if (worn) list.add(worn.get());
    for (LUserEquipCard* piece : fitting) list.add(piece);
    for (LUserEquipCard* piece : others) list.add(piece);
    // Has to be stored before the table reloads, because the table asks tableCellCount and
    // tableCellAt, which read it.
    equipCards = list;
    tableView->reloadData();
    reloadEquipShow();
}

// The counterpart of reloadData for mounts: the main card's mount first, then all others in the
// band order, with no group for fitness.
void LEquipSelectView::mountReloadData() {
    lblPropEmpty->setVisible(false);
    spriteStageLabelBg->setVisible(false);
    const auto opening = LConfig::sharedInstance()->openMount();
    const bool isOpen = lutils::checkOpenConditions(opening);
    const Array<LUserMount> owned = memory().mounts();
    if (!owned || owned.size() == 0) {
        // The empty list must replace the old one and the table must reload, or the rows of an
        // earlier list would stay.
        mountCards = Array<LUserMount>::create();
        // Before the system opens, the text names the stage to clear from the first two numbers of
        // the condition: 3 and 5 read "3-5". A missing number is printed as 0.
        showEmptyText(isOpen ? tr("您还没有召唤兽，前往秘境冒险可以获得召唤兽。")
                             : mlib::trf("您还没有召唤兽，通关历练副本 %u-%u 后开启召唤兽系统。",
                                         opening.size() > 0 ? opening[0] : 0, opening.size() > 1 ? opening[1] : 0));
        tableView->reloadData();
        return;
    }
    LUserCard* card = mainCard();
    Ref<LUserMount> worn;
    auto rest = Array<LUserMount>::create();
    for (LUserMount* mount : filter->filterMounts(owned)) {
        // Only the first match becomes the top row; any further one stays in the list with the
        // rest, so no mount is lost.
        if (!worn && card && mount->main() == card->recordId())
            worn = mount;
        else
            rest.add(mount);
    }
    mlib::sort_ccarray(rest, lutils::sort_mount_for_inband);
    auto list = Array<LUserMount>::create();
    if (worn) list.add(worn.get());
    for (LUserMount* mount : rest) list.add(mount);
    mountCards = list;
    tableView->reloadData();
    reloadEquipShow();
}

// Clears all four slots first and then fills those the main card uses, so a piece that was taken
// off disappears. With no main card they stay hidden, but the mark is still placed.
void LEquipSelectView::reloadEquipShow() {
    weaponCard = armorCard = necklaceCard = nullptr;
    mountCard = nullptr;
    for (LCardViewSmall* icon : {cardWeapon, cardArmor, cardNecklace, cardMount}) {
        icon->data(nullptr);
        icon->setVisible(false);
    }
    if (LUserCard* card = mainCard()) {
        // The record id tells whether the slot is used at all, 0 meaning empty. If the id is set
        // but the piece is not found, the icon stays hidden too.
        const auto show = [card](unsigned recordId, unsigned slotCode, Ref<LUserEquipCard>& stored,
                                 LCardViewSmall* icon) {
            if (recordId == 0) return;
            stored = card->getUserEquipByType(slotCode);
            if (!stored) return;
            icon->data(LReward::create(stored.get()));
            icon->setVisible(true);
        };
        show(card->weapon(), SLOT_WEAPON, weaponCard, cardWeapon);
        show(card->armor(), SLOT_ARMOR, armorCard, cardArmor);
        show(card->necklace(), SLOT_NECKLACE, necklaceCard, cardNecklace);
        // Mounts are looked up in the memory by id, not through the card as pieces are.
        if (card->mount() != 0) mountCard = memory().getEquipMountCard(card->mount());
        if (mountCard) {
            cardMount->data(LReward::create(mountCard.get()));
            cardMount->setVisible(true);
        }
    }
    showSelectEffect();
}

void LEquipSelectView::showSelectEffect() {
    LCardViewSmall* icon = slot == SLOT_WEAPON     ? cardWeapon
                           : slot == SLOT_ARMOR    ? cardArmor
                           : slot == SLOT_NECKLACE ? cardNecklace
                           : slot == SLOT_MOUNT    ? cardMount
                                                   : nullptr;
    if (!icon) return;
    // Takes the position of the icon's parent as it is, so the highlight must live in the same
    // coordinate space as that parent.
    spriteHighlight->setPosition(icon->parent()->position());
    // The icon and the effect have different parents, so the centre goes through world coordinates
    // and is then converted into the space of the effect's parent.
    const Point center = icon->convertToWorldSpace({icon->width() / 2, icon->height() / 2});
    // The effect is created once; later calls only move it, and its endless animation runs on.
    if (selectEffect) {
        selectEffect->setPosition(selectEffect->parent()->convertToNodeSpace(center));
        return;
    }
    const growth::Effect effect("eff_small_frame_selected", this, convertToNodeSpace(center));
    selectEffect = effect.sprite;
    selectEffect->setZOrder(5);
    selectEffect->runAction(engine::actions::repeatForever(effect.animation));
}

size_t LEquipSelectView::tableCellCount(engine::TableView*) {
    const size_t count = isEquipMountCell()                                                     ? mountCards.size()
                         : (slot == SLOT_WEAPON || slot == SLOT_ARMOR || slot == SLOT_NECKLACE) ? equipCards.size()
                                                                                                : 0;
    // One extra row follows the last item: 5 pieces give 6 rows, and the row at index 5 receives
    // null and hides itself. An empty list gets no extra row.
    return count == 0 ? 0 : count + 1;
}

/// One probe row gives the size of every row, of both kinds.
Size LEquipSelectView::tableCellSize(engine::TableView*) {
    // A static is initialised once per program run, so the first view to ask measures with its own
    // size and row kind, and all later views reuse the result. Rows of both kinds must therefore
    // keep the same size.
    static const Size ROW = [this] {
        const Size size = tableViewContent->contentSize();
        engine::Node* probe = isEquipMountCell()
                                  ? static_cast<engine::Node*>(LEquipMountSelectCellView::createWithCCB(size))
                                  : LEquipSelectCellView::createWithCCB(size);
        const Size measured = probe->contentSize();
        probe->stopAllActions();
        return measured;
    }();
    return ROW;
}

engine::TableViewCell* LEquipSelectView::tableCellAt(engine::TableView* table, size_t index) {
    const Size size = tableViewContent->contentSize();
    if (isEquipMountCell()) {
        // The identifiers keep the two kinds apart among the recycled rows. The listener is added
        // only on creation, so a reused row does not collect further ones.
        auto* row = table->dequeue<LEquipMountSelectCellView>("mount");
        if (!row) {
            row = LEquipMountSelectCellView::createWithCCB(size);
            row->setIdentifier("mount");
            row->addEventListener(
                LEquipMountSelectCellView::EVENT_CANCEL_MOUNTCELL_TOUCHED, [this] { shouldCancelTouch = true; }, this);
        }
        row->userMount(index < mountCards.size() ? mountCards.at(index) : nullptr);
        return row;
    }
    auto* row = table->dequeue<LEquipSelectCellView>("equip");
    if (!row) {
        row = LEquipSelectCellView::createWithCCB(size);
        row->setIdentifier("equip");
        row->addEventListener(
            LEquipSelectCellView::EVENT_CANCEL_CELL_TOUCHED, [this] { shouldCancelTouch = true; }, this);
    }
    row->card(index < equipCards.size() ? equipCards.at(index) : nullptr);
    return row;
}

void LEquipSelectView::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    auto* mountRow = dynamic_cast<LEquipMountSelectCellView*>(cell);
    auto* equipRow = dynamic_cast<LEquipSelectCellView*>(cell);
    // Leaves out the extra empty row and unknown cells before the cancel flag is touched.
    if ((mountRow && !mountRow->userMount()) || (equipRow && !equipRow->card()) || (!mountRow && !equipRow)) return;
    table->setPlaysTapSound(!shouldCancelTouch);
    // Reads and clears the flag in one step, so a tap on the icon swallows just the row tap that
    // goes with it. This needs the icon's event to arrive before this call; the line above mutes
    // the sound for the same tap.
    if (std::exchange(shouldCancelTouch, false)) return;
    LUserCard* card = mainCard();
    if (!card) return;
    if (mountRow) {
        LUserMount* mount = mountRow->userMount();
        // Remembered before the branches, so it holds whichever of the three actions follows.
        memory().curSelectCellMount(mount);
        // The owner's record id picks the action. For main card 7, a mount with 7 is taken off,
        // one with 9 asks first, and one with 0 is put on at once. Pieces follow the same scheme
        // below.
        if (mount->main() == card->recordId())
            takeOffEquipMount(mount);
        else if (mount->main() != 0)
            showMountWarning(mount);
        else
            takeOnEquipMount(mount);
        return;
    }
    LUserEquipCard* piece = equipRow->card();
    // A piece that does not suit the card is ignored without a message; its row already shows the
    // profession needed.
    if (!equip::suits(piece, card)) return;
    if (piece->main() == card->recordId())
        takeOffEquip(piece);
    else if (piece->main() != 0)
        showWarning(piece);
    else
        takeOnEquip(piece);
}

// Redraws the rows on screen without rebuilding the list, so the order and scroll position survive
// a change. The worn piece moves to the top only at the next reloadData.
void LEquipSelectView::reloadVisibleRows() {
    for (const Ref<engine::TableViewCell>& cell : tableView->visibleCells()) {
        if (auto* row = dynamic_cast<LEquipSelectCellView*>(cell.get())) row->reloadData();
        if (auto* row = dynamic_cast<LEquipMountSelectCellView*>(cell.get())) row->reloadData();
    }
}

// The main card is read when the request is made, so a repeated attempt uses the card selected at
// that time. The Refs keep the view and the piece alive until the reply has been handled.
void LEquipSelectView::takeOnEquip(LUserEquipCard* piece) {
    auto* request = LMessageCenter::SharedInstance()->equip(mainCard(), piece);
    request->onSuccess([self = Ref(this)] {
        self->reloadVisibleRows();
        self->reloadEquipShow();
    });
    request->onError([self = Ref(this), piece = Ref(piece)](LHttpResponse& reply) {
        // The failure handler gets a closure that makes the whole request again with the same
        // piece.
        growth::answerFailure(reply, 0, [self, piece] { self->takeOnEquip(piece); });
    });
    request->send();
}

void LEquipSelectView::takeOffEquip(LUserEquipCard* piece) {
    const unsigned type = piece->type();
    // The request has one place for each kind, and the piece goes only into its own: type 8 fills
    // the second, and the others stay null.
    auto* request = LMessageCenter::SharedInstance()->takeoff(mainCard(), type == SLOT_WEAPON ? piece : nullptr,
                                                              type == SLOT_ARMOR ? piece : nullptr,
                                                              type == SLOT_NECKLACE ? piece : nullptr, nullptr);
    request->onSuccess([self = Ref(this)] {
        self->reloadVisibleRows();
        self->reloadEquipShow();
    });
    request->send();
}

// Asks before a piece is taken from another card, naming the piece, its present wearer and the new
// one. Agreeing sends the ordinary equip request; no separate request to take it off is made here.
void LEquipSelectView::showWarning(LUserEquipCard* piece) {
    const std::string text = mlib::trf("是否确定将 %s 从 %s 身上卸下，并装备给 %s？", piece->name(),
                                       nameOf(memory().getUserCard(piece->main())), nameOf(mainCard()));
    LAlertView::ShowAlert(
        text, "", tr("关闭"), tr("确定(OK)"),
        LAlertView::on(LAlertView::BUTTON2, [self = Ref(this), piece = Ref(piece)] { self->takeOnEquip(piece); }));
}

void LEquipSelectView::takeOnEquipMount(LUserMount* mount) {
    auto* request = LMessageCenter::SharedInstance()->equipMount(mainCard(), mount);
    request->onSuccess([self = Ref(this)] {
        self->reloadVisibleRows();
        self->reloadEquipShow();
        // Comes last because it closes this screen; the handler's Ref keeps the view valid until
        // the call ends.
        leaveForTeam();
    });
    request->send();
}

// Unlike putting a mount on, this stays on the screen so that another can be chosen.
void LEquipSelectView::takeOffEquipMount(LUserMount* mount) {
    auto* request = LMessageCenter::SharedInstance()->takeOffMount(mainCard(), mount);
    request->onSuccess([self = Ref(this)] {
        self->reloadVisibleRows();
        self->reloadEquipShow();
    });
    request->send();
}

void LEquipSelectView::showMountWarning(LUserMount* mount) {
    // A mount without a spec is asked about with an empty name.
    const std::string name = mount->mountSpec() ? mount->mountSpec()->name() : "";
    const std::string text = mlib::trf("是否确定将 %s 从 %s 身上卸下，并装备给 %s？", name,
                                       nameOf(memory().getUserCard(mount->main())), nameOf(mainCard()));
    LAlertView::ShowAlert(
        text, "", tr("关闭"), tr("确定(OK)"),
        LAlertView::on(LAlertView::BUTTON2, [self = Ref(this), mount = Ref(mount)] { self->takeOnEquipMount(mount); }));
}

void LEquipSelectView::onFilterTapped() {
    // The popup works on this view's own filter object, so what is chosen there takes effect when
    // the callback rebuilds the list.
    auto* popup = LCardFilterView::open(filter, ALL_FILTER_FLAGS, this, [this] { reloadData(); });
    // For weapons the flag is the slot code 4; for mounts it is 2, since 64 lies outside the
    // popup's flags.
    popup->setFlagEnable(isEquipMountCell() ? MOUNT_FILTER_FLAG : slot, true);
}

void LEquipSelectView::onBackTapped() {
    // Goes back by the same path as a mounted change, so the line-up also picks up pieces changed
    // here, which do not close the screen themselves.
    leaveForTeam();
}
