#pragma once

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

/// Whether the layer is there to keep touches from all that lies behind it.
bool isBlocker(const engine::Node* node);

}  // namespace drive
