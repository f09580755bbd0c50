/*
 * Reports an XML document to a delegate as a series of events. The text is first rewritten to keep
 * blank-only runs, then parsed into a tree, which walk() visits depth first in document order.
 */
#include "engine/files/SaxReader.h"

#include <tinyxml2.h>

namespace engine {
namespace {

/// The parser drops text made of blanks alone; writing its first blank as an entity makes it count as text.
std::string protectLoneBlanks(std::string_view xml) {
    std::string result;
    for (size_t at = 0; at < xml.size();) {
        // A CDATA section may contain ">" itself, so it is copied up to its own closer.
        const std::string_view closer = xml.substr(at).starts_with("<![CDATA[") ? "]]>" : ">";
        const size_t close = xml.find(closer, at);
        const size_t end = close == xml.npos ? xml.size() : close + closer.size();
        result += xml.substr(at, end - at);
        at = end;

        const size_t next = xml.find_first_not_of(" \t\r\n", at);
        if (next != xml.npos && next > at && xml[next] == '<') {
            // Only a run of blanks reaching right up to the next tag is changed: "<b> </b>"
            // becomes "<b>&#32;</b>".
            result += "&#" + std::to_string(static_cast<int>(xml[at++])) + ";";
            result += xml.substr(at, next - at);
            at = next;
        }
    }
    return result;
}

void walk(const tinyxml2::XMLElement& element, SaxDelegate& delegate) {
    SaxDelegate::Attributes attributes;
    for (auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        attributes.emplace_back(attribute->Name(), attribute->Value());
    }
    delegate.startElement(element.Name(), attributes);
    for (auto* child = element.FirstChild(); child; child = child->NextSibling()) {
        if (auto* nested = child->ToElement()) {
            walk(*nested, delegate);
        } else if (auto* text = child->ToText()) {
            // Called once per text node, so text split by a nested element arrives in several
            // pieces.
            delegate.characters(text->Value());
        }
    }
    delegate.endElement(element.Name());
}

}  // namespace

bool parseXml(std::string_view xml, SaxDelegate& delegate) {
    const std::string source = protectLoneBlanks(xml);
    tinyxml2::XMLDocument document;
    // The whole document is parsed before the first event, so a malformed one returns false
    // without the delegate having been called.
    if (document.Parse(source.data(), source.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        return false;
    }
    for (auto* root = document.RootElement(); root; root = root->NextSiblingElement()) {
        walk(*root, delegate);
    }
    return true;
}

}  // namespace engine
