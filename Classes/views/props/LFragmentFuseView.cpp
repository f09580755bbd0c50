/*
 * Lists cards with their fragments and opens a fuse dialog for the row touched. The page's
 * reloadData puts the clone count into LMemory before the table is rebuilt, and figuresOf reads it
 * there for the rows. A touch goes from tableCellTouched through EVENT_SHOW_FUSE_VIEW to
 * showFuseView, which picks the dialog for one card or for several. When the dialog posts its
 * close event, the row sends EVENT_REFRESH_VIEW, and the page reloads and returns the list to the
 * offset noted at the touch. A tap on the row's icon opens the card's detail instead.
 */
#include "Classes/views/props/LFragmentFuseView.h"

#include <sstream>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Advice.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/props/FragmentRules.h"
#include "Classes/views/props/LFragmentFuseDialog.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "Classes/views/shared/RowSize.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MAnalysisManager.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;

const LayoutLoader<LFragmentFuseCellView> LFragmentFuseCellViewLoader;
const LayoutLoader<LFragmentFuseView> LFragmentFuseViewLoader;

namespace {

constexpr Color3 FUSIBLE{100, 255, 118};
constexpr Color3 NOT_FUSIBLE{255, 12, 12};
constexpr float PROGRESS_GAP = 10;
constexpr float EMPTY_MARGIN = 50;
constexpr float PORTUGUESE_CAPTION = 18;

LMemory* memory() {
    return LMemory::SharedInstance();
}

/// The figures of a row's card.
struct Figures {
    unsigned owned = 0, need = 0, clones = 0, cap = 0;
    bool isCloneCard = false;
};

// Without an entry or its card every figure stays 0. Negative amounts and costs are raised to 0
// before the cast, since -1 as an unsigned would become a huge count.
Figures figuresOf(const LUserFragment* entry) {
    Figures figures;
    const LMainSpec* card = entry ? entry->mainSpec() : nullptr;
    if (!card) return figures;
    figures.owned = entry->userProp() ? static_cast<unsigned>(std::max(entry->userProp()->amount(), 0)) : 0;
    figures.need = static_cast<unsigned>(std::max(card->fragmentCost(), 0));
    figures.clones = memory()->soulFragmentNum();
    figures.cap = fragments::cloneCap(LConfig::sharedInstance()->fragmentfusefactor(), figures.need);
    figures.isCloneCard = card->isBrellanLike();
    return figures;
}

// Takes the caption's x as its left edge: a caption at 20, 60 wide, with a gap of 10 puts the node
// at 90.
void placeAfter(engine::Node* node, const engine::Node* caption, float gap) {
    node->setPositionX(caption->positionX() + caption->width() + gap);
}

}  // namespace

// A row

void LFragmentFuseCellView::bind(engine::Bindings& layout) {
    layout.member("lblName", lblName);
    layout.member("viewProp", viewProp);
    layout.member("lblProgress", lblProgress);
    layout.member("lblUserMagicPropNum", lblUserMagicPropNum);
    layout.member("lblPropTheme", lblPropTheme);
    layout.member("lblCollected", lblCollected);
    layout.member("lblProgressTheme", lblProgressTheme);
    layout.member("layerProgress", layerProgress);
    layout.member("layerNum", layerNum);
    layout.member("layerSpecial", layerSpecial);
    layout.member("lblProgressSpecial", lblProgressSpecial);
    layout.member("lblProgressSpecialLabel", lblProgressSpecialLabel);
    layout.member("spriteAble", spriteAble);
    layout.member("spriteDisable", spriteDisable);
    layout.member("spriteEquip", spriteEquip);
    layout.member("spriteMain", spriteMain);
}

void LFragmentFuseCellView::onLoaded() {
    viewProp->addEventListener(
        LPropViewSmall::EVENT_TAPPED, [this] { showDetail(); }, this);
    lblCollected->setVisible(false);
    viewProp->lblNum()->setVisible(false);
    addEventListener(
        EVENT_SHOW_FUSE_VIEW, [this] { showFuseView(); }, this);
    // Hidden until the first reloadData, which then shows the sprite that fits the row's state.
    for (auto* sprite : {spriteAble.get(), spriteDisable.get(), spriteMain.get(), spriteEquip.get()})
        sprite->setVisible(false);
}

