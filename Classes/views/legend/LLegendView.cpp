/*
 * Runs the entry to legendary summoning: a horizontal strip of entries, a large picture of the
 * chosen one, and the small views that judge a single material. On entering, the strip gets its
 * entries and selects the index kept in LMemory; a tap does the same for the touched cell. Either
 * way select() records the choice and the cell sends an event, which LLegendView hears on the list
 * and answers by redrawing the picture. The choice is held as a card id in the list and as an
 * index in LMemory, so both have to change together.
 */
#include "Classes/views/legend/LLegendView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LLegendCardSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/RowSize.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MRemoteSprite.h"

using namespace engine::actions;

const LayoutLoader<LLegendView> LLegendViewLoader;
const LayoutLoader<LLegendCardCellView> LLegendCardCellViewLoader;
const LayoutLoader<LLegendCardMaterialView> LLegendCardMaterialViewLoader;

namespace {

constexpr const char* CELL_ID = "LLegendCardCellView";
constexpr const char* SELECTED_EFFECT = "eff_small_frame_selected";
constexpr int SELECTED_FRAMES_PER_SECOND = 12;

LMemory* memory() {
    return LMemory::SharedInstance();
}

}  // namespace

// ---- A cell ----

void LLegendCardCellView::bind(engine::Bindings& layout) {
    layout.member("viewCardSmall", viewCardSmall);
    layout.member("spriteHighlight", spriteHighlight);
}

void LLegendCardCellView::onLoaded() {
    spriteHighlight()->setVisible(false);
}

void LLegendCardCellView::legendCard(LLegendCardSpec* spec) {
    spec_ = spec;
    if (spec) viewCardSmall()->data(LReward::create(spec->getSrcSpec()));
}

void LLegendCardCellView::showSelectEffect() {
    // The animated frame exists only while the cell is selected, so a second call adds no second
    // sprite and only turns the highlight on again.
    if (!spriteSelect) {
        auto* loop = lutils::animate_sheet(SELECTED_EFFECT, SELECTED_FRAMES_PER_SECOND);
        spriteSelect = lutils::get_sprite_for_animation(SELECTED_EFFECT, 2, 0);
        spriteSelect->setAnchorPoint({0.5f, 0.5f});
        const LCardViewSmall* icon = viewCardSmall();
        spriteSelect->setPosition(icon->width() / 2, icon->height() / 2);
        addChild(spriteSelect);
        spriteSelect->runAction(repeatForever(loop));
    }
    spriteHighlight()->setVisible(true);
}

void LLegendCardCellView::hideSelectEffect() {
    // Cells without a frame come here too, hence the check. Clearing the pointer is what lets
    // showSelectEffect build a new frame later.
    if (spriteSelect) spriteSelect->removeFromParent();
    spriteSelect = nullptr;
    spriteHighlight()->setVisible(false);
}

// ---- The strip ----

LLegendCardsListView::LLegendCardsListView(Size size) : LTableView(size) {
    // Only a whole object can be its own source.
    setDataSource(this);
    setDelegate(this);
}

size_t LLegendCardsListView::tableCellCount(engine::TableView*) {
    return legendCards().size();
}

Size LLegendCardsListView::tableCellSize(engine::TableView*) {
    return measureRow<LLegendCardCellView>(viewSize());
}

engine::TableViewCell* LLegendCardsListView::tableCellAt(engine::TableView* table, size_t index) {
    auto* cell = table->dequeue<LLegendCardCellView>(CELL_ID);
    if (!cell) {
        cell = LLegendCardCellView::createWithCCB(viewSize());
        cell->setIdentifier(CELL_ID);
        // Set once, when the cell is made, and kept through reuse; without it the cell's selection
        // event would not reach the listener that LLegendView puts on the list.
        cell->parentDispatcher(this);
    }
    LLegendCardSpec* spec = index < legendCards().size() ? legendCards()[index] : nullptr;
    cell->legendCard(spec);
    // A recycled cell may still carry the frame of the entry it showed before, so both cases are
    // set explicitly.
    if (spec && spec->cardId() == curSelectId())
        cell->showSelectEffect();
    else
        cell->hideSelectEffect();
    return cell;
}

