/*
 * Opens an SDL window and drives the game from it, one frame at a time. run() empties the event
 * queue, hands the host the time since the last frame, draws, and spends what is left of the frame
 * interval delivering finished background work. Mouse positions reach the host in world
 * coordinates, while typed and pasted text goes to the input method. Closing the window only sets
 * a flag that run() tests before its next round, so the frame in progress is still finished.
 */
#include "host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "engine/activity/Activity.h"
#include "engine/input/Ime.h"
#include "engine/render/GlContext.h"
#include "engine/scene/Director.h"
#include "host/Host.h"
#include "host/Process.h"

namespace host {

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* TITLE = "cardbattle";
constexpr Size PREFERRED_SIZE{640, 1136};
/// After a stall the game goes on from where it was rather than jumping ahead.
constexpr float LONGEST_FRAME = 0.25f;

// Only the height decides, and the size is never enlarged. A usable height of 1000 allows 920, so
// the scale is 920 / 1136 = 0.81 and the window becomes about 518 by 920.
Size fittingSize() {
    constexpr float SHARE_OF_SCREEN = 0.92f;
    SDL_Rect screen{};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &screen) != 0) return PREFERRED_SIZE;
    return PREFERRED_SIZE * std::min(1.f, screen.h * SHARE_OF_SCREEN / PREFERRED_SIZE.height);
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

void paste() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    const std::string all = text ? text.get() : "";
    // Only the first line is inserted. Without a line break the search gives npos, and substr then
    // keeps the whole text.
    ime::insertText(all.substr(0, all.find_first_of("\r\n")));
}

void handleKey(const SDL_KeyboardEvent& key, Host& host) {
    const SDL_Keycode code = key.keysym.sym;
    // Holding Escape counts as one press, while Backspace repeats as long as it is held.
    if (code == SDLK_ESCAPE && !key.repeat)
        host.backKeyPressed();
    else if (code == SDLK_BACKSPACE)
        ime::deleteBackward();
    else if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
        ime::pressReturn();
    else if (key.keysym.scancode == SDL_SCANCODE_V && (key.keysym.mod & KMOD_CTRL))
        paste();
}

void followKeyboardFocus() {
    if (ime::isActive() != static_cast<bool>(SDL_IsTextInputActive()))
        ime::isActive() ? SDL_StartTextInput() : SDL_StopTextInput();
}

/// A reply needs several hand-offs from its worker; serving them between frames keeps each from costing a frame.
void serveWorkersUntil(Clock::time_point deadline) {
    // Rounding up matters: with 0.4 ms left, rounding down would wait 0 ms and spin until the
    // deadline.
    for (auto now = Clock::now(); now < deadline; now = Clock::now())
        if (activity::waitForWork(std::chrono::ceil<std::chrono::milliseconds>(deadline - now))) activity::deliver();
}

}  // namespace

std::unique_ptr<Window> Window::open(std::optional<Size> size) {
    const Size chosen = size ? *size : fittingSize();
    auto surface = GlContext::openWindow(TITLE, static_cast<int>(chosen.width), static_cast<int>(chosen.height));
    // The surface is tested first, because SDL has no driver name before video is initialised and
    // a string_view cannot be made from null.
    return surface && !fellBackToNoDisplay() ? std::make_unique<Window>(std::move(surface)) : nullptr;
}

Window::Window(std::unique_ptr<GlContext> surface) : surface_(std::move(surface)) {
    SDL_EnableScreenSaver();
}

// Defined here because the header only declares GlContext, and unique_ptr needs the full type to
// delete it.
Window::~Window() = default;

Size Window::pixelSize() const {
    return surface_->pixelSize();
}

void Window::run(Host& host) {
    auto previous = Clock::now();
    while (!isClosed_ && !host.isEnding()) {
        const auto start = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, host);
        // Measured from start to start, so drawing and waiting count as elapsed time too.
        const float elapsed = std::chrono::duration<float>(start - std::exchange(previous, start)).count();
        host.frame(std::min(elapsed, LONGEST_FRAME));
        followKeyboardFocus();
        // In the background the game still gets its frames; only drawing stops.
        if (!host.isInBackground()) {
            host.draw(*surface_);
            surface_->present();
        }
        const std::chrono::duration<float> interval(director().frameInterval());
        // The deadline counts from the start of the frame: at 60 frames a second, 10 ms of work
        // leaves about 6.7 ms here.
        serveWorkersUntil(start + std::chrono::duration_cast<Clock::duration>(interval));
    }
}

void Window::handle(const SDL_Event& event, Host& host) {
    switch (event.type) {
        case SDL_QUIT: isClosed_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event, host); break;
        case SDL_KEYDOWN: handleKey(event.key, host); break;
        case SDL_TEXTINPUT: ime::insertText(event.text.text); break;
        case SDL_MOUSEMOTION: host.touchMoved(toWorld(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) host.touchBegan(toWorld(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) host.touchEnded(toWorld(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            host.wheelTurned(toWorld(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
    }
}

void Window::handleWindow(const SDL_Event& event, Host& host) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: host.enterBackground(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: host.resize(pixelSize()); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Puts back the title that notify() may have replaced.
            SDL_SetWindowTitle(surface_->window(), TITLE);
            host.enterForeground();
            break;
    }
}

Point Window::toWorld(int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(surface_->window(), &width, nullptr);
    // SDL reports the mouse in window units, but the surface is measured in pixels. A window 640
    // units and 1280 pixels wide gives a factor of 2, so (100, 50) becomes (200, 100). The lower
    // bound of 1 prevents a division by zero.
    return director().frameToWorld(Point(x, y) * (pixelSize().width / std::max(width, 1)));
}

void Window::openBrowser(const std::string& url) {
    launch({"xdg-open", url});
}

void Window::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::keepScreenOn(bool on) {
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::notify(const std::string& text) {
    SDL_SetWindowTitle(surface_->window(), text.c_str());
    SDL_FlashWindow(surface_->window(), SDL_FLASH_UNTIL_FOCUSED);
}

}  // namespace host
