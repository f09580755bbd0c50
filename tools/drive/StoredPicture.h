#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"

/// The stored picture of a screen that must not slip. It keeps a quarter of each side and sixteen shades of each
/// colour, which is enough to see a layout move or a picture go missing, and small enough to be kept with the sources.
namespace drive::stored {

/// Tolerances: a pixel differs when a colour of it is more than this many of the sixteen shades apart...
constexpr int SHADES_APART = 1;
/// ...and a picture differs when more than this share of its pixels do.
constexpr double SHARE_DIFFERING = 0.0025;

/// What is kept of a screen.
engine::Ref<engine::Image> reduced(const engine::Image& screen);

struct Comparison {
    double shareDiffering = 0;
    /// Of each pixel of the reduced pictures, row by row.
    std::vector<bool> differs;

    bool isAlike() const { return shareDiffering <= SHARE_DIFFERING; }
};

/// Both reduced and of one size.
Comparison compare(const engine::Image& stored, const engine::Image& current);

/// The screen with the places that differ from its stored picture marked.
engine::Ref<engine::Image> marked(const engine::Image& screen, const Comparison& comparison);

/// Writes a reduced picture as compactly as PNG allows: without alpha, each row with the filter that suits it best.
bool write(const engine::Image& picture, const std::string& path);

/// Null when the file is missing or is not an image; read without logging, since a missing one is a finding.
engine::Ref<engine::Image> read(const std::string& path);

}  // namespace drive::stored
