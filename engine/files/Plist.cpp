/*
 * Turns XML property lists into a tree of Plist values and reads scalars out of it. load() fetches
 * the file and hands it to parse(), which picks the root element; PlistReader then builds the tree
 * recursively, keeping scalars as text. Conversion to numbers happens only when an accessor is
 * called.
 */
#include "engine/files/Plist.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <tinyxml2.h>
#include <charconv>

namespace engine {
namespace {

template <typename Number>
Number leadingNumber(std::string_view text) {
    Number number{};
    // from_chars() accepts neither leading blanks nor a plus sign. It stops at the first character
    // that does not fit, so "12px" gives 12, and leaves the zero in place for text without a
    // number or one out of range.
    if (const size_t start = text.find_first_not_of(" \t\r\n+"); start != text.npos) {
        std::from_chars(text.data() + start, text.data() + text.size(), number);
    }
    return number;
}

std::string textOf(const tinyxml2::XMLElement& element) {
    return element.GetText() ? element.GetText() : "";
}

}  // namespace

/// Turns XML elements into values.
class PlistReader {
public:
    static Plist read(const tinyxml2::XMLElement& element) {
        const std::string_view tag = element.Name();
        Plist value;
        if (tag == "dict" || tag == "array") {
            value.kind_ = tag == "dict" ? Plist::Kind::Dictionary : Plist::Kind::Array;
            readItems(element, value);
        } else {
            value.kind_ = Plist::Kind::Scalar;
            // Booleans become digits so that asInt() and asBool() both understand them.
            value.text_ = tag == "true" ? "1" : tag == "false" ? "0" : textOf(element);
        }
        return value;
    }

private:
    static void readItems(const tinyxml2::XMLElement& element, Plist& container) {
        std::string key;
        for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
            if (std::string_view(child->Name()) == "key") {
                key = textOf(*child);
            } else {
                container.items_.push_back(read(*child));
                // The swap also empties `key`, so a name serves one value only; array elements,
                // having no key before them, keep an empty name.
                container.items_.back().key_.swap(key);
            }
        }
    }
};

Plist Plist::load(const std::string& name) {
    const auto xml = files::read(name);
    if (!xml) {
        log::error("missing property list %s", name.c_str());
        return {};
    }
    return parse(*xml, name);
}

Plist Plist::parse(std::string_view xml, const std::string& origin) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        log::error("%s:%d: broken property list (%s)", origin.c_str(), document.ErrorLineNum(), document.ErrorName());
        return {};
    }
    const auto* wrapper = document.FirstChildElement("plist");
    // Inside a plist element the root may be of any kind; without that wrapper only a bare dict is
    // accepted.
    const auto* root = wrapper ? wrapper->FirstChildElement() : document.FirstChildElement("dict");
    if (!root) {
        log::error("%s: not a property list", origin.c_str());
        return {};
    }
    return PlistReader::read(*root);
}

const Plist& Plist::operator[](std::string_view key) const {
    // One shared null gives the returned reference something lasting to point to, so lookups can
    // be chained through missing members.
    static const Plist null;
    if (isDictionary()) {
        // From the end: of two members with one name the later holds.
        for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
            if (item->key_ == key) {
                return *item;
            }
        }
    }
    return null;
}

int Plist::asInt() const {
    return leadingNumber<int>(text_);
}

unsigned Plist::asUnsigned() const {
    return leadingNumber<unsigned>(text_);
}

float Plist::asFloat() const {
    return leadingNumber<float>(text_);
}

bool Plist::asBool() const {
    // Any other text counts as true, even "0.0" or "no"; containers have no text and read as
    // false.
    return !text_.empty() && text_ != "0" && text_ != "false";
}

std::vector<float> Plist::asNumbers() const {
    std::vector<float> numbers;
    const char* end = text_.data() + text_.size();
    for (const char* next = text_.data(); next < end;) {
        float number = 0;
        const auto result = std::from_chars(next, end, number);
        if (result.ec == std::errc()) {
            numbers.push_back(number);
        }
        // Where no number starts, from_chars() does not advance, so one character is skipped by
        // hand; otherwise the loop would never end. "{2,4}" thus steps over the brace, reads 2,
        // steps over the comma and reads 4.
        next = result.ptr > next ? result.ptr : next + 1;
    }
    return numbers;
}

}  // namespace engine
