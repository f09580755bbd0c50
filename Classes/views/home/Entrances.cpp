/*
 * Prepares the way into a feature: logs the menu event, puts fresh card filters in place, empties
 * the enhance and evolve selections, or checks that the guild is open. The filter and selection
 * functions work only by writing to LMemory, so they must run before a screen reads that state.
 */
#include "Classes/views/home/Entrances.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MAnalysisManager.h"

void reportMenu(const char* analyticsEvent) {
    MAnalysisManager::sharedInstance()->logEvent(analyticsEvent);
}

void resetGrowthFilters() {
    auto* memory = LMemory::SharedInstance();
    memory->filterEvolve(LCardFilter::create());
    memory->filterEnhanceTarget(LCardFilter::create());
    memory->filterEnhanceMaterial(LCardFilter::create());
}

void clearEnhanceSelection() {
    auto* memory = LMemory::SharedInstance();
    memory->enhanceTargetCard(nullptr);
    memory->enhanceMaterialCards(Array<LUserCard>::create());
    memory->isEvolveMaterialEnough(false);
    // Enhancing and evolving share this one list, so clearing either selection also drops the
    // other's materials.
    memory->evolveMaterials(Array<engine::Object>());
}

void clearEvolveSelection() {
    auto* memory = LMemory::SharedInstance();
    memory->evolveSrcCard(nullptr);
    memory->evolveDstCard(nullptr);
    memory->evolveMaterials(Array<engine::Object>());
}

void openBag(engine::Object* context) {
    // Set before the switch, so that the bag does not open with the old filter.
    LMemory::SharedInstance()->filterBag(LCardFilter::create());
    MainScene::switchTab(TAB_BAG, context);
    reportMenu("menu.Bag");
}

bool checkGuildOpen() {
    std::vector<unsigned> threshold = LConfig::sharedInstance()->openStageGuild();
    if (lutils::checkOpenConditions(threshold)) return true;
    // The message needs exactly two numbers: {3, 10} reads as 3-10, a longer list is cut, and a
    // shorter one is filled up with zeros so that both reads stay in range.
    threshold.resize(2);
    LTextTooltipView::show(mlib::trf("历练副本 %u-%u 通关后，zu村功能开放。", threshold[0], threshold[1]));
    return false;
}
