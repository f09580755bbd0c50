#pragma once

namespace engine {

/// The base of the game's application delegate. The game creates one in its activity::NATIVE_INIT entry point and
/// runs it; from then on the host takes it through the life cycle.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// The one application, or null before the game has started.
    static Application* current();

    /// Calls the launch handler and returns its answer; the host owns the frame loop.
    bool run();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
