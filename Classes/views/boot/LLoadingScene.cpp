/*
 * Shows a percentage and a status text while the expansion file is checked, and chooses between
 * this scene and the intro at the start. The scene does not poll: LMemory posts one event for the
 * status and one for the progress, and the handlers pass their payloads to the labels and the bar.
 * The subscriptions last from onEnter to onExit.
 */
#include "Classes/views/boot/LLoadingScene.h"

#include "Classes/android/JavaBridge.h"
#include "Classes/memory/LMemory.h"
#include "Classes/views/boot/IntroScene.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

const LayoutLoader<LLoadingScene> LLoadingSceneLoader;

engine::Scene* firstBootScene() {
    return lutils::is_need_check_obb() ? LLoadingScene::scene() : IntroScene::scene();
}

engine::Scene* LLoadingScene::scene() {
    return engine::Scene::create(createWithCCB(engine::winSize()));
}

void LLoadingScene::bind(engine::Bindings& layout) {
    layout.member("progress", progress);
    layout.member("lblProgress", lblProgress);
    layout.member("lblDetail", lblDetail);
}

void LLoadingScene::onLoaded() {
    progress->setImage("pb_intro_loading.png");
    updateProgress(0);
    lblDetail->setText("");
}

void LLoadingScene::onEnter() {
    Layer::onEnter();
    const auto onStatus = [this](mlib::MEvent* event) {
        auto& payload = event->buffer().seekBegin();
        // Read in a statement of its own: C++ leaves the order of evaluating arguments open, so
        // two next() calls in one argument list could swap kind and state.
        const int kind = payload.next<int>();
        updateStatus(kind, payload.next<int>());
    };
    const auto onProgress = [this](mlib::MEvent* event) {
        updateProgress(static_cast<float>(event->buffer().seekBegin().next<unsigned>()));
    };
    LMemory::SharedInstance()->addEventListener(LMemory::EVENT_OBB_UPDATE_STATUS, onStatus, this);
    LMemory::SharedInstance()->addEventListener(LMemory::EVENT_OBB_UPDATE_PROGRESS, onProgress, this);
    // Comes after both subscriptions, so that events posted early in the check find their
    // listeners.
    startCheck();
}

void LLoadingScene::onExit() {
    // Both handlers hold a bare pointer to this scene, so they must be gone before it is.
    LMemory::SharedInstance()->removeEventListenerFor(this);
    Layer::onExit();
}

void LLoadingScene::startCheck() {
    lutils::obb_check();
}

void LLoadingScene::updateStatus(int kind, int state) {
    lblDetail->setText(lutils::get_obb_status_text(kind, state));
}

void LLoadingScene::updateProgress(float percent) {
    // %g drops needless decimals, so 42 reads "42%"; the doubled sign prints one.
    lblProgress->setText(engine::format("%g%%", percent));
    progress->setPercentage(percent);
}
