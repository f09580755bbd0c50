#pragma once

#include <string>

class LMountSpec;
class LUserCard;
class LUserEquipCard;
class LUserMount;
class LUserSpirit;

/// The few screens that data classes open. The views define these; no pointer passed is null.
namespace screens {

/// A text tooltip that closes itself.
void showTooltip(const std::string& text, float seconds);

/// The card detail view through `lutils::popup_card_detail_view`, with its enhance and evolve buttons hidden.
void showCardDetail(LUserCard* card);
void showEquipDetail(LUserEquipCard* equip);

/// The view of `lutils::openCardDetailViewForProp` as a silent modal pop-up over black of alpha 128, which stays
/// open on a touch outside and is not kept on close-all.
void showPropDetail(unsigned propId);

void showSpiritDetail(LUserSpirit* spirit);
void showMountDetail(LUserMount* mount);
void showMountDetail(LMountSpec* spec);

}  // namespace screens
