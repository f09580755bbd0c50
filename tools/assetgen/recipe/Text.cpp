/*
 * Supplies the text handling under the recipe language: splitting, number parsing, "$"
 * substitution, "{}" ranges and parameter lists. expandRanges collects the ranges in a statement's
 * name, counts through their combinations and lets familyMember write one statement for each.
 * Signature parses a parameter list once, and bind then matches arguments against it. Malformed
 * input is reported as an Error without a place, which the caller has to add.
 */
#include "tools/assetgen/recipe/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace assetgen {
namespace {

// Limits a single numeric range as well as the product of all ranges in a name.
constexpr size_t MAX_FAMILY = 5000;

bool isLetter(char letter) {
    return std::isalpha(static_cast<unsigned char>(letter));
}
bool isDigit(char letter) {
    return std::isdigit(static_cast<unsigned char>(letter));
}

/// The items of "1..5", "01..12" or "a,b,c".
Words rangeItems(const std::string& body) {
    const size_t dots = body.find("..");
    if (dots == std::string::npos) return split(body, ',');
    const double first = toNumber(body.substr(0, dots));
    const double last = toNumber(body.substr(dots + 2));
    if (last < first || last - first >= MAX_FAMILY) throw Error("bad range {" + body + "}");
    // A leading zero asks for padding to the width of the first number: "01..12" gives "01" to
    // "12", while "0..12" has a width of 1 and is not padded.
    const size_t digits = body.starts_with('0') ? dots : 1;
    Words items;
    for (auto value = static_cast<long>(first); value <= last; ++value) {
        std::string item = std::to_string(value);
        // The min stops the unsigned subtraction from wrapping when an item is longer than the
        // width, as "10" is in "1..12".
        items.push_back(std::string(digits - std::min(digits, item.size()), '0') + item);
    }
    return items;
}

// Calls the replacement from left to right, an order that familyMember counts on. A brace closes
// at the first '}', so braces do not nest, and inserted text is not searched again.
std::string replaceBraces(const std::string& text, const std::function<std::string(const std::string&)>& replacement) {
    std::string out;
    size_t done = 0;
    for (size_t open; (open = text.find('{', done)) != std::string::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) throw Error("a '{' is not closed");
        out += text.substr(done, open - done) + replacement(text.substr(open + 1, close - open - 1));
        done = close + 1;
    }
    return out + text.substr(done);
}

/// The member of a family at the given position of each range.
std::string familyMember(const std::string& statement, const std::vector<Words>& ranges,
                         const std::vector<size_t>& positions) {
    size_t seen = 0;
    const std::string text = replaceBraces(statement, [&](const std::string& body) {
        // The first braces of the statement are the ranges in the name themselves, so they take
        // their own items in order. Later braces only follow one of those ranges.
        if (seen < ranges.size()) {
            const size_t range = seen++;
            return ranges[range][positions[range]];
        }
        // "{a,b}" follows the first range and "{2:a,b}" the second. "{0:a,b}" wraps to a huge
        // index and fails the check below.
        const bool namesRange = body.size() > 1 && isDigit(body[0]) && body[1] == ':';
        const size_t range = namesRange ? body[0] - '1' : 0;
        if (range >= ranges.size()) throw Error("{" + body + "} needs a range in the name");
        const Words items = rangeItems(namesRange ? body.substr(2) : body);
        // A shorter list starts over: "{a,b}" beside a range of three gives a, b, a.
        return items[positions[range] % items.size()];
    });
    Values values;
    // Makes "$1" stand for the item of the first range, "$2" for that of the second, and so on.
    for (size_t i = 0; i < ranges.size(); ++i) values[std::to_string(i + 1)] = ranges[i][positions[i]];
    return substitute(text, values);
}

/// The "key" of "key=value", or nothing.
std::string keyOf(const std::string& word) {
    // Only letters may come before the '='. A quoted word that contains '=' therefore has no key
    // and counts as unnamed.
    const auto end = std::find_if_not(word.begin(), word.end(), isLetter);
    return end != word.end() && *end == '=' ? std::string(word.begin(), end) : "";
}

}  // namespace

