/*
 * Reads key-frame timelines from layout elements and plays them on a view. Timelines::add turns
 * each child element into tracks, one for each animated property of a node. Timelines::run undoes
 * the timeline shown before, notes the present values and starts a Playback action, whose seek
 * shows the tracks at the given time and runs the next timeline at the end. The map, current_ and
 * the action share ownership of a Timeline, which also holds what is needed to undo it.
 */
#include "engine/layout/Timelines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/layout/Element.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The enumerators have to stand in the order of the words in readTracks, which casts the position
// of a word to a Channel.
enum class Channel { Offset, Scale, Rotation, Opacity, Color, Visible };

using Value = std::array<float, 3>;
using Ease = float (*)(float);

struct Key {
    float time = 0;
    Value value{};
    Ease ease = nullptr;  ///< Of the way from the key before.
};

/// One property of one node over time.
struct Track {
    // Weak, because the node may go away before the timeline does; show then does nothing.
    Weak<Node> node;
    Channel channel;
    Value laidOut;  ///< What the node had before the timeline.
    // The part of the node's position that comes from this track. If 10 is shown and 15 is due,
    // the node moves by 5.
    Point shownOffset;
    std::vector<Key> keys;

    // Needs at least one key, and the keys in order of time, since the search stops at the first
    // one that lies later.
    Value at(float time) const {
        const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
        if (next == keys.begin()) return next->value;
        const Key& previous = *(next - 1);
        // After the last key its value stays. Visibility is not blended: it switches when the time
        // of a key is reached.
        if (next == keys.end() || channel == Channel::Visible) return previous.value;

        // The divisor is above zero, as the previous key is not later than the time and the next
        // one is. Between 10 at 0.2 s and 30 at 0.6 s, the time 0.3 gives a progress of 0.25 and,
        // with a linear ease, the value 15.
        const float progress = next->ease((time - previous.time) / (next->time - previous.time));
        Value value;
        for (std::size_t i = 0; i < value.size(); ++i)
            value[i] = std::lerp(previous.value[i], next->value[i], progress);
        return value;
    }

    void show(Value value) {
        if (!node) return;
        // Eases such as "backOut" overshoot, so a value may leave the range of a byte, and
        // converting it unclamped would be undefined.
        const auto byte = [](float number) { return static_cast<std::uint8_t>(std::clamp(number, 0.f, 255.f)); };
        switch (channel) {
            case Channel::Offset: return shift({value[0], value[1]});
            case Channel::Scale: return node->setScale(value[0], value[1]);
            case Channel::Rotation: return node->setRotation(value[0]);
            case Channel::Opacity: return node->setOpacity(byte(value[0]));
            case Channel::Color: return node->setColor({byte(value[0]), byte(value[1]), byte(value[2])});
            case Channel::Visible: return node->setVisible(value[0] != 0);
        }
    }

    /// Moves by the difference only, so that code may move the node as well.
    void shift(Point offset) { node->setPosition(node->position() + offset - std::exchange(shownOffset, offset)); }

    void putBack() { show(laidOut); }
};

Value valueOf(Color3 color) {
    return {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)};
}

Value currentValue(const Node& node, Channel channel) {
    switch (channel) {
        // An offset is relative, so putting it back means showing zero: that takes away the
        // track's own share and keeps any move made by other code.
        case Channel::Offset: return {};
        case Channel::Scale: return {node.scaleX(), node.scaleY()};
        case Channel::Rotation: return {node.rotation()};
        case Channel::Opacity: return {static_cast<float>(node.opacity())};
        case Channel::Color: return valueOf(node.color());
        case Channel::Visible: return {node.isVisible() ? 1.f : 0.f};
    }
    return {};
}

Ease readEase(const LayoutAttribute& name) {
    // Parallel to the words below. Forms like 1 - f(1 - t) play an ease backwards, which turns an
    // "in" into an "out". The last one stays at 0, so the earlier value holds until the next key
    // is reached.
    constexpr Ease EASES[] = {[](float t) { return t; },
                              [](float t) { return t * t; },
                              [](float t) { return t * (2 - t); },
                              [](float t) { return t * t * (3 - 2 * t); },
                              easing::back,
                              [](float t) { return 1 - easing::back(1 - t); },
                              [](float t) { return 1 - easing::elastic(1 - t, 0.3f); },
                              [](float t) { return 1 - easing::bounce(1 - t); },
                              [](float) { return 0.f; }};
    return EASES[name.asChoice({"", "in", "out", "inOut", "backIn", "backOut", "elasticOut", "bounceOut", "step"})];
}

