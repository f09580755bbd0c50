/*
 * Plays the guide's conversations and keeps the flow going when there is nothing to show. talk
 * answers null if no dialog came up, and the other two variants rely on that to run the next step
 * themselves.
 */
#include "Classes/views/campaign/CampaignGuide.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/utils/Battle.h"
#include "Classes/views/shared/LDialogView.h"

namespace campaign {

void markGuideDone(NewbieFlag_t step) {
    // The flag is added with a bitwise or, so steps done earlier stay set.
    if (LUserAchievements* achievements = LMemory::SharedInstance()->achievements())
        achievements->newbieFlag(achievements->newbieFlag() | step);
}

LDialogView* talk(unsigned conversation, engine::Node* owner, std::function<void()> whenClosed, engine::Node* target) {
    LDialogView* dialog =
        target ? LDialogView::showConversation(conversation, target) : LDialogView::showConversation(conversation);
    if (dialog && whenClosed) dialog->addEventListener(LDialogView::EVENT_CLOSED, std::move(whenClosed), owner);
    return dialog;
}

void talkThen(unsigned conversation, engine::Node* owner, std::function<void()> next) {
    // `next` is passed as a copy, so it can still be called here when talk shows nothing.
    if (!talk(conversation, owner, next)) next();
}

void talkInBattleThen(unsigned conversation, engine::Node* owner, std::function<void()> next) {
    const auto resume = [next] {
        lutils::restore_battle_speed();
        next();
    };
    if (!talk(conversation, owner, resume)) return next();
    // Only after a dialog has come up, because it is the dialog's closing that restores the speed.
    lutils::set_campaign_battle_speed(1);
}

}  // namespace campaign
