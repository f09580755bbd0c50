#pragma once

#include <string>

#include "tools/assetgen/recipe/Recipe.h"
#include "tools/assetgen/recipe/Text.h"

namespace assetgen {

/// The bones and the "idle", "attack" and "strike" animations of a figure whose layers were painted as the frames
/// `partNames`. Each layer is a bone that pivots on the layer's place and moves as its `move` says.
std::string describeSkeleton(const Recipe& recipe, const Palette& palette, const Words& partNames);

}  // namespace assetgen
