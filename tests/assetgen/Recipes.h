#pragma once

#include <string>

#include "tests/support/Folders.h"
#include "tools/assetgen/recipe/Recipe.h"

/// Reads one recipe file, "test.art", together with the game's theme.
inline assetgen::Cookbook cook(const std::string& text) {
    return assetgen::readRecipes(
        {{"theme.art", support::readFile(support::fixture("../assets/art/theme.art"))}, {"test.art", text}});
}

/// The message of the generator's error that `work` throws; empty when it throws none.
template <class Work>
std::string faultOf(Work work) {
    try {
        work();
    } catch (const assetgen::Error& error) {
        return error.what();
    }
    return "";
}
