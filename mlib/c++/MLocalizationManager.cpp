/*
 * Looks texts up in a dictionary and, for formats, puts arguments into the translation. A format
 * first goes through `keyOf`, which swaps its printf conversions for placeholders; the resulting
 * key is looked up, `orderCode` compares the placeholders of key and translation, and `fill`
 * writes the arguments in. On a mismatch the untranslated format is used instead. The dictionary
 * and the missing-text handler are plain members without a lock.
 */
#include "mlib/c++/MLocalizationManager.h"

#include "engine/files/Files.h"
#include "engine/layout/Element.h"
#include "mlib/c++/Json.h"

#include <json/value.h>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace mlib {
namespace {

constexpr std::string_view FENCE = "***";

// The position in `Key::parameters` is also the argument's index, unless the conversion names one
// itself, as in "%2$d".
struct Parameter {
    std::string placeholder;
    Conversion conversion;
};

/// A format taken apart. It refers into the format's characters.
struct Key {
    // This text is a fresh copy; only the conversions point into the format, which must outlive
    // them.
    std::string text;
    std::vector<Parameter> parameters;
};

// A null or empty name, or an index past the names, gives the numbered placeholder, counted from
// 1: index 0 becomes "***p1***".
std::string placeholderFor(std::size_t index, std::initializer_list<const char*> names) {
    const char* name = index < names.size() ? names.begin()[index] : nullptr;
    return name && *name ? name : "***p" + std::to_string(index + 1) + "***";
}

Key keyOf(std::string_view format, std::initializer_list<const char*> names = {}) {
    Key key;
    std::size_t done = 0;
    while (const auto conversion = Conversion::find(format, done)) {
        key.parameters.push_back({placeholderFor(key.parameters.size(), names), *conversion});
        // Literal stretches go in untouched, so "%%" stays doubled in the key and `fill` halves it
        // later.
        key.text += format.substr(done, conversion->start - done);
        key.text += key.parameters.back().placeholder;
        // The tail stays in the key as text: "%ld" has the head "%l" and the tail "d", and becomes
        // "***p1***d".
        key.text += conversion->tail;
        done = conversion->end();
    }
    key.text += format.substr(done);
    return key;
}

/// The names between pairs of "***", in order; nothing when one is left open.
std::optional<std::vector<std::string_view>> placeholderNames(std::string_view text) {
    std::vector<std::string_view> names;
    for (std::size_t open = text.find(FENCE); open != text.npos;) {
        const std::size_t start = open + FENCE.size();
        const std::size_t close = text.find(FENCE, start);
        if (close == text.npos) return std::nullopt;
        names.push_back(text.substr(start, close - start));
        // The search resumes behind the closing fence, so that it is not taken for the next
        // opening one.
        open = text.find(FENCE, close + FENCE.size());
    }
    return names;
}

// Builds the code digit by digit from each placeholder's position in the key. For a key with p1,
// p2 and a translation with p2, p1, the code goes 1, then 1 * 10 + 0 = 10. A leading position 0
// leaves no digit.
unsigned orderCode(std::string_view key, std::string_view translation) {
    const auto expected = placeholderNames(key);
    const auto found = placeholderNames(translation);
    if (!expected || !found) return MLocalizationManager::MISMATCH;

    unsigned code = 0;
    std::size_t sum = 0;
    for (const auto name : *found) {
        const auto place = std::find(expected->begin(), expected->end(), name);
        // A name that the key lacks does not count as a mismatch; `fill` copies it out as ordinary
        // text.
        if (place == expected->end()) continue;
        const auto position = static_cast<unsigned>(place - expected->begin());
        sum += position;
        code = code * 10 + position;
    }
    const std::size_t count = expected->size();
    // The positions must add up to 0 + 1 + ... + (count - 1). With no placeholders the product is
    // 0 although `count - 1` wraps, so plain texts pass with code 0.
    return sum == count * (count - 1) / 2 ? code : MLocalizationManager::MISMATCH;
}

constexpr std::string_view FORMS_OPEN = "{{";
constexpr std::string_view FORMS_CLOSE = "}}";

// The closing fence is part of what is compared, which keeps "***p1***" from matching the start of
// "***p10***".
std::vector<Parameter>::const_iterator parameterAt(std::string_view text, const std::vector<Parameter>& parameters) {
    return std::find_if(parameters.begin(), parameters.end(),
                        [&](const Parameter& each) { return text.starts_with(each.placeholder); });
}

/// The number that a placeholder shows, as its conversion picks the argument.
std::optional<long long> numberOf(const Parameter& parameter, std::size_t index, FormatArgs args) {
    const std::string_view head = parameter.conversion.head;
    if (const auto dollar = head.find('$'); dollar != head.npos) {
        const std::string digits(head.substr(1, dollar - 1));
        // "%2$d" gives index 1. Position 0 wraps to the largest index and so fails the range check
        // below.
        index = static_cast<std::size_t>(std::strtoul(digits.c_str(), nullptr, 10)) - 1;
    }
    return index < args.size() ? args.begin()[index].whole() : std::nullopt;
}

/// The number of the first placeholder from there on.
std::optional<long long> nextNumber(std::string_view text, const std::vector<Parameter>& parameters, FormatArgs args) {
    for (; !text.empty(); text.remove_prefix(1)) {
        const auto parameter = parameterAt(text, parameters);
        if (parameter != parameters.end())
            return numberOf(*parameter, static_cast<std::size_t>(parameter - parameters.begin()), args);
    }
    return std::nullopt;
}

/// The form of "{{one|few|many}}" that goes with the number; a fraction takes the second, as in Russian.
std::string_view formFor(std::string_view forms, std::optional<long long> number) {
    // Without a whole number the second form, index 1, is wanted.
    const int wanted = number ? plural_form(*number) : 1;
    for (int index = 0;; ++index) {
        const std::size_t bar = forms.find('|');
        // When there are fewer forms than wanted, the last one serves: 5 wants index 2, but "a|b"
        // yields "b".
        if (index == wanted || bar == forms.npos) return forms.substr(0, bar);
        forms.remove_prefix(bar + 1);
    }
}

/// One pass, so that neither the translator's text nor an argument is ever read as a format or a placeholder.
std::string fill(std::string_view translation, const std::vector<Parameter>& parameters, FormatArgs args) {
    std::string text;
    std::optional<long long> lastNumber;
    bool hasShownNumber = false;
    while (!translation.empty()) {
        // Checked before placeholders, and the chosen form is appended as it stands, so a
        // placeholder inside the braces is not filled. An unclosed "{{" falls through and is
        // copied as text.
        if (translation.starts_with(FORMS_OPEN)) {
            const std::size_t close = translation.find(FORMS_CLOSE);
            if (close != translation.npos) {
                const std::string_view forms = translation.substr(FORMS_OPEN.size(), close - FORMS_OPEN.size());
                // The block has to go first, because `nextNumber` must search only what follows
                // it.
                translation.remove_prefix(close + FORMS_CLOSE.size());
                // A placeholder already shown takes precedence even when its argument was no whole
                // number; `lastNumber` is then empty and the second form is used. That is why the
                // flag is kept apart from the optional.
                text += formFor(forms, hasShownNumber ? lastNumber : nextNumber(translation, parameters, args));
                continue;
            }
        }
        const auto parameter = parameterAt(translation, parameters);
        if (parameter == parameters.end()) {
            text += translation.front();
            // One "%" has been written; a doubled one is consumed whole, which turns "%%" into
            // "%".
            translation.remove_prefix(translation.starts_with("%%") ? 2 : 1);
            continue;
        }
        const auto index = static_cast<std::size_t>(parameter - parameters.begin());
        text += parameter->conversion.render(args, index);
        lastNumber = numberOf(*parameter, index, args);
        hasShownNumber = true;
        translation.remove_prefix(parameter->placeholder.size());
        // Rendering has already used the tail's letter, so the "d" left in "***p1***d" is dropped.
        // A translation may omit it, hence the test.
        if (translation.starts_with(parameter->conversion.tail))
            translation.remove_prefix(parameter->conversion.tail.size());
    }
    return text;
}

}  // namespace

