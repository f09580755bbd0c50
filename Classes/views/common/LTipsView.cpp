/*
 * Puts a text into the scrolling frame of `LTipsFrame`. `setTips` sets the label and `reloadData`
 * measures it, sizes the container and calls `frame`; the popup opens after that.
 */
#include "Classes/views/common/LTipsView.h"

#include "mlib/ccext/MScreenManager.h"

namespace {

const LayoutLoader<LFusionTipsView> LFusionTipsViewLoader;

template <class View>
View* showTips(const std::string& text) {
    View* view = View::createWithCCB(engine::winSize());
    view->setTips(text.c_str());
    mlib::MScreenManager::popup(view);
    return view;
}

}  // namespace

void LTipsView::bind(engine::Bindings& layout) {
    // The base binds the strips and the scroll view that `frame` works with.
    LTipsFrame::bind(layout);
    layout.member("lblTips", lblTips);
    layout.member("layerControlView", layerControlView);
}

void LTipsView::setTips(const char* text) {
    if (!text) return;
    lblTips->setText(text);
    reloadData();
}

void LTipsView::reloadData() {
    const float scrollHeight = scrollHeightFor(lblTips->height());
    layerControlView->setContentSize({layerControlView->width(), scrollHeight});
    lblTips->setAnchorPoint({0, 1});
    // Hangs the text from the container's top edge, so that spare height falls below it: a label
    // of 300 in a container of 510 ends at 210.
    lblTips->setPosition(0, scrollHeight);
    frame(layerControlView, scrollHeight);
}

LFusionTipsView* LFusionTipsView::showFusionTipsView(const std::string& text) {
    return showTips<LFusionTipsView>(text);
}
