/*
 * Binds the prompt's labels and backgrounds and stretches the popup by whatever the message needs
 * beyond its usual room.
 */
#include "Classes/views/stages/LShortagePrompt.h"

#include "mlib/ccext/MScreenManager.h"

void LShortagePrompt::bind(engine::Bindings& layout) {
    layout.member("lblTitle", lblTitle);
    layout.member("lblTheme", lblTheme);
    layout.member("spriteTextBG", spriteTextBG);
    layout.member("spriteBg", spriteBg);
}

void LShortagePrompt::adjustText(float usualHeight) {
    const float extra = lblTheme->height() - usualHeight;
    // With a usual height of 100, a message of 80 gets a box of 100, while one of 130 makes the
    // popup 30 taller.
    if (extra <= 0) return lblTheme->setDimensions({lblTheme->width(), usualHeight});
    lblTitle->setPositionY(lblTitle->positionY() + extra);
    setContentSize({width(), height() + extra});
    spriteBg->setPreferredSize(contentSize());
    spriteTextBG->setPreferredSize({spriteTextBG->width(), spriteTextBG->height() + extra});
}

void LShortagePrompt::close() {
    mlib::MScreenManager::closePopup(this);
}
