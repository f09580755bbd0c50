#pragma once

#include "mlib/c++/TextFormat.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace mlib {

/// The dictionary from source text to translation. Game code uses it through `tr` and `trf`, below.
///
/// A text with parameters is stored under a key in which conversion k is "***pk***": "%s获得%d%%" is looked up as
/// "***p1***获得***p2***%%". A translation may order the placeholders as it likes.
class MLocalizationManager {
public:
    /// What `SortParam` answers when a translation's placeholders do not match its key's.
    static constexpr unsigned MISMATCH = 0xffff;

    static MLocalizationManager* sharedInstance();
    virtual ~MLocalizationManager();

    /// Merges a JSON object of texts into the dictionary; later files win. From then on it also translates layouts.
    /// False, with nothing added, for a file that is absent or is no JSON object.
    bool loadFile(const std::string& path);
    void addTranslation(const std::string& source, const std::string& translation);
    void clearDictionary();

    /// The translation, or the source itself when there is none.
    std::string operator[](const std::string& source) const;
    std::optional<std::string> find(const std::string& source) const;
    /// Hears of every text that is looked up in vain, so that a tool can report untranslated ones.
    void onMissingTranslation(std::function<void(const std::string& source)> handler);

    /// The key of a format. An empty name stands for the numbered placeholder.
    std::string ParamNameTransformString(const char* format, const char* name1 = "", const char* name2 = "",
                                         const char* name3 = "", const char* name4 = "") const;
    /// The translation with the format's conversions put back. It is outside text: never hand it to printf.
    std::string StringFormatParamName(const char* format, const char* name1 = "", const char* name2 = "",
                                      const char* name3 = "", const char* name4 = "") const;
    /// The order of the translation's placeholders as decimal digits (12 for 0,1,2; 10 for a swap), or MISMATCH.
    unsigned SortParam(const char* key) const;

    /// Translates `format` and fills placeholder k with argument k. An unusable translation gives the source text.
    std::string getLocalizedFormatString(const std::string& format, FormatArgs args) const;

    template <class A>
    std::string getLocalizedFormatStringP1(const std::tuple<A>& args, const std::string& format) const {
        return formatTuple(args, format);
    }
    template <class A, class B>
    std::string getLocalizedFormatStringP2(const std::tuple<A, B>& args, const std::string& format) const {
        return formatTuple(args, format);
    }
    template <class A, class B, class C>
    std::string getLocalizedFormatStringP3(const std::tuple<A, B, C>& args, const std::string& format) const {
        return formatTuple(args, format);
    }
    template <class A, class B, class C, class D>
    std::string getLocalizedFormatStringP4(const std::tuple<A, B, C, D>& args, const std::string& format) const {
        return formatTuple(args, format);
    }

private:
    template <class Tuple>
    std::string formatTuple(const Tuple& args, const std::string& format) const {
        return std::apply([&](const auto&... each) { return getLocalizedFormatString(format, {FormatArg(each)...}); },
                          args);
    }

    std::map<std::string, std::string> dictionary_;
    std::function<void(const std::string&)> missingHandler_;
};

/// Which of a noun's three counted forms goes with a number in Russian: 0 for 1, 21, 101 ("алмаз"), 1 for 2 to 4,
/// 22 to 24 ("алмаза"), 2 for 0, 5 to 20 and the rest ("алмазов").
///
/// A translation names the forms after a placeholder as "{{алмаз|алмаза|алмазов}}"; the number is the one put in
/// just before it, or else the next one.
int plural_form(long long number);

/// `tr("确定")`: the translation of a plain text.
std::string tr(const std::string& source);

/// `trf("%s获得%d金币", name, gold)`: the translation of a format, filled in. Takes numbers, enums and std::string.
template <class... Args>
std::string trf(const std::string& format, const Args&... args) {
    return MLocalizationManager::sharedInstance()->getLocalizedFormatString(format, {FormatArg(args)...});
}

}  // namespace mlib
