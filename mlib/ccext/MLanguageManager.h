#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Property.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Plist;
}

/// The answers of the `parse` functions of a language definition.
enum MLanguageParseResult {
    MLanguageParsed = 0,
    MLanguageNoObject = -1,
    MLanguageWrongKind = -2,
    MLanguageNothingRead = -3,
};

/// A font that languages refer to by its key.
class MLanguageFont : public engine::Object {
public:
    static MLanguageFont* create();
    /// Null when the entry does not parse.
    static MLanguageFont* createWithData(const engine::Plist& entry);

    int parse(const engine::Plist& entry);

    engine::Property<std::string> key;
    engine::Property<std::string> res;
};

using MLanguageFonts = engine::Dictionary<std::string, MLanguageFont>;

/// One interface language: the device languages that select it, where its resources lie, and its fonts.
class MLanguage : public engine::Object {
public:
    static MLanguage* create();
    /// Null when the entry does not parse.
    static MLanguage* createWithData(const engine::Plist& entry);
    /// The texts of an array.
    static std::vector<std::string> parseMatch(const engine::Plist& list);

    /// Font keys are resolved through the shared manager, which must have read its fonts.
    virtual int parse(const engine::Plist& entry);
    virtual bool is_match(const std::string& deviceLanguage) const;
    /// The font of a kind of text, else the default one, else null.
    virtual MLanguageFont* get_language_font(const std::string& textKind) const;

    engine::Property<std::string> key;
    engine::Property<std::string> display_name;
    engine::Property<std::string> res_root_url;
    /// Whether the definition itself gave the position in a language menu.
    engine::Property<bool> has_order;
    engine::Property<int> order;

protected:
    virtual void reset_config_data();
    virtual void safe_init_fonts(MLanguageFonts fonts);
    virtual void parse_match(const engine::Plist& match);
    virtual void parse_fonts(const engine::Plist& fontList);

private:
    MLanguageFonts fontsByTextKind_;
    std::vector<std::string> strictMatches_;
    std::vector<std::string> fuzzyMatches_;
};

/// The languages that a build offers and their fonts, read from one definition.
class MLanguageManager {
public:
    using Languages = engine::Dictionary<std::string, MLanguage>;

    static MLanguageManager* sharedManager();
    virtual ~MLanguageManager();

    /// Replaces everything read before and answers an MLanguageParseResult.
    virtual int parse(const engine::Plist& definition);

    /// Both are null while nothing has been read.
    virtual Languages languages() const { return languages_; }
    virtual MLanguageFonts fonts() const { return fonts_; }
    /// Major, minor and patch.
    const std::array<unsigned, 3>& version() const { return version_; }
    const std::string& res_root_url() const { return resRootUrl_; }

    virtual MLanguage* get_language(const std::string& key) const;
    /// The first language that accepts the device's.
    virtual MLanguage* get_match_language(const std::string& deviceLanguage) const;
    virtual MLanguageFont* get_language_font(const std::string& fontKey) const;
    /// The language's own root if it has one, else the definition's.
    virtual std::string get_res_root_url(const std::string& languageKey) const;

protected:
    virtual void reset_config_data();
    virtual void safe_init_languages(Languages languages);
    virtual void safe_init_fonts(MLanguageFonts fonts);
    virtual int parse_languages(const engine::Plist& list);
    virtual int parse_fonts(const engine::Plist& list);

private:
    std::array<unsigned, 3> version_{};
    std::string resRootUrl_;
    Languages languages_;
    MLanguageFonts fonts_;
};
