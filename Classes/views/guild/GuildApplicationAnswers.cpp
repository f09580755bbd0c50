/*
 * Sends the answer to a guild application to the server and acts on the reply. Both functions
 * return before the reply arrives. On success `done` runs first and the event about changed
 * applications follows; on an error `failed` runs. If a function stops before sending, neither
 * callback is called.
 */
#include "Classes/views/guild/GuildApplicationAnswers.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildApplication.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/guild/GuildLooks.h"
#include "mlib/c++/MLocalizationManager.h"

using mlib::tr;

namespace {

constexpr unsigned short RC_APPLICATION_GONE = 21501;
constexpr unsigned short RC_ALREADY_IN_GUILD = 21502;
constexpr unsigned APPROVE = 1;
constexpr unsigned IGNORE = 2;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void guild::approveApplication(LGuildApplication* application, std::function<void()> done,
                               std::function<void()> failed) {
    const LGuild* guild = memory().guild();
    if (!guild || !application) return;
    // With 24 members and 24 seats the player gets an alert and no request goes out; with 23 the
    // request is sent.
    if (memory().guildMembers().size() >= guild::memberLimit(guild))
        return (void)LAlertView::ShowAlertWithText(tr("zu村成员人数超过上限！"));
    auto* request = LMessageCenter::SharedInstance()->processGuildApplication(application->recordId(), APPROVE,
                                                                              application->userId());
    // The `Ref` keeps the applicant alive until the reply, even if the caller's list drops it
    // meanwhile.
    request->onSuccess([applicant = Ref(application), done] {
        // Read again, because the guild may have changed or gone since the request was sent.
        // Without one the applicant gets id 0 and an empty name.
        const LGuild* guild = memory().guild();
        applicant->guildId(guild ? guild->guildId() : 0);
        applicant->guildName(guild ? guild->name() : "");
        // The member is made from the applicant, so the guild's id and name are filled in
        // beforehand.
        memory().guildMembers().add(LGuildMember::createWithOtherUser(applicant));
        done();
        memory().dispatchEvent(LMemory::EVENT_GUILD_APPLICATIONS_CHANGED);
        LTextTooltipView::show(tr("申请已通过。"));
    });
    // Only these two have words of their own; every other refusal goes to the common alert.
    request->onError([failed](LHttpResponse& reply) {
        const unsigned code = reply.returnCode();
        if (code == RC_APPLICATION_GONE || code == RC_ALREADY_IN_GUILD) {
            LAlertView::ShowAlertWithText(tr("该玩家已经加入了其他zu村。"));
            // Keeps the common alert from following this one.
            reply.isErrorHandled(true);
        }
        failed();
    });
    request->send();
}

void guild::ignoreApplication(LGuildApplication* application, std::function<void()> done,
                              std::function<void()> failed) {
    if (!application) return;
    auto* request = LMessageCenter::SharedInstance()->processGuildApplication(application->recordId(), IGNORE,
                                                                              application->userId());
    // Changes nothing in the client state itself; updating the list is left to `done` and the
    // event's listeners.
    request->onSuccess([done] {
        done();
        memory().dispatchEvent(LMemory::EVENT_GUILD_APPLICATIONS_CHANGED);
    });
    request->onError([failed] { failed(); });
    request->send();
}
