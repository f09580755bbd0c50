#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Hears an XML document piece by piece, in document order.
class SaxDelegate {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    virtual ~SaxDelegate() = default;
    virtual void startElement(const std::string& name, const Attributes& attributes) = 0;
    virtual void endElement(const std::string& name) = 0;
    /// Entities are decoded. Blanks are kept, also a lone one between two elements.
    virtual void characters(const std::string& text) = 0;
};

/// Walks a document. One that is not well-formed yields false, and the delegate hears nothing.
bool parseXml(std::string_view xml, SaxDelegate& delegate);

}  // namespace engine
