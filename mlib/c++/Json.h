#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Prelude.h"

namespace Json {
class Value;
}

namespace mlib {

/// The one way to read JSON that came from outside. Nothing here throws: a missing or mistyped value reads as 0,
/// false, empty or null, and a number that does not fit is clamped to the type's range.
///
///     level(json["level"].asUInt());
///     for (auto entry : json["records"]) ...
///     memory->mounts(json["mounts"].objects<LUserMount>());
///
/// Like std::string_view it is passed by value and must not outlive the Json::Value that it looks at.
class JsonView {
public:
    struct Member;

    JsonView();
    JsonView(const Json::Value& value) : value_(&value) {}

    JsonView operator[](std::string_view key) const;
    JsonView at(std::size_t index) const;
    /// The first of `values()`.
    JsonView first() const;
    bool has(std::string_view key) const;

    bool isNull() const;
    bool isArray() const;
    bool isObject() const;
    bool isString() const;
    bool isNumber() const;
    bool isBool() const;
    /// True for anything but null, so that `if (auto card = json["card"])` tests for presence.
    explicit operator bool() const { return !isNull(); }

    /// The number of elements or members; 0 for anything else.
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    /// Numbers and flags convert into each other, and a fraction is cut off. A text is not a number.
    unsigned asUInt() const;
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    bool asBool() const;
    /// A text as it is, a number in decimal.
    std::string asString() const;

    /// The elements of an array, or the member values of an object in name order: the server sends lists as either.
    std::vector<JsonView> values() const;
    std::vector<Member> members() const;
    std::vector<unsigned> asUInts() const;
    std::vector<int> asInts() const;
    std::vector<std::string> asStrings() const;
    /// An object such as {"12": 3}, whose member names are decimal ids.
    std::map<unsigned, unsigned> asIdMap() const;

    /// A new array of `T::createWithJson(value, args...)` for each of `values()`.
    template <class T, class... Args>
    Array<T> objects(const Args&... args) const {
        auto result = Array<T>::create();
        for (auto value : values()) result.add(T::createWithJson(value, args...));
        return result;
    }
    /// `T::createWithJson(*this, args...)` when this is an object, else null.
    template <class T, class... Args>
    T* object(const Args&... args) const {
        return isObject() ? T::createWithJson(*this, args...) : nullptr;
    }

    /// The value itself, to keep a copy of it or to send it on.
    const Json::Value& raw() const { return *value_; }

    /// Range-for walks `values()`.
    struct End {};
    class Iterator;
    Iterator begin() const;
    End end() const { return {}; }

private:
    const Json::Value* value_;
};

struct JsonView::Member {
    std::string name;
    JsonView value;

    /// The name read as a decimal id; 0 when it is none.
    unsigned id() const;
};

class JsonView::Iterator {
public:
    explicit Iterator(std::vector<JsonView> values) : values_(std::move(values)) {}
    JsonView operator*() const { return values_[index_]; }
    void operator++() { ++index_; }
    bool operator!=(End) const { return index_ < values_.size(); }

private:
    std::vector<JsonView> values_;
    std::size_t index_ = 0;
};

inline JsonView::Iterator JsonView::begin() const {
    return Iterator(values());
}

/// Parses JSON text. When it is malformed the answer is false and `out` is null.
bool parse_json(std::string_view text, Json::Value& out);
/// The value as one line of JSON text.
std::string json_text(JsonView value);
/// Takes a parsed value apart on a thread of its own: that of a large reply takes a good part of a frame.
void discard_json(std::unique_ptr<Json::Value> value);

}  // namespace mlib

using mlib::JsonView;
