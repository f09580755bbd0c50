/*
 * Measures, cuts and checks UTF-8 text. The counting functions walk single bytes and share one
 * test for those that continue a character, so they need no decoding; the visual length instead
 * lays the text out in a label. The name check compares in lower case on both sides.
 */
#include "Classes/utils/Texts.h"

#include <cmath>
#include <cstring>

#include "Classes/memory/LMemory.h"
#include "Classes/specs/LShield.h"
#include "engine/activity/Settings.h"
#include "engine/text/Label.h"
#include "mlib/c++/mlib_utils.h"

namespace lutils {
namespace {

bool continuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool holdsForbiddenWord(const std::string& lowerCaseName, const std::string& language) {
    for (const auto& word : LShield::getSensitivesByLanguage(language)) {
        // An empty word would be found in every name and so forbid them all.
        if (!word.empty() && lowerCaseName.find(mlib::to_lowercase(word)) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

int sub_count(const char* text) {
    int count = 0;
    for (; *text; ++text) count += continuesCharacter(*text) ? 0 : 1;
    return count;
}

int get_byte_index(const char* text, int n) {
    int index = 0;
    for (int count = 0; text[index]; ++index) {
        if (!continuesCharacter(text[index])) ++count;
        // The count passes n on the first byte of character n: in "aéb", n = 2 stops at byte 3.
        if (count > n) break;
    }
    return index;
}

int calc_char_count(const char* text, int n) {
    if (n <= 0) return 0;
    // If the byte after the cut continues a character, the cut moves back to that character's
    // start: "aé" with n = 2 gives 1.
    auto length = static_cast<int>(strnlen(text, n));
    while (length > 0 && continuesCharacter(text[length])) --length;
    return length;
}

unsigned get_visual_length(const std::string& text) {
    constexpr float FONT_SIZE = 24;
    const float unit = engine::Label::create("k", FONT_SIZE)->width();
    return unit > 0 ? static_cast<unsigned>(std::ceil(engine::Label::create(text, FONT_SIZE)->width() / unit)) : 0;
}

bool check_blank(const std::string& text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

bool check_nickname(const std::string& name) {
    const std::string lowerCase = mlib::to_lowercase(name);
    return !holdsForbiddenWord(lowerCase, "") && !holdsForbiddenWord(lowerCase, LMemory::SharedInstance()->language());
}

std::string get_password_hashed(const std::string& password) {
    return mlib::md5_string(password + engine::settings::get(engine::settings::PASSWORD_SALT));
}

}  // namespace lutils
