/*
 * Turns a small part of HTML into a flat row of characters with a style index for each. The reader
 * walks the source once: at each offset it tries to read a tag, and failing that decodes one
 * character or entity and adds it in the style of the innermost open element. Opening tags push
 * onto a stack whose bottom entry stands for the base style and is not popped; closing tags cut
 * the stack back. Blanks are collapsed while characters are added, so only the end of the result
 * has to be looked at. A reader serves one text, as its result is moved out at the end.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>

#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr Color3 LINK_COLOR{64, 156, 255};
constexpr unsigned SMALLEST_FONT = 12;
constexpr unsigned LARGEST_FONT = 96;
constexpr std::string_view BLANKS = " \t\r\n";
constexpr std::size_t NONE = std::string_view::npos;

std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// Leading digits are enough: "18px" in base 10 gives 18. Text that is empty, starts with a sign or
// a blank, or overflows gives nothing.
std::optional<unsigned> numberOf(std::string_view text, int base) {
    unsigned number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number, base).ec != std::errc{}) return std::nullopt;
    return number;
}

std::optional<Color3> colorOf(const std::string& text) {
    static const std::map<std::string, Color3> NAMED = {
        {"white", colors::WHITE}, {"black", colors::BLACK}, {"gray", colors::GRAY},     {"red", colors::RED},
        {"green", colors::GREEN}, {"blue", colors::BLUE},   {"yellow", colors::YELLOW}, {"orange", colors::ORANGE}};
    if (const auto named = NAMED.find(lowered(text)); named != NAMED.end()) return named->second;
    // Only the long form counts: "#ff8000" gives 0xff8000, while "#fff" gives nothing, so the
    // caller keeps the colour it had. An absent attribute arrives as empty text and ends the same
    // way.
    const auto rgb = text.size() == 7 && text[0] == '#' ? numberOf(text.substr(1), 16) : std::nullopt;
    return rgb ? std::optional(Color3::hex(static_cast<int>(*rgb))) : std::nullopt;
}

std::optional<char32_t> entityNamed(std::string_view name) {
    static const std::map<std::string_view, char32_t> NAMED = {
        {"amp", U'&'},  {"lt", U'<'},    {"gt", U'>'},    {"quot", U'"'},  {"apos", U'\''},
        {"nbsp", 0xA0}, {"laquo", U'«'}, {"raquo", U'»'}, {"ndash", U'–'}, {"mdash", U'—'}};
    // Unlike tags and colours, entity names match only in the case shown.
    if (const auto named = NAMED.find(name); named != NAMED.end()) return named->second;
    if (!name.starts_with('#')) return std::nullopt;
    // Both "#65" and "#x41" give the letter A.
    const auto code = name.starts_with("#x") ? numberOf(name.substr(2), 16) : numberOf(name.substr(1), 10);
    constexpr unsigned LAST_CODE_POINT = 0x10FFFF;
    return code && *code <= LAST_CODE_POINT ? std::optional<char32_t>(*code) : std::nullopt;
}

/// Reads the character or entity at `offset` and moves past it.
char32_t nextCharacter(std::string_view text, std::size_t& offset) {
    constexpr std::size_t LONGEST_ENTITY = 10;
    // The semicolon has to be among the ten characters that start with the ampersand, just enough
    // for "&#x10FFFF;". A bare ampersand in a sentence so costs a short search and stays text.
    const std::size_t length = text[offset] == '&' ? text.substr(offset, LONGEST_ENTITY).find(';') : NONE;
    // For "&amp;" the length is 4: the name is the three characters after the ampersand, and the
    // offset later moves by 5.
    const auto entity = length == NONE ? std::nullopt : entityNamed(text.substr(offset + 1, length - 1));
    if (!entity) return utf8::next(text, offset);
    offset += length + 1;
    return *entity;
}

// Attribute values need this too: an address written with "&amp;" must come out with a plain
// ampersand.
std::string unescaped(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += nextCharacter(text, offset);
    return utf8::encode(characters);
}

/// Removes and returns the start of `text` up to the first of `stops`.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    // Without a stop, find_first_of gives npos and substr takes all that is left. The stop itself
    // stays in `text` for the caller to handle.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

void skip(std::string_view& text, std::string_view characters) {
    // When nothing but `characters` is left the search gives npos, which min turns into the full
    // size; removing more than that would be undefined.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

struct Tag {
    std::string name;
    bool isClosing = false;
    // Keys are in lower case and values have their entities decoded. The last of several equal
    // keys wins.
    std::map<std::string, std::string> attributes;

    /// From what stands between the angle brackets.
    explicit Tag(std::string_view text) : isClosing(text.starts_with('/')) {
        // The initializer has already noted the slash, so it can go before the name is read.
        skip(text, "/");
        // The slash is a stop as well, so that "br/" is named "br".
        name = lowered(takeUntil(text, "/ \t\r\n"));
        // Each round takes one attribute, and the step drops the closing quote and blanks behind
        // it. In `font color="red" size=20` the first value ends at its quote, the second at the
        // end of the text.
        for (skip(text, BLANKS); !text.empty(); skip(text, "\"' \t\r\n")) {
            const std::string key = lowered(takeUntil(text, "= \t\r\n"));
            skip(text, BLANKS);
            // A word without a value, such as the slash in "br /", is passed over.
            if (!text.starts_with('=')) continue;
            skip(text, "= \t\r\n");
            // One character, or empty for an unquoted value, which then ends at the next blank.
            const std::string_view quote = text.starts_with('"') || text.starts_with('\'') ? text.substr(0, 1) : "";
            text.remove_prefix(quote.size());
            attributes[key] = unescaped(takeUntil(text, quote.empty() ? BLANKS : quote));
        }
    }

    bool isBlock() const { return name == "p" || name == "div"; }
    bool hidesText() const { return name == "head" || name == "style" || name == "script"; }

    // The style comes in as a copy of the outer one, so whatever the tag leaves out is inherited.
    // Looking up an absent attribute adds an empty one, which is why this is not const; empty
    // values change nothing. Colour, size and alignment count on tags of every name.
    TextStyle appliedTo(TextStyle style) {
        if (name == "a" && !attributes["href"].empty()) {
            style.link = attributes["href"];
            style.color = LINK_COLOR;
        }
        // This follows the link colour so that a colour given on the link itself wins.
        style.color = colorOf(attributes["color"]).value_or(style.color);
        if (const auto size = numberOf(attributes["size"], 10)) {
            style.fontSize = std::clamp(*size, SMALLEST_FONT, LARGEST_FONT);
        }
        const std::string align = lowered(attributes["align"]);
        if (align == "left") style.alignment = TextAlignment::Left;
        if (align == "center") style.alignment = TextAlignment::Center;
        if (align == "right") style.alignment = TextAlignment::Right;
        return style;
    }
};

class MarkupReader {
public:
    // Style 0 is the base, to which the bottom entry of `open_` refers by its default index.
    explicit MarkupReader(const TextStyle& base) { result_.styles.push_back(base); }

    StyledText read(std::string_view html) {
        for (std::size_t offset = 0; offset < html.size();) {
            if (!readTag(html, offset)) addText(nextCharacter(html, offset));
        }
        while (endsWith(U' ') || endsWith(U'\n')) removeLast();
        return std::move(result_);
    }

private:
    // The style is an index because `styles` grows while elements are open, which would invalidate
    // a reference.
    struct OpenElement {
        std::string name;
        std::size_t style = 0;
        bool isHidden = false;
    };

    /// False when no tag starts at `offset`; a lone "<" is text.
    bool readTag(std::string_view html, std::size_t& offset) {
        const std::string_view rest = html.substr(offset);
        if (rest.size() < 3 || rest[0] != '<') return false;
        // Text such as "2 < 3" is thereby kept. The exclamation mark lets in comments and the
        // document type, which are skipped below.
        if (!std::isalpha(static_cast<unsigned char>(rest[1])) && rest[1] != '/' && rest[1] != '!') return false;
        // A comment may contain ">" and so needs its own, longer end.
        const std::string_view closer = rest.starts_with("<!--") ? "-->" : ">";
        const std::size_t end = rest.find(closer);
        if (end == NONE) return false;
        // For "<br>" the end is at 3, and the two characters from 1 on are the tag's text.
        if (rest[1] != '!') handle(Tag(rest.substr(1, end - 1)));
        offset += end + closer.size();
        return true;
    }

    void handle(Tag tag) {
        // A line break has no content, so it never goes on the stack, where nothing would close
        // it.
        if (tag.name == "br") return endLine();
        // Both the start and the end of a block break the line, but only if something stands on
        // it: "</p><p>" gives one line end, not two.
        if (tag.isBlock() && !isAtLineStart()) endLine();
        if (tag.isClosing) return close(tag.name);

        const OpenElement& outer = open_.back();
        const TextStyle style = tag.appliedTo(result_.styles[outer.style]);
        const bool changesStyle = style != result_.styles[outer.style];
        // Tags that change nothing share the outer index, so they do not split the text into more
        // runs when it is laid out.
        if (changesStyle) result_.styles.push_back(style);
        open_.push_back(
            {tag.name, changesStyle ? result_.styles.size() - 1 : outer.style, outer.isHidden || tag.hidesText()});
    }

    void close(const std::string& name) {
        // The search runs from the innermost element outwards, and closing one also closes all
        // that were opened inside it. Depth 0 is left out, so a closing tag without a partner does
        // nothing and `open_` is never empty.
        for (std::size_t depth = open_.size() - 1; depth > 0; --depth) {
            if (open_[depth].name == name) return open_.resize(depth);
        }
    }

    void addText(char32_t character) {
        if (open_.back().isHidden) return;
        // Blanks and control characters become one space, and none at the start of a line. A
        // non-breaking space is above U+0020 and is kept as it is.
        if (character > U' ') return append(character);
        if (!isAtLineStart() && !endsWith(U' ')) append(U' ');
    }

    void endLine() {
        if (endsWith(U' ')) removeLast();
        append(U'\n');
    }

    void append(char32_t character) {
        result_.characters += character;
        // `characters` and `styleIndices` must stay equally long; this and removeLast change them
        // together.
        result_.styleIndices.push_back(open_.back().style);
    }

    void removeLast() {
        result_.characters.pop_back();
        result_.styleIndices.pop_back();
    }

    bool endsWith(char32_t character) const { return result_.characters.ends_with(character); }
    bool isAtLineStart() const { return result_.characters.empty() || endsWith(U'\n'); }

    StyledText result_;
    std::vector<OpenElement> open_{OpenElement{}};
};

}  // namespace

StyledText parseMarkup(std::string_view html, const TextStyle& base) {
    return MarkupReader(base).read(html);
}

}  // namespace engine
