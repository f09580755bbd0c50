#pragma once

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Layer;

/// Offers each touch to the running scene's touch-enabled layers: lowest priority first; at equal priority a child
/// before its parent and a later sibling before an earlier one. All locations are in world space.
class TouchDispatcher {
public:
    static TouchDispatcher& instance();

    void began(Point location, int id = 0);
    void moved(Point location, int id = 0);
    void ended(Point location, int id = 0);
    void cancelled(int id = 0);
    void cancelAll();
    /// Scrolls what lies under the pointer; positive `notches` turn the wheel away from the user.
    void wheel(Point location, float notches);

    /// A scroller calls this when it starts to follow a finger: the buttons inside it lose the touch.
    void takeOver(const Layer* scroller, int id);

    /// The layers that claimed the latest touch, in the order in which they were asked.
    std::vector<Layer*> lastClaimants() const;
    /// The layer that swallowed the latest touch, or else the first that claimed it; null when nobody did.
    Layer* lastClaimant() const;

private:
    struct Claim {
        Weak<Layer> layer;
        bool isDragOnly = false;
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };

    TouchDispatcher();
    ~TouchDispatcher();

    void deliver(int id, void (Layer::*callback)(const Touch&), bool isLast);

    std::map<int, Finger> fingers_;
    std::vector<Weak<Layer>> lastClaimants_;
    Weak<Layer> lastSwallower_;
};

}  // namespace engine
