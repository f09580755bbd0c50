#include "Classes/views/home/tabs/TabRow.h"

namespace {

const TabRow rows[] = {
    {TAB_LEGEND, [] { comingSoon("LLegendView"); }},

    {TAB_LEGEND_SUMMON, [] { comingSoon("LLegendSummonView"); }},

    {TAB_LEGEND_GOD, [] { comingSoon("LLegendGodView"); }},

    // An optional number is its `index`.
    {TAB_LEGEND_MATERIALS, [] { comingSoon("LLegendMaterialsView"); }},

    {TAB_LEGEND_RANKS, [] { comingSoon("LLegendRanksView"); }},

    {TAB_LEGEND_RECORDS, [] { comingSoon("LLegendRecordsView"); }},
};

}  // namespace
