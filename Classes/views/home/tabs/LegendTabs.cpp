/*
 * Registers the legend feature's six tab ids when its static rows are constructed: three build
 * their views, while the other three only announce a screen and so yield no node.
 */
#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/legend/LLegendGodView.h"
#include "Classes/views/legend/LLegendRanksView.h"
#include "Classes/views/legend/LLegendRecordsView.h"

namespace {

const TabRow rows[] = {
    {TAB_LEGEND, [] { comingSoon("LLegendView"); }},

    {TAB_LEGEND_SUMMON, [] { comingSoon("LLegendSummonView"); }},

    {TAB_LEGEND_GOD, plainTab<LLegendGodView>},

    // An optional number is its `index`.
    {TAB_LEGEND_MATERIALS, [] { comingSoon("LLegendMaterialsView"); }},

    {TAB_LEGEND_RANKS, plainTab<LLegendRanksView>},

    {TAB_LEGEND_RECORDS, plainTab<LLegendRecordsView>},
};

}  // namespace
