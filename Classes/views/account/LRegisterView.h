#pragma once

#include "Classes/views/account/Forms.h"
#include "mlib/c++/MEventDispatcher.h"

/// Gives the device's account an e-mail address and a password, so that it can be used on other devices.
class LRegisterView : public FromLayout<LRegisterView, "RegisterView.ccbi", LAccountForm>,
                      public mlib::MEventDispatcher {
public:
    /// Posted on the client state whenever the view closes itself.
    static constexpr const char* EVENT_CLOSED = "event_registerview_closed";

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void makeRoomForTips();
    void onRegisterTapped();
    void onCloseTapped();
    void onLoginTapped();

    Ref<engine::EditBox> editEmail;
    Ref<engine::EditBox> editPassword;
    Ref<engine::EditBox> editRetype;
    Ref<engine::Label> lblText;
    Ref<engine::Label> lblTips;
    Ref<engine::Node> tipsNode;
    Ref<engine::Layer> contentLayer;
    Ref<engine::Node> topNode;
    Ref<engine::Node> centerNode;
    Ref<engine::Node> bottomNode;
    Ref<engine::Scale9Sprite> SpriteBg;
};
