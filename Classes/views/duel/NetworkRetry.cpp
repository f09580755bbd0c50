/*
 * Turns a network error into a retry alert and marks the reply as handled first, while a reply
 * with another return code is left as it was.
 */
#include "Classes/views/duel/NetworkRetry.h"

#include "Classes/network/LHttpResponse.h"
#include "Classes/views/common/LAlertView.h"
#include "mlib/c++/MLocalizationManager.h"

namespace duel {

void retryOnNetworkError(LHttpResponse& reply, std::function<void()> retry) {
    if (reply.returnCode() != RC_NETWORK_ERROR) return;
    reply.isErrorHandled(true);
    LAlertView::ShowAlert(mlib::tr("网络错误，请重试！"), "", mlib::tr("重试"), "",
                          [retry = std::move(retry)](const std::string&) { retry(); });
}

}  // namespace duel