void LFragmentFuseCellView::onEnter() {
    FromLayout::onEnter();
    // This caption is placed once here, while the other two are placed again with each full
    // reloadData.
    placeAfter(lblProgressSpecial, lblProgressSpecialLabel, PROGRESS_GAP);
    reloadData();
}

// Redraws the whole row from prop and isPriority, so both must be set first. Rows are reused, so
// whatever an earlier entry changed has to be set again here.
void LFragmentFuseCellView::reloadData() {
    LUserFragment* entry = prop();
    if (!entry) {
        setVisible(false);
        return;
    }
    setVisible(true);
    viewProp->data(entry->userProp());
    viewProp->lblNum()->setVisible(false);
    spriteMain->setVisible(true);
    spriteEquip->setVisible(false);
    const Figures f = figuresOf(entry);
    const auto ratio = [](unsigned have, unsigned need) { return std::to_string(have) + " / " + std::to_string(need); };
    lblProgress->setText(f.isCloneCard ? ratio(f.clones, f.need) : ratio(f.owned, f.need));
    lblName->setText(entry->mainSpec() ? entry->mainSpec()->name() : std::string());
    const float room = lblName->parent() ? lblName->parent()->width() : 0;
    // Shrinks a long name to its parent's width: 200 in a room of 150 gives 0.75. The 1.0 undoes
    // the scale that a reused row may still have.
    lblName->setScale(room > 0 && lblName->width() > room ? room / lblName->width() : 1.0f);

    // Stored before the sprites, text and colours below read it; tableCellTouched also relies on
    // this value.
    isFuse(entry->isCardFuse());
    spriteAble->setVisible(isFuse());
    spriteDisable->setVisible(!isFuse());
    lblCollected->setVisible(true);
    lblCollected->setText(tr(isFuse() ? "可合成" : "不可合成"));
    for (auto* label : {lblCollected.get(), lblProgress.get(), lblProgressSpecial.get()})
        label->setFillColor(isFuse() ? FUSIBLE : NOT_FUSIBLE);
    layerSpecial->setVisible(f.isCloneCard);
    layerNum->setVisible(!f.isCloneCard);
    layerProgress->setVisible(!f.isCloneCard);
    if (f.isCloneCard) {
        lblProgressSpecial->setText(ratio(f.clones, f.need));
    } else if (isFuse()) {
        // Kept for the dialogs, which get it as magicPropNum. It is worked out with the current
        // priority, so a change of the switch needs a reload before a dialog opens.
        clonesForOne = fragments::rowClonesForOne(f.clones, f.owned, f.need, f.cap, isPriority());
        lblUserMagicPropNum->setText(
            std::to_string(fragments::rowCloneLabel(f.clones, f.owned, f.need, f.cap, isPriority())));
    } else {
        // The share that clones may take, as it stands, 2.5 for half of 5.
        std::ostringstream share;
        // A stream writes 2.5 where std::to_string would write 2.500000.
        share << LConfig::sharedInstance()->fragmentfusefactor() * static_cast<float>(f.need);
        lblUserMagicPropNum->setText(share.str());
    }
    placeAfter(lblProgress, lblProgressTheme, PROGRESS_GAP);
    placeAfter(lblUserMagicPropNum, lblPropTheme, PROGRESS_GAP);
}

void LFragmentFuseCellView::showFuseView() {
    LUserFragment* entry = prop();
    // Asks the entry again instead of using the stored isFuse, which dates from the last redraw.
    if (!entry || !entry->isCardFuse()) return;
    const Figures f = figuresOf(entry);
    if (fragments::opensBatch(f.clones, f.owned, f.need, f.cap, f.isCloneCard, isPriority()))
        showBatchFuseDialog();
    else
        showOneFuseDialog();
}

void LFragmentFuseCellView::listenForClose(mlib::MEventDispatcher* dialog) {
    // The listener holds a counted reference, so the row is still there to pass on the refresh if
    // the table has let go of it while the dialog was open.
    dialog->addEventListener(events::FUSE_DIALOG_CLOSE,
                             [self = Ref(this)] { self->dispatchEvent(EVENT_REFRESH_VIEW); });
}

