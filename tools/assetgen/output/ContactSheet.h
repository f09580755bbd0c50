#pragma once

#include <vector>

#include "tools/assetgen/paint/Image.h"
#include "tools/assetgen/recipe/Recipe.h"

namespace assetgen {

/// The pictures of these recipes side by side with their names, none larger than `maxSide`.
Image contactSheet(const std::vector<Recipe>& recipes, const Palette& palette, int maxSide);

}  // namespace assetgen
