#pragma once

#include "Classes/module/LConnectInfo.h"
#include "Classes/views/account/Forms.h"
#include "Classes/views/account/ThirdParty.h"

/// Logs the device in to an existing account, by e-mail or through another service, and boots again with it.
class LLoginView : public FromLayout<LLoginView, "LoginView.ccbi", LAccountForm>, public QQDelegate {
public:
    /// Makes room under the form for the services that are switched on.
    void updateUIWithThirdConnect();
    void reloadData();

    void onLoginSuccessed(const std::string& name, const std::string& id) override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onLoginTapped();
    void onServiceTapped();
    void onThirdConnectQQTapped();

    void Login();
    void onLoggedIn(LHttpResponse& reply);
    void bindThird(ThirdPartyName_t kind);
    void registerListenerFacebook();
    void recoverFacebookAccount();
    void bindFacebookToDevice();

    Ref<engine::Label> lblEmailTitle;
    Ref<engine::Label> lblPasswordTitle;
    Ref<engine::EditBox> editEmail;
    Ref<engine::EditBox> editPassword;
    Ref<engine::Layer> loginRoot;
    Ref<engine::Scale9Sprite> loginBG;
    Ref<engine::Layer> thirdRoot;
    Ref<engine::Node> thirdFacebook;
    Ref<engine::Node> thirdQQ;
    Ref<engine::Node> thirdWeiBo;
    Ref<engine::Button> btnService;
    Ref<engine::Button> btnBack;
    Ref<QQImpl> qq;
};
