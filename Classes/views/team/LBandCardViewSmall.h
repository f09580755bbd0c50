#pragma once

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class LCardViewSmall;
class LUserCard;

/// One place of a formation: the card's icon with its level and the captain's mark, or a plus. The icon's events
/// bubble up to it.
class LBandCardViewSmall : public FromLayout<LBandCardViewSmall, "BandCardViewSmall.ccbi">,
                           public mlib::MEventDispatcher {
public:
    LUserCard* userCard() const { return card; }
    /// Null only forgets the card; `reloadData` then shows the place empty.
    void userCard(LUserCard* newCard);
    void reloadData();
    void saveCurrentOpacityForCard();

    Property<Ref<LCardViewSmall>> viewCard;
    Property<Ref<engine::Sprite>> spriteCaptain;
    Property<Ref<engine::Sprite>> spritePlus;
    Property<Ref<engine::Label>> lblLv;

    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LUserCard> card;
};