void LFragmentFuseCellView::showOneFuseDialog() {
    auto* dialog = LFragmentFuseDialog::createWithCCB(engine::winSize());
    listenForClose(dialog);
    const Figures f = figuresOf(prop());
    // A clone card is paid for in clones alone, so one card takes the full need. Other cards take
    // the share worked out in reloadData.
    dialog->magicPropNum(f.isCloneCard ? f.need : clonesForOne);
    dialog->isPriority(isPriority());
    dialog->prop(prop()->userProp());
    mlib::MScreenManager::popup(dialog);
}

void LFragmentFuseCellView::showBatchFuseDialog() {
    auto* dialog = LFragmentBatchFuseDialog::createWithCCB(engine::winSize());
    listenForClose(dialog);
    dialog->magicPropNum(clonesForOne);
    dialog->isPriority(isPriority());
    dialog->prop(prop()->userProp());
    mlib::MScreenManager::popup(dialog);
}

void LFragmentFuseCellView::showDetail() {
    // Sent before the detail opens, so that the page ignores the same touch when the table reports
    // it and no fuse dialog opens as well.
    dispatchEvent(EVENT_CELL_TAPPED);
    LMainSpec* card = prop() ? prop()->mainSpec() : nullptr;
    if (auto* detail = screens::createCardDetail(card ? LUserCard::create(card) : nullptr))
        lutils::popup_card_detail_view(detail);
}

// The page

void LFragmentFuseView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("lblMagicSoulNum", lblMagicSoulNum);
    layout.member("btnPriority", btnPriority);
    layout.member("lblPropEmpty", lblPropEmpty);
    layout.member("lblPriorityUse", lblPriorityUse);
    layout.member("spriteStageLabelBg", spriteStageLabelBg);
    layout.member("magicSoulLayer", magicSoulLayer);
    layout.tap("onTipsTapped", [] {
        MAnalysisManager::sharedInstance()->logEvent("fragmentView.tips");
        lutils::show_fuse_tips_view();
    });
    // Both tabs send the same event and differ just in the name that is logged.
    layout.tap("onMainCardTapped", [this] {
        MAnalysisManager::sharedInstance()->logEvent("fragmentView.main");
        dispatchEvent(events::SWITCH_CARDBREAKDOWN_TAB);
    });
    layout.tap("onEquipTapped", [this] {
        MAnalysisManager::sharedInstance()->logEvent("fragmentView.equip");
        dispatchEvent(events::SWITCH_CARDBREAKDOWN_TAB);
    });
    layout.tap("onPriorityTapped", this, &LFragmentFuseView::onPriorityTapped);
}

void LFragmentFuseView::onLoaded() {
    // The table gets its size from the container of the layout. The page is both its data source
    // and its delegate; the list itself is fetched when the enter transition ends.
    auto* table = engine::TableView::create(this, tableViewContent->contentSize());
    tableView(table);
    table->setPosition({0, 0});
    table->setFillOrder(engine::TableView::FillOrder::TopDown);
    table->setDelegate(this);
    tableViewContent->addChild(table);
    const std::string& language = memory()->language();
    if (language == "pt-br" || language == "pt-br_fake") lblPriorityUse->setFontSize(PORTUGUESE_CAPTION);
}

void LFragmentFuseView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LFragmentFuseView::reloadData() {
    const int clones = memory()->getFragmentNum(LUserProp::CardSoul);
    // Has to come before the table reloads, because figuresOf takes the clones of the rows from
    // here. The stored count is unsigned, so a negative one is raised to 0.
    memory()->soulFragmentNum(static_cast<unsigned>(std::max(clones, 0)));
    lblMagicSoulNum->setText(std::to_string(clones));
    fragements(memory()->getFragmentProps(true));
    magicSoulLayer->tooltip(LIconTooltipView::create(tr("万能分身：用于合成zu卡牌，可以替代任意zu卡的zu分身。"),
                                                     "icon_universal_fragment_main.png", 1.0f));
    if (!fragements().empty()) {
        tableView()->setVisible(true);
        lblPropEmpty->setVisible(false);
        spriteStageLabelBg->setVisible(false);
        tableView()->reloadData();
    } else {
        // Reloaded even when empty, so that rows of the former list do not linger in the hidden
        // table.
        tableView()->reloadData();
        tableView()->setVisible(false);
        spriteStageLabelBg->setVisible(true);
        lblPropEmpty->setPosition(spriteStageLabelBg->position());
        lblPropEmpty->setVisible(true);
        lblPropEmpty->setText(tr("在历练中击败boss有几率获得相应的zu分身。"));
        // The height is read after the text is set, so the background fits the notice: a text 40
        // high gives 90.
        spriteStageLabelBg->setPreferredSize({spriteStageLabelBg->width(), lblPropEmpty->height() + EMPTY_MARGIN});
    }
    // Comes after the table's reload, so that the offset is applied to the new rows.
    if (shouldRestoreOffset) restoreOffset();
}

