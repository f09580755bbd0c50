#pragma once

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine
class LCardViewSmall;
class LUserCard;

/// An owned card's icon with its level underneath, 100 by 120, for list rows. The icon's events bubble to it.
class LUserCardViewSmall : public FromLayout<LUserCardViewSmall, "UserCardViewSmall.ccbi">,
                           public mlib::MEventDispatcher {
public:
    Property<Ref<LCardViewSmall>> viewCard;
    Property<Ref<engine::Label>> lblLv;
    Property<Ref<engine::Scale9Sprite>> spriteLvBG;

    LUserCard* userCard() const { return card; }
    /// Draws it too; null is an empty slot.
    void userCard(LUserCard* newCard);
    /// Redraws the level.
    void reloadData();
    /// Whether a tap on the icon is kept from the row beneath.
    void shouldSwallowsTouchesByMe(bool swallows);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LUserCard> card;
};
