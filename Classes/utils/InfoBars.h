#pragma once

namespace engine {
class Node;
}

// The strips that a screen slides in from the right, at the main scene's information bar.
namespace lutils {

/// Posts events::INFOBAR_SHOW_END when it has arrived.
void popup_info_bar(engine::Node* bar);
void popup_eventInfo_bar(engine::Node* bar);
void close_info_bar(engine::Node* bar);

}  // namespace lutils
