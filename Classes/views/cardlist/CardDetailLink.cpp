#include "Classes/views/cardlist/CardDetailLink.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/NewbieFlag.h"
#include "Classes/utils/ComingSoon.h"

namespace cardlist {

bool canOpenDetail() {
    LMemory* memory = LMemory::SharedInstance();
    const LUserAchievements* progress = memory->achievements();
    return progress && (progress->newbieFlag() & NEWBIE_TEAM) && memory->curConversationID() == 0;
}

void openDetail(LUserCard*, DetailButtons, engine::Object*, std::function<void()>) {
    // At the window's size. It gets showLock, showEnhanceOrEvolve and showEquip from the buttons, then the userCard;
    // the owner listens on it for events::CARDDETAILVIEW_CLOSED; lutils::popup_card_detail_view shows it.
    comingSoon("LCardDetailView");
}

}  // namespace cardlist
