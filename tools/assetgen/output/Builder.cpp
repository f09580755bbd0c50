/*
 * Brings a build folder in line with a cookbook while doing as little work as possible. Each
 * recipe is hashed together with the generator's version into a key, and the manifest in the
 * folder records which key made which file. `buildAssets` removes what no longer matches, writes
 * the new manifest and then lets several threads fill the gaps, from the cache where it can and by
 * drawing otherwise. Files are written under a draft name and renamed, so readers do not meet half
 * of one.
 */
#include "tools/assetgen/output/Builder.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "tools/assetgen/output/Products.h"
#include "tools/assetgen/recipe/Arguments.h"
#include "tools/assetgen/recipe/Text.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

/// Each generated file with the key of the recipe that made it.
using Manifest = Values;
constexpr const char* MANIFEST_NAME = "assetgen.manifest";

// A missing manifest reads as empty, so all wanted files count as out of date. Entries are split
// at white space, so neither a key nor a path may contain any.
Manifest readManifest(const fs::path& folder) {
    Manifest manifest;
    std::ifstream in(folder / MANIFEST_NAME);
    for (std::string key, path; in >> key >> path;) manifest[path] = key;
    return manifest;
}

void writeManifest(const fs::path& folder, const Manifest& manifest) {
    std::string text;
    for (const auto& [path, key] : manifest) text += key + ' ' + path + '\n';
    writeFile(folder / MANIFEST_NAME, text);
}

fs::path cachePath(const BuildSettings& settings, const std::string& key, const std::string& output) {
    // Only the file name of the output goes into the cache, not its folder, so the outputs of one
    // recipe need different file names.
    return settings.cache / settings.generatorVersion / (key + '-' + fs::path(output).filename().string());
}

/// The files of a recipe from the cache; none unless all are there.
Words readCached(const BuildSettings& settings, const std::string& key, const Words& outputs) {
    if (settings.cache.empty()) return {};
    try {
        Words contents;
        for (const std::string& output : outputs) contents.push_back(readFile(cachePath(settings, key, output)));
        return contents;
    } catch (const Error&) {
        // Drops what was read so far. Callers take an empty result as a miss.
        return {};
    }
}

void writeCached(const BuildSettings& settings, const std::string& key, const Words& outputs, const Words& contents) {
    if (settings.cache.empty()) return;
    try {
        for (size_t i = 0; i < outputs.size(); ++i) writeFile(cachePath(settings, key, outputs[i]), contents[i]);
    } catch (const std::runtime_error&) {
        // A cache that cannot be written only costs time.
    }
}

}  // namespace

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::error_code missing;
    // For a missing file `file_size` sets the error and returns a value no real size equals, so
    // the contents are not read. An unchanged file is not touched and keeps its modification time.
    if (fs::file_size(path, missing) == bytes.size() && readFile(path) == bytes) return;
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // Thread ids differ between running processes too, so two builds that share a cache do not
    // write to the same draft.
    const fs::path draft = path.string() + '.' + std::to_string(gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so the check that follows also notices a full disk.
    out.close();
    if (!out) throw Error("cannot write " + path.string());
    fs::rename(draft, path);
}

std::vector<Source> readSources(const fs::path& folder, const std::string& extension) {
    // A folder is listed in no fixed order; the set sorts the paths, so each run reads the sources
    // alike.
    std::set<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) paths.insert(entry.path());
    }
    std::vector<Source> sources;
    for (const fs::path& path : paths) sources.push_back({path.string(), readFile(path)});
    return sources;
}

// Runs `work` once for each index on all cores. A failing recipe does not stop the others: the
// messages are gathered and thrown as one error at the end.
void forEachRecipe(const std::vector<Recipe>& recipes, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // One entry per recipe, so the threads write to different strings and need no lock.
    Words faults(recipes.size());
    const auto worker = [&] {
        for (size_t index; (index = next++) < recipes.size();) {
            try {
                work(index);
            } catch (const std::exception& error) {
                faults[index] = recipes[index].place + ": " + error.what();
            }
        }
    };
    std::vector<std::jthread> helpers;
    // Starts at 1 because the calling thread works too. If the number of cores is unknown it is 0,
    // and the caller does everything alone.
    for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) helpers.emplace_back(worker);
    worker();
    // Destroying the threads joins them, which has to happen before `faults` is read.
    helpers.clear();

    std::erase(faults, "");
    // Neighbouring recipes from the same place can fail with the same message, which is then shown
    // once.
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    if (!faults.empty()) throw Error(join(faults, "\n"));
}

BuildReport buildAssets(const Cookbook& book, const BuildSettings& settings) {
    Manifest wanted;
    for (const Recipe& recipe : book.recipes) {
        // The palette goes into the fingerprint call and the version into the hash, so a change in
        // either can give a new key although the recipe's text is the same.
        const std::string key = std::to_string(hashOf(settings.generatorVersion + recipe.fingerprint(book.palette)));
        for (const std::string& output : recipe.outputs()) wanted[output] = key;
    }
    // What is out of date goes first and the manifest follows, so an interrupted run leaves files missing, never wrong.
    BuildReport report;
    const Manifest present = readManifest(settings.output);
    for (const auto& [path, key] : present) {
        // `remove` returns whether a file was there, so files already gone are not counted.
        if (!wanted.count(path)) report.removed += fs::remove(settings.output / path);
    }
    for (const auto& [path, key] : wanted) {
        if (!present.count(path) || present.at(path) != key) fs::remove(settings.output / path);
    }
    writeManifest(settings.output, wanted);

    std::atomic<int> drawn = 0, copied = 0;
    forEachRecipe(book.recipes, [&](size_t index) {
        const Recipe& recipe = book.recipes[index];
        const Words outputs = recipe.outputs();
        // Existence is enough here, since files with an old key were removed above. One missing
        // output makes the whole recipe run again.
        if (std::all_of(outputs.begin(), outputs.end(), [&](auto& path) { return fs::exists(settings.output / path); }))
            return;
        // `at` relies on the recipe's own path being among its outputs.
        const std::string& key = wanted.at(recipe.path);
        Words contents = readCached(settings, key, outputs);
        ++(contents.empty() ? drawn : copied);
        if (contents.empty()) {
            contents = produce(recipe, book.palette);
            writeCached(settings, key, outputs, contents);
        }
        for (size_t i = 0; i < outputs.size(); ++i) writeFile(settings.output / outputs[i], contents[i]);
    });
    report.drawn = drawn;
    report.copied = copied;
    return report;
}

void pruneCache(const BuildSettings& settings) {
    const auto yesterday = fs::file_time_type::clock::now() - std::chrono::hours(24);
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(settings.cache, ignored)) {
        const std::string name = entry.path().filename();
        // Version folders are named by a hash, so by digits alone. Anything else in the cache
        // folder is left as it is.
        const bool isOtherVersion =
            name.find_first_not_of("0123456789") == std::string::npos && name != settings.generatorVersion;
        // Other versions stay for a day after their last change, as build trees with another
        // generator may share this cache.
        if (isOtherVersion && entry.last_write_time(ignored) < yesterday) fs::remove_all(entry.path(), ignored);
    }
}

}  // namespace assetgen
