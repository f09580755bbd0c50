#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/paint/Canvas.h"
#include "tools/assetgen/recipe/Text.h"

namespace assetgen {

/// A word of the recipe language that draws something.
struct Painter {
    const char* name;
    const char* parameters;  ///< see Signature
    void (*paint)(Canvas&);
};
using Painters = std::vector<Painter>;

Painters surfacePainters();
Painters objectPainters();
Painters sceneryPainters();
Painters villagePainters();
Painters effectPainters();

const Painters& allPainters();
const Painter* findPainter(const std::string& name);
/// The arguments that every layer takes: its place, filters and blending.
const Signature& layerModifiers();

/// Draws layers over each other as they are at `time` (0 to 1).
Image paintLayers(const std::vector<Layer>& layers, const Palette& palette, int width, int height, double time);

}  // namespace assetgen
