#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "host/Phone.h"

namespace engine {
class GlContext;
class Node;
}  // namespace engine

namespace host {

/// Takes the game through its life: start, frames, input, background and foreground. The window program and the
/// driver differ only in where time and input come from. Locations are in world space.
class Host {
public:
    Host(Desktop& desktop, const LocalServer* server, engine::Size screenPixels);

    Phone& phone() { return phone_; }

    /// Calls the game's start-up entry point. False when the library has none.
    bool launch();
    void resize(engine::Size screenPixels);
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return isInBackground_; }
    /// Whether the game or the player has asked to quit or to restart.
    bool isEnding() const;

    /// One frame without drawing. A frozen clock moves along with it.
    void frame(float seconds);
    void draw(engine::GlContext& surface);
    /// What is on the screen, from back to front: the running scene and the phone's own views.
    std::vector<engine::Node*> roots() const;

    void touchBegan(engine::Point location);
    void touchMoved(engine::Point location);
    void touchEnded(engine::Point location);
    void wheelTurned(engine::Point location, float notches);
    void backKeyPressed();

private:
    enum class TouchOwner { Nobody, Game, Dialog, WebPanel };

    TouchOwner ownerAt(engine::Point location) const;

    Phone phone_;
    TouchOwner touchOwner_ = TouchOwner::Nobody;
    engine::Point lastTouch_;
    bool isInBackground_ = false;
};

}  // namespace host
