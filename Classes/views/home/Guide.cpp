/*
 * Tracks the guide in LMemory in two ways: flags in the achievements tell which lessons are done,
 * and the current conversation number hands a step from one screen to the next. goTo() overwrites
 * that number, so only one step can be pending at a time.
 */
#include "Classes/views/home/Guide.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/shared/LDialogView.h"

namespace guide {

bool isDone(NewbieFlag_t flag) {
    const LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
    // While no achievements are loaded each lesson counts as done, so none starts too early.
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

void skip(Step step) {
    // A different pending step is left alone.
    if (isAt(step)) goTo(NONE);
}

void skipSpiritLesson() {
    skip(SPIRIT_ENTERED);
    if (!isSpiritStepDue()) return;
    // The achievements cannot be null here, since isSpiritStepDue() is false without them. The
    // flag is set locally first, so the lesson is over without waiting for the server.
    LMemory::SharedInstance()->achievements()->newbieFlag() |= NEWBIE_SPIRIT;
    LMessageCenter::SharedInstance()->setNewbieFlag()->sendInBackground();
}

void whenClosed(LDialogView* dialog, std::function<void()> next) {
    if (dialog)
        dialog->addEventListener(LDialogView::EVENT_CLOSED, std::move(next));
    else
        next();
}

}  // namespace guide