// Keeps empty pieces, so "a,,b" gives three, and an empty text gives one empty piece. Callers such
// as spanAt need the result never to be empty.
Words split(const std::string& text, char separator) {
    Words pieces(1);
    for (char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

// Quotes hold spaces together and stay in the word until unquote removes them. Only the last word
// can be empty while the loop runs, so removing that one at the end is enough; a blank text gives
// no words.
Words splitWords(const std::string& text) {
    Words words(1);
    bool isQuoted = false;
    for (char letter : text) {
        if (letter == '"') isQuoted = !isQuoted;
        if (isQuoted || !std::isspace(static_cast<unsigned char>(letter))) {
            words.back() += letter;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (isQuoted) throw Error("a quote is not closed");
    if (words.back().empty()) words.pop_back();
    return words;
}

// Gives one run more than there are separators, so neighbouring separators leave an empty run for
// the caller to refuse or skip.
std::vector<Words> splitAt(const Words& words, const std::string& separator) {
    std::vector<Words> runs(1);
    for (const std::string& word : words) {
        if (word == separator) {
            runs.emplace_back();
        } else {
            runs.back().push_back(word);
        }
    }
    return runs;
}

std::string join(const Words& words, const std::string& separator) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) text += (i ? separator : "") + words[i];
    return text;
}

std::string unquote(const std::string& word) {
    // The length check keeps a single quote character from passing as both the opening and the
    // closing one.
    const bool isQuoted = word.size() >= 2 && word.front() == '"' && word.back() == '"';
    return isQuoted ? word.substr(1, word.size() - 2) : word;
}

Words splitCharacters(const std::string& text) {
    Words characters;
    for (char byte : text) {
        // In UTF-8, bytes of the form 10xxxxxx continue a character, so any other byte starts a
        // new one. A continuation byte at the very start opens one too, so that back has something
        // to refer to.
        if ((byte & 0xC0) != 0x80 || characters.empty()) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

// Expects one UTF-8 character, as splitCharacters cuts them. For the bytes C3 A9 the mask is 0x1F,
// the lead gives 3, and 3 << 6 | 0x29 is 0xE9. A longer character has a shorter payload in its
// lead byte, hence the shift by the size.
char32_t codePoint(const std::string& character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    char32_t code = character.size() == 1 ? lead : lead & (0x7F >> character.size());
    for (size_t i = 1; i < character.size(); ++i) code = code << 6 | (character[i] & 0x3F);
    return code;
}

double toNumber(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Text left over after the number, as in "12px", is refused. So are "inf", "nan" and values
    // too large for a double, which strtod would let through.
    if (text.empty() || *end || !std::isfinite(value)) throw Error("'" + text + "' is not a number");
    return value;
}

// Replaces "$name" and "$1" in one pass, without looking into the inserted values. Unknown names
// are copied as they stand, so filling in range items leaves a set's or def's own "$name" alone.
std::string substitute(const std::string& text, const Values& values) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        size_t end = i + 1;
        if (text[i] == '$') {
            while (end < text.size() && isLetter(text[end])) ++end;
            // A numbered name is a single digit, so "$12" is "$1" followed by a 2.
            if (end == i + 1 && end < text.size() && isDigit(text[end])) ++end;
        }
        const auto found = end > i + 1 ? values.find(text.substr(i + 1, end - i - 1)) : values.end();
        out += found != values.end() ? found->second : text.substr(i, end - i);
        i = end;
    }
    return out;
}

Words expandRanges(const std::string& statement, size_t nameIndex) {
    const Words words = splitWords(statement);
    std::vector<Words> ranges;
    size_t count = 1;
    // The returned text is dropped; the call serves only to visit each range in the name. Without
    // ranges the count stays 1 and the statement gives one member.
    replaceBraces(nameIndex < words.size() ? words[nameIndex] : "", [&](const std::string& body) {
        ranges.push_back(rangeItems(body));
        count *= ranges.back().size();
        if (count > MAX_FAMILY) throw Error("the ranges give too many names");
        return "";
    });

    Words members;
    for (size_t index = 0; index < count; ++index) {
        std::vector<size_t> positions(ranges.size());
        // Counts like an odometer, with the last range turning fastest. For "{1..2}{a,b}" index 2
        // gives position 0 in the last range and 1 in the first, hence "2a" after "1a" and "1b".
        for (size_t i = ranges.size(), rest = index; i-- > 0; rest /= ranges[i].size()) {
            positions[i] = rest % ranges[i].size();
        }
        members.push_back(familyMember(statement, ranges, positions));
    }
    return members;
}

Signature::Signature(const std::string& text) {
    for (const std::string& word : splitWords(text)) {
        const std::string key = keyOf(word);
        // A word without "key=" is a required parameter; with it, the rest of the word is the
        // default, which may be empty.
        parameters.push_back(key.empty() ? Parameter{word, "", true}
                                         : Parameter{key, word.substr(key.size() + 1), false});
    }
}

bool Signature::has(const std::string& name) const {
    return std::any_of(parameters.begin(), parameters.end(), [&](const Parameter& each) { return each.name == name; });
}

// Named arguments are set first, then the unnamed ones fill the free parameters in declared order.
// With "a b=2 c=3" and the arguments "c=9 7", a takes 7, b falls back to 2 and c keeps 9. Extras
// appear in the result only when they are given; their defaults are not filled in.
Values Signature::bind(const std::string& owner, const Words& arguments, const Signature* extras) const {
    Values values;
    Words unnamed;
    for (const std::string& argument : arguments) {
        const std::string key = keyOf(argument);
        if (!key.empty()) {
            if (!has(key) && !(extras && extras->has(key))) throw Error(owner + " has no parameter '" + key + "'");
            // When a key is given twice, the later value wins.
            values[key] = argument.substr(key.size() + 1);
        } else if (extras && extras->has(argument)) {
            // The bare name of an extra acts as a flag with an empty value, and so cannot serve as
            // an unnamed value.
            values[argument] = "";
        } else {
            unnamed.push_back(argument);
        }
    }
    auto next = unnamed.begin();
    for (const Parameter& parameter : parameters) {
        if (values.count(parameter.name)) continue;
        if (next == unnamed.end() && parameter.isRequired) throw Error(owner + " needs its '" + parameter.name + "'");
        values[parameter.name] = next != unnamed.end() ? *next++ : parameter.fallback;
    }
    if (next != unnamed.end()) throw Error(owner + " has no use for '" + *next + "'");
    return values;
}

}  // namespace assetgen
