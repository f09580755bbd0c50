/*
 * Shows a breakdown's prop with its amount. It redraws each time it enters the scene, from the
 * prop and count set beforehand; a tap on the prop opens its detail popup, and OK posts
 * EVENT_CLOSE before closing.
 */
#include "Classes/views/cards/LCardBreakDownView.h"

#include "Classes/module/LReward.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LCardBreakDownView> LCardBreakDownViewLoader;

void LCardBreakDownView::bind(engine::Bindings& layout) {
    layout.member("lblPropNum", lblPropNum);
    layout.member("viewProp", viewProp);
    layout.tap("onOkTapped", this, &LCardBreakDownView::onOkTapped);
}

void LCardBreakDownView::onLoaded() {
    viewProp->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LCardBreakDownView::showDetail);
}

void LCardBreakDownView::onEnter() {
    Layer::onEnter();
    reloadData();
}

// Without a prop the layout stays untouched. The prop view's own number is hidden because
// lblPropNum carries the amount, as in "got soul stone x 3" for a count of 3. A prop of another
// family leaves that label's text as it was.
void LCardBreakDownView::reloadData() {
    if (!prop()) return;
    viewProp->data(LReward::create(prop()->getProp()));
    viewProp->lblNum()->setVisible(false);
    if (prop()->family() == LUserProp::CardSoul) lblPropNum->setText("got soul stone x " + std::to_string(count()));
    if (prop()->family() == LUserProp::EquipSoul) lblPropNum->setText("got spar stone x " + std::to_string(count()));
}

void LCardBreakDownView::showDetail() {
    if (prop()) mlib::MScreenManager::popupWithAnimation(screens::createPropDetail(prop()->getProp()));
}

void LCardBreakDownView::onOkTapped() {
    dispatchEvent(EVENT_CLOSE);
    mlib::MScreenManager::closePopup(this);
}
