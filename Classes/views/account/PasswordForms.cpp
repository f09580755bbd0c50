/*
 * Handles two password forms: one changes the password after checking the old one on the device,
 * the other asks for a reset mail. Both report a failed check through showError and send nothing
 * then. The change form can also ask for the reset mail, using the stored address instead of a
 * typed one.
 */
#include "Classes/views/account/PasswordForms.h"

#include "Classes/memory/LMemory.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Texts.h"
#include "Classes/views/account/FormRules.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

const LayoutLoader<LChangePwdView> LChangePwdViewLoader;
const LayoutLoader<LForgetPwdView> LForgetPwdViewLoader;

void LChangePwdView::bind(engine::Bindings& layout) {
    LAccountForm::bind(layout);
    layout.member("editOldPwd", editOldPwd);
    layout.member("editNewPassword", editNewPassword);
    layout.member("editRetype", editRetype);
    layout.member("lblText", lblText);
    layout.member("forgetBtn", forgetBtn);
    layout.member("underLine", underLine);
    layout.tap("onCancelTapped", [this] { close(); });
    layout.tap("onConfirmTapped", this, &LChangePwdView::onConfirmTapped);
    layout.tap("onForgetTapped", this, &LChangePwdView::onForgetTapped);
}

void LChangePwdView::onLoaded() {
    for (engine::EditBox* field : {editOldPwd, editNewPassword, editRetype}) {
        field->setMaxLength(account::LONGEST_PASSWORD);
        field->setPassword(true);
        styleFields({field});
    }
    // The button takes the size of the text and the line takes only its width, so both follow the
    // label if its wording changes.
    forgetBtn->setPreferredSize(lblText->contentSize());
    underLine->setContentSize({lblText->width(), underLine->height()});
}

// Trims spaces from the old password, hashes it and compares it with the stored hash, so a wrong
// one is caught without a request. The same hash goes to the server, while the new password goes
// as typed.
void LChangePwdView::onConfirmTapped() {
    auto* memory = LMemory::SharedInstance();
    const std::string oldHash = lutils::get_password_hashed(mlib::trim(editOldPwd->text(), " "));
    const char* error =
        account::checkPasswordChange(oldHash == memory->passwordHashed(), editNewPassword->text(), editRetype->text());
    // The null test must come first, since a string_view cannot be built from null. Only a wrong
    // old password empties its field; after other errors the entries stay.
    if (error && std::string_view(error) == account::WRONG_OLD_PASSWORD) editOldPwd->setText("");
    if (showError(error)) return;

    auto* request = LMessageCenter::SharedInstance()->modifyPwd(oldHash, memory->email(), editNewPassword->text());
    request->onSuccess([self = Ref(this)] {
        LTextTooltipView::show(mlib::tr("密码修改成功。"));
        self->close();
    });
    request->send();
}

void LChangePwdView::onForgetTapped() {
    createResetMailRequest(LMemory::SharedInstance()->email())->send();
}

void LForgetPwdView::bind(engine::Bindings& layout) {
    LAccountForm::bind(layout);
    layout.member("editMail", editMail);
    layout.member("btnConfirm", btnConfirm);
    layout.member("btnCancel", btnCancel);
    layout.tap("onConfirmTapped", this, &LForgetPwdView::onConfirmTapped);
    layout.tap("onCancelTapped", [this] { close(); });
}

void LForgetPwdView::onLoaded() {
    styleFields({editMail});
    lblError->setFillColor(ERROR_COLOR);
}

void LForgetPwdView::onConfirmTapped() {
    if (showError(editMail->text().empty() ? "注册邮箱不能为空" : nullptr)) return;
    // The request comes back unsent, which leaves room to add the error handler before send.
    auto* request = createResetMailRequest(editMail->text());
    request->onError(refusalMeans("此注册邮箱不存在"));
    request->send();
}
