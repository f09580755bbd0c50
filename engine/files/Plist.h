#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list. Reading never fails: what is missing or of another kind reads as 0 or empty.
/// Scalars are kept as text, so <string>3</string> and <integer>3</integer> read alike.
class Plist {
public:
    enum class Kind { Null, Scalar, Array, Dictionary };

    /// Reads a file from the search paths. A missing or broken one is logged by name and yields null.
    static Plist load(const std::string& name);
    /// Yields null for a broken document, and logs it under `origin`.
    static Plist parse(std::string_view xml, const std::string& origin = "property list");

    bool isNull() const { return kind_ == Kind::Null; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isDictionary() const { return kind_ == Kind::Dictionary; }
    explicit operator bool() const { return !isNull(); }

    const Plist& operator[](std::string_view key) const;
    /// The elements of an array or the members of a dictionary, in document order.
    const std::vector<Plist>& items() const { return items_; }
    /// The name under which a dictionary holds this value.
    const std::string& key() const { return key_; }

    const std::string& asString() const { return text_; }
    int asInt() const;
    unsigned asUnsigned() const;
    float asFloat() const;
    bool asBool() const;
    /// The numbers of a text such as "{{2,4},{30,40}}".
    std::vector<float> asNumbers() const;

private:
    friend class PlistReader;

    Kind kind_ = Kind::Null;
    std::string key_;
    std::string text_;
    std::vector<Plist> items_;
};

}  // namespace engine
