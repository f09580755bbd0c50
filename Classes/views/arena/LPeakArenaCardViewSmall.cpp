/*
 * Shows the cards of a formation in small places and lays a whole team out on a strip of them.
 * showTeamStrip looks up each slot's card by its record id and hands it to reloadData, which
 * switches a place between its filled and empty look. The fog and the hiding of the whole place
 * are separate states that reloadData leaves alone.
 */
#include "Classes/views/arena/LPeakArenaCardViewSmall.h"

#include <algorithm>
#include <vector>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/utils/Images.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"

const LayoutLoader<LPeakArenaCardViewSmall> LPeakArenaCardViewSmallLoader;

namespace {

constexpr const char* EMPTY_FRAME = "card_bg_blue.png";

}  // namespace

void LPeakArenaCardViewSmall::bind(engine::Bindings& layout) {
    layout.member("layerCard", layerCard);
    layout.member("spriteBG", spriteBG);
    layout.member("spriteCaptain", spriteCaptain);
    layout.member("lblLevel", lblLevel);
    layout.member("viewCard", viewCard);
    layout.member("spritePlus", spritePlus);
    layout.member("spriteFog", spriteFog);
}

void LPeakArenaCardViewSmall::onLoaded() {
    viewCard()->parentDispatcher(this);
    spriteFog()->setVisible(false);
}

// Neither layerCard nor spriteFog is touched here, so a place hidden by showEmptyCard stays
// hidden, and a fogged one stays fogged, whatever card it is given.
void LPeakArenaCardViewSmall::reloadData(LUserCard* newCard, bool captain) {
    card = newCard;
    spriteCaptain()->setVisible(captain);
    lblLevel()->setVisible(card);
    spritePlus()->setVisible(!card);
    if (card) {
        lblLevel()->setText(mlib::trf("Lv%u", card->level()));
        mlib::change_sprite_frame(spriteBG(), lutils::get_card_bg_frame_small(card->star()));
        viewCard()->data(LReward::create(card.get()));
    } else {
        mlib::change_sprite_frame(spriteBG(), EMPTY_FRAME);
        viewCard()->data(nullptr);
    }
}

void LPeakArenaCardViewSmall::showFogEffect() {
    layerCard()->setVisible(true);
    spriteFog()->setVisible(true);
    spriteCaptain()->setVisible(false);
}

void LPeakArenaCardViewSmall::showEmptyCard() {
    layerCard()->setVisible(false);
}

bool showTeamStrip(const LUserFormation* formation, LPeakArenaCardViewSmall& captain,
                   const std::array<Ref<LPeakArenaCardViewSmall>, 4>& others) {
    bool captainShown = false;
    size_t slot = 0;
    // A null formation loops over an empty list, so formation->captain() below is never reached
    // without a formation.
    for (const unsigned recordId : formation ? formation->slots() : std::vector<unsigned>{}) {
        if (recordId == 0) continue;
        LUserCard* card = LMemory::SharedInstance()->getUserCard(recordId);
        if (recordId == formation->captain()) {
            captain.reloadData(card, true);
            captainShown = true;
            continue;
        }
        // With slots 1 to 6 and captain 1, cards 2 to 5 fill indexes 0 to 3 and slot becomes 4;
        // card 6 brings it back to 3 and replaces card 5.
        slot = std::min(slot, others.size() - 1);
        others[slot++]->reloadData(card, false);
    }
    for (; slot < others.size(); ++slot) others[slot]->reloadData(nullptr, false);
    return captainShown;
}
