/*
 * Draws the player's past fights as table rows and starts their replays, keeping enough in LMemory
 * to put the list back afterwards. A row with one fight replaces the scene at once; a row with
 * several requests their details and opens a popup. Rows announce these steps as events, and the
 * list answers by writing its offset, and later the open record, into arenaRecordContext.
 * loadSceneContext reads these values back and repeats the tap on the matching row.
 */
#include "Classes/views/arena/LBattleRecordListView.h"

#include <cmath>
#include <ctime>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleRecord.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LSceneContext.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/arena/LBattleRecordDetailView.h"
#include "Classes/views/battle/ArenaScene.h"
#include "Classes/views/shared/RowSize.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LCardCellViewForReplay> LCardCellViewForReplayLoader;

namespace {

constexpr float RANK_GAP = 3;
constexpr const char* OFFSET = "offset";
constexpr const char* DETAIL_OPEN = "detailOpen";
constexpr const char* RECORD = "record";

/// "2024-05-15 14:05": the date, and the time without its seconds.
std::string whenOf(long matchTime) {
    const std::time_t moment = matchTime;
    std::tm calendar{};
    localtime_r(&moment, &calendar);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &calendar);
    std::string time = lutils::get_time_string(moment);
    // Cuts at the last colon, so 14:05:09 becomes 14:05; a text without a colon is kept whole.
    if (const auto colon = time.rfind(':'); colon != std::string::npos) time.resize(colon);
    return std::string(date) + " " + time;
}

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

// ---- A row ----

void LCardCellViewForReplay::bind(engine::Bindings& layout) {
    LUserCellViewBase::bind(layout);
    layout.member("btnPreView", btnPreView);
    layout.member("spriteBGRead", spriteBGRead);
    layout.member("lblTime", lblTime);
    layout.member("layerRankChangeWon", layerRankChangeWon);
    layout.member("lblRankWon1", lblRankWon1);
    layout.member("spriteRankChange2", spriteRankChange2);
    layout.member("lblRankWon2", lblRankWon2);
    layout.member("layerRankChangeLost", layerRankChangeLost);
    layout.member("lblRankLost1", lblRankLost1);
    layout.member("spriteTriangle", spriteTriangle);
    layout.member("lblRankLost2", lblRankLost2);
    layout.tap("onReplayTapped", this, &LCardCellViewForReplay::onReplayTapped);
}

void LCardCellViewForReplay::reloadData() {
    const LBattleRecord* record = battleRecord();
    // The blank row at the end has no record: it is hidden, and its old texts stay until it is
    // reused.
    if (!record) return setVisible(false);
    LUserCellViewBase::reloadData();
    // A reused row must not go on showing the player of the record that it held before.
    if (!otherUser()) cellViewCommon()->otherUser(nullptr), cellViewCommon()->reloadData();
    cellViewCommon()->spriteBG()->setVisible(record->isRead());
    setVisible(true);
    showRank();
    lblTime->setText(whenOf(record->matchTime()));
}

// Expects a record, which reloadData has checked. The outcome picks which of the two layers is
// shown and filled. A won fight with rank 12 and change -3 reads 12, the sign, then 3; a lost one
// with change 4 shows 4. A change of 0 hides all three nodes, the rank included.
void LCardCellViewForReplay::showRank() {
    const LBattleRecord* record = battleRecord();
    const bool won = record->won();
    const bool moved = record->rankChanges() != 0;
    layerRankChangeWon->setVisible(won);
    layerRankChangeLost->setVisible(!won);
    engine::Label* rank = won ? lblRankWon1 : lblRankLost1;
    engine::Sprite* sign = won ? spriteRankChange2 : spriteTriangle;
    engine::Label* change = won ? lblRankWon2 : lblRankLost2;
    rank->setText(std::to_string(record->rank()) + " (");
    // A climb is a negative change.
    change->setText(std::to_string(won ? -record->rankChanges() : record->rankChanges()) + " )");
    for (engine::Node* node :
         {static_cast<engine::Node*>(rank), static_cast<engine::Node*>(sign), static_cast<engine::Node*>(change)})
        node->setVisible(moved);
    // Placed last, since the positions depend on the widths of the texts just set.
    lutils::arrange_nodes_Horizontal(rank, {{RANK_GAP, sign}, {RANK_GAP, change}});
}

void LCardCellViewForReplay::onReplayTapped() {
    const LBattleRecord* record = battleRecord();
    if (!record || record->detailIds().empty()) return;
    memory().playingRecordId(record->recordId());
    // Sent before the scene can be replaced, as the list reads its offset in the listener.
    dispatchEvent(EVENT_REPLAY_TAPPED);
    if (record->detailIds().size() > 1) return openDetail();

    memory().playingRecordDetailId(record->detailIds().front());
    memory().opponent(otherUser());
    engine::director().replaceScene(ArenaReplayScene::scene());
}

