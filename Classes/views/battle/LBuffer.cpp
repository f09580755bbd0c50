/*
 * Fills, counts down and empties one buff slot. setBuffInfo marks the slot as used and sets icon
 * and count, setLastingRound changes the count alone, and clear blanks both.
 */
#include "Classes/views/battle/LBuffer.h"

#include "Classes/utils/Nodes.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MRemoteSprite.h"

using namespace engine;

const LayoutLoader<LBuffer> LBufferLoader;

void LBuffer::bind(Bindings& layout) {
    layout.member("spriteIcon", spriteIcon);
    layout.member("lblLastRound", lblLastRound);
}

void LBuffer::onLoaded() {
    lblLastRound()->enableStroke({0, 0, 0}, 6);
}

void LBuffer::setBuffInfo(unsigned type, unsigned rounds) {
    buffType(type);
    inUse(true);
    spriteIcon()->setSrc("icon_buffer_" + std::to_string(type) + ".png");
    setLastingRound(rounds);
    lblLastRound()->setVisible(true);
}

void LBuffer::setLastingRound(unsigned rounds) {
    lastingRound(rounds);
    lblLastRound()->setText(std::to_string(rounds));
}

// buffType and lastingRound keep their old values here, so check inUse before reading them.
void LBuffer::clear() {
    inUse(false);
    spriteIcon()->setSrc("");
    lblLastRound()->setText("");
    lblLastRound()->setVisible(false);
}

void LBuffer::setOpacity(uint8_t opacity) {
    Layer::setOpacity(opacity);
    lutils::set_opacity_for_all_children(this, opacity);
}
