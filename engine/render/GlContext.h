#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace engine {

class Renderer;

/// A surface to draw on, with its OpenGL ES 2 context and renderer. One exists at a time. Where the context is one of
/// EGL's, a second context shares its textures, for the renderer's thread that fills them.
class GlContext {
public:
    /// A resizable window. Null, with a logged error, when there is no display or no OpenGL ES 2.
    static std::unique_ptr<GlContext> openWindow(const std::string& title, int width, int height);
    /// A surface in memory, which needs no display.
    static std::unique_ptr<GlContext> openOffscreen(int width, int height);
    ~GlContext();

    SDL_Window* window() const { return window_; }
    Renderer& renderer() { return *renderer_; }
    /// The surface in pixels; on a dense display this is more than the window's size.
    Size pixelSize() const;
    /// Shows the frame just drawn.
    void present();
    /// Waits until all that was submitted has been drawn.
    void finish();

private:
    GlContext() = default;
    static std::unique_ptr<GlContext> open(const std::string& title, int width, int height, unsigned windowFlags);
    /// For the context that is current: nothing when it is not EGL's or the driver refuses.
    struct SharedEgl;
    static std::shared_ptr<SharedEgl> shareCurrent();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::shared_ptr<SharedEgl> shared_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
