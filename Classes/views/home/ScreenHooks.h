#pragma once

#include <functional>
#include <optional>

#include "engine/base/Prelude.h"

namespace engine {
class Node;
}

/// What the main scene and the home stage need of the features' screens, which define it in wiring/HomeHooks.cpp. A
/// `create` function makes its view and does not show it.
namespace screens {

// The player's name

/// An LNicknameSettingView, which asks for the first nickname; `onClosed` runs as it closes, with or without a name.
engine::Node* createNicknameDialog(std::function<void()> onClosed = nullptr);
/// An LChangeNameView, the renaming that the player is owed.
engine::Node* createChangeNameDialog();

// The main scene's buttons

/// The settings menu, LMenuView.
engine::Node* createSettingsMenu();
/// The guide to the game, LRaiderSystemView, at that size.
engine::Node* createRaiderSystem(Size size);
/// LCampaignMapScene::open.
void openCampaignMap(unsigned page);

// The stages besides the home stage, at the window's size

/// An LCampaignEntry, on the page of that type if one is given.
engine::Node* createCampaignEntry(std::optional<unsigned> type);
/// An LGuildStage.
engine::Node* createGuildStage();

// The home stage

/// Switches to TAB_TEAM and opens its equipment.
void openTeamEquipment();
/// The card of an LBandView's cell beside the captain's, from 0; null for a node that is no band.
engine::Node* bandCellCard(engine::Node* band, size_t index);

}  // namespace screens
