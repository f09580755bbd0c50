/*
 * Logs the name of a feature that is not available yet, then shows a tooltip or fills the given
 * page with a notice.
 */
#include "Classes/utils/ComingSoon.h"

#include "Classes/views/common/LTextTooltipView.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/MLogger.h"

void comingSoon(const char* className) {
    mlib::logInfo("coming soon: %s", className);
    LTextTooltipView::show(mlib::tr("This part of the game is coming soon"));
}

void comingSoon(const char* className, engine::Node* page) {
    mlib::logInfo("coming soon: %s", className);
    page->removeAllChildren();
    // The page is already empty here, so a layout that fails to load leaves it blank.
    if (auto* notice = engine::loadLayout("ComingSoonPage.ccbi", page->contentSize())) page->addChild(notice);
}
