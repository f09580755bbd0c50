#pragma once

#include <string>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The look of a campaign's cell on the maps; a locked one is grey.
namespace lutils {

/// Shows the picture cut to the cell's shape. Answers 0, -1 without a sprite, or -2 without the picture or its mask.
int change_texture_for_campaign_map_cell(engine::Sprite* sprite, const std::string& image, bool gray);
/// Styles a dreamland cell for the profession of its CampaignType.
void changeDreamlandCampaignFlag(engine::Sprite* flag, engine::Sprite* mask, engine::Sprite* forbid,
                                 engine::Sprite* background, engine::Label* name, unsigned type, bool gray);

}  // namespace lutils
