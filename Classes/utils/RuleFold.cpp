/*
 * Maps each phase of a drag-down view to the visibility of its text and the angle of its icon,
 * holding no state of its own.
 */
#include "Classes/utils/RuleFold.h"

#include "engine/scene/Node.h"
#include "mlib/ccext/MDragDownView.h"

namespace lutils {

void follow_rule_fold(const MDragDownView* view, engine::Node* text, engine::Node* icon, float openAngle,
                      float closedAngle) {
    switch (view->getState()) {
        case MDragDownView::State::ShowBegin:
        case MDragDownView::State::Dragging: text->setVisible(true); break;
        // The text needs no change here, as the earlier phases have already shown it.
        case MDragDownView::State::ShowEnd: icon->setRotation(openAngle); break;
        case MDragDownView::State::HideEnd:
            text->setVisible(false);
            icon->setRotation(closedAngle);
            break;
        default: break;
    }
}

}  // namespace lutils
