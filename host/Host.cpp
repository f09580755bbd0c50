#include "host/Host.h"

#include <malloc.h>

#include "engine/activity/Activity.h"
#include "engine/activity/Application.h"
#include "engine/base/Clock.h"
#include "engine/input/Keypad.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/PhoneDialog.h"
#include "host/WebPanel.h"

namespace host {

using namespace engine;

namespace {

constexpr float WHEEL_STEP = 60;

/// A phone's allocator hands a large block back to the system when it is freed. Glibc's raises its threshold for that
/// each time it frees one, so that decoded pictures and the driver's textures, coming and going in many sizes, would
/// later be carved out of the heap and leave it full of holes that the process keeps.
void returnLargeBlocksWhenFreed() {
#ifdef M_MMAP_THRESHOLD
    constexpr int LARGE_BLOCK = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

/// Life-cycle notices reach the game only once it has started.
void notifyGame(const char* entryPoint) {
    if (Application::current() && activity::hasNative(entryPoint)) activity::callNative(entryPoint);
}

}  // namespace

Host::Host(Desktop& desktop, const LocalServer* server, Size screenPixels) : phone_(desktop, server) {
    returnLargeBlocksWhenFreed();
    director().setFrameSize(screenPixels);
}

bool Host::launch() {
    if (!activity::hasNative(activity::NATIVE_INIT)) return false;
    const Size pixels = director().frameSize();
    activity::callNative(activity::NATIVE_INIT, {static_cast<int>(pixels.width), static_cast<int>(pixels.height)});
    return true;
}

void Host::resize(Size screenPixels) {
    // The game is not told: its views are laid out once, so the design area keeps its shape and is shown whole.
    director().setFrameSize(screenPixels);
}

void Host::enterBackground() {
    if (std::exchange(isInBackground_, true)) return;
    TouchDispatcher::instance().cancelAll();
    if (auto* application = Application::current()) application->applicationDidEnterBackground();
}

void Host::enterForeground() {
    if (!std::exchange(isInBackground_, false)) return;
    notifyGame("onResumeInit");
    if (auto* application = Application::current()) application->applicationWillEnterForeground();
}

bool Host::isEnding() const {
    return director().isEnding() || phone_.wish() != Phone::Wish::Stay;
}

void Host::frame(float seconds) {
    if (clock::isFrozen()) clock::advance(seconds);
    activity::deliver();
    phone_.update(seconds);
    director().tick(seconds);
}

void Host::draw(GlContext& surface) {
    Renderer& renderer = surface.renderer();
    renderer.beginFrame(director().viewport(), director().winSize());
    for (Node* root : roots()) root->visit(renderer);
    renderer.endFrame();
}

std::vector<Node*> Host::roots() const {
    std::vector<Node*> roots{director().runningScene(), phone_.webPanel(), phone_.dialog()};
    std::erase_if(roots, [](const Node* root) { return !root || !root->isVisible(); });
    return roots;
}

Host::TouchOwner Host::ownerAt(Point location) const {
    if (phone_.dialog()) return TouchOwner::Dialog;
    const WebPanel* panel = phone_.webPanel();
    return panel->isVisible() && panel->containsWorldPoint(location) ? TouchOwner::WebPanel : TouchOwner::Game;
}

void Host::touchBegan(Point location) {
    touchOwner_ = ownerAt(location);
    lastTouch_ = location;
    if (touchOwner_ == TouchOwner::Game) TouchDispatcher::instance().began(location);
}

void Host::touchMoved(Point location) {
    const Point previous = std::exchange(lastTouch_, location);
    if (touchOwner_ == TouchOwner::Game) TouchDispatcher::instance().moved(location);
    if (touchOwner_ == TouchOwner::WebPanel) phone_.webPanel()->scrollBy(location.y - previous.y);
}

void Host::touchEnded(Point location) {
    const TouchOwner owner = std::exchange(touchOwner_, TouchOwner::Nobody);
    if (owner == TouchOwner::Game) TouchDispatcher::instance().ended(location);
    if (owner == TouchOwner::Dialog && phone_.dialog()) phone_.dialog()->tapped(location);
}

void Host::wheelTurned(Point location, float notches) {
    const TouchOwner owner = ownerAt(location);
    if (owner == TouchOwner::Game) TouchDispatcher::instance().wheel(location, notches);
    if (owner == TouchOwner::WebPanel) phone_.webPanel()->scrollBy(-notches * WHEEL_STEP);
}

void Host::backKeyPressed() {
    // As on a phone, the key first closes the keyboard, and with it any dialogue.
    if (ime::isActive())
        ime::blur();
    else
        keypad::press(keypad::Key::Back);
}

}  // namespace host
