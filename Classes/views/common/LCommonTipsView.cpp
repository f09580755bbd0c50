/*
 * Opens a popup around a given node and frames that node once the enter transition has finished.
 */
#include "Classes/views/common/LCommonTipsView.h"

#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LCommonTipsView> LCommonTipsViewLoader;

LCommonTipsView* LCommonTipsView::showBaseTipsView(Node* content) {
    auto* view = createWithCCB(engine::winSize());
    view->nodeContent(content);
    mlib::MScreenManager::popup(view);
    return view;
}

void LCommonTipsView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

// Call this again when the content's height has changed. Touch priorities are refreshed last,
// after the framing.
void LCommonTipsView::reloadData() {
    if (!nodeContent()) return;
    frame(nodeContent(), scrollHeightFor(nodeContent()->height()));
    mlib::MScreenManager::refreshPriorityForPopup(this);
}
