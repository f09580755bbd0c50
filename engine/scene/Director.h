#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Renderer;
class Scene;

/// Owns the running scene, runs the frames and maps the design area onto the window.
class Director {
public:
    static Director& instance();

    // Screen

    /// The window's size in pixels, set by the host.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size pixels);
    /// The design area is shown whole, as large as fits, centred. Until it is set it is the frame size.
    void setDesignResolution(Size size);
    Size winSize() const;
    Size visibleSize() const { return winSize(); }
    Point visibleOrigin() const { return {0, 0}; }
    /// Where the design area lies in the window, in pixels.
    Rect viewport() const;
    /// Between window pixels (origin top left, y down) and world space.
    Point frameToWorld(Point pixel) const;
    Point worldToFrame(Point world) const;
    /// Image pixels per design point.
    float contentScaleFactor() const { return contentScaleFactor_; }
    void setContentScaleFactor(float factor);

    // Scenes

    Scene* runningScene() const;
    /// The scene that takes over at the end of this frame, or null.
    Scene* pendingScene() const;
    /// The pending scene while a change is under way, else the running one.
    Scene* targetScene() const;
    /// Also starts the first scene. Of several calls in one frame the last holds.
    void replaceScene(Scene* scene);

    // Frames

    /// One frame without drawing: posted functions, actions, timers, the scene change, the autorelease pool.
    void tick(float seconds);
    void draw(Renderer& renderer);
    uint64_t frameCount() const { return frameCount_; }
    /// The seconds a frame should take; the host paces itself by it.
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds);
    float timeScale() const;
    void setTimeScale(float scale);
    /// While paused, actions and timers stand still; posted functions still run.
    bool isPaused() const { return isPaused_; }
    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }

    /// Runs `function` on the rendering thread at the start of the next frame. Callable from any thread.
    void post(std::function<void()> function);
    /// Runs what has been posted so far, as `tick` does.
    void runPosted();

    /// Asks the host to close the game.
    void end() { isEnding_ = true; }
    bool isEnding() const { return isEnding_; }
    /// Takes the scene down and forgets all timers, touches and settings. Not to be called from within a frame.
    void reset();

private:
    static constexpr Size DEFAULT_FRAME_SIZE{640, 960};
    static constexpr float DEFAULT_FRAME_INTERVAL = 1.f / 60;

    Director();
    ~Director();

    float pixelsPerPoint() const;
    void dismissScene();
    void presentPendingScene();

    Ref<Scene> runningScene_;
    Ref<Scene> pendingScene_;
    Size frameSize_ = DEFAULT_FRAME_SIZE;
    Size designSize_;
    float contentScaleFactor_ = 1;
    float frameInterval_ = DEFAULT_FRAME_INTERVAL;
    uint64_t frameCount_ = 0;
    bool isPaused_ = false;
    bool isEnding_ = false;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

inline Director& director() {
    return Director::instance();
}

/// The size of the design area.
inline Size winSize() {
    return director().winSize();
}

}  // namespace engine
