/*
 * Guards and opens the card detail for list rows; a row asks `canOpenDetail` first, because
 * `openDetail` makes no check of its own.
 */
#include "Classes/views/cardlist/CardDetailLink.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/NewbieFlag.h"
#include "Classes/utils/Details.h"
#include "Classes/views/cards/LCardDetailView.h"

namespace cardlist {

bool canOpenDetail() {
    LMemory* memory = LMemory::SharedInstance();
    const LUserAchievements* progress = memory->achievements();
    // Missing achievements count as a no, so a tap before they are there does nothing.
    return progress && (progress->newbieFlag() & NEWBIE_TEAM) && memory->curConversationID() == 0;
}

void openDetail(LUserCard* card, DetailButtons buttons, engine::Object* owner, std::function<void()> onClosed) {
    auto* detail = LCardDetailView::createWithCCB(engine::winSize());
    detail->showLock(buttons.lock);
    detail->showEnhanceOrEvolve(buttons.enhanceOrEvolve);
    detail->showEquip(buttons.equip);
    detail->userCard(card);
    // An empty `onClosed` registers no listener, so a caller with nothing to redraw may pass one.
    if (onClosed) detail->addEventListener(LCardDetailView::EVENT_CLOSED, std::move(onClosed), owner);
    lutils::popup_card_detail_view(detail);
}

}  // namespace cardlist
