/*
 * Sets up a vertical scroll view for a long text and decides when its arrow is seen; the caller
 * repeats the second step after scrolling or a new layout.
 */
#include "Classes/views/deposit/RulesScroll.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MScrollView.h"

namespace deposit {

void prepareRulesScroll(MScrollView* scrollView, const engine::Node* holder, engine::Sprite* arrow) {
    scrollView->setDirection(engine::ScrollView::Direction::Vertical);
    scrollView->setViewSize(holder->contentSize());
    using namespace engine::actions;
    // Up 10 and down 10, so the arrow does not drift.
    arrow->runAction(repeatForever(sequence(moveBy(0.5f, {0, 10}), moveBy(0.5f, {0, -10}))));
}

void updateRulesArrow(const engine::Label* text, const MScrollView* scrollView, engine::Sprite* arrow) {
    if (text->height() <= scrollView->viewSize().height) {
        arrow->setVisible(false);
        return;
    }
    // The offset grows as the text moves up: content 300 high in a view of 200 starts at -100, and
    // the arrow goes once the maximum is reached.
    arrow->setVisible(scrollView->contentOffset().y < scrollView->maxContentOffset().y);
}

}  // namespace deposit
