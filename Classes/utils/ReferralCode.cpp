#include "Classes/utils/ReferralCode.h"

#include <cctype>
#include <string_view>

#include "mlib/c++/mlib_utils.h"

// A code is three numbers in base 26, each with its lowest digit first: the scrambled account, two letters of the
// scrambled server, and two of the key. Codes are in players' hands, so none of these constants may change.
namespace lutils {
namespace {

constexpr std::string_view DIGITS = "QMWZNXBECRVTLYKUJIHOGPFADS";
constexpr unsigned BASE = DIGITS.size();
constexpr unsigned KEY_ADDEND = 17;
/// A power of two, so that every server id below it still fits two letters when scrambled.
constexpr unsigned KEY_MODULUS = 512;
/// Clear in every key, which catches most typing errors.
constexpr unsigned CHECK_BITS = 0b111;
constexpr std::size_t FIELD_LENGTH = 2;

unsigned keyOf(unsigned accountId) {
    return (mlib::rand_by_seed(accountId) + KEY_ADDEND) % KEY_MODULUS & ~CHECK_BITS;
}

unsigned accountMask(unsigned key) {
    return key << 16 | key;
}

std::string field(unsigned number) {
    return {DIGITS[number % BASE], DIGITS[number / BASE % BASE]};
}

unsigned numberOf(const std::string& letters) {
    unsigned number = 0;
    for (auto letter = letters.rbegin(); letter != letters.rend(); ++letter)
        number = number * BASE + DIGITS.find(*letter);
    return number;
}

}  // namespace

std::string encodeReferralCode(unsigned accountId, unsigned serverId) {
    const unsigned key = keyOf(accountId);
    std::string code;
    for (unsigned rest = accountId ^ accountMask(key); rest != 0; rest /= BASE) code += DIGITS[rest % BASE];
    return code + field(serverId ^ key) + field(key);
}

bool decodeReferralCode(const std::string& code, unsigned& accountId, unsigned& serverId) {
    if (code.empty()) accountId = serverId = 0;
    std::string letters;
    for (unsigned char letter : code) letters += static_cast<char>(std::toupper(letter));
    if (letters.size() <= 2 * FIELD_LENGTH || letters.find_first_not_of(DIGITS) != std::string::npos) return false;

    const std::size_t accountLength = letters.size() - 2 * FIELD_LENGTH;
    const unsigned key = numberOf(letters.substr(accountLength + FIELD_LENGTH));
    if (key & CHECK_BITS) return false;
    serverId = numberOf(letters.substr(accountLength, FIELD_LENGTH)) ^ key;
    accountId = numberOf(letters.substr(0, accountLength)) ^ accountMask(key);
    return true;
}

}  // namespace lutils