/// Reads "0.3:1,1 backOut".
Key readKey(const LayoutAttribute& text, Channel channel) {
    // The example splits into "0.3" and "1,1 backOut", and the latter into the value and its ease.
    // A key without an ease gets the linear one.
    const auto timeAndRest = text.split(':');
    const auto valueAndEase = timeAndRest.back().split(' ');
    Key key;
    key.time = timeAndRest.front().asNumber();
    key.ease = readEase(valueAndEase.size() > 1 ? valueAndEase.back() : LayoutAttribute{});
    if (channel == Channel::Color) {
        key.value = valueOf(valueAndEase.front().asColor().rgb());
    } else {
        const Point pair = valueAndEase.front().asPoint();
        key.value = {pair.x, pair.y};
    }
    return key;
}

void readTracks(const LayoutElement& element, Node* view, std::vector<Track>& tracks) {
    const LayoutAttribute* name = element.find("node");
    Node* node = name ? view->findByName(name->value) : view;
    // Given a view, the node is null only after a failed search, so the name is set here.
    if (!node) return name->complain("names no node");

    for (const LayoutAttribute& attribute : element.attributes) {
        // Compared by address, as find yields a pointer to the element's own attribute.
        if (&attribute == name) continue;
        // Wraps the attribute's name as a value, so that asChoice can look it up and the place in
        // the layout goes with it.
        const LayoutAttribute property{"track", attribute.name, attribute.place};
        const auto channel =
            static_cast<Channel>(property.asChoice({"offset", "scale", "rotation", "opacity", "color", "visible"}));
        Track& track = tracks.emplace_back(Track{node, channel, {}, {}, {}});
        for (const LayoutAttribute& key : attribute.split(';')) track.keys.push_back(readKey(key, channel));
    }
}

}  // namespace

struct Timeline {
    std::vector<Track> tracks;
    float duration = 0;
    bool loops = false;
    std::string next;

    void show(float time) {
        for (Track& track : tracks) track.show(track.at(time));
    }
};

namespace {

class Playback : public Action {
public:
    Playback(std::shared_ptr<Timeline> timeline, Timelines& owner) : timeline_(std::move(timeline)), owner_(owner) {}

    float duration() const override {
        // A looping timeline has no end of its own; it plays until the action is stopped.
        return timeline_->loops ? std::numeric_limits<float>::infinity() : timeline_->duration;
    }

private:
    void seek(double seconds) override {
        const float length = timeline_->duration;
        // Wraps the time: with a length of 1.5, second 4 shows 1.0. The check for zero avoids the
        // NaN that fmod would give.
        if (timeline_->loops) return timeline_->show(length > 0 ? std::fmod(seconds, length) : 0);
        const bool isOver = seconds + TIME_TOLERANCE >= length;
        timeline_->show(isOver ? length : seconds);
        // This has to stay the last step, because run stops this very action and may thereby
        // release it.
        if (isOver && !timeline_->next.empty()) owner_.run(timeline_->next);
    }

    std::shared_ptr<Timeline> timeline_;
    Timelines& owner_;  ///< Part of the view that this action runs on.
};

}  // namespace

void Timelines::add(const LayoutElement& element) {
    const LayoutAttribute* name = element.find("name");
    if (!name) return element.place.complain("a timeline needs a name");

    auto timeline = std::make_shared<Timeline>();
    for (const LayoutElement& child : element.children) readTracks(child, view_, timeline->tracks);
    for (const Track& track : timeline->tracks)
        timeline->duration = std::max(timeline->duration, track.keys.back().time);
    // The latest last key sets the length, unless the attribute gives another.
    timeline->duration = element.number("duration", timeline->duration);
    if (const auto* loop = element.find("loop")) timeline->loops = loop->asBool();
    if (const auto* next = element.find("next")) timeline->next = next->value;
    if (const auto* autoplay = element.find("autoplay"); autoplay && autoplay->asBool()) autoplayed_ = name->value;
    // A timeline of the same name is replaced; if it is playing, current_ and its action keep it
    // alive.
    timelines_[name->value] = std::move(timeline);
}

void Timelines::autoplay() {
    // current_ stays set after a timeline has ended, so an earlier run rules out autoplay even
    // then.
    if (!current_) run(autoplayed_);
}

bool Timelines::run(const std::string& name) {
    const auto found = timelines_.find(name);
    if (found == timelines_.end()) return false;

    if (playback_) view_->stopAction(playback_);
    // The old values have to return before the new ones are noted. Otherwise the next timeline
    // would take a half-animated state for the laid-out one.
    if (current_) {
        for (Track& track : current_->tracks) track.putBack();
    }
    current_ = found->second;
    for (Track& track : current_->tracks) {
        if (track.node) track.laidOut = currentValue(*track.node, track.channel);
    }
    // Shows the start at once, without waiting for the action's first step.
    current_->show(0);
    playback_ = view_->runAction(make<Playback>(current_, *this));
    return true;
}

float Timelines::duration(const std::string& name) const {
    const auto found = timelines_.find(name);
    // For a looping timeline this is the length of one pass, not infinity.
    return found == timelines_.end() ? 0 : found->second->duration;
}

}  // namespace engine
