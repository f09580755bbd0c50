#pragma once

namespace engine {
class Node;
}

/// Stands where a screen that does not exist yet would open: logs its class and tells the player. The views define it.
void comingSoon(const char* className);
/// The same for a page of a screen that does exist: `page` is filled with the notice, so that it does not stand blank.
void comingSoon(const char* className, engine::Node* page);