MLocalizationManager* MLocalizationManager::sharedInstance() {
    // Built on the first call, which the language makes safe between threads.
    static MLocalizationManager instance;
    return &instance;
}

MLocalizationManager::~MLocalizationManager() = default;

// Unlike `operator[]`, a failed search here does not call the missing-text handler.
std::optional<std::string> MLocalizationManager::find(const std::string& source) const {
    const auto found = dictionary_.find(source);
    return found == dictionary_.end() ? std::nullopt : std::optional(found->second);
}

bool MLocalizationManager::loadFile(const std::string& path) {
    // Installed before the file is read, so layouts are translated even if loading fails. It asks
    // the shared instance, whichever object loads the file, and uses `find`, so layout texts
    // without a translation are not reported.
    engine::setLayoutTranslator([](const std::string& key) { return sharedInstance()->find(key); });
    const auto text = engine::files::read(path);
    Json::Value root;
    if (!text || !parse_json(*text, root) || !root.isObject()) return false;
    for (const auto& [source, translation] : JsonView(root).members()) {
        // Members that are not strings are skipped without failing the load.
        if (translation.isString()) addTranslation(source, translation.asString());
    }
    return true;
}

// The source is stored as given and replaces an earlier entry. A format has to arrive in its
// placeholder form, or `getLocalizedFormatString` will not find it.
void MLocalizationManager::addTranslation(const std::string& source, const std::string& translation) {
    dictionary_[source] = translation;
}

