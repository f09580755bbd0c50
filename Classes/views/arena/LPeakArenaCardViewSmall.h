#pragma once

#include <array>

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Label;
class Layer;
class Sprite;
}  // namespace engine
class LCardViewSmall;
class LUserCard;
class LUserFormation;

/// One place of a five-card formation: the card's icon on a frame of its star, its level, the captain's mark, a plus
/// for an empty place and a fog over a hidden team. Taps on the icon bubble up to it as LCardViewSmall::EVENT_TAPPED.
class LPeakArenaCardViewSmall : public FromLayout<LPeakArenaCardViewSmall, "PeakArenaCardViewSmall.ccbi">,
                                public mlib::MEventDispatcher {
public:
    /// Which of a host's formations the place belongs to; the place itself does nothing with it.
    int formationIndex = -1;

    /// Null shows an empty place. The captain's mark follows `captain` either way.
    void reloadData(LUserCard* card, bool captain);
    void showFogEffect();
    void showEmptyCard();

    LUserCard* userCard() const { return card; }
    void userCard(LUserCard* newCard) { card = newCard; }

    Property<Ref<engine::Layer>> layerCard;
    Property<Ref<engine::Sprite>> spriteBG;
    Property<Ref<engine::Sprite>> spriteCaptain;
    Property<Ref<engine::Label>> lblLevel;
    Property<Ref<LCardViewSmall>> viewCard;
    Property<Ref<engine::Sprite>> spritePlus;
    Property<Ref<engine::Sprite>> spriteFog;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LUserCard> card;
};

/// A team on a strip of places, its captain in one and the others in four, in slot order: more than four others show
/// only the last in the fourth place, and the places left show empty. Answers whether the captain was shown; his place
/// is left as it was when he was not.
bool showTeamStrip(const LUserFormation* formation, LPeakArenaCardViewSmall& captain,
                   const std::array<Ref<LPeakArenaCardViewSmall>, 4>& others);
