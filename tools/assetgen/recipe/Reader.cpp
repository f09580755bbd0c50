/*
 * Reads recipe sources into a Cookbook in two passes. The first joins lines into statements and
 * files the color, def and set definitions, so a recipe may use a macro from a later line or
 * another source. The second expands sets and ranges into single recipes, resolves their layers
 * through the defs and the built-in painters or instruments, and passes the results to add, which
 * sorts out repeats and clashes. An Error in one statement is noted with its place and reading
 * goes on; the collected faults are thrown together at the end.
 */
#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>

#include "tools/assetgen/paint/Painters.h"
#include "tools/assetgen/recipe/Recipe.h"
#include "tools/assetgen/recipe/Text.h"
#include "tools/assetgen/sound/Instruments.h"

namespace assetgen {
namespace {

constexpr int MAX_SIDE = 4096;
// Bounds the nesting of sets and of defs, each counted on its own, so that a macro that uses
// itself ends in an Error instead of endless recursion.
constexpr int MAX_MACRO_DEPTH = 16;

// One logical line after joining; the place is that of its first physical line.
struct Statement {
    std::string place;
    std::string text;
};

// The parameters and the body stay plain text and are parsed at each use. For a color, the body is
// what goes into the palette.
struct Macro {
    std::string place;
    std::string parameters;
    std::string body;
};
using Macros = std::map<std::string, Macro>;

/// Drops comments and blank lines, and joins an indented line to the one before it.
std::vector<Statement> readStatements(const Source& source) {
    std::vector<Statement> statements;
    int number = 0;
    for (std::string line : split(source.text, '\n')) {
        ++number;
        // The spaces around '#' are part of the marker, so a colour such as "#ffcc00" inside a
        // statement is not cut off. Without a match, find gives npos and the whole line stays.
        line = line.substr(0, line.find(" # "));
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[0] == '#') continue;
        if (start > 0 && !statements.empty()) {
            // The line is appended with its indentation, which keeps its first word apart from the
            // last word before it.
            statements.back().text += line;
        } else {
            statements.push_back({source.name + ':' + std::to_string(number), line});
        }
    }
    return statements;
}

/// Where a name without a folder is packaged.
std::string defaultFolder(const std::string& name, Kind kind) {
    switch (kind) {
        case Kind::Sheet:
        case Kind::Particles: return "effect";
        case Kind::Font: return "fonts";
        case Kind::Skeleton: return "spine_ui";
        case Kind::Sound: return name.starts_with("bgm_") ? "music" : "sound";
        case Kind::Image: break;
    }
    static const Values FOLDER_BY_PREFIX = {
        {"bg", "2bg"},      {"btn", "2button"}, {"icon", "2icon"}, {"misc", "2misc"},  {"pb", "2misc"},
        {"tbg", "2textbg"}, {"card", "2card"},  {"prof", "2card"}, {"frame", "2card"}, {"empty", "2card"}};
    // The prefix ends at the first '_': "icon_coin.png" gives "icon" and so "2icon". A name
    // without '_' is looked up whole, extension included, and falls through to "ui".
    const auto found = FOLDER_BY_PREFIX.find(name.substr(0, name.find('_')));
    return found != FOLDER_BY_PREFIX.end() ? found->second : "ui";
}

// "icon_coin.png" becomes "resources/2icon/icon_coin.png", "foo/a.png" becomes
// "resources/foo/a.png", and a name under "server/" stays as it is. Empty steps are refused too,
// which rules out a leading '/'.
std::string outputPath(const std::string& name, Kind kind) {
    for (const std::string& step : split(name, '/')) {
        if (step.empty() || step == "." || step == "..") throw Error("'" + name + "' leaves the build folder");
    }
    if (name.starts_with("server/")) return name;
    return "resources/" + (name.find('/') == std::string::npos ? defaultFolder(name, kind) + '/' : "") + name;
}

/// The name under which the game finds a file: the packaged folders are all on its search path.
std::string lookupName(const std::string& path) {
    // "resources/2icon/icon_coin.png" is found as "icon_coin.png", so equal names in two such
    // folders compete. Paths with more or fewer steps keep their full text.
    const Words steps = split(path, '/');
    return steps.size() == 3 && steps[0] == "resources" ? steps[2] : path;
}

// The extension decides, except that a .plist is a sheet unless the recipe carries the "particles"
// flag.
Kind kindOf(const std::string& name, bool isParticles) {
    if (name.ends_with(".png") || name.ends_with(".jpg")) return Kind::Image;
    if (name.ends_with(".plist")) return isParticles ? Kind::Particles : Kind::Sheet;
    if (name.ends_with(".fnt")) return Kind::Font;
    if (name.ends_with(".json")) return Kind::Skeleton;
    if (name.ends_with(".mp3")) return Kind::Sound;
    throw Error("'" + name + "' is neither a set nor a .png, .jpg, .plist, .fnt, .json or .mp3 file");
}

// The text is in the form that Signature parses. Each option here has a default, so none has to be
// given, and unnamed options fill them in this order.
const char* optionsOf(Kind kind) {
    switch (kind) {
        case Kind::Image: return "t=0.45";
        case Kind::Sheet: return "frames=12";
        case Kind::Font: return "chars=0123456789+-.,:/%x spacing=-2";
        case Kind::Particles:
            return "count=60 life=0.8,0.3 speed=40,20 angle=90,180 size=32,10 end=4 spin=0,0 spread=0,0 gravity=0,0 "
                   "duration=-1 color=white fade=white/0 additive=1";
        case Kind::Skeleton: return "";
        case Kind::Sound: return "echo=25 volume=60 bpm=96 key=D mode=dorian chords=1,6,3,7";
    }
    return "";
}

void readSize(const std::string& word, Recipe& recipe) {
    char rest = 0;
    // The %c is there to fail: "64x64a" makes sscanf return 3, and only exactly 2 passes. The
    // width of 5 digits keeps the numbers well within an int before the range check.
    const bool isSize = std::sscanf(word.c_str(), "%5dx%5d%c", &recipe.width, &recipe.height, &rest) == 2;
    if (!isSize || std::min(recipe.width, recipe.height) < 1 || std::max(recipe.width, recipe.height) > MAX_SIDE) {
        throw Error("expected a size such as 64x64 after the name, not '" + word + "'");
    }
}

bool takeFlag(Words& words, const std::string& flag) {
    return std::erase(words, flag) > 0;
}

/// The pressed or disabled look of a button, under the name with `suffix`.
Recipe stateOf(Recipe recipe, const std::string& suffix, const Values& modifiers) {
    // The suffix goes before the extension, so "btn_ok.png" with "_p" becomes "btn_ok_p.png".
    recipe.path.insert(recipe.path.rfind('.'), suffix);
    // The old layers become children of one nameless group, so the modifiers sit on the picture as
    // a whole and not on its single layers.
    recipe.layers = {Layer{"", modifiers, recipe.layers}};
    return recipe;
}

class Reader {
public:
    Cookbook read(const std::vector<Source>& sources) {
        std::vector<Statement> recipes;
        for (const Source& source : sources) {
            for (const Statement& statement : readStatements(source)) {
                attempt(statement, [&] {
                    if (!readDefinition(statement)) recipes.push_back(statement);
                });
            }
        }
        // The palette must be complete before the first recipe is read, because add compares
        // fingerprints that depend on it.
        for (const auto& [name, color] : colors) book.palette[name] = color.body;
        for (const Statement& statement : recipes) attempt(statement, [&] { readStatement(statement, 0); });
        if (!faults.empty()) throw Error(join(faults, "\n"));
        // A member is not moved implicitly on return. The move empties the book, so a Reader
        // serves for one read.
        return std::move(book);
    }

private:
    // Only Error is caught; other exceptions, such as a failed allocation, end the whole read.
    void attempt(const Statement& statement, const std::function<void()>& step) {
        try {
            step();
        } catch (const Error& error) {
            faults.push_back(statement.place + ": " + error.what());
        }
    }

