/*
 * Runs the frames, changes scenes and maps between window pixels and the design area.
 * `replaceScene` only notes the next scene; `tick` swaps it in after the posted functions and the
 * scheduler have run, and `draw` shows whichever scene is then running. Only the list of posted
 * functions is guarded by a mutex, so the rest of the state belongs to one thread.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/input/Ime.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

// Defined here, where `Scene` is complete, because the header only declares it and holds
// references to it.
Director::Director() = default;
Director::~Director() = default;

Director& Director::instance() {
    // Never destroyed: worker threads may still post while the process exits.
    static auto* director = new Director;
    return *director;
}

void Director::setFrameSize(Size pixels) {
    if (!pixels.isEmpty()) frameSize_ = pixels;
}

void Director::setDesignResolution(Size size) {
    designSize_ = size;
}

Size Director::winSize() const {
    return designSize_.isEmpty() ? frameSize_ : designSize_;
}

// The smaller ratio wins, so the design area fits both ways: 320x400 in a 640x960 frame gives
// min(2, 2.4) = 2.
float Director::pixelsPerPoint() const {
    const Size design = winSize();
    return std::min(frameSize_.width / design.width, frameSize_.height / design.height);
}

// The space left over is split evenly: 320x400 in a 640x960 frame covers 640x800, starting 80
// pixels down.
Rect Director::viewport() const {
    const float width = winSize().width * pixelsPerPoint();
    const float height = winSize().height * pixelsPerPoint();
    return {(frameSize_.width - width) / 2, (frameSize_.height - height) / 2, width, height};
}

// World y grows upwards from the viewport's lower edge, which is `maxY` in window pixels. With
// that same 320x400 design, pixel (320, 880) is world (160, 0).
Point Director::frameToWorld(Point pixel) const {
    const Rect area = viewport();
    return {(pixel.x - area.minX()) / pixelsPerPoint(), (area.maxY() - pixel.y) / pixelsPerPoint()};
}

Point Director::worldToFrame(Point world) const {
    const Rect area = viewport();
    return {area.minX() + world.x * pixelsPerPoint(), area.maxY() - world.y * pixelsPerPoint()};
}

void Director::setContentScaleFactor(float factor) {
    if (factor > 0) contentScaleFactor_ = factor;
}

Scene* Director::runningScene() const {
    return runningScene_;
}

Scene* Director::pendingScene() const {
    return pendingScene_;
}

Scene* Director::targetScene() const {
    return pendingScene_ ? pendingScene() : runningScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    const Ref<Scene> superseded = pendingScene_;
    pendingScene_ = scene;
    // A scene that loses its turn is cleaned up here, as it will not be dismissed later. One that
    // is still running is left alone.
    if (superseded && superseded.get() != scene && !superseded->isRunning()) superseded->cleanup();
}

void Director::tick(float seconds) {
    ++frameCount_;
    runPosted();
    if (!isPaused_) Scheduler::instance().tick(seconds);
    // Comes after the scheduler, so a scene asked for by a timer or action takes over in the same
    // frame, and even while paused.
    if (pendingScene_) presentPendingScene();
    drainAutoreleasePool();
}

void Director::draw(Renderer& renderer) {
    if (runningScene_) runningScene_->visit(renderer);
}

void Director::dismissScene() {
    if (!runningScene_) return;
    TouchDispatcher::instance().cancelAll();
    runningScene_->startLeaving();
    runningScene_->exit();
    runningScene_->cleanup();
    // `runningScene()` still gives the old scene during its exit hooks. The local reference then
    // lets it go only once the member is null.
    const Ref<Scene> dismissed = std::exchange(runningScene_, nullptr);
}

void Director::presentPendingScene() {
    if (pendingScene() != runningScene()) dismissScene();
    // Read after the dismissal, so a scene chosen by an exit hook of the old one is the one shown.
    runningScene_ = std::exchange(pendingScene_, nullptr);
    runningScene_->enter();
    runningScene_->finishEntering();
}

void Director::setFrameInterval(float seconds) {
    if (seconds > 0) frameInterval_ = seconds;
}

float Director::timeScale() const {
    return Scheduler::instance().timeScale();
}

void Director::setTimeScale(float scale) {
    Scheduler::instance().setTimeScale(scale);
}

void Director::post(std::function<void()> function) {
    // Calling an empty function would throw in `runPosted`.
    if (!function) return;
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(function));
}

void Director::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(postedMutex_);
        // Taken out under the lock but run outside it, so a function may itself post; what it
        // posts waits for the next run.
        due.swap(posted_);
    }
    for (const auto& function : due) function();
}

void Director::reset() {
    dismissScene();
    ime::blur();
    // Follows the dismissal, whose exit hooks may still have asked for another scene. This one
    // never entered, so it only needs cleaning up.
    if (const Ref<Scene> unshown = std::exchange(pendingScene_, nullptr)) unshown->cleanup();
    Scheduler::instance().reset();
    drainAutoreleasePool();

    frameSize_ = DEFAULT_FRAME_SIZE;
    designSize_ = {0, 0};
    contentScaleFactor_ = 1;
    frameInterval_ = DEFAULT_FRAME_INTERVAL;
    isPaused_ = isEnding_ = false;
}

}  // namespace engine