namespace {
// Height of the row last touched, which restoreOffset needs once that row may be gone. It is
// shared by all pages, as it is not a member.
float touchedCellHeight = 0;
}

// Puts the list back where it was at the touch. Bouncing is off while the offset is set, and the
// table's own setting is put back afterwards.
void LFragmentFuseView::restoreOffset() {
    engine::TableView* table = tableView();
    const bool bounced = table->bounces();
    table->setBounces(false);
    const LMainSpec* card = LMainSpec::getCardById(static_cast<unsigned>(fusing));
    // A clone card counts as listed whatever its fragments; another card does so while the player
    // still has fragments of it. For a card that has gone, an offset of -300 with a row 80 high
    // becomes -220.
    const bool staysListed = (card && card->isBrellanLike()) || memory()->hasFragment(static_cast<unsigned>(fusing));
    // When the card's row has gone, the rows above it stay where they were.
    table->setContentOffset(staysListed ? lastContentOffset : lastContentOffset + Point{0, touchedCellHeight});
    table->setBounces(bounced);
    // The offset serves one reload; the next needs a new touch.
    shouldRestoreOffset = false;
}

size_t LFragmentFuseView::tableCellCount(engine::TableView*) {
    // Three entries give four rows. An empty list gives none, without the additional row.
    return fragements().empty() ? 0 : fragements().size() + 1;
}

Size LFragmentFuseView::tableCellSize(engine::TableView*) {
    return measureRow<LFragmentFuseCellView>(engine::winSize());
}

engine::TableViewCell* LFragmentFuseView::tableCellAt(engine::TableView* table, size_t index) {
    auto* row = table->dequeue<LFragmentFuseCellView>();
    if (!row) {
        row = LFragmentFuseCellView::createWithCCB(engine::winSize());
        // Listeners are added on creation alone; adding them to a dequeued row too would make it
        // answer one event several times.
        row->addEventListener(
            LFragmentFuseCellView::EVENT_CELL_TAPPED, [this] { shouldCancelTouch(true); }, this);
        row->addEventListener(
            LFragmentFuseCellView::EVENT_REFRESH_VIEW, [this] { reloadData(); }, this);
    }
    row->prop(fragements()[index]);
    row->isPriority(isPriorityUse());
    // A row that is already in the table does not depend on onEnter to show its new entry. A new
    // one has no parent yet and draws itself in onEnter.
    if (row->parent()) row->reloadData();
    return row;
}

void LFragmentFuseView::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    auto* row = dynamic_cast<LFragmentFuseCellView*>(cell);
    if (!row || !row->prop()) return;
    touchedCellHeight = row->height();
    // The icon has already dealt with this touch. The flag is cleared at once, so that the next
    // touch on a row works again, and the tap sound is left out.
    if (shouldCancelTouch()) {
        table->setPlaysTapSound(false);
        shouldCancelTouch(false);
        return;
    }
    table->setPlaysTapSound(true);
    if (row->isFuse()) {
        row->dispatchEvent(LFragmentFuseCellView::EVENT_SHOW_FUSE_VIEW);
        // Remembered for restoreOffset, which has to know whether this card is still listed after
        // the fusion.
        if (row->prop()->userProp()) fusing = static_cast<int>(row->prop()->userProp()->fuseCardId());
    }
    shouldRestoreOffset = true;
    lastContentOffset = table->contentOffset();
}

// Toggles the button and copies its state to isPriorityUse. The visible rows are redrawn in place,
// which keeps the scroll position; the others get the flag in tableCellAt when they come into
// view.
void LFragmentFuseView::onPriorityTapped() {
    btnPriority->setSelected(!btnPriority->isSelected());
    isPriorityUse(btnPriority->isSelected());
    for (const auto& cell : tableView()->visibleCells()) {
        if (auto* row = dynamic_cast<LFragmentFuseCellView*>(cell.get())) {
            row->isPriority(isPriorityUse());
            row->reloadData();
        }
    }
}