void LLegendCardsListView::tableCellTouched(engine::TableView*, engine::TableViewCell* touched) {
    auto* cell = dynamic_cast<LLegendCardCellView*>(touched);
    if (!cell || !cell->legendCard() || cell->legendCard()->cardId() == curSelectId()) return;
    if (curSelectId() != 0) {
        // Only cells in use are searched. A chosen cell that has scrolled out needs nothing,
        // because tableCellAt sets the effect afresh when its entry comes back.
        for (const auto& used : getCellsUsed()) {
            auto* other = dynamic_cast<LLegendCardCellView*>(used.get());
            if (other && other->legendCard() && other->legendCard()->cardId() == curSelectId())
                other->hideSelectEffect();
        }
    }
    select(cell, static_cast<unsigned>(touched->index()));
}

// The cell must hold an entry; both callers check that. The id and the index are stored before the
// event goes out, because the listener looks the entry up by curSelectId.
void LLegendCardsListView::select(LLegendCardCellView* cell, unsigned index) {
    curSelectId(cell->legendCard()->cardId());
    memory()->legendCardCallIndex(index);
    cell->showSelectEffect();
    cell->dispatchEvent(LLegendCardCellView::EVENT_SELECTION_CHANGED);
}

// Finds how far the cell's right edge lies beyond the view and moves the content left by that
// much. With cells 100 wide and a view of 450, index 6 needs 700 - 450 = 250, while index 2 gives
// -150 and no scrolling. The shift is taken from the present offset, so the figure fits a strip
// that stands at its start.
void LLegendCardsListView::tableCellTouchedByIndex(unsigned index) {
    const float cellWidth = tableCellSize(this).width;
    const float needed = cellWidth * (index + 1) - viewSize().width;
    if (needed > 0) setContentOffset({contentOffset().x - needed, contentOffset().y}, false);
    // Follows the scrolling because only cells in use can be found. If none matches, the selection
    // stays as it was and no event is sent.
    for (const auto& used : getCellsUsed()) {
        auto* cell = dynamic_cast<LLegendCardCellView*>(used.get());
        if (cell && cell->index() == index && cell->legendCard()) return select(cell, index);
    }
}

// ---- The entry ----

LLegendView::LLegendView() {
    LAudio::playMusic(AudioMusic_t::LegendCall);
}

LLegendView::~LLegendView() = default;

void LLegendView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("cardSprite", cardSprite);
    layout.member("btnSummon", btnSummon);
    layout.member("nodeMainHolder", nodeMainHolder);
    layout.member("nodeSpiritHolder", nodeSpiritHolder);
    layout.tap("onBackTapped", this, &LLegendView::onBackTapped);
    layout.tap("onSummonTapped", this, &LLegendView::onSummonTapped);
    layout.tap("onLeftTapped", [this] { tableView()->scrollLeft(); });
    layout.tap("onRightTapped", [this] { tableView()->scrollRight(); });
}

void LLegendView::onLoaded() {
    const Size size = tableViewContent->contentSize();
    auto* list = LLegendCardsListView::create(size);
    list->setIgnoresAnchorForPosition(false);
    list->setAnchorPoint({0.5f, 0.5f});
    list->setPosition(size.width / 2, size.height / 2);
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    list->setPlaysTapSound(false);
    list->addEventListener(
        LLegendCardCellView::EVENT_SELECTION_CHANGED, [this] { reloadData(); }, this);
    tableViewContent->addChild(list);
    tableView(list);
}

void LLegendView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    const auto entries = LLegendCardSpec::getLegendCards();
    // The first entry's id, or 0 for an empty list, is set before the table loads because
    // tableCellAt compares against it. The remembered index is applied afterwards, when there are
    // cells to select.
    tableView()->curSelectId(entries.empty() ? 0 : entries.first()->cardId());
    tableView()->legendCards(entries);
    tableView()->reloadData();
    tableView()->tableCellTouchedByIndex(memory()->legendCardCallIndex());
    // Called directly as well, since an empty strip or an index without a cell sends no event, and
    // the picture and button would not be updated.
    reloadData();
}

void LLegendView::reloadData() {
    const LLegendCardSpec* entry = LLegendCardSpec::getLegendCardById(tableView()->curSelectId());
    // An empty table leaves the picture out.
    cardSprite->setVisible(entry);
    btnSummon->setEnabled(entry);
    if (!entry) return;
    if (entry->isSpirit()) {
        auto* spirit = LUserSpirit::create(engine::cast<LSpiritSpec>(entry->getSrcSpec()));
        cardSprite->setSrc(spirit->srcLarge());
        cardSprite->setPosition(nodeSpiritHolder->position());
    } else {
        auto* card = LUserCard::create(entry->getSrcSpec());
        cardSprite->setSrc(card->srcLarge());
        cardSprite->setPosition(nodeMainHolder->position());
    }
}

