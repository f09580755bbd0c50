#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/paint/Image.h"
#include "tools/assetgen/recipe/Recipe.h"

namespace assetgen {

/// The bytes of each of `recipe.outputs()`, in that order.
std::vector<std::string> produce(const Recipe& recipe, const Palette& palette);

/// A picture of the recipe to judge it by: the image itself, some frames of a sheet, the glyphs of a font.
Image preview(const Recipe& recipe, const Palette& palette);

}  // namespace assetgen
