#include "mlib/c++/MLocalizationManager.h"

#include "engine/files/Files.h"
#include "engine/layout/Element.h"
#include "mlib/c++/Json.h"

#include <json/value.h>
#include <algorithm>
#include <vector>

namespace mlib {
namespace {

constexpr std::string_view FENCE = "***";

struct Parameter {
    std::string placeholder;
    Conversion conversion;
};

/// A format taken apart. It refers into the format's characters.
struct Key {
    std::string text;
    std::vector<Parameter> parameters;
};

std::string placeholderFor(std::size_t index, std::initializer_list<const char*> names) {
    const char* name = index < names.size() ? names.begin()[index] : nullptr;
    return name && *name ? name : "***p" + std::to_string(index + 1) + "***";
}

Key keyOf(std::string_view format, std::initializer_list<const char*> names = {}) {
    Key key;
    std::size_t done = 0;
    while (const auto conversion = Conversion::find(format, done)) {
        key.parameters.push_back({placeholderFor(key.parameters.size(), names), *conversion});
        key.text += format.substr(done, conversion->start - done);
        key.text += key.parameters.back().placeholder;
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
        open = text.find(FENCE, close + FENCE.size());
    }
    return names;
}

unsigned orderCode(std::string_view key, std::string_view translation) {
    const auto expected = placeholderNames(key);
    const auto found = placeholderNames(translation);
    if (!expected || !found) return MLocalizationManager::MISMATCH;

    unsigned code = 0;
    std::size_t sum = 0;
    for (const auto name : *found) {
        const auto place = std::find(expected->begin(), expected->end(), name);
        if (place == expected->end()) continue;
        const auto position = static_cast<unsigned>(place - expected->begin());
        sum += position;
        code = code * 10 + position;
    }
    const std::size_t count = expected->size();
    return sum == count * (count - 1) / 2 ? code : MLocalizationManager::MISMATCH;
}

/// One pass, so that neither the translator's text nor an argument is ever read as a format or a placeholder.
std::string fill(std::string_view translation, const std::vector<Parameter>& parameters, FormatArgs args) {
    std::string text;
    while (!translation.empty()) {
        const auto parameter = std::find_if(parameters.begin(), parameters.end(), [&](const Parameter& each) {
            return translation.starts_with(each.placeholder);
        });
        if (parameter == parameters.end()) {
            text += translation.front();
            translation.remove_prefix(translation.starts_with("%%") ? 2 : 1);
            continue;
        }
        text += parameter->conversion.render(args, static_cast<std::size_t>(parameter - parameters.begin()));
        translation.remove_prefix(parameter->placeholder.size());
        if (translation.starts_with(parameter->conversion.tail))
            translation.remove_prefix(parameter->conversion.tail.size());
    }
    return text;
}

}  // namespace

MLocalizationManager* MLocalizationManager::sharedInstance() {
    static MLocalizationManager instance;
    return &instance;
}

MLocalizationManager::~MLocalizationManager() = default;

std::optional<std::string> MLocalizationManager::find(const std::string& source) const {
    const auto found = dictionary_.find(source);
    return found == dictionary_.end() ? std::nullopt : std::optional(found->second);
}

bool MLocalizationManager::loadFile(const std::string& path) {
    engine::setLayoutTranslator([](const std::string& key) { return sharedInstance()->find(key); });
    const auto text = engine::files::read(path);
    Json::Value root;
    if (!text || !parse_json(*text, root) || !root.isObject()) return false;
    for (const auto& [source, translation] : JsonView(root).members()) {
        if (translation.isString()) addTranslation(source, translation.asString());
    }
    return true;
}

void MLocalizationManager::addTranslation(const std::string& source, const std::string& translation) {
    dictionary_[source] = translation;
}

void MLocalizationManager::clearDictionary() {
    dictionary_.clear();
}

std::string MLocalizationManager::operator[](const std::string& source) const {
    if (const auto entry = dictionary_.find(source); entry != dictionary_.end()) return entry->second;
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
    std::string text = (*this)[key.text];
    for (const auto& [placeholder, conversion] : key.parameters) {
        // Parameters that share a placeholder share the first one's conversion.
        const std::string_view head = conversions.emplace(placeholder, conversion.head).first->second;
        if (const std::size_t place = text.find(placeholder); place != text.npos)
            text.replace(place, placeholder.size(), head);
    }
    return text;
}

unsigned MLocalizationManager::SortParam(const char* key) const {
    return orderCode(key, (*this)[key]);
}

std::string MLocalizationManager::getLocalizedFormatString(const std::string& format, FormatArgs args) const {
    const Key key = keyOf(format);
    const std::string translation = (*this)[key.text];
    if (orderCode(key.text, translation) == MISMATCH) return format_args(format, args);
    return fill(translation, key.parameters, args);
}

std::string tr(const std::string& source) {
    return (*MLocalizationManager::sharedInstance())[source];
}

}  // namespace mlib
