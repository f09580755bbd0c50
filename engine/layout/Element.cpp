/*
 * Reads typed values out of layout attributes, which are kept as text together with their place in
 * the file. A value that cannot be read is logged with that place and replaced by a usable
 * default, so a mistake in a layout does not stop the loading. Lists go through split(), lengths
 * and numbers through takeNumber(), and texts through the translator, if one is set. The element's
 * own methods search its attributes in order and change them in place.
 */
#include "engine/layout/Element.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Log.h"

namespace engine {
namespace {

LayoutTranslator currentTranslator = nullptr;

/// Reads a number off the front of `text`.
bool takeNumber(std::string_view& text, float& number) {
    // std::from_chars() accepts a minus but no plus, which the second term of "50%+10" starts
    // with.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // When no number is found, end is the start of the text, so nothing more is removed.
    text.remove_prefix(end - text.data());
    return error == std::errc();
}

bool hasLetters(std::string_view text) {
    // In UTF-8 the alphabets start at 0xC4; 0xE2 leads only punctuation and symbols.
    return std::any_of(text.begin(), text.end(), [](unsigned char byte) {
        // Bytes that continue a character lie below 0xC4 and do not count by themselves. "100 €"
        // has no letters, as the sign starts with 0xE2.
        return byte < 0x80 ? std::isalpha(byte) != 0 : byte >= 0xC4 && byte != 0xE2;
    });
}

}  // namespace

std::string_view trimmedLayoutText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \n\t");
    // Text of blanks alone ends here, because the length below needs a last character.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \n\t") - first + 1);
}

void setLayoutTranslator(LayoutTranslator translator) {
    currentTranslator = translator;
}

void LayoutPlace::complain(const std::string& problem) const {
    log::error("%s:%d: %s", file.c_str(), line, problem.c_str());
}

void LayoutAttribute::complain(const std::string& problem) const {
    place.complain(name + "=\"" + value + "\" " + problem);
}

bool LayoutAttribute::asBool() const {
    // The index of "true" is 1. Anything unknown is reported and gives 0, which is false.
    return asChoice({"false", "true"}) == 1;
}

float LayoutAttribute::asNumber() const {
    std::string_view rest = value;
    float number = 0;
    // The number must use up the whole text: "12px" is reported and gives 0.
    if (takeNumber(rest, number) && rest.empty()) return number;
    complain("is not a number");
    return 0;
}

std::vector<float> LayoutAttribute::asNumbers(std::size_t count) const {
    std::vector<float> numbers;
    for (const LayoutAttribute& piece : split(',')) numbers.push_back(piece.asNumber());
    if (numbers.size() != count) complain("is not " + std::to_string(count) + " numbers");
    // Whatever was written, the caller gets exactly count numbers: missing ones are 0 and surplus
    // ones are cut.
    numbers.resize(count);
    return numbers;
}

float LayoutAttribute::asLength(float whole) const {
    return asLength(value, whole);
}

float LayoutAttribute::asLength(std::string_view piece, float whole) const {
    std::string_view rest = piece;
    float length = 0;
    // Adds up terms until the text is used up: "50%-20" of 320 is 160 - 20 = 140. An empty text
    // fails at the first term, and a blank between terms makes the whole length 0.
    do {
        float term = 0;
        if (!takeNumber(rest, term)) {
            place.complain(name + "=\"" + std::string(piece) + "\" is not a length");
            return 0;
        }
        if (rest.starts_with('%')) {
            rest.remove_prefix(1);
            term = term * whole / 100;
        }
        length += term;
    } while (!rest.empty());
    return length;
}

Point LayoutAttribute::asPoint(Size whole) const {
    // Read in place: layouts are full of pairs, and building many rows read them all again.
    const std::string_view text = value;
    const std::size_t firstComma = text.find(','), lastComma = text.rfind(',');
    if (firstComma != lastComma) complain("has more than two values");
    const std::string_view first = trimmedLayoutText(text.substr(0, firstComma));
    // A single value serves both axes, each with its own whole: "50%" of 320 by 480 is (160, 240).
    // Of more than two values the first and the last are used.
    const std::string_view last =
        lastComma == std::string_view::npos ? first : trimmedLayoutText(text.substr(lastComma + 1));
    return {asLength(first, whole.width), asLength(last, whole.height)};
}

Color4 LayoutAttribute::asColor() const {
    unsigned digits = 0;
    const char* end = value.data() + value.size();
    // Reaching the end proves that every character after the sign was a hex digit.
    if (value.starts_with('#') && std::from_chars(value.data() + 1, end, digits, 16).ptr == end) {
        switch (value.size() - 1) {
            // Each digit is doubled, as 15 * 17 = 255: "#f80" gives 255, 136, 0.
            case 3: return Color3((digits >> 8) * 17, (digits >> 4 & 15) * 17, (digits & 15) * 17);
            case 6: return Color3::hex(digits);
            // "#ff880080" passes ff8800 as the colour and 128 as the last component. Other
            // lengths, a bare "#" among them, fall through to the complaint.
            case 8: return {Color3::hex(digits >> 8), static_cast<int>(digits & 255)};
        }
    }
    complain("is not a colour");
    return {};
}

int LayoutAttribute::asChoice(std::initializer_list<std::string_view> choices) const {
    const auto* found = std::find(choices.begin(), choices.end(), value);
    // The order of the choices is the result, and the first one doubles as the default for an
    // unknown value.
    if (found != choices.end()) return static_cast<int>(found - choices.begin());
    std::string problem = "is none of:";
    for (std::string_view choice : choices) problem.append(" ").append(choice);
    complain(problem);
    return 0;
}

std::string LayoutAttribute::asText() const {
    // A leading equals sign marks text to be shown as it is: "=OK" gives "OK" without a lookup.
    if (value.starts_with('=')) return value.substr(1);
    if (!currentTranslator || !hasLetters(value)) return value;
    if (auto translation = currentTranslator(value)) return *translation;
    complain("has no translation");
    return value;
}

std::vector<LayoutAttribute> LayoutAttribute::split(char separator) const {
    std::vector<LayoutAttribute> pieces;
    // The `<=` yields a last empty piece after a closing separator, and one empty piece for an
    // empty value.
    for (std::size_t start = 0; start <= value.size();) {
        const std::size_t end = std::min(value.find(separator, start), value.size());
        // Each piece keeps the name and place, so that its complaints still point to the
        // attribute.
        pieces.push_back(
            {name, std::string(trimmedLayoutText(std::string_view(value).substr(start, end - start))), place});
        start = end + 1;
    }
    return pieces;
}

const LayoutAttribute* LayoutElement::find(std::string_view name) const {
    for (const LayoutAttribute& attribute : attributes) {
        // The pointer leads into the vector, so it must not be used after set() or take() has
        // changed the attributes.
        if (attribute.name == name) return &attribute;
    }
    return nullptr;
}

float LayoutElement::number(std::string_view name, float fallback) const {
    const LayoutAttribute* attribute = find(name);
    return attribute ? attribute->asNumber() : fallback;
}

void LayoutElement::set(const LayoutAttribute& attribute) {
    for (LayoutAttribute& known : attributes) {
        if (known.name != attribute.name) continue;
        known = attribute;
        return;
    }
    attributes.push_back(attribute);
}

std::optional<LayoutAttribute> LayoutElement::take(std::string_view name) {
    const LayoutAttribute* found = find(name);
    if (!found) return std::nullopt;
    // Copied before the erase, which overwrites or destroys what found points to.
    LayoutAttribute attribute = *found;
    attributes.erase(attributes.begin() + (found - attributes.data()));
    return attribute;
}

}  // namespace engine
