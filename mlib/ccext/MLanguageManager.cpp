#include "mlib/ccext/MLanguageManager.h"

#include "engine/files/Plist.h"
#include "mlib/c++/mlib_utils.h"

#include <algorithm>

using engine::Plist;

namespace {

constexpr const char* DEFAULT_TEXT_KIND = "default";

MLanguageParseResult checkDictionary(const Plist& value) {
    if (value.isNull()) return MLanguageNoObject;
    return value.isDictionary() ? MLanguageParsed : MLanguageWrongKind;
}

bool isText(const Plist& value) {
    return value && !value.isArray() && !value.isDictionary();
}

const std::vector<Plist>& elementsOf(const Plist& list) {
    static const std::vector<Plist> none;
    return list.isArray() ? list.items() : none;
}

template <class T>
T* createParsed(const Plist& entry) {
    T* object = T::create();
    return object->parse(entry) == MLanguageParsed ? object : nullptr;
}

}  // namespace

MLanguageFont* MLanguageFont::create() {
    return engine::make<MLanguageFont>();
}

MLanguageFont* MLanguageFont::createWithData(const Plist& entry) {
    return createParsed<MLanguageFont>(entry);
}

int MLanguageFont::parse(const Plist& entry) {
    key(entry["key"].asString());
    res(entry["res"].asString());
    return checkDictionary(entry);
}

MLanguage* MLanguage::create() {
    return engine::make<MLanguage>();
}

MLanguage* MLanguage::createWithData(const Plist& entry) {
    return createParsed<MLanguage>(entry);
}

std::vector<std::string> MLanguage::parseMatch(const Plist& list) {
    std::vector<std::string> texts;
    for (const Plist& element : elementsOf(list)) {
        if (isText(element)) texts.push_back(element.asString());
    }
    return texts;
}

int MLanguage::parse(const Plist& entry) {
    reset_config_data();
    if (const int problem = checkDictionary(entry)) return problem;

    key(entry["key"].asString());
    display_name(entry["display_name"].asString());
    parse_match(entry["match"]);
    res_root_url(entry["res_root_url"].asString());
    parse_fonts(entry["font_list"]);
    has_order(isText(entry["order"]));
    order(entry["order"].asInt());
    return MLanguageParsed;
}

bool MLanguage::is_match(const std::string& deviceLanguage) const {
    if (deviceLanguage.empty()) return false;
    const auto isPrefix = [&](const std::string& prefix) { return deviceLanguage.starts_with(prefix); };
    const std::string baseLanguage = key().substr(0, key().find('-'));
    return std::find(strictMatches_.begin(), strictMatches_.end(), deviceLanguage) != strictMatches_.end() ||
           std::any_of(fuzzyMatches_.begin(), fuzzyMatches_.end(), isPrefix) || isPrefix(baseLanguage);
}

MLanguageFont* MLanguage::get_language_font(const std::string& textKind) const {
    auto* font = fontsByTextKind_.get(textKind);
    return font ? font : fontsByTextKind_.get(DEFAULT_TEXT_KIND);
}

void MLanguage::reset_config_data() {
    key("");
    display_name("");
    res_root_url("");
    has_order(false);
    order(0);
    fontsByTextKind_ = {};
    strictMatches_.clear();
    fuzzyMatches_.clear();
}

void MLanguage::safe_init_fonts(MLanguageFonts fonts) {
    fontsByTextKind_ = fonts;
}

void MLanguage::parse_match(const Plist& match) {
    strictMatches_ = parseMatch(match["strict"]);
    fuzzyMatches_ = parseMatch(match["fuzzy"]);
}

void MLanguage::parse_fonts(const Plist& fontList) {
    MLanguageFonts fonts;
    const auto assign = [&](const Plist& fontKey, const std::vector<std::string>& textKinds) {
        auto* font =
            isText(fontKey) ? MLanguageManager::sharedManager()->get_language_font(fontKey.asString()) : nullptr;
        if (!font) return;
        for (const std::string& kind : textKinds) fonts.set(kind, font);
    };
    assign(fontList["default"], {DEFAULT_TEXT_KIND});
    for (const Plist& custom : elementsOf(fontList["custom"])) assign(custom["key"], parseMatch(custom["types"]));
    if (!fonts.empty()) safe_init_fonts(fonts);
}

MLanguageManager* MLanguageManager::sharedManager() {
    static auto* instance = new MLanguageManager;
    return instance;
}

MLanguageManager::~MLanguageManager() = default;

int MLanguageManager::parse(const Plist& definition) {
    reset_config_data();
    if (const int problem = checkDictionary(definition)) return problem;

    const auto parts = mlib::split_string(definition["version"].asString(), ".");
    for (std::size_t i = 0; i < std::min(parts.size(), version_.size()); ++i)
        version_[i] = mlib::value_from_string<unsigned>(parts[i]);
    resRootUrl_ = definition["res_root_url"].asString();
    // Fonts first: a language looks its fonts up while it is read.
    parse_fonts(definition["font_list"]);
    return parse_languages(definition["language_list"]);
}

MLanguage* MLanguageManager::get_language(const std::string& key) const {
    return languages_.get(key);
}

MLanguage* MLanguageManager::get_match_language(const std::string& deviceLanguage) const {
    return languages_.values().find([&](MLanguage* language) { return language->is_match(deviceLanguage); });
}

MLanguageFont* MLanguageManager::get_language_font(const std::string& fontKey) const {
    return fonts_.get(fontKey);
}

std::string MLanguageManager::get_res_root_url(const std::string& languageKey) const {
    const auto* language = get_language(languageKey);
    return language && !language->res_root_url().empty() ? language->res_root_url() : resRootUrl_;
}

void MLanguageManager::reset_config_data() {
    version_ = {};
    resRootUrl_.clear();
    languages_ = {};
    fonts_ = {};
}

void MLanguageManager::safe_init_languages(Languages languages) {
    languages_ = languages;
}

void MLanguageManager::safe_init_fonts(MLanguageFonts fonts) {
    fonts_ = fonts;
}

int MLanguageManager::parse_languages(const Plist& list) {
    Languages languages;
    int count = 0;
    for (const Plist& entry : elementsOf(list)) {
        auto* language = MLanguage::createWithData(entry);
        if (!language) continue;
        if (!language->has_order()) language->order(count);
        languages.set(language->key(), language);
        ++count;
    }
    if (languages.empty()) return MLanguageNothingRead;
    safe_init_languages(languages);
    return MLanguageParsed;
}

int MLanguageManager::parse_fonts(const Plist& list) {
    MLanguageFonts fonts;
    for (const Plist& entry : elementsOf(list)) {
        if (auto* font = MLanguageFont::createWithData(entry)) fonts.set(font->key(), font);
    }
    if (fonts.empty()) return MLanguageNothingRead;
    safe_init_fonts(fonts);
    return MLanguageParsed;
}
