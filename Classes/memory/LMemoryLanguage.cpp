/*
 * Chooses fonts and the in-app purchase channel by the current language. A design font goes
 * through a substitution table and keeps its name and size when no row fits, while a label known
 * by kind ignores both and gets them from the language and the kind. Languages are matched by
 * exact key, so a variant such as pt-br_fake needs its own entry.
 */
#include "Classes/memory/LMemory.h"

#include "mlib/ccext/MFontDefinition.h"

namespace {

using Names = std::map<std::string, std::string>;

const Names IAP_CHANNELS = {
    {"pt-br", "googleplay_br"},           {"pt-br_fake", "googleplay_br_fake"}, {"tr-tr", "googleplay_tr"},
    {"en-us", "googleplay_us"},           {"en-us_fake", "googleplay_us_fake"}, {"nl-nl", "googleplay_nl"},
    {"sv-se", "googleplay_sv"},           {"ru-ru", "googleplay_ru"},           {"de-de", "googleplay_de"},
    {"de-de_fake", "googleplay_de_fake"}, {"es-es", "googleplay_es"},           {"fr-fr", "googleplay_fr"},
    {"it-it", "googleplay_it"},           {"ko-kr", "googleplay_ko"},           {"pl-pl", "googleplay_pl"},
    {"ar-ar", "googleplay_ar"},           {"en-in", "googleplay_in"},           {"vi-vn", "googleplay_vn"},
    {"th-th", "googleplay_th"},
};

const Names LABEL_FONTS = {
    {"ru-ru", "loc/MyriadPro-SemiboldIt.ttf"}, {"ko-kr", "loc/MalgunGothic.ttf"},
    {"ar-ar", "loc/MicrosoftUighur-Bold.ttf"}, {"vi-vn", "loc/SegoeUI-BoldItalic.ttf"},
    {"th-th", "loc/CSPraKas-Bold.ttf"},
};

/// In these languages, these design fonts are replaced by that font.
struct FontSubstitution {
    std::set<std::string> languages;
    std::set<std::string> designFonts;
    std::string localFont;
};

const FontSubstitution FONT_SUBSTITUTIONS[] = {
    {{"zh-cn"}, {"GillSans"}, "STHeitiSC-Light"},
    {{"zh-cn"},
     {"GillSans-BoldItalic", "GillSans-Bold", "Copperplate-Light", "Copperplate-Bold", "GurmukhiMN"},
     "STHeitiSC-Medium"},
    {{"pt-br", "pt-br_fake"}, {"Copperplate-Light", "Copperplate-Bold"}, "ArialMT"},
    {{"tr-tr", "nl-nl", "sv-se", "ru-ru", "de-de", "es-es"},
     {"GillSans", "GillSans-BoldItalic", "GillSans-Bold", "Copperplate-Light", "Copperplate-Bold", "GurmukhiMN",
      "Cochin", "Cochin-Bold"},
     "ArialMT"},
    {{"en-us", "en-us_fake", "en-in"}, {"Copperplate-Light", "Copperplate-Bold"}, "GurmukhiMN"},
};

// Returns a copy, as the fallback may be a temporary made from a literal at the call.
std::string lookUp(const Names& names, const std::string& language, const std::string& fallback) {
    const auto found = names.find(language);
    return found == names.end() ? fallback : found->second;
}

float fontSizeOf(LabelType kind) {
    switch (kind) {
        case LabelType::Description: return 22;
        case LabelType::Small: return 18;
        case LabelType::Broadcast: return 20;
        // HomeStage and Navigation labels end up here too.
        default: return 24;
    }
}

}  // namespace

mlib::MFontDefinition LMemory::getFontDefinition(const std::string& designFont, float size) const {
    for (const auto& substitution : FONT_SUBSTITUTIONS) {
        // The first row holding both the language and the font wins, so a new row that overlaps an
        // older one takes effect only if placed above it.
        if (!substitution.languages.contains(language()) || !substitution.designFonts.contains(designFont)) continue;
        // Copperplate text shrinks only when replaced: size 30 becomes 22 in zh-cn and 24 in
        // pt-br, and a language without a row keeps 30.
        if (designFont.starts_with("Copperplate")) size -= language() == "zh-cn" ? 8 : 6;
        return {substitution.localFont, size};
    }
    return {designFont, size};
}

mlib::MFontDefinition LMemory::getFontDefinition(LabelType kind, const std::string& /*designFont*/,
                                                 float /*size*/) const {
    const bool isOrnamental = kind == LabelType::HomeStage || kind == LabelType::Navigation;
    // Tested before the table, which would give ko-kr its plain label font: a HomeStage label gets
    // YDIWinIIB at 24, a Small one MalgunGothic at 18.
    if (isOrnamental && language() == "ko-kr") return {"loc/YDIWinIIB.ttf", fontSizeOf(kind)};
    return {lookUp(LABEL_FONTS, language(), "fonts/Textile.ttf"), fontSizeOf(kind)};
}

std::string LMemory::getIAPChannel() const {
    // Languages outside the table, zh-cn among them, use "appstore".
    return lookUp(IAP_CHANNELS, language(), "appstore");
}
