#pragma once

class MDragDownView;
namespace engine {
class Node;
}

namespace lutils {

/// For a rule text that a drag-down unfolds, in each phase: the text shows from the first move until it is folded away,
/// and the handle's icon turns to `openAngle` once it stands open and back to `closedAngle` once it is closed.
void follow_rule_fold(const MDragDownView* view, engine::Node* text, engine::Node* icon, float openAngle,
                      float closedAngle);

}  // namespace lutils
