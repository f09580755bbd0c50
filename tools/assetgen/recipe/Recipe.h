#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

/// A fault in a recipe or a translation. Whoever knows the file and the line puts them in front.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Values = std::map<std::string, std::string>;
/// Colour names and the colours that they stand for, as written.
using Palette = std::map<std::string, std::string>;

/// One painter or instrument with its arguments, or (without a name) a group of layers.
struct Layer {
    std::string name;
    Values values;
    std::vector<Layer> children;
};

enum class Kind { Image, Sheet, Font, Particles, Skeleton, Sound };

/// How to make one asset, with ranges, macros and defaults already resolved.
struct Recipe {
    std::string place;  ///< "file:line"
    std::string path;   ///< below the build folder, e.g. "resources/2icon/icon_coin.png"
    Kind kind = Kind::Image;
    int width = 0;
    int height = 0;
    Values options;
    std::vector<Layer> layers;

    std::string fileName() const { return path.substr(path.rfind('/') + 1); }
    std::string pathWithoutExtension() const { return path.substr(0, path.rfind('.')); }
    /// The files that the recipe makes, the named one first.
    std::vector<std::string> outputs() const;
    /// A text that is equal for two recipes exactly when they draw the same thing.
    std::string fingerprint(const Palette& palette) const;
};

struct Source {
    std::string name;
    std::string text;
};

struct Cookbook {
    Palette palette;
    std::vector<Recipe> recipes;
};

/// Reads recipe files, which share their colours and macros. Throws one Error that lists every bad line.
Cookbook readRecipes(const std::vector<Source>& sources);

}  // namespace assetgen
