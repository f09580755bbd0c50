#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/legend/LLegendGodView.h"
#include "Classes/views/legend/LLegendMaterialsView.h"
#include "Classes/views/legend/LLegendRanksView.h"
#include "Classes/views/legend/LLegendRecordsView.h"
#include "Classes/views/legend/LLegendSummonView.h"
#include "Classes/views/legend/LLegendView.h"

namespace {

/// The context is the place's number, as text.
engine::Node* buildMaterials(const TabRequest& request) {
    auto* view = request.create<LLegendMaterialsView>();
    if (const auto number = request.number()) view->index(*number);
    return view;
}

const TabRow rows[] = {
    // Only the summoning's back button leads here.
    {TAB_LEGEND, plainTab<LLegendView>},

    {TAB_LEGEND_SUMMON, plainTab<LLegendSummonView>},

    {TAB_LEGEND_GOD, plainTab<LLegendGodView>},

    // An optional number is its `index`.
    {TAB_LEGEND_MATERIALS, buildMaterials},

    {TAB_LEGEND_RANKS, plainTab<LLegendRanksView>},

    {TAB_LEGEND_RECORDS, plainTab<LLegendRecordsView>},
};

}  // namespace
