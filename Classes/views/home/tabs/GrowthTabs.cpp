#include "Classes/views/home/tabs/TabRow.h"

namespace {

const TabRow rows[] = {
    {TAB_ENHANCE_PREVIEW, [] { comingSoon("LEnhancePreviewView"); }},

    // The required number is its `type`.
    {TAB_ENHANCE_CARD_LIST, [] { comingSoon("LEnhanceCardListView"); }},

    // The required number is its `type`.
    {TAB_ENHANCE_MATERIAL_LIST, [] { comingSoon("LEnhanceMaterialListView"); }},

    {TAB_EVOLVE_ENTRY, [] { comingSoon("LEvolveEntryView"); }},

    {TAB_EVOLVE_CARD_LIST, [] { comingSoon("LEvolveCardListView"); }},

    // An optional number is its `curMod`, and then `type` is 1.
    {TAB_GROWTH, [] { comingSoon("LMainSceneGrowthView"); }},

    {TAB_INFLUENCE_CARDS, [] { comingSoon("LInfluenceCardsView"); }},

    {TAB_SKILL_UPGRADE_CARDS, [] { comingSoon("LSKillUpgradeCardsView"); }},

    // With an LUserSkill: `curMod` is 3, and LMemory::studyInfluenceCard becomes getUserCard(skill->main()).
    {TAB_INFLUENCE_STUDY, [] { comingSoon("LMainSceneGrowthView"); }},
};

}  // namespace
