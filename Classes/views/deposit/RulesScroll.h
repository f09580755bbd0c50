#pragma once

#include "engine/base/Prelude.h"

class MScrollView;
namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

// A long text in a vertical scroll view, with an arrow that bobs below it while more of it lies out of sight.
namespace deposit {

/// Scrolls vertically in the holder's size, and starts the arrow's bobbing.
void prepareRulesScroll(MScrollView* scrollView, const engine::Node* holder, engine::Sprite* arrow);
/// Shows the arrow while the end of a text taller than the view is not in sight.
void updateRulesArrow(const engine::Label* text, const MScrollView* scrollView, engine::Sprite* arrow);

}  // namespace deposit
