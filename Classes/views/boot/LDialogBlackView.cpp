/*
 * Waits for the story dialog to report that it has closed, then closes its own popup and puts the
 * first-card scene in place of the running one.
 */
#include "Classes/views/boot/LDialogBlackView.h"

#include "Classes/utils/ViewEvents.h"
#include "Classes/views/boot/FirstCardScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LDialogBlackView> LDialogBlackViewLoader;

void LDialogBlackView::bind(engine::Bindings& layout) {
    layout.member("viewDialog", viewDialog);
}

void LDialogBlackView::onLoaded() {
    viewDialog()->addEventListener(events::DIALOGVIEW_CLOSED, this, &LDialogBlackView::onDialogClosed);
}

void LDialogBlackView::onDialogClosed() {
    mlib::MScreenManager::closePopup(this);
    engine::director().replaceScene(FirstCardScene::scene());
}
