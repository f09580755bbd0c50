// The activities tab's pieces that no screen opens, and the outside world that its pages talk to.

#include "Classes/memory/LMemory.h"
#include "Classes/module/ActivityType.h"
#include "Classes/module/LOperationalActivity.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/ReferralCode.h"
#include "Classes/views/activity/LActPropSaleCellView.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MScreenManager.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// Another account comes to exist, and its invite code is typed where the line says.
void typeFriendCode(Session& session, Arguments& arguments) {
    const std::string target = arguments.text();
    arguments.expectEnd();
    const Json::Value account = session.server().control("friend_account", Json::Value(Json::objectValue));
    const std::string code = lutils::encodeReferralCode(account["account_id"].asUInt(), account["server_id"].asUInt());
    session.perform("type " + target + " " + quoted(code));
}

/// The item sale's first tier in a prop sale cell, with that many claims waiting in the player's progress, over the
/// screen. Its claim is the server's; the count only decides which button shows.
void openPropSaleCell(Session& session, Arguments& arguments) {
    const auto claims = static_cast<unsigned>(arguments.number());
    arguments.expectEnd();
    bool answered = false;
    Array<LOperationalActivity> tiers;
    auto* request = LMessageCenter::SharedInstance()->getOperationalActivities(ACTIVITY_ITEM_SALE);
    request->onSuccess([&](LHttpResponse& reply) {
        tiers = reply.contextArray<LOperationalActivity>();
        answered = true;
    });
    request->send();
    session.runUntil([&] { return answered; });
    if (!tiers || tiers.empty()) throw Failure("the item sale has no tiers now");

    auto* cell = LActPropSaleCellView::createWithCCB(engine::winSize());
    cell->act(tiers.first());
    Json::Value entry(Json::objectValue);
    entry[std::to_string(tiers.first()->expect())] = claims;
    Json::Value context(Json::arrayValue);
    context.append(entry);
    auto* progress = LUserActivity::create();
    progress->type(ACTIVITY_ITEM_SALE);
    progress->context(context);
    cell->userAct(progress);
    mlib::MScreenManager::popup(cell, {.closeOnTouchOutside = true});
    session.settle();
}

const Verb verbs[] = {
    {"propsalecell", "CLAIMS", "opens a prop sale cell for the item sale's first tier with that many claims waiting",
     openPropSaleCell},
    {"friendcode", "FIELD", "makes another account and types its invite code into the field", typeFriendCode},
};

}  // namespace
}  // namespace drive
