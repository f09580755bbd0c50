#include "Classes/utils/Transitions.h"

#include "Classes/utils/ScreenHooks.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"

namespace lutils {
namespace {

/// Long enough for a frame to show the bar's new state.
constexpr float STEP_SECONDS = 0.1f;

void afterOneStep(std::function<void()> step) {
    using namespace engine::actions;
    engine::director().runningScene()->runAction(sequence(delay(STEP_SECONDS), call(std::move(step))));
}

}  // namespace

void replace_scene_with_transition(std::function<engine::Scene*()> build, std::function<void()> done) {
    // Nothing closes the view: it leaves with the old scene.
    const Ref<engine::Node> view = screens::createTransitionView();
    mlib::MScreenManager::popup(view);
    screens::setTransitionProgress(view, mlib::rand_in_range(50, 70));
    afterOneStep([view, build, done] {
        const Ref<engine::Scene> scene = build();
        screens::setTransitionProgress(view, 100);
        afterOneStep([scene, done] {
            engine::director().replaceScene(scene);
            if (done) done();
        });
    });
}

}  // namespace lutils
