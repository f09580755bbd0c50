/*
 * Checks the translation files of one language and merges them into two JSON texts. Each file is
 * read twice: a JSON parser checks its form, then a scan collects its strings in order with their
 * lines, so that repeated keys stay visible. Faults are gathered over all files and thrown
 * together at the end, so no dictionary is returned unless every file passed.
 */
#include "tools/assetgen/output/Translations.h"

#include <json/json.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string_view>

#include "tools/assetgen/recipe/Text.h"

namespace assetgen {
namespace {

struct Entry {
    std::string place;
    std::string text;
};

/// Every string of a flat object, keys and values in turn. A JSON reader alone would hide a repeated key.
std::vector<Entry> readStrings(const Source& source) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    const std::string& json = source.text;
    Json::Value value;
    std::string problem;
    if (!reader->parse(json.data(), json.data() + json.size(), &value, &problem)) {
        throw Error(source.name + ": " +
                    join(splitWords(std::string(problem.begin(), std::remove(problem.begin(), problem.end(), '"')))));
    }
    if (!value.isObject() ||
        !std::all_of(value.begin(), value.end(), [](const Json::Value& each) { return each.isString(); })) {
        throw Error(source.name + ": expected one object whose values are texts");
    }

    // The check above allows only texts as values, so the strings alternate: even indices are
    // keys, odd ones their translations.
    std::vector<Entry> strings;
    int line = 1;
    for (size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '\n') ++line;
        if (json[i] != '"') continue;
        const size_t start = i;
        // A backslash moves the index one step further, so an escaped quote does not end the
        // string.
        for (++i; i < json.size() && json[i] != '"'; ++i) i += json[i] == '\\';
        // Parsing each string by itself decodes its escapes, so the same text compares as equal
        // however it was escaped.
        reader->parse(json.data() + start, json.data() + std::min(i + 1, json.size()), &value, nullptr);
        strings.push_back({source.name + ':' + std::to_string(line), value.isString() ? value.asString() : ""});
    }
    return strings;
}

/// The "***name***" marks of a text, which a translation may put in any order.
std::set<std::string> namedPlaceholders(const std::string& text) {
    constexpr std::string_view MARK = "***";
    std::set<std::string> names;
    // For "***name*** has ***count***" this collects "***name" and "***count". The search goes on
    // after the closing mark, which would otherwise open a false pair. A mark without a partner
    // ends the search, and a repeated name counts once.
    for (size_t open = 0, close = 0; (open = text.find(MARK, close)) != std::string::npos; close += MARK.size()) {
        close = text.find(MARK, open + MARK.size());
        if (close == std::string::npos) break;
        names.insert(text.substr(open, close - open));
    }
    return names;
}

/// The printf conversions of a text, whose order is that of the arguments.
Words conversions(const std::string& text) {
    Words found;
    for (size_t i = 0; (i = text.find('%', i)) != std::string::npos;) {
        // Skips the width, precision, sign and length, so "%-5.2f" is kept whole and must be the
        // same in the translation. A space is not skipped, so "50% done" holds no conversion.
        const size_t letter = text.find_first_not_of("0123456789.+-l", i + 1);
        if (letter == std::string::npos) break;
        if (std::string_view("diusfgxc").find(text[letter]) != std::string_view::npos)
            found.push_back(text.substr(i, letter - i + 1));
        // Both signs of "%%" are passed at once. Otherwise the "%d" in "%%d" would be taken for a
        // conversion.
        i = text[i + 1] == '%' ? i + 2 : letter;
    }
    return found;
}

bool haveSamePlaceholders(const std::string& key, const std::string& translation) {
    return namedPlaceholders(key) == namedPlaceholders(translation) && conversions(key) == conversions(translation);
}

std::string toText(const Json::Value& dictionary) {
    Json::StreamWriterBuilder writer;
    // Letters outside ASCII are written as they are instead of as escapes.
    writer["emitUTF8"] = true;
    writer["indentation"] = " ";
    return Json::writeString(writer, dictionary) + '\n';
}

}  // namespace

Dictionaries mergeTranslations(const std::vector<Source>& sources) {
    // Shared by all sources, including the *.db.json ones, so a key must have the same translation
    // wherever it appears.
    std::map<std::string, Entry> known;
    Json::Value texts(Json::objectValue), tableTexts(Json::objectValue);
    Words faults;
    for (const Source& source : sources) {
        std::vector<Entry> strings;
        try {
            strings = readStrings(source);
        } catch (const Error& error) {
            // A file that cannot be read leaves its list empty: the loop below skips it and the
            // next files are still checked.
            faults.push_back(error.what());
        }
        for (size_t i = 0; i + 1 < strings.size(); i += 2) {
            const std::string& key = strings[i].text;
            const Entry& entry = strings[i + 1];
            // emplace() keeps an entry that is already there, so later ones are compared with the
            // first. Repeating a key with the same text is allowed.
            const Entry& first = known.emplace(key, entry).first->second;
            if (first.text != entry.text) {
                faults.push_back(entry.place + ": \"" + key + "\" is \"" + entry.text + "\" here but \"" + first.text +
                                 "\" at " + first.place);
            } else if (!haveSamePlaceholders(key, entry.text)) {
                faults.push_back(entry.place + ": \"" + entry.text + "\" does not have the placeholders of \"" + key +
                                 '"');
            }
            (source.name.ends_with(".db.json") ? tableTexts : texts)[key] = entry.text;
        }
    }
    if (!faults.empty()) throw Error(join(faults, "\n"));
    return {toText(texts), toText(tableTexts)};
}

}  // namespace assetgen
