#pragma once

#include "engine/base/Prelude.h"

namespace engine {
class Node;
}

// The strips that a screen slides in from the right, at the main scene's information bar.
namespace lutils {

/// Posts events::INFOBAR_SHOW_END when it has arrived.
void popup_info_bar(engine::Node* bar);
void popup_eventInfo_bar(engine::Node* bar);
void close_info_bar(engine::Node* bar);
/// Closes the screen's bar, if it has one, and lets go of it.
template <class Bar>
void forget_info_bar(Ref<Bar>& bar) {
    close_info_bar(bar.get());
    bar = nullptr;
}

}  // namespace lutils
