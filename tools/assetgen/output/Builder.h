#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/recipe/Recipe.h"

namespace assetgen {

std::string readFile(const std::filesystem::path& path);
/// Replaces the file in one step, and leaves it untouched when it already holds these bytes.
void writeFile(const std::filesystem::path& path, const std::string& bytes);
/// The files of a folder that have this extension, in the order of their names.
std::vector<Source> readSources(const std::filesystem::path& folder, const std::string& extension);

/// Runs `work` with the index of each recipe, on all cores. Throws one Error that names every recipe that failed.
void forEachRecipe(const std::vector<Recipe>& recipes, const std::function<void(size_t)>& work);

struct BuildSettings {
    std::filesystem::path output;
    std::filesystem::path cache;   ///< shared between build trees; empty for none
    std::string generatorVersion;  ///< whatever another version made is made again
};

struct BuildReport {
    int drawn = 0;
    int copied = 0;  ///< from the cache
    int removed = 0;
};

/// Brings the output folder up to date: makes what is new, changed or missing, and removes what lost its recipe.
BuildReport buildAssets(const Cookbook& book, const BuildSettings& settings);

/// Deletes what other versions of the generator left in the cache more than a day ago.
void pruneCache(const BuildSettings& settings);

}  // namespace assetgen
