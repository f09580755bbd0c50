/*
 * Pops up a tips text whose OK button leads into the demonstration battle by storing the first
 * wave in LMemory and replacing the running scene.
 */
#include "Classes/views/mounts/LMountTipsView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/views/mounts/MountBattleScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/ccext/MScreenManager.h"

namespace {

const LayoutLoader<LMountTipsView> LMountTipsViewLoader;

constexpr unsigned MOUNT_BATTLE_FIRST_WAVE = 1;

}  // namespace

LMountTipsView* LMountTipsView::showFusionTipsView(const std::string& text) {
    LMountTipsView* view = createWithCCB(engine::winSize());
    view->setTips(text.c_str());
    mlib::MScreenManager::popup(view);
    return view;
}

void LMountTipsView::bind(engine::Bindings& layout) {
    LTipsView::bind(layout);
    layout.member("lblBtnTitle", lblBtnTitle);
    layout.tap("onOkTapped", this, &LMountTipsView::onOkTapped);
}

void LMountTipsView::onOkTapped() {
    // Saved first, so that an app started again resumes the battle.
    LMemory::SharedInstance()->mountBattleStatus(MOUNT_BATTLE_FIRST_WAVE);
    LMemory::SharedInstance()->save();
    // The new scene reads the stored status when it builds its fight request, so the status must
    // be set before the scene starts.
    engine::director().replaceScene(MountBattleScene::scene());
}
