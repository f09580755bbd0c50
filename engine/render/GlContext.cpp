#include "engine/render/GlContext.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

std::unique_ptr<GlContext> GlContext::openWindow(const std::string& title, int width, int height) {
    auto context = open(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (context) SDL_GL_SetSwapInterval(1);
    return context;
}

std::unique_ptr<GlContext> GlContext::openOffscreen(int width, int height) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return open("", width, height, SDL_WINDOW_HIDDEN);
}

std::unique_ptr<GlContext> GlContext::open(const std::string& title, int width, int height, unsigned windowFlags) {
    std::unique_ptr<GlContext> self(new GlContext);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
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
    self->renderer_ = std::make_unique<Renderer>();
    return self;
}

GlContext::~GlContext() {
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

Size GlContext::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void GlContext::present() {
    SDL_GL_SwapWindow(window_);
}

void GlContext::finish() {
    glFinish();
}

}  // namespace engine
