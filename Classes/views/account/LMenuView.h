/*
 * Declares a popup that is at once a layout view, an event dispatcher and the delegate of a QQ
 * login. The layout calls in through bind and onLoaded, while reloadData is the public way to
 * refresh what is shown. The sizing helpers share loaded and rowCount, and the binding helpers
 * pass on functions that create a request, so a switch request need not exist before it is wanted.
 */
#pragma once

#include "Classes/views/account/ThirdParty.h"
#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class ScrollView;
}

class LHttpRequest;

/// The settings popup: the two sound switches, the account's connections, and the name and password buttons.
/// It grows with what it has to show.
class LMenuView : public FromLayout<LMenuView, "MenuView.ccbi">, public mlib::MEventDispatcher, public QQDelegate {
public:
    void reloadData();

    // QQImpl's init in ThirdParty.h drops the delegate it is given, so that class does not itself
    // call this.
    void onLoginSuccessed(const std::string& name, const std::string& id) override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    /// As the layout has them; every reload starts from these.
    struct LoadedSizes {
        Size view, container, others, changeButtons, row;
        float placeTopGap = 0;
    };

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    float arrangeChangeButtons();
    void fitFrame(float extraHeight);
    void fitContent(float extraHeight);
    void addRows();
    void showSwitches();
    // Needs loaded.row to be filled first. Three rows of height 50 take 150, and no rows take 0.
    float heightOfRows(unsigned count) const { return static_cast<float>(count) * loaded.row.height; }

    void switchMusic(bool isOn);
    void switchSound(bool isOn);
    void onChangeNameTapped();
    void onConnectTapped(mlib::MEvent* event);
    void bindFacebook();
    void sendBinding(LHttpRequest* request, unsigned takenCode, std::function<LHttpRequest*()> createSwitchRequest);
    void offerSwitch(std::function<LHttpRequest*()> createSwitchRequest);

    Ref<engine::Button> btnMusicOn;
    Ref<engine::Button> btnMusicOff;
    Ref<engine::Button> btnSoundOn;
    Ref<engine::Button> btnSoundOff;
    Ref<engine::Node> node_top;
    Ref<engine::Node> node_place;
    Ref<engine::Node> node_others;
    Ref<engine::ScrollView> scroll_view;
    Ref<engine::Node> scroll_container;
    Ref<engine::Scale9Sprite> spriteBack;
    Ref<engine::Node> nodeTitle;
    Ref<engine::Button> btnClose;
    Ref<engine::Label> title_2;
    Ref<engine::Label> title_3;
    Ref<engine::Node> changeNode;
    Ref<engine::Button> btnChangePwd;
    Ref<engine::Button> btnChangeName;
    Ref<engine::Scale9Sprite> btnBg;

    Ref<QQImpl> qq;
    LoadedSizes loaded;
    unsigned rowCount = 0;
};
