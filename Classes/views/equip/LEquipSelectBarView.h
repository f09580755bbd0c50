#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LUserCard;
class LUserEquipCard;
namespace mlib {
class MSprite;
}

/// A main card with its weapon, armour and necklace, the chosen one of them marked. The growth tab of equipment
/// follows its two events to change the piece that its pages work on.
class LEquipSelectBarView : public InLayout<LEquipSelectBarView>, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_EQUIP_TAPPED = "event_type_equip_tapped";
    static constexpr const char* EVENT_SELECT_CHANGED = "event_type_user_select_changed";

    /// The card with its piece of that slot chosen.
    void setSelect(LUserCard* card, unsigned slot);
    /// Chooses the piece of the slot of the last `setSelect`; null keeps the chosen piece.
    void userCard(LUserCard* card);
    LUserCard* userCard() const { return shownCard; }
    LUserEquipCard* selected() const { return chosen; }

    void reloadData();
    void updateSelectEffect(engine::Node* node);
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void choose(unsigned slot);
    engine::Node* nodeOf(unsigned slot) const;
    void onSelectCardTapped();

    Ref<LCardViewSmall> viewCard, viewWeapon, viewArmor, viewNecklace;
    Ref<engine::Node> nodeWeapon, nodeArmor, nodeNecklace;
    Ref<LUserCard> shownCard;
    Ref<LUserEquipCard> chosen;
    unsigned slot = 4;
    Ref<engine::Sprite> spriteSelect, spriteHighlight;
};
