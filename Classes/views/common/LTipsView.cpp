#include "Classes/views/common/LTipsView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/views/mounts/MountBattleScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/ccext/MScreenManager.h"

namespace {

const LayoutLoader<LFusionTipsView> LFusionTipsViewLoader;
const LayoutLoader<LMountTipsView> LMountTipsViewLoader;

constexpr unsigned MOUNT_BATTLE_FIRST_WAVE = 1;

template <class View>
View* showTips(const std::string& text) {
    View* view = View::createWithCCB(engine::winSize());
    view->setTips(text.c_str());
    mlib::MScreenManager::popup(view);
    return view;
}

}  // namespace

void LTipsView::bind(engine::Bindings& layout) {
    LTipsFrame::bind(layout);
    layout.member("lblTips", lblTips);
    layout.member("layerControlView", layerControlView);
}

void LTipsView::setTips(const char* text) {
    if (!text) return;
    lblTips->setText(text);
    reloadData();
}

void LTipsView::reloadData() {
    const float scrollHeight = scrollHeightFor(lblTips->height());
    layerControlView->setContentSize({layerControlView->width(), scrollHeight});
    lblTips->setAnchorPoint({0, 1});
    lblTips->setPosition(0, scrollHeight);
    frame(layerControlView, scrollHeight);
}

LFusionTipsView* LFusionTipsView::showFusionTipsView(const std::string& text) {
    return showTips<LFusionTipsView>(text);
}

LMountTipsView* LMountTipsView::showFusionTipsView(const std::string& text) {
    return showTips<LMountTipsView>(text);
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
    engine::director().replaceScene(MountBattleScene::scene());
}
