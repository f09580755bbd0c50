/*
 * Builds the screens for enhancing, evolving and studying skills, one row for each tab. The two
 * lists for enhancing require a number as their `type`; the growth screen can be opened in two
 * ways, by page number or by a skill whose card is looked up in LMemory.
 */
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/views/growth/LEnhanceCardListView.h"
#include "Classes/views/growth/LEnhanceMaterialListView.h"
#include "Classes/views/growth/LEnhancePreviewView.h"
#include "Classes/views/growth/LEvolveCardListView.h"
#include "Classes/views/growth/LEvolveEntryView.h"
#include "Classes/views/growth/LMainSceneGrowthView.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/skills/LSkillCardLists.h"

namespace {

engine::Node* buildGrowth(const TabRequest& request) {
    auto* view = request.create<LMainSceneGrowthView>();
    // A number sets both `curMod` and `type`, so 2 gives `curMod` 2 and `type` 1. Without one,
    // both keep the values the view was created with.
    if (const auto page = request.number(); view && page) {
        view->curMod(*page);
        view->type(1);
    }
    return view;
}

/// The way back from the shop to a skill that is being studied.
engine::Node* buildSkillStudy(const TabRequest& request) {
    auto* view = request.create<LMainSceneGrowthView>();
    // A context that is missing or is not a skill leaves the view on its initial page and LMemory
    // untouched.
    if (const auto* skill = request.as<LUserSkill>(); view && skill) {
        LMemory* memory = LMemory::SharedInstance();
        view->curMod(GROWTH_SKILLS);
        // The card is found through the skill's `main()` and stored in LMemory, which outlives
        // this view, rather than on the view itself.
        memory->studyInfluenceCard(memory->getUserCard(skill->main()));
    }
    return view;
}

const TabRow rows[] = {
    {TAB_ENHANCE_PREVIEW, plainTab<LEnhancePreviewView>},
    {TAB_ENHANCE_CARD_LIST, requiredNumberTab<LEnhanceCardListView, &LEnhanceCardListView::type>},
    {TAB_ENHANCE_MATERIAL_LIST, requiredNumberTab<LEnhanceMaterialListView, &LEnhanceMaterialListView::type>},
    {TAB_EVOLVE_ENTRY, plainTab<LEvolveEntryView>},
    {TAB_EVOLVE_CARD_LIST, plainTab<LEvolveCardListView>},
    {TAB_GROWTH, buildGrowth},
    {TAB_INFLUENCE_CARDS, plainTab<LInfluenceCardsView>},
    {TAB_SKILL_UPGRADE_CARDS, plainTab<LSKillUpgradeCardsView>},
    {TAB_INFLUENCE_STUDY, buildSkillStudy},
};

}  // namespace
