#include "Classes/network/LMessageCenter.h"

#include "Classes/android/JavaBridge.h"
#include "Classes/network/LHttpErrorHandler.h"
#include "Classes/network/PushedUpdates.h"
#include "Classes/network/Replies.h"
#include "Classes/network/Resync.h"
#include "Classes/network/ScreenHooks.h"
#include "Classes/utils/Platform.h"
#include "Classes/utils/Session.h"
#include "mlib/c++/MLogger.h"

#include <climits>

using namespace replies;

namespace {

constexpr long TOKEN_RENEWAL_MARGIN = 3600;
/// Keeps a banned player's client from asking for a token again and again.
constexpr unsigned BAN_RENEWAL_DELAY = 100 * LMemory::SECONDS_PER_DAY;

bool isAccountRequest(const LHttpRequest& request) {
    return request.module() == "account";
}

std::string signature() {
    return std::to_string(memory().userId()) + "." + memory().token() + "." + std::to_string(memory().tokenExpireAt());
}

void syncClock(const Reply& reply, long sentAt) {
    memory().today(reply["today"].asUInt());
    memory().timeZoneOffset(reply["time_zone"].asInt());
    memory().updateServerTime(reply["st"].asUInt(), sentAt, reply["elapse"].asUInt());
}

void showBanIfAny(Reply& reply) {
    const JsonView banEnd = reply["forbidden_time"];
    if (!banEnd) return;
    memory().tokenExpireAt() += BAN_RENEWAL_DELAY;
    lutils::show_ban_page(banEnd.asUInt());
}

}  // namespace

LMessageCenter* LMessageCenter::SharedInstance() {
    static auto* instance = new LMessageCenter;
    return instance;
}

LHttpRequest* LMessageCenter::createRequest(const std::string& module, const std::string& action, bool needSignature,
                                            bool background) {
    LHttpRequest* request = LHttpRequest::Request(api());
    request->setHeader("M-Compress-Message", "1");
    request->method(LHttpRequest::POST);
    request->with("_spec", memory().specSignature())->with("_msg", module + "." + action);
    if (needSignature) request->with("_sig", signature());
    request->isBackground(background);
    request->module(module);
    request->action(action);
    request->addEventListener(LHttpRequest::EVENT_FINISHED, this, &LMessageCenter::preLogicRequestHandler, INT_MIN);
    request->addEventListener(LHttpRequest::EVENT_FINISHED, this, &LMessageCenter::postLogicRequestHandler, INT_MAX);
    return request;
}

void LMessageCenter::preLogicRequestHandler(mlib::MEvent* event) {
    auto* request = event->target<LHttpRequest>();
    const Reply& reply = *request->parsedResponse();
    if (!reply.isParsed()) return;
    syncClock(reply, request->sentAt());

    if (reply.returnCode() == RC_SERVER_MESSAGE) {
        request->reportInterruption();
        LHttpErrorHandler::showServerMessage(reply["message"].asString(), reply["title"].asString(),
                                             reply["behavior"].asUInt());
        event->cancel();
    } else if (reply.returnCode() == RC_UPDATE_REQUIRED) {
        request->reportInterruption();
        screens::showTopAlert(lutils::get_update_text(reply["version"].asString()), [] { lutils::update_client(); });
        event->cancel();
    } else {
        applyPushedUpdates(reply["update"]);
    }
}

void LMessageCenter::postLogicRequestHandler(mlib::MEvent* event) {
    const auto* request = event->target<LHttpRequest>();
    if (request->isSuccess()) {
        if (!isAccountRequest(*request)) renewTokenIfDue();
        resyncAfterSuccess(*request);
        return;
    }
    resyncAfterFailure(*request);
    const Reply& reply = *request->parsedResponse();
    // An account reply, even a cut-off one, may hold the token and the password hash.
    mlib::logError("response error: %s", isAccountRequest(*request) ? "(account reply)" : reply.responseData());
    if (!reply.isErrorHandled())
        LHttpErrorHandler::handlerError(reply.returnCode(), reply.json(), request->isBackground());
}

void LMessageCenter::renewTokenIfDue() {
    if (memory().tokenExpireAt() >= memory().serverTime() + TOKEN_RENEWAL_MARGIN) return;
    LHttpRequest* renewal = auth(memory().passwordHashed(), "", false);
    renewal->onSuccess(showBanIfAny);
    renewal->sendInBackground();
}
