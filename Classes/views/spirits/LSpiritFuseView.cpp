/*
 * Wires two popups to their layouts. The question sends its three controls through answer, which
 * posts the matching event and closes the popup; the piece display refreshes once its enter
 * transition ends.
 */
#include "Classes/views/spirits/LSpiritFuseView.h"

#include "Classes/views/props/LPropViewSmall.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LSpiritFuseView> LSpiritFuseViewLoader;
const LayoutLoader<LSpiritFragmentView> LSpiritFragmentViewLoader;

void LSpiritFuseView::bind(engine::Bindings& layout) {
    layout.member("lblText", lblText);
    layout.tap("onCloseTapped", [this] { answer(EVENT_SPIRIT_FUSE_CLOSE); });
    layout.tap("onFuseOneTapped", [this] { answer(EVENT_SPIRIT_FUSE_ONE); });
    layout.tap("onFuseAllTapped", [this] { answer(EVENT_SPIRIT_FUSE_ALL); });
}

void LSpiritFuseView::updateText(unsigned count) {
    if (lblText())
        lblText()->setText(mlib::trf("召唤卷轴拼合成功！您一共可以召唤 %u 只Gorrath，是否召唤全部？", count));
}

void LSpiritFuseView::answer(const char* event) {
    // The event goes out before the popup closes, because closing may drop the last reference to
    // the object that posts it.
    dispatchEvent(event);
    mlib::MScreenManager::closePopup(this);
}

void LSpiritFragmentView::bind(engine::Bindings& layout) {
    layout.member("viewProp", viewProp);
    layout.tap("onCloseTapped", this, &LSpiritFragmentView::onCloseTapped);
}

void LSpiritFragmentView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}
