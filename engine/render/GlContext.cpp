/*
 * Opens an SDL window, shown or hidden, with an OpenGL ES 2 context, and builds the renderer on
 * top of it. Beside it a second EGL context is made that shares the first one's objects, and the
 * renderer receives it as a pair of functions that attach it to a thread and detach it. If the
 * second context cannot be had, the renderer gets an empty pair and opening still succeeds. If the
 * window or the main context fails, the error is logged and the caller gets null.
 */
#include "engine/render/GlContext.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A context in the share group of the surface's, with a surface of one pixel of its own, or none where the driver
/// allows that: a surface may be current on one thread only.
struct GlContext::SharedEgl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;

    // Also cleans up after a `shareCurrent` that gave up halfway, hence the checks for what was
    // never made.
    ~SharedEgl() {
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    }

    // The bound API and the current context belong to the calling thread, so both are set here at
    // each attach. Without a surface, EGL_NO_SURFACE is passed for drawing and reading alike.
    bool attach() const {
        eglBindAPI(EGL_OPENGL_ES_API);
        return eglMakeCurrent(display, surface, surface, context) == EGL_TRUE;
    }

    void detach() const {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        // Frees what EGL keeps for this thread, the API binding included, which is why `attach`
        // binds it again.
        eglReleaseThread();
    }
};

// Needs the main context to be current on the calling thread, since display, configuration and
// share group are all read from it.
std::shared_ptr<GlContext::SharedEgl> GlContext::shareCurrent() {
    auto shared = std::make_shared<SharedEgl>();
    const EGLContext current = eglGetCurrentContext();
    shared->display = eglGetCurrentDisplay();
    if (current == EGL_NO_CONTEXT || shared->display == EGL_NO_DISPLAY) return nullptr;

    EGLint configId = 0, count = 0;
    EGLConfig config = nullptr;
    eglQueryContext(shared->display, current, EGL_CONFIG_ID, &configId);
    // Asking by ID yields the very configuration of the main context, so the two contexts are
    // compatible for sharing.
    const EGLint byId[] = {EGL_CONFIG_ID, configId, EGL_NONE};
    if (!eglChooseConfig(shared->display, byId, &config, 1, &count) || count != 1) return nullptr;
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    shared->context = eglCreateContext(shared->display, config, current, version);
    if (shared->context == EGL_NO_CONTEXT) return nullptr;

    EGLint surfaces = 0;
    eglGetConfigAttrib(shared->display, config, EGL_SURFACE_TYPE, &surfaces);
    if (surfaces & EGL_PBUFFER_BIT) {
        const EGLint side[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        shared->surface = eglCreatePbufferSurface(shared->display, config, side);
    }
    const char* extensions = eglQueryString(shared->display, EGL_EXTENSIONS);
    const bool allowsNoSurface = extensions && std::strstr(extensions, "EGL_KHR_surfaceless_context");
    // A failed pixel buffer is no obstacle as long as the driver can do without a surface.
    if (shared->surface == EGL_NO_SURFACE && !allowsNoSurface) return nullptr;
    return shared;
}

std::unique_ptr<GlContext> GlContext::openWindow(const std::string& title, int width, int height) {
    auto context = open(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The interval applies to the current context, so it can be set only once `open` has made one.
    if (context) SDL_GL_SetSwapInterval(1);
    return context;
}

std::unique_ptr<GlContext> GlContext::openOffscreen(int width, int height) {
    // Both hints must precede the video start in `open`. The override priority makes this driver
    // win over one named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return open("", width, height, SDL_WINDOW_HIDDEN);
}

std::unique_ptr<GlContext> GlContext::open(const std::string& title, int width, int height, unsigned windowFlags) {
    std::unique_ptr<GlContext> self(new GlContext);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // SDL reads these attributes when it creates the window and the context, so they come
        // first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
            SDL_GL_SetAttribute(bits, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        self->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                         windowFlags | SDL_WINDOW_OPENGL);
    }
    if (self->window_) self->context_ = SDL_GL_CreateContext(self->window_);
    if (!self->context_) {
        log::error("Cannot open an OpenGL ES 2 surface: %s", SDL_GetError());
        return nullptr;
    }
    // The driver stays loaded for the life of the process: Mesa leaks its tables each time it is unloaded.
    SDL_GL_LoadLibrary(nullptr);
    SharedContext forUploads;
    if ((self->shared_ = shareCurrent())) {
        // Each function holds its own reference, so the second context lives as long as either of
        // them does.
        forUploads = {[shared = self->shared_] { return shared->attach(); },
                      [shared = self->shared_] { shared->detach(); }};
    }
    self->renderer_ = std::make_unique<Renderer>(std::move(forUploads));
    return self;
}

GlContext::~GlContext() {
    // The renderer goes first, while its context still exists, and the main context goes before
    // its window. After a failed `open` the first two are null and resetting them does nothing.
    renderer_.reset();
    shared_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

// In pixels, not window units: on a display of density 2, a window opened at 800 by 600 can report
// 1600 by 1200.
Size GlContext::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void GlContext::present() {
    SDL_GL_SwapWindow(window_);
}

// Blocks until the driver has carried out every command issued so far.
void GlContext::finish() {
    glFinish();
}

}  // namespace engine
