/*
 * Turns an event slot index into a newly created hub page, built at the requested size and
 * returned through the common node type, so that the caller needs to know none of the page
 * classes.
 */
#include "Classes/views/events/EventPages.h"

#include "Classes/memory/Hubs.h"
#include "Classes/views/duel/LCardsDuelView.h"
#include "Classes/views/events/LBlessingView.h"
#include "Classes/views/events/LDailyActiveView.h"
#include "Classes/views/events/LDailyLogin.h"
#include "Classes/views/events/LDailySigninView.h"
#include "Classes/views/events/LLevyView.h"
#include "Classes/views/missions/LMissionView.h"
#include "Classes/views/missions/LQuestsView.h"
#include "Classes/views/protect/LProtectTinaView.h"

engine::Node* makeEventPage(unsigned eventIdx, Size size) {
    switch (eventIdx) {
        case EVENT_SLOT_DAILY_ACTIVE: return LDailyActiveView::createWithCCB(size);
        case EVENT_SLOT_LOGIN_BONUS: return LDailyLogin::createWithCCB(size);
        case EVENT_SLOT_SIGN_IN: return LDailySigninView::createWithCCB(size);
        case EVENT_SLOT_BLESSING: return LBlessingView::createWithCCB(size);
        case EVENT_SLOT_PROTECT: return LProtectTinaView::createWithCCB(size);
        case EVENT_SLOT_DUEL: return LCardsDuelView::createWithCCB(size);
        case EVENT_SLOT_MISSIONS: return LMissionView::createWithCCB(size);
        case EVENT_SLOT_QUESTS: {
            LQuestsView* page = LQuestsView::createWithCCB(size);
            // This page needs one more call after its creation. The check keeps a null view from
            // being used and passes the null on, as the other cases do.
            if (page) page->showAsHubPage();
            return page;
        }
        case EVENT_SLOT_LEVY: return LLevyView::createWithCCB(size);
        // A new slot needs its own case above, or its index ends here and gets no page.
        default: return nullptr;
    }
}