    /// Takes in "color|def|set NAME PARAMETERS = BODY"; false for any other statement.
    bool readDefinition(const Statement& statement) {
        const Words words = splitWords(statement.text);
        Macros* table = words[0] == "color" ? &colors : words[0] == "def" ? &defs : words[0] == "set" ? &sets : nullptr;
        if (!table) return false;
        // The "=" must stand as a word of its own, with the kind and the name before it. Words
        // between the name and "=" are the parameters.
        const auto equals = std::find(words.begin(), words.end(), "=");
        if (equals == words.end() || equals - words.begin() < 2) throw Error("expected '" + words[0] + " NAME = ...'");
        const std::string& name = words[1];
        // readLayer looks among the defs first, so a def with such a name would hide the painter
        // or instrument.
        if (table == &defs && (findPainter(name) || findInstrument(name))) throw Error("'" + name + "' is built in");

        // Joining the words again evens out the spacing, so two definitions that differ only in
        // blanks count as equal.
        const Macro macro{statement.place, join({words.begin() + 2, equals}), join({equals + 1, words.end()})};
        // emplace keeps an existing entry, so `first` is either the macro just added or the
        // earlier one of that name. Repeating a definition word for word is allowed.
        const Macro& first = table->emplace(name, macro).first->second;
        if (first.parameters != macro.parameters || first.body != macro.body) {
            throw Error("'" + name + "' is defined differently at " + first.place);
        }
        return true;
    }

