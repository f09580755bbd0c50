#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/drive/Screen.h"

namespace drive {

/// Something that a finger can get at just now.
struct Handle {
    /// Good for the step in which it was found.
    const engine::Node* node = nullptr;
    engine::Point point;
    /// The same for each row of a list, and on every visit to the screen.
    std::string name;
    bool scrolls = false;
    bool isBackdrop = false;
};

/// The enabled controls, the rows and the lists that nothing keeps a touch from, front first.
std::vector<Handle> handlesInReach(const Nodes& roots);

/// What has come into reach beside what stayed there, such as a bar that opens inside a row, leaving out backdrops:
/// none when nothing stayed, as on a new screen.
std::vector<Handle> broughtIntoReach(const std::vector<Handle>& handles, const std::set<std::string>& namesBefore);

/// Of the handles not tried yet, those that a player looks at before leaving the screen: all but the ways back (its
/// close, back and cancel buttons) and an alert's refusal beside its offer, unless nothing else is left.
std::vector<Handle> lookedAtFirst(const std::vector<Handle>& untried, const std::vector<Handle>& handles);

/// Whether the handle closes its screen or goes back from it.
bool isWayBack(const Handle& handle);
/// Whether the node is a control that closes its screen or goes back from it.
bool leadsBack(const engine::Node* node);

/// Whether the layer is there to keep touches from all that lies behind it.
bool isBlocker(const engine::Node* node);

}  // namespace drive
