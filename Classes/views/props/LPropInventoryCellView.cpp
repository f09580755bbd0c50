/*
 * Fills one table row with up to five prop icons and routes their taps to the row's users. setData
 * starts by clearing the icons and dropping the listeners, so a row can be filled again; listeners
 * therefore have to be added after it, once icons have their props and grey state. A row marked as
 * a spacer stays hidden until it is given data.
 */
#include "Classes/views/props/LPropInventoryCellView.h"

#include "Classes/module/LUserProp.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LPropInventoryCellView> LPropInventoryCellViewLoader;

namespace {

/// Rows lie under the popups and the panels beside their table.
constexpr int ROW_TOUCH_PRIORITY = 1;

}  // namespace

void LPropInventoryCellView::bind(engine::Bindings& layout) {
    layout.member("grid", grid_);
    layout.members("propView", icons);
}

void LPropInventoryCellView::onLoaded() {
    for (auto& icon : icons) icon->btn()->isPlayEffect(false);
}

void LPropInventoryCellView::onEnter() {
    FromLayout::onEnter();
    setVisible(!spacer);
}

void LPropInventoryCellView::isForInfobar(bool isSpacer) {
    spacer = isSpacer;
    setVisible(!spacer);
}

void LPropInventoryCellView::grid(mlib::MGrid* node) {
    grid_ = node;
}

// Clearing all icons first leaves those beyond the end of a short array empty, and keeps a
// refilled row from answering a tap twice.
void LPropInventoryCellView::setData(const Array<engine::Object>& props, GrayIf grayIf, int callbackPropId,
                                     OnIcon onIcon) {
    isForInfobar(false);
    for (auto& icon : icons) {
        icon->data(nullptr);
        icon->removeEventListenerFor(this);
    }
    // Counts the icons filled, not the objects seen, so a skipped object leaves no gap: prop,
    // other, prop fills icons 0 and 1. Props after the fifth are dropped.
    unsigned next = 0;
    for (auto* object : props) {
        auto* prop = cast<LUserProp>(object);
        if (!prop || next >= ICONS) continue;
        LPropViewSmall* icon = icons[next++];
        icon->data(prop);
        // The id is compared as an int so that the default of -1 matches no ordinary prop id.
        if (static_cast<int>(prop->propId()) == callbackPropId && onIcon) onIcon(icon);
        if (grayIf && grayIf(prop)) icon->setGray(true);
    }
    mlib::MScreenManager::setTouchPriorityForAllChildren(this, ROW_TOUCH_PRIORITY);
}

// The grey state is read once, when the listener is added; an icon that turns grey later keeps the
// listener it has. Passing the row as owner is what lets setData remove these listeners again.
void LPropInventoryCellView::listen(const Listener& listener, bool onGray) {
    for (auto& icon : icons) {
        if (!icon->data() || icon->isGray() != onGray) continue;
        icon->addEventListener(LPropViewSmall::EVENT_TAPPED, listener, this);
    }
}

void LPropInventoryCellView::addTouchCallBack(Listener listener) {
    listen(listener, false);
}

void LPropInventoryCellView::addGrayTouchCallBack(Listener listener) {
    listen(listener, true);
}

void LPropInventoryCellView::touchViewAtIndex(unsigned index) {
    if (index < ICONS) icons[index]->onTapped();
}

LPropViewSmall* LPropInventoryCellView::getPropView(unsigned propId) const {
    for (const auto& icon : icons)
        if (icon->data() && icon->data()->propId() == propId) return icon;
    return nullptr;
}
