// Tabs of the driver's own for the pages that the activities and events hubs show, opened alone at a tab's size, and
// a plain list of the welfare offers' rows.

#include "Classes/memory/LMemory.h"
#include "Classes/module/LWelfareActivity.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/missions/LMissionView.h"
#include "Classes/views/missions/LUpgradeView.h"
#include "Classes/views/missions/LWelfareCellView.h"
#include "engine/controls/TableView.h"
#include "engine/scene/Layer.h"

namespace drive {
namespace {

constexpr MainTab TAB_MISSION_BOARD{210};
constexpr MainTab TAB_LEVEL_UP_RACE{211};
constexpr MainTab TAB_WELFARE_ROWS{212};

/// The welfare offers, a row each, with the time left of each.
class WelfareRows : public engine::Layer, public engine::TableViewDataSource {
public:
    explicit WelfareRows(Size size) {
        setContentSize(size);
        table = engine::TableView::create(this, size);
        table->setFillOrder(engine::TableView::FillOrder::TopDown);
        addChild(table);
        auto* request = LMessageCenter::SharedInstance()->getWelfareActivitiesAndUserWelfare();
        // The callback holds a reference to the layer, so the answer finds it alive even if the
        // tab has been closed meanwhile.
        request->onSuccess([self = Ref(this)] { self->table->reloadData(); });
        request->send();
    }

    size_t tableCellCount(engine::TableView*) override {
        const auto offers = LMemory::SharedInstance()->welfareActivities();
        // There is one cell more than there are offers: three offers make cells 0 to 3, and
        // offerAt gives null for the last. Without offers there are no cells at all.
        return offers && !offers.empty() ? offers.size() + 1 : 0;
    }

    Size tableCellSizeAt(engine::TableView*, size_t index) override {
        // One cell is kept only for measuring and is filled with each offer in turn. It is built
        // at the same size as the rows shown, so that its measure holds for them.
        if (!sizing) sizing = LWelfareCellView::createWithCCB(contentSize());
        sizing->welfareActivity(offerAt(index));
        return sizing->getRealSize();
    }

    engine::TableViewCell* tableCellAt(engine::TableView* list, size_t index) override {
        auto* row = list->dequeue<LWelfareCellView>();
        // The listener is added only when a row is built; added on each use, it would pile up on a
        // row that the table hands out again.
        if (!row) {
            row = LWelfareCellView::createWithCCB(contentSize());
            row->addEventListener(
                LWelfareCellView::EVENT_ACTIVITY_AWARD_TAPPED, [this] { table->reloadData(); }, this);
        }
        // A reused row still holds its former offer, so the new one is set before the row is
        // redrawn, even when it is null.
        row->welfareActivity(offerAt(index));
        row->reloadData();
        // The extra last row has no offer, so its time label is left alone.
        if (LWelfareActivity* offer = offerAt(index)) {
            // The difference is taken signed, because an offer may have ended: an end of 1000 at
            // time 1060 gives -60, which is shown as 0. Cast straight to unsigned, it would become
            // a huge time.
            const long left = static_cast<long>(offer->endTime()) - LMemory::SharedInstance()->serverTime();
            row->lblTime()->setText(lutils::get_full_count_down(static_cast<unsigned>(std::max(0L, left))));
        }
        return row;
    }

private:
    // Reads the list afresh on each call, since an answer may have changed it. A missing list and
    // an index past its end both give null, which the extra row relies on.
    LWelfareActivity* offerAt(size_t index) const {
        const auto offers = LMemory::SharedInstance()->welfareActivities();
        return offers && index < offers.size() ? offers[index] : nullptr;
    }

    Ref<engine::TableView> table;
    Ref<LWelfareCellView> sizing;
};

engine::Node* welfareRows(const TabRequest& request) {
    return make<WelfareRows>(request.contentSize);
}

const TabRow rows[] = {{TAB_MISSION_BOARD, plainTab<LMissionView>},
                       {TAB_LEVEL_UP_RACE, plainTab<LUpgradeView>},
                       {TAB_WELFARE_ROWS, welfareRows}};

}  // namespace
}  // namespace drive
