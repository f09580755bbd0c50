#include "Classes/views/home/Guide.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/shared/LDialogView.h"

namespace guide {

bool isDone(NewbieFlag_t flag) {
    const LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
    return !achievements || (achievements->newbieFlag() & flag) != 0;
}

bool isAt(Step step) {
    return LMemory::SharedInstance()->curConversationID() == step;
}

void goTo(Step step) {
    LMemory::SharedInstance()->curConversationID(step);
}

bool isSpiritStepDue() {
    return !isDone(NEWBIE_SPIRIT) && lutils::checkOpenConditions(LConfig::sharedInstance()->spiritOpen());
}

void whenClosed(LDialogView* dialog, std::function<void()> next) {
    if (dialog)
        dialog->addEventListener(LDialogView::EVENT_CLOSED, std::move(next));
    else
        next();
}

}  // namespace guide
