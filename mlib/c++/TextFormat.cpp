/*
 * Formats text in the manner of printf, but from arguments that know their own type. `format_args`
 * walks the format: `Conversion::find` locates the next conversion, `Conversion::render` picks its
 * argument, and `FormatArg::render` builds a matching printf conversion for that argument's type.
 * Only checked modifiers from the format reach `snprintf`.
 */
#include "mlib/c++/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mlib {
namespace {

constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view FLAGS = "-+ #0";
constexpr std::string_view LENGTH_LETTERS = "hlLqjt";
constexpr std::string_view REAL_LETTERS = "eEfFgG";
constexpr std::string_view UNSIGNED_LETTERS = "uoxX";
/// Bounds a width, a precision or a position, so that a format cannot ask for a gigabyte of padding.
constexpr std::size_t MAX_DIGITS = 3;

bool isOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

// A, Z, a and z do not end a conversion, so "%zu" runs on to its "u".
bool endsConversion(char c) {
    return (c >= 'B' && c <= 'Y') || (c >= 'b' && c <= 'y');
}

/// Removes the leading characters that are in `set`, at most `limit` of them, and returns them.
std::string take(std::string_view& text, std::string_view set, std::size_t limit) {
    // `find_first_not_of` gives npos when all characters match; the text's size then sets the
    // length.
    const std::size_t length = std::min({text.find_first_not_of(set), text.size(), limit});
    std::string taken(text.substr(0, length));
    text.remove_prefix(length);
    return taken;
}

/// The well-formed flags, width and precision at the start of `text`.
std::string modifiersOf(std::string_view text) {
    // From "08.3f" come "0", "8" and ".3", joined to "08.3". Whatever else stands there, such as a
    // length letter or "*", is left out.
    std::string modifiers = take(text, FLAGS, FLAGS.size());
    modifiers += take(text, DIGITS, MAX_DIGITS);
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        modifiers += "." + take(text, DIGITS, MAX_DIGITS);
    }
    return modifiers;
}

// The conversion must fit `T`; the callers here add the length and letter themselves.
template <class T>
std::string print(const std::string& conversion, T value) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The first call only measures. A negative result, which means an error, is treated as length
    // 0.
    const int length = std::snprintf(nullptr, 0, conversion.c_str(), value);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, conversion.c_str(), value);
#pragma GCC diagnostic pop
    return text;
}

}  // namespace

std::string FormatArg::render(const std::string& modifiers, char letter) const {
    // Text is printed whatever the letter, so a wrong "%d" cannot misread it; modifiers count only
    // with "s", as in "%-10s".
    if (kind_ == Kind::Text)
        return letter == 's' && !modifiers.empty() ? print("%" + modifiers + "s", std::string(text_).c_str())
                                                   : std::string(text_);
    if (isOneOf(letter, REAL_LETTERS))
        return print("%" + modifiers + letter, kind_ == Kind::Real ? real_ : static_cast<double>(whole_));
    // A real number under a whole-number letter loses its fraction toward zero, so 2.9 under "%d"
    // gives "2". Modifiers are not applied here.
    if (kind_ == Kind::Real) return letter == 's' ? print("%g", real_) : print("%.0f", std::trunc(real_));
    return renderWhole(modifiers, letter);
}

/// As in printf, the letter and not the value's type decides whether 32 bits have a sign.
std::string FormatArg::renderWhole(const std::string& modifiers, char letter) const {
    if (letter == 'c') return std::string(1, static_cast<char>(whole_));
    // A 32-bit -1 under "%u" is cut to 32 bits first and prints 4294967295.
    if (isOneOf(letter, UNSIGNED_LETTERS))
        return print("%" + modifiers + "ll" + letter,
                     kind_ == Kind::Int ? static_cast<unsigned>(whole_) : static_cast<unsigned long long>(whole_));
    // Under "s" the value prints as stored; under "d" a 32-bit 4294967295 becomes -1.
    const bool isSigned32 = kind_ == Kind::Int && letter != 's';
    return print("%" + modifiers + "lld", isSigned32 ? static_cast<int>(whole_) : whole_);
}

std::optional<Conversion> Conversion::find(std::string_view format, std::size_t from) {
    std::size_t start = format.find('%', from);
    while (start != format.npos && format.substr(start).starts_with("%%")) start = format.find('%', start + 2);
    if (start == format.npos) return std::nullopt;

    std::size_t letter = start;
    while (letter < format.size() && !endsConversion(format[letter])) ++letter;
    // No letter up to the end means the rest is plain text.
    if (letter == format.size()) return std::nullopt;

    // Length letters also end a conversion, so the real letter may lie further on: "%lld" gets the
    // head "%l" and the tail "ld".
    std::size_t last = letter;
    while (isOneOf(format[last], LENGTH_LETTERS) && last + 1 < format.size() && endsConversion(format[last + 1]))
        ++last;
    return Conversion{start, format.substr(start, letter + 1 - start), format.substr(letter + 1, last - letter)};
}

std::string Conversion::render(FormatArgs args, std::size_t index) const {
    std::string_view body = head.substr(1);
    std::string_view afterNumber = body;
    const std::string number = take(afterNumber, DIGITS, MAX_DIGITS);
    // "%2$5d" picks index 1 and leaves "5d". In "%05d" no "$" follows, so the digits remain in
    // `body` as flag and width.
    if (!number.empty() && afterNumber.starts_with('$')) {
        index = std::stoul(number) - 1;
        body = afterNumber.substr(1);
    }
    // A conversion without an argument is put back as written. Position 0 wraps to a huge index
    // and ends here too.
    if (index >= args.size()) return std::string(head) + std::string(tail);
    // The last letter decides, so "%lld" renders as "d".
    return args.begin()[index].render(modifiersOf(body), tail.empty() ? head.back() : tail.back());
}

// Pairs are halved from the left; a single "%" stays.
std::string unescape_percent(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        plain += text[i];
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
    }
    return plain;
}

std::string format_args(std::string_view format, FormatArgs args) {
    std::string text;
    std::size_t done = 0;
    std::size_t index = 0;
    while (const auto conversion = Conversion::find(format, done)) {
        // Only the literal stretches are unescaped, so a "%%" inside an argument survives.
        text += unescape_percent(format.substr(done, conversion->start - done));
        // The index advances for positioned conversions too: in "%2$s %s" the second one takes
        // argument 2.
        text += conversion->render(args, index++);
        done = conversion->end();
    }
    return text + unescape_percent(format.substr(done));
}

}  // namespace mlib