void LLegendView::onBackTapped() {
    LAudio::playMusic(AudioMusic_t::Main);
    // Leaving this way forgets the place in the strip, so the next visit starts at index 0.
    // onSummonTapped leaves the index alone, so a visit after it selects the same index again.
    memory()->legendCardCallIndex(0);
    MainScene::switchTab(TAB_HOME, nullptr, true);
}

void LLegendView::onSummonTapped() {
    LLegendCardSpec* entry = LLegendCardSpec::getLegendCardById(tableView()->curSelectId());
    if (!entry) return;
    // The entry and a fresh, empty material list go into LMemory before the tab changes, so
    // materials chosen for an earlier entry are not carried along.
    memory()->curLegendCard(entry);
    memory()->legendMaterials(Array<LReward>());
    MainScene::switchTab(TAB_LEGEND_SUMMON, nullptr, true);
}

// ---- A material place ----

void LLegendCardMaterialView::bind(engine::Bindings& layout) {
    layout.member("viewCardSmall", viewCardSmall);
    layout.member("lblMaterial", lblMaterial);
    layout.member("spriteInBand", spriteInBand);
    layout.member("spriteLock", spriteLock);
}

void LLegendCardMaterialView::onLoaded() {
    viewCardSmall()->hideBGIfDataEmpty(true);
    viewCardSmall()->setBGVisible(false);
    viewCardSmall()->parentDispatcher(this);
}

void LLegendCardMaterialView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    hideSigns();
}

void LLegendCardMaterialView::hideSigns() {
    lblMaterial()->setVisible(false);
    spriteInBand()->setVisible(false);
    spriteLock()->setVisible(false);
}

// A null reward marks a place that the summoning does not use: isNeed turns false, isValid true,
// and nothing is redrawn.
void LLegendCardMaterialView::setData(LReward* reward, unsigned level) {
    data_ = reward;
    levelReq_ = level;
    if (reward) reloadData();
}

/// The first reason that applies; a material the player does not own has no other.
LLegendCardMaterialView::State LLegendCardMaterialView::state() const {
    if (!data_) return State::Valid;
    if (data_->type() == LReward::Card) {
        const auto* card = engine::cast<LUserCard>(data_->context());
        if (!card || card->recordId() == 0) return State::Missing;
        // A level equal to the requirement passes. The order decides what the player sees: a card
        // of level 30 in the team, with 40 required, reports LevelLow, and InTeam only once it has
        // reached 40.
        if (card->level() < levelReq_) return State::LevelLow;
        if (card->isInBand()) return State::InTeam;
        if (card->locked()) return State::Locked;
    } else if (data_->type() == LReward::Spirit) {
        const auto* spirit = engine::cast<LUserSpirit>(data_->context());
        if (!spirit || spirit->recordId() == 0) return State::Missing;
        if (spirit->level() < levelReq_) return State::LevelLow;
        if (spirit->isInBand()) return State::InTeam;
    }
    // Spirits have no lock test, and rewards that are neither card nor spirit pass without a look
    // at level or ownership.
    return State::Valid;
}

bool LLegendCardMaterialView::isValid() const {
    return state() == State::Valid;
}

void LLegendCardMaterialView::reloadData() {
    hideSigns();
    const State now = state();
    viewCardSmall()->setGray(now != State::Valid);
    switch (now) {
        case State::Missing:
            lblMaterial()->setText(mlib::tr("材料\n不足"));
            lblMaterial()->setVisible(true);
            break;
        case State::LevelLow:
            lblMaterial()->setText(mlib::tr("等级\n不足"));
            lblMaterial()->setVisible(true);
            break;
        case State::InTeam: spriteInBand()->setVisible(true); break;
        case State::Locked: spriteLock()->setVisible(true); break;
        case State::Valid: break;
    }
    viewCardSmall()->data(data_);
}

void LLegendCardMaterialView::onlyShowSlot(bool on) {
    viewCardSmall()->onlyShowSlotAndIgnoreTap(on);
    if (on) return hideSigns();
    if (data_) reloadData();
}