    // Expands one statement until only recipes are left. The parts of a set's body come back
    // through here, so a set may use other sets and its parts may have ranges of their own.
    void readStatement(const Statement& statement, int depth) {
        if (depth > MAX_MACRO_DEPTH) throw Error("a set uses itself");
        const Words words = splitWords(statement.text);
        if (words.empty()) return;
        const auto set = sets.find(words[0]);
        // The ranges that span the family stand in the asset name, which is the first word of a
        // recipe but the second word of a set call, after the name of the set.
        for (const std::string& member : expandRanges(statement.text, set != sets.end() ? 1 : 0)) {
            const Words memberWords = splitWords(member);
            if (set == sets.end()) {
                readRecipe(statement.place, memberWords);
                continue;
            }
            const Values values =
                Signature(set->second.parameters).bind(set->first, {memberWords.begin() + 1, memberWords.end()});
            // The arguments are filled in before the body is cut, and a ";" separates parts only
            // as a word of its own. An empty part, as after a trailing ";", is skipped by the
            // check for no words.
            for (const Words& part : splitAt(splitWords(substitute(set->second.body, values)), ";")) {
                readStatement({statement.place, join(part)}, depth + 1);
            }
        }
    }

    void readRecipe(const std::string& place, const Words& words) {
        const std::vector<Words> halves = splitAt(words, ":");
        if (halves.size() != 2 || halves[0].empty()) {
            throw Error("expected 'NAME WxH : layer | layer' or the name of a set, not '" + join(words) + "'");
        }
        const std::string& name = halves[0][0];
        Words options(halves[0].begin() + 1, halves[0].end());
        // The flags have to leave the options before bind, which would take them for unnamed
        // values.
        const bool hasPressed = takeFlag(options, "+p");
        const bool hasDisabled = takeFlag(options, "+d");

        Recipe recipe;
        recipe.place = place;
        recipe.kind = kindOf(name, takeFlag(options, "particles"));
        recipe.path = outputPath(name, recipe.kind);
        if (recipe.kind != Kind::Sound) {
            // With no options left, readSize gets an empty text and throws, so the erase below
            // always has a first element to remove.
            readSize(options.empty() ? "" : options[0], recipe);
            options.erase(options.begin());
        }
        recipe.options = Signature(optionsOf(recipe.kind)).bind(name, options);
        // The quotes go only after bind, when a value with spaces no longer has to hold together
        // as one word.
        for (auto& [key, value] : recipe.options) value = unquote(value);
        recipe.layers = readLayers(halves[1], recipe.kind, 0);

        add(recipe);
        // The variants are built from the finished recipe and added like any other, so they go
        // through the same check for clashes.
        if (hasPressed) add(stateOf(recipe, "_p", {{"dark", "28"}, {"at", "50,51.5"}}));
        if (hasDisabled) add(stateOf(recipe, "_d", {{"mono", ""}, {"dark", "22"}}));
    }

