/*
 * Builds the home screen and two related tabs. The home tab can also open two layers above itself,
 * the settings and then the nickname dialog, when its context asks for that.
 */
#include "Classes/views/account/LRaiderSystemView.h"
#include "Classes/views/account/NameForms.h"
#include "Classes/views/home/LHomeView.h"
#include "Classes/views/home/LSevenDayLoginPacks.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MScreenManager.h"

namespace {

/// The context that asks for the nickname dialog, over the settings menu.
constexpr unsigned WITH_RENAME = 1;

engine::Node* buildHome(const TabRequest& request) {
    auto* view = request.create<LHomeView>();
    // An absent number never equals WITH_RENAME, so an ordinary visit home opens no dialog.
    if (request.number() == WITH_RENAME) {
        // The settings come first so that the dialog pops up above them.
        MainScene::showSettings();
        mlib::MScreenManager::popupWithAnimation(LChangeNicknameSettingView::createWithCCB(engine::winSize()));
    }
    return view;
}

const TabRow rows[] = {
    {TAB_HOME, buildHome},
    {TAB_SEVEN_DAY_LOGIN, plainTab<LSevenDayLoginPacks>},
    {TAB_RAIDER_SYSTEM, plainTab<LRaiderSystemView>},
};

}  // namespace
