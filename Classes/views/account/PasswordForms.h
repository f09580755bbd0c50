#pragma once

#include "Classes/views/account/Forms.h"
#include "mlib/c++/MEventDispatcher.h"

/// Changes the password of an account that has an e-mail address.
class LChangePwdView : public FromLayout<LChangePwdView, "ChangePwdView.ccbi", LAccountForm>,
                       public mlib::MEventDispatcher {
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onConfirmTapped();
    void onForgetTapped();

    Ref<engine::EditBox> editOldPwd;
    Ref<engine::EditBox> editNewPassword;
    Ref<engine::EditBox> editRetype;
    Ref<engine::Label> lblText;
    Ref<engine::Button> forgetBtn;
    Ref<engine::Scale9Sprite> underLine;
};

/// Asks for the mail that resets a forgotten password.
class LForgetPwdView : public FromLayout<LForgetPwdView, "ForgetPwdView.ccbi", LAccountForm>,
                       public mlib::MEventDispatcher {
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onConfirmTapped();

    Ref<engine::EditBox> editMail;
    Ref<engine::Button> btnConfirm;
    Ref<engine::Button> btnCancel;
};