void LCardCellViewForReplay::openDetail() {
    const LBattleRecord* record = battleRecord();
    auto* request = LMessageCenter::SharedInstance()->getDefenceRecordDetail(record->recordId(), record->detailIds());
    // The captured Ref keeps the row alive until the reply arrives, even if the table has let it
    // go. The detail event is sent here and not on the tap, so a failed request does not mark a
    // popup as open.
    request->onSuccess([self = Ref(this)] {
        self->dispatchEvent(EVENT_DETAIL_TAPPED);
        LBattleRecordDetailView* popup = LBattleRecordDetailView::showPreview(self->battleRecord()->recordId());
        popup->addEventListener(
            mlib::MPopupContainer::EVENT_POPUP_CLOSED,
            [self] { self->dispatchEvent(mlib::MPopupContainer::EVENT_POPUP_CLOSED); }, self.get());
        memory().peakArenaOpponent(self->otherUser());
    });
    request->send();
}

// ---- The list ----

LBattleRecordListView::LBattleRecordListView(Size viewSize) : TableView(viewSize) {
    setFillOrder(FillOrder::TopDown);
    setDataSource(this);
    setDelegate(this);
}

size_t LBattleRecordListView::tableCellCount(TableView*) {
    // A blank row ends the list.
    return records().empty() ? 0 : records().size() + 1;
}

Size LBattleRecordListView::tableCellSize(TableView*) {
    return measureRow<LCardCellViewForReplay>(viewSize());
}

// Listeners are added once, when the row is made. A dequeued row still has them, and adding them
// again in tableCellAt would run them twice.
LCardCellViewForReplay* LBattleRecordListView::newRow() {
    auto* row = LCardCellViewForReplay::createWithCCB(viewSize());
    row->parentDispatcher(this);
    row->addEventListener(
        LCardCellViewForReplay::EVENT_REPLAY_TAPPED,
        [this] {
            // A new context drops any record left open in an earlier one. The offset is cut to a
            // whole number toward zero, so -120.7 is kept as -120.
            auto* context = LSceneContext::create();
            context->saveParam(Json::Value(static_cast<int>(std::trunc(contentOffset().y))), OFFSET);
            memory().arenaRecordContext(context);
        },
        this);
    row->addEventListener(
        LCardCellViewForReplay::EVENT_DETAIL_TAPPED,
        [this, row] {
            if (!memory().arenaRecordContext()) memory().arenaRecordContext(LSceneContext::create());
            memory().arenaRecordContext()->saveParam(Json::Value(true), DETAIL_OPEN);
            memory().arenaRecordContext()->saveParam(Json::Value(row->battleRecord()->recordId()), RECORD);
        },
        this);
    // A popup that was closed must not come back, so the whole context goes, offset included.
    row->addEventListener(
        mlib::MPopupContainer::EVENT_POPUP_CLOSED, [] { memory().arenaRecordContext(nullptr); }, this);
    return row;
}

engine::TableViewCell* LBattleRecordListView::tableCellAt(TableView*, size_t index) {
    auto* row = dequeue<LCardCellViewForReplay>();
    if (!row) row = newRow();
    if (index >= records().size()) {
        row->battleRecord(nullptr);
        row->otherUser(nullptr);
    } else {
        row->battleRecord(records().at(index));
        row->otherUser(opponents() && index < opponents().size() ? opponents().at(index) : nullptr);
    }
    row->reloadData();
    return row;
}

void LBattleRecordListView::loadSceneContext(LSceneContext* context) {
    if (!context) return;
    int offset = 0;
    context->loadParam(offset, OFFSET);
    setContentOffset({contentOffset().x, static_cast<float>(offset)});
    bool detailOpen = false;
    context->loadParam(detailOpen, DETAIL_OPEN);
    unsigned recordId = 0;
    if (!detailOpen || !context->loadParam(recordId, RECORD)) return;
    // The + 1 leaves out the blank row, and with a count of 0 the loop does not start; count - 1
    // would wrap around in unsigned arithmetic.
    for (size_t index = 0; index + 1 < tableCellCount(this); ++index) {
        auto* row = cast<LCardCellViewForReplay>(cellAt(index));
        // Repeats the whole tap: a new context takes the restored offset, the details are
        // requested again, and the popup opens when they arrive. If no row holds the record,
        // nothing opens.
        if (row && row->battleRecord() && row->battleRecord()->recordId() == recordId) return row->onReplayTapped();
    }
}
