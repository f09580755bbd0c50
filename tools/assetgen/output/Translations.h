#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/recipe/Recipe.h"

namespace assetgen {

/// The two dictionaries that the game loads for a language, as JSON.
struct Dictionaries {
    std::string texts;       ///< lang.json
    std::string tableTexts;  ///< lang.db.json, from the sources named *.db.json
};

/// Merges the flat {"source": "translation"} files of one language. Throws one Error that lists every malformed file,
/// every key with two translations and every translation whose placeholders are not those of its key.
Dictionaries mergeTranslations(const std::vector<Source>& sources);

}  // namespace assetgen
