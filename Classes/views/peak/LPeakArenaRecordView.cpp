/*
 * Shows the battle records of the client state in a table, and a notice in their place when there
 * are none. Entering asks the server for them and meanwhile hands over those already known. The
 * reply and a list-changed event both go through reloadData, which also decides whether the notice
 * shows.
 */
#include "Classes/views/peak/LPeakArenaRecordView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleRecord.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LSceneContext.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/arena/LBattleRecordListView.h"
#include "Classes/views/shared/users/LUserCellViewBase.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

const LayoutLoader<LPeakArenaRecordView> LPeakArenaRecordViewLoader;

namespace {

constexpr float EMPTY_PLATE_MARGIN = 50;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

LPeakArenaRecordView::~LPeakArenaRecordView() = default;

void LPeakArenaRecordView::bind(engine::Bindings& layout) {
    layout.member("emptyLayer", empty);
    layout.member("spriteStageLabelBg", emptyPlate);
    layout.member("lblPropEmpty", emptyText);
}

void LPeakArenaRecordView::onLoaded() {
    table = LBattleRecordListView::create(contentSize());
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint({0.5f, 1});
    table->setPosition(width() / 2, height());
    table->setPlaysTapSound(false);
    addChild(table);
    table->setTouchPriority(touchPriority() - 1);
    table->addEventListener(
        LUserCellViewBase::EVENT_LIST_CHANGED, [this] { reloadData(); }, this);
}

void LPeakArenaRecordView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    requestData();
    // An unset or empty list is passed over, and the table then waits for the reply.
    if (const auto known = memory().peakBattleRecords(); known && !known.empty()) table->records(known);
}

void LPeakArenaRecordView::requestData() {
    auto* request = LMessageCenter::SharedInstance()->getDefenceRecords(LMessageCenter::PEAK_ARENA_RECORDS);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        if (auto others = reply.contextArray<LOtherUser>()) self->table->opponents(others);
        // Read from the client state, while the opponents come from the reply itself; both are set
        // before the redraw.
        self->table->records(memory().peakBattleRecords());
        self->reloadData();
        // Where the list stood before a replay; the next visit starts at the top.
        const Ref<LSceneContext> context = memory().arenaRecordContext();
        memory().arenaRecordContext(nullptr);
        // Comes after reloadData, so that the position is applied to the new records.
        self->table->loadSceneContext(context);
    });
    request->send();
}

void LPeakArenaRecordView::reloadData() {
    table->reloadData();
    const bool hasRecords = table->records() && !table->records().empty();
    empty->setVisible(!hasRecords);
    // The plate keeps its width and takes its height from the text: a text 70 high at a scale
    // factor of 2 gives (70 + 50) / 2 = 60.
    if (empty->isVisible())
        emptyPlate->setPreferredSize({emptyPlate->width(), (emptyText->height() + EMPTY_PLATE_MARGIN) /
                                                               engine::director().contentScaleFactor()});
}
