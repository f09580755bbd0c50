#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;
struct LayoutElement;
struct Timeline;

/// The named key-frame animations of one view. They play as an action of the view, one at a time.
class Timelines {
public:
    explicit Timelines(Node* view) : view_(view) {}

    /// Reads a `<Timeline>`. The nodes that it moves have to be built already.
    void add(const LayoutElement& element);
    /// Starts the timeline marked `autoplay`, unless the view has started one itself.
    void autoplay();

    bool run(const std::string& name);
    bool contains(const std::string& name) const { return timelines_.contains(name); }
    float duration(const std::string& name) const;

private:
    Node* view_;
    std::map<std::string, std::shared_ptr<Timeline>> timelines_;
    std::string autoplayed_;
    std::shared_ptr<Timeline> current_;
    Weak<Action> playback_;
};

}  // namespace engine