// The missing-text handler and the layout translator stay in place.
void MLocalizationManager::clearDictionary() {
    dictionary_.clear();
}

std::string MLocalizationManager::operator[](const std::string& source) const {
    if (const auto entry = dictionary_.find(source); entry != dictionary_.end()) return entry->second;
    // Runs on the caller's thread at every failed lookup, so a repeated text is reported
    // repeatedly.
    if (missingHandler_) missingHandler_(source);
    return source;
}

void MLocalizationManager::onMissingTranslation(std::function<void(const std::string&)> handler) {
    missingHandler_ = std::move(handler);
}

std::string MLocalizationManager::ParamNameTransformString(const char* format, const char* name1, const char* name2,
                                                           const char* name3, const char* name4) const {
    return keyOf(format, {name1, name2, name3, name4}).text;
}

std::string MLocalizationManager::StringFormatParamName(const char* format, const char* name1, const char* name2,
                                                        const char* name3, const char* name4) const {
    const Key key = keyOf(format, {name1, name2, name3, name4});
    std::map<std::string, std::string_view> conversions;
    // Tails are still in the text, so only heads are put back: "***p1***d" becomes "%l" + "d".
    std::string text = (*this)[key.text];
    for (const auto& [placeholder, conversion] : key.parameters) {
        // Parameters that share a placeholder share the first one's conversion.
        const std::string_view head = conversions.emplace(placeholder, conversion.head).first->second;
        // Each parameter replaces one occurrence, so a placeholder shared by two parameters is
        // replaced twice, in turn. One that the translation leaves out is passed over.
        if (const std::size_t place = text.find(placeholder); place != text.npos)
            text.replace(place, placeholder.size(), head);
    }
    return text;
}

// A key without a translation is compared with itself and so gives the unchanged order.
unsigned MLocalizationManager::SortParam(const char* key) const {
    return orderCode(key, (*this)[key]);
}

// Without a translation the lookup returns the key itself, whose order matches, and `fill` then
// puts the arguments into the source text.
std::string MLocalizationManager::getLocalizedFormatString(const std::string& format, FormatArgs args) const {
    const Key key = keyOf(format);
    const std::string translation = (*this)[key.text];
    if (orderCode(key.text, translation) == MISMATCH) return format_args(format, args);
    return fill(translation, key.parameters, args);
}

int plural_form(long long number) {
    // The last two digits decide: 111 leaves 11 and takes form 2, while 121 leaves 21 and takes
    // form 0. The sign is ignored.
    const long long last = (number < 0 ? -number : number) % 100;
    if (last % 10 == 1 && last != 11) return 0;
    if (last % 10 >= 2 && last % 10 <= 4 && (last < 12 || last > 14)) return 1;
    return 2;
}

std::string tr(const std::string& source) {
    return (*MLocalizationManager::sharedInstance())[source];
}

}  // namespace mlib
