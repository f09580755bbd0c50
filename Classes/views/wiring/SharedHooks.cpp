// The feature screens that the shared views open.

#include "Classes/views/arena/ArenaInfoBars.h"
#include "Classes/views/peak/LPeakArenaPersonalInfoView.h"
#include "Classes/views/shared/ScreenHooks.h"

namespace screens {

LUserActionBar* createArenaFightBar(Size rowSize) {
    return LInfoBarForArenaFight::createWithCCB(rowSize);
}

void showPeakArenaPlayer(LOtherUser* player, bool inRanking) {
    LPeakArenaPersonalInfoView::show(player, inRanking);
}

}  // namespace screens
