#pragma once

class LReward;
class LUserEquipCard;

namespace engine {
class Node;
}

// The ways to the detail of a card or an item.
namespace lutils {

/// A modal popup, with the main scene hidden for as long as it is open.
void popup_card_detail_view(engine::Node* view);
/// Pops up the detail of what the reward stands for; false when it has none.
bool open_detail_view(LReward* reward);
/// The detail view of a prop, or of what a fragment fuses into. The caller shows it, if it is not null.
engine::Node* openCardDetailViewForProp(unsigned propId);
/// Opens the equipment growth tab on a MainSceneEquipGrowth_t, with the item selected.
void switchEquipGrowthViewForEquip(LUserEquipCard* equip, unsigned growthType);

}  // namespace lutils
