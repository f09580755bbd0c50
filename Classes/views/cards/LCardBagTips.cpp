/*
 * Turns the prompt's buttons into events: giving up and leaving go through choose, which posts the
 * event and closes the popup.
 */
#include "Classes/views/cards/LCardBagTips.h"

#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LCardBagTips> LCardBagTipsLoader;

void LCardBagTips::bind(engine::Bindings& layout) {
    layout.member("btnGiveUp", btnGiveUp);
    layout.tap("onGiveUpTapped", [this] { choose(EVENT_GIVE_UP); });
    layout.tap("onAwayTapped", [this] { choose(EVENT_AWAY); });
    // Closing posts neither event, so listeners learn of no choice.
    layout.tap("onCloseTapped", [this] { mlib::MScreenManager::closePopup(this); });
}

void LCardBagTips::choose(const char* event) {
    dispatchEvent(event);
    mlib::MScreenManager::closePopup(this);
}
