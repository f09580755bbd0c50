#pragma once

#include "Classes/views/shared/LScene.h"
#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"

namespace engine {
class Button;
class Label;
class ProgressTimer;
class Scene;
}  // namespace engine

class LFirstCardDisplay;

/// Where a new player picks the starter card and gets an account, a role and a first login. It is also where a
/// player whose password was changed elsewhere logs in again.
class FirstCardScene : public FromLayout<FirstCardScene, "FirstCardScene.ccbi", LScene> {
public:
    static engine::Scene* scene();
    /// Opens the login form; it lands on a scene that is only about to take over, too.
    static void onLoginError();

    void reloadData();
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    static bool isShowLogin();

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void setProgress(float percent);
    void setBusy(bool isBusy);
    void onPlayTapped();
    void onChooseServerTapped();
    void onLoginTapped();

    // The road into the game, in order
    void createGuest();
    void sendNewUserInfo();
    void login();
    void loadProfile();

    Ref<LFirstCardDisplay> cardDisplay;
    Ref<engine::Label> lblServer;
    Ref<engine::Layer> layerLogin;
    Ref<engine::Label> lblLogin;
    Ref<engine::Layer> layerProgress;
    Ref<engine::ProgressTimer> progress;
    Ref<engine::Button> btnDisableAll;
};