    std::vector<Layer> readLayers(const Words& words, Kind kind, int depth) const {
        if (depth > MAX_MACRO_DEPTH) throw Error("a def uses itself");
        std::vector<Layer> layers;
        for (const Words& layer : splitAt(words, "|")) {
            if (layer.empty()) throw Error("a layer is empty");
            layers.push_back(readLayer(layer[0], {layer.begin() + 1, layer.end()}, kind, depth));
        }
        // This lets a macro take an optional emoji.
        std::erase_if(layers, [](const Layer& layer) {
            // at is reached only after count has found the key, so it cannot throw for a layer
            // without a glyph.
            return layer.values.count("glyph") && layer.values.at("glyph") == "none";
        });
        return layers;
    }

    // A def turns into a nameless group whose children come from its body, read one level deeper.
    // Any other name must be a painter or, for a sound, an instrument, and becomes a single layer
    // with its defaults filled in.
    Layer readLayer(const std::string& name, const Words& arguments, Kind kind, int depth) const {
        const bool isSound = kind == Kind::Sound;
        const Signature& modifiers = isSound ? soundModifiers() : layerModifiers();
        if (const auto def = defs.find(name); def != defs.end()) {
            const Signature signature(def->second.parameters);
            Values own;
            Layer group;
            // Arguments that the def declares go into its body; the remaining modifiers stay on
            // the group. A name that is both belongs to the def.
            for (const auto& [key, value] : signature.bind(name, arguments, &modifiers)) {
                (signature.has(key) ? own : group.values)[key] = value;
            }
            // The arguments still have their quotes here, so a quoted value with spaces stays one
            // word when the body is split again. They come off where the value reaches a painter
            // or an instrument.
            group.children = readLayers(splitWords(substitute(def->second.body, own)), kind, depth + 1);
            return group;
        }

        const Painter* painter = isSound ? nullptr : findPainter(name);
        const Instrument* instrument = isSound ? findInstrument(name) : nullptr;
        if (!painter && !instrument) throw Error((isSound ? "no instrument '" : "no painter '") + name + "'");
        const Signature signature(painter ? painter->parameters : instrument->parameters);
        Layer layer{name, signature.bind(name, arguments, &modifiers), {}};
        for (auto& [key, value] : layer.values) value = unquote(value);
        return layer;
    }

    /// Adds a recipe unless it repeats an earlier one, and refuses one that would hide or overwrite a different file.
    void add(const Recipe& recipe) {
        for (const std::string& output : recipe.outputs()) {
            const auto [entry, isNew] = makerByName.emplace(lookupName(output), book.recipes.size());
            if (isNew) continue;
            const Recipe& first = book.recipes[entry->second];
            // The fingerprint contains the file name but not the folder or the place, so the same
            // picture may be declared again elsewhere, while a different one under the same lookup
            // name is refused.
            if (first.fingerprint(book.palette) != recipe.fingerprint(book.palette)) {
                throw Error("'" + entry->first + "' is defined differently at " + first.place);
            }
        }
        // Repeats are judged by the full path here. An equal picture in two folders is therefore
        // kept twice, and a second recipe for the same path is dropped.
        if (paths.insert(recipe.path).second) book.recipes.push_back(recipe);
    }

    Cookbook book;
    Macros colors;
    Macros defs;
    Macros sets;
    // Leads from a lookup name to an index in book.recipes. An index stays valid when the vector
    // grows, where a pointer would not.
    std::map<std::string, size_t> makerByName;
    std::set<std::string> paths;
    Words faults;
};

}  // namespace

Cookbook readRecipes(const std::vector<Source>& sources) {
    return Reader().read(sources);
}

}  // namespace assetgen
