/*
 * Command line of the asset generator. With `--out` it writes the dictionaries of each language
 * and then brings the art of a build folder up to date; with `--sheet` it draws the recipes of one
 * file into a single picture. Both jobs read the sources below the assets folder and report
 * failures as exceptions, which `main` turns into a message and a failing exit status.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "tools/assetgen/output/Builder.h"
#include "tools/assetgen/output/ContactSheet.h"
#include "tools/assetgen/output/Translations.h"
#include "tools/assetgen/recipe/Arguments.h"

namespace {

namespace fs = std::filesystem;
using namespace assetgen;

fs::path defaultCache() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // An empty variable counts as unset. With no home folder either, the path stays empty, which
    // turns the cache off.
    if (cacheHome && *cacheHome) return fs::path(cacheHome) / "cardbattle/assetgen";
    return home ? fs::path(home) / ".cache/cardbattle/assetgen" : fs::path();
}

void buildTranslations(const fs::path& assets, const fs::path& output) {
    // A project without dictionaries is no error. Below `lang` each folder is one language, and
    // loose files are skipped.
    if (!fs::exists(assets / "lang")) return;
    for (const auto& language : fs::directory_iterator(assets / "lang")) {
        if (!language.is_directory()) continue;
        const Dictionaries merged = mergeTranslations(readSources(language.path(), ".json"));
        const fs::path folder = output / "resources/lang" / language.path().filename();
        writeFile(folder / "lang.json", merged.texts);
        writeFile(folder / "lang.db.json", merged.tableTexts);
    }
}

void buildArt(const fs::path& assets, BuildSettings settings) {
    // The hash of the running program serves as its version. A rebuilt generator with other bytes
    // gets other keys, so everything is made again. `settings` is a copy, so this does not reach
    // the caller.
    settings.generatorVersion = std::to_string(hashOf(readFile("/proc/self/exe")));
    const BuildReport report = buildAssets(readRecipes(readSources(assets / "art", ".art")), settings);
    // Old versions are looked for only after drawing, which spares the usual run the search. A run
    // that changed nothing prints nothing.
    if (report.drawn > 0) pruneCache(settings);
    if (report.drawn + report.copied + report.removed == 0) return;
    std::cout << "assetgen: " << report.drawn << " made, " << report.copied << " from the cache, " << report.removed
              << " removed\n";
}

/// Draws the recipes of one file. The project's other files are read too, for their colours and macros.
void drawSheet(const fs::path& assets, const fs::path& file, const fs::path& picture, const std::string& only,
               int maxSide) {
    // `absolute` is needed for a bare file name, whose parent path would be empty.
    std::vector<Source> sources =
        readSources(fs::exists(assets / "art") ? assets / "art" : fs::absolute(file).parent_path(), ".art");
    // The file may already be among the sources, perhaps under another spelling of its path. It is
    // taken out and added again under the name as given, so its recipes are not read twice and the
    // prefix test below matches.
    std::erase_if(sources, [&](const Source& source) { return fs::equivalent(source.name, file); });
    sources.push_back({file.string(), readFile(file)});
    Cookbook book = readRecipes(sources);
    std::erase_if(book.recipes, [&](const Recipe& recipe) {
        // An empty `only` is found in any path and so keeps all recipes of the file.
        return !recipe.place.starts_with(file.string() + ':') || recipe.path.find(only) == std::string::npos;
    });
    writeFile(picture, contactSheet(book.recipes, book.palette, maxSide).toPng());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Makes the game's pictures, sounds and dictionaries from their recipes (docs/art.md).");
    fs::path assets = "assets";
    BuildSettings settings{.cache = defaultCache()};
    std::vector<fs::path> sheet;
    std::string only;
    int maxSide = 400;
    app.add_option("--assets", assets, "The folder that holds art/ and lang/")->capture_default_str();
    app.add_option("--cache", settings.cache, "Where build trees share their results")->capture_default_str();
    app.add_option("--only", only, "With --sheet: only the names that contain this text");
    app.add_option("--max", maxSide, "With --sheet: shrink pictures to this many pixels")->check(CLI::PositiveNumber);
    // Exactly one of the two jobs must be given, so an empty `sheet` further down means `--out`.
    CLI::App* job = app.add_option_group("Job")->require_option(1);
    job->add_option("--out", settings.output, "Bring this build folder up to date");
    job->add_option("--sheet", sheet, "FILE.art OUT.png: draw a contact sheet of one recipe file")->expected(2);
    // On a bad argument, or for the help text, this macro returns from `main` by itself.
    CLI11_PARSE(app, argc, argv);

    try {
        if (sheet.empty()) {
            buildTranslations(assets, settings.output);
            buildArt(assets, settings);
        } else {
            drawSheet(assets, sheet[0], sheet[1], only, maxSide);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
