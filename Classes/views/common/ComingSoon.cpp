#include "Classes/utils/ComingSoon.h"

#include "Classes/views/common/LTextTooltipView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/MLogger.h"

void comingSoon(const char* className) {
    mlib::logInfo("coming soon: %s", className);
    LTextTooltipView::show(mlib::tr("This part of the game is coming soon"));
}
