/*
 * Gives the account popups their common look, error line and server callbacks. Callbacks hold a
 * Ref to the form, so it stays alive until the reply has been handled, even if the popup has been
 * closed meanwhile.
 */
#include "Classes/views/account/Forms.h"

#include "Classes/memory/LMemory.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/common/LAlertView.h"
#include "mlib/c++/MLocalizationManager.h"

using mlib::tr;
using mlib::trf;

void LAccountForm::styleFields(std::initializer_list<engine::EditBox*> fields) {
    constexpr Color3 INK{58, 36, 14};
    constexpr Color3 PLACEHOLDER{93, 93, 93};
    for (engine::EditBox* field : fields) {
        field->setFontColor(INK);
        field->setPlaceholderColor(PLACEHOLDER);
        field->placeholderLabel()->disableStroke();
    }
}

void LAccountForm::bind(engine::Bindings& layout) {
    layout.member("lblError", lblError);
}

void LAccountForm::close() {
    mlib::MScreenManager::closePopup(this);
}

bool LAccountForm::showError(const char* error) {
    // Null hides the line, so a passed check also clears the message of an earlier attempt.
    lblError->setVisible(error != nullptr);
    if (error) lblError->setText(tr(error));
    return error != nullptr;
}

std::function<void(LHttpResponse&)> LAccountForm::refusalMeans(const char* error) {
    // Only the pointer is captured, so the text has to outlive the request; a string literal does.
    return [self = Ref(this), error](LHttpResponse& reply) {
        if (!reply.isParsed()) return;
        self->showError(error);
        reply.isErrorHandled(true);
    };
}

LHttpRequest* LAccountForm::createResetMailRequest(const std::string& email) {
    auto* memory = LMemory::SharedInstance();
    // Without an app name the subject leaves out the title brackets instead of showing them empty.
    const std::string subject = memory->appName().empty() ? tr("修改密码") : trf("《%s》修改密码", memory->appName());
    auto* request = LMessageCenter::SharedInstance()->forgetPwd(
        memory->getCurUrl(), email, subject, tr("点击下方链接重置密码(链接有效期20分钟)："),
        trf("您的新密码是%s，请登录游戏后尽快修改。", "******"));
    request->onSuccess([self = Ref(this)] {
        LAlertView::ShowAlertWithText(tr("请登录您帐号对应的邮箱收取邮件，点击邮件中的链接来重置密码。"));
        self->close();
    });
    return request;
}
