/*
 * Builds the stock actions that move, scale, turn, colour, show or hide a node. The gradual ones
 * are Tweens: a starter reads the node's values when the action starts, not when it is made, and
 * returns a Run that computes each state from those values and the progress. The instant ones wrap
 * a function in Call. Runs hold the node by reference, so it must outlive them. Reversers are
 * functions called on demand, because pairs such as fadeIn and fadeOut would otherwise build each
 * other without end.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Node.h"

namespace engine::actions {

namespace {

using Run = Tween::Run;

Point mix(Point from, Point to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

uint8_t mixChannel(int from, int to, float t) {
    // The ends are ints because tintBy can aim outside a byte, and eased progress can overshoot.
    // Clamping comes before the cast, which would wrap: from 200 to 300, t = 0.5 gives 250 and t =
    // 1 gives 255, not 44.
    return static_cast<uint8_t>(std::clamp<long>(std::lround(from + (to - from) * t), 0, 255));
}

/// One parabola for each jump, back at zero at the end.
Point jumpLift(float height, int jumps, float t) {
    // With two jumps, t = 0.25 gives phase 0.5, where the factor 4 makes the lift exactly the
    // height. Zero jumps keep the phase at 0, so there is no lift.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    return {0, 4 * height * phase * (1 - phase)};
}

Point curvePoint(Point start, Point control1, Point control2, Point end, float t) {
    const float u = 1 - t;
    // Cubic Bézier weights, which add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

/// Follows a path of offsets from the start. Whatever else moves the node meanwhile shifts the path along.
Action* followPath(float seconds, std::function<Point(float)> offsetAt, Tween::Reverser reverser) {
    const auto start = [offsetAt](Node& node) {
        return Run{[&node, offsetAt, origin = node.position(), last = node.position()](float t) mutable {
            // Adds what others moved the node by since the last update. With origin x 10 and an
            // offset of 50 the node is put at 60; if something pushes it to 65, origin becomes 15
            // and the next offset counts from there. This lets several such actions run on one
            // node and add up.
            origin += node.position() - last;
            node.setPosition(origin + offsetAt(t));
            last = node.position();
        }};
    };
    return Tween::create(seconds, start, std::move(reverser));
}

Run scaling(Node& node, Point to) {
    return {[&node, from = Point(node.scaleX(), node.scaleY()), to](float t) {
        const Point scale = mix(from, to, t);
        node.setScale(scale.x, scale.y);
    }};
}

Run rotating(Node& node, float from, float to) {
    return {[&node, from, to](float t) { node.setRotation(std::lerp(from, to, t)); }};
}

Run fading(Node& node, int from, int to) {
    return {[&node, from, to](float t) { node.setOpacity(mixChannel(from, to, t)); }};
}

Run tinting(Node& node, int red, int green, int blue) {
    return {[&node, from = node.color(), red, green, blue](float t) {
        node.setColor({mixChannel(from.r, red, t), mixChannel(from.g, green, t), mixChannel(from.b, blue, t)});
    }};
}

float inverse(float factor) {
    // A factor of 0 cannot be undone, so its reverse leaves the scale as it is.
    return factor != 0 ? 1 / factor : 1;
}

class Call final : public InstantAction {
public:
    explicit Call(std::function<void(Node*)> function, Tween::Reverser reverser = {})
        : function_(std::move(function)), reverser_(std::move(reverser)) {}

    Action* copy() override { return make<Call>(function_, reverser_)->withTag(tag()); }
    // Without a reverser the reverse simply does the same thing again.
    Action* reverse() override { return reverser_ ? reverser_() : copy(); }

private:
    void run() override {
        if (function_) function_(target());
    }

    std::function<void(Node*)> function_;
    Tween::Reverser reverser_;
};

}  // namespace

Action* moveTo(float seconds, Point position) {
    // A jump with no height and no jumps is a straight line.
    return jumpTo(seconds, position, 0, 0);
}

Action* moveBy(float seconds, Point offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Action* jumpTo(float seconds, Point position, float height, int jumps) {
    return Tween::create(seconds, [=](Node& node) {
        return Run{[=, &node, from = node.position()](float t) {
            // Writes absolute positions, so unlike followPath it overrides whatever else moves the
            // node meanwhile.
            node.setPosition(mix(from, position, t) + jumpLift(height, jumps, t));
        }};
    });
}

Action* jumpBy(float seconds, Point offset, float height, int jumps) {
    return followPath(
        seconds, [=](float t) { return offset * t + jumpLift(height, jumps, t); },
        [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Action* curveTo(float seconds, Point control1, Point control2, Point end) {
    return Tween::create(seconds, [=](Node& node) {
        return Run{[=, &node, from = node.position()](float t) {
            node.setPosition(curvePoint(from, control1, control2, end, t));
        }};
    });
}

Action* curveBy(float seconds, Point control1, Point control2, Point end) {
    return followPath(
        seconds, [=](float t) { return curvePoint({}, control1, control2, end, t); },
        [=] { return curveBy(seconds, control2 - end, control1 - end, -end); });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return Tween::create(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(float seconds, float factorX, float factorY) {
    return Tween::create(
        seconds, [=](Node& node) { return scaling(node, Point(node.scaleX() * factorX, node.scaleY() * factorY)); },
        [=] { return scaleBy(seconds, inverse(factorX), inverse(factorY)); });
}

Action* rotateTo(float seconds, float angle) {
    return Tween::create(seconds, [=](Node& node) {
        // Shifts the start by whole turns to lie within 180 degrees of the goal, which gives the
        // shorter way round. From 350 to 10 the remainder of -340 is 20, so the node turns from
        // -10 to 10 and ends exactly on the angle asked for.
        return rotating(node, angle - std::remainder(angle - node.rotation(), 360.f), angle);
    });
}

Action* rotateBy(float seconds, float angle) {
    return Tween::create(
        seconds, [=](Node& node) { return rotating(node, node.rotation(), node.rotation() + angle); },
        [=] { return rotateBy(seconds, -angle); });
}

Action* fadeIn(float seconds) {
    return Tween::create(
        seconds, [](Node& node) { return fading(node, 0, 255); }, [=] { return fadeOut(seconds); });
}

Action* fadeOut(float seconds) {
    return Tween::create(
        seconds, [](Node& node) { return fading(node, 255, 0); }, [=] { return fadeIn(seconds); });
}

Action* fadeTo(float seconds, uint8_t opacity) {
    return Tween::create(seconds, [=](Node& node) { return fading(node, node.opacity(), opacity); });
}

Action* tintTo(float seconds, Color3 color) {
    return Tween::create(seconds, [=](Node& node) { return tinting(node, color.r, color.g, color.b); });
}

Action* tintBy(float seconds, int red, int green, int blue) {
    const auto start = [=](Node& node) {
        const Color3 from = node.color();
        return tinting(node, from.r + red, from.g + green, from.b + blue);
    };
    return Tween::create(seconds, start, [=] { return tintBy(seconds, -red, -green, -blue); });
}

Action* blink(float seconds, int blinks) {
    return Tween::create(seconds, [=](Node& node) {
        // Each blink is hidden first and visible after its middle. At t = 1 the phase is back at
        // 0, which means hidden, so stop has to restore the visibility found at the start.
        return Run{.update = [=, &node](float t) { node.setVisible(std::fmod(t * blinks, 1.f) > 0.5f); },
                   .stop = [&node, wasVisible = node.isVisible()] { node.setVisible(wasVisible); }};
    });
}

Action* orbit(float seconds, float startAngle, float angleChange, float axisAngle) {
    const auto start = [=](Node& node) {
        return Run{[=, &node](float t) { node.setTurn(startAngle + angleChange * t, axisAngle); }};
    };
    return Tween::create(seconds, start,
                         [=] { return orbit(seconds, startAngle + angleChange, -angleChange, axisAngle); });
}

Action* tween(float seconds, std::function<void(float)> apply) {
    return Tween::create(seconds, [apply = std::move(apply)](Node&) { return Run{apply}; });
}

Action* delay(float seconds) {
    // The empty function is skipped by Tween::update, so only the time passes.
    return tween(seconds, {});
}

Action* call(std::function<void()> function) {
    return make<Call>([function = std::move(function)](Node*) {
        // The wrapper itself is never empty, so the check in Call::run cannot catch an empty
        // function here.
        if (function) function();
    });
}

Action* call(std::function<void(Node*)> function) {
    return make<Call>(std::move(function));
}

Action* show() {
    return make<Call>([](Node* node) { node->setVisible(true); }, hide);
}

Action* hide() {
    return make<Call>([](Node* node) { node->setVisible(false); }, show);
}

Action* toggleVisibility() {
    // Needs no reverser: the copy that reverse returns toggles back.
    return make<Call>([](Node* node) { node->setVisible(!node->isVisible()); });
}

Action* place(Point position) {
    return make<Call>([position](Node* node) { node->setPosition(position); });
}

Action* removeSelf(bool cleanup) {
    return make<Call>([cleanup](Node* node) { node->removeFromParent(cleanup); });
}

}  // namespace engine::actions
