/*
 * Gives JsonCpp values a reading layer in which a wrong type or a missing key yields a default. A
 * lookup that finds nothing returns a view of the shared null value, so lookups can be chained
 * without checks. The integer readers narrow asInt64(), which falls back on asDouble() for what is
 * not a whole number in range. Parsing, printing and disposal of whole values stand beside the
 * view.
 */
#include "mlib/c++/Json.h"

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/Disposal.h"

namespace mlib {
namespace {

// For unsigned, -5 becomes 0 and 5000000000 becomes 4294967295.
template <class T>
T clamped(std::int64_t number) {
    return static_cast<T>(
        std::clamp<std::int64_t>(number, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// An element of the wrong type keeps its place as a default: [1, "a", 3] read with asUInt gives 1,
// 0, 3.
template <class T>
std::vector<T> readEach(JsonView list, T (JsonView::*read)() const) {
    std::vector<T> result;
    for (auto value : list) result.push_back((value.*read)());
    return result;
}

}  // namespace

// The singleton outlives every view, so value_ is never null and needs no check before use.
JsonView::JsonView() : value_(&Json::Value::nullSingleton()) {}

JsonView JsonView::operator[](std::string_view key) const {
    // JsonCpp does not accept a key lookup on a text, number or array, hence the type test. The
    // key goes in as a range because a string_view need not end in a zero.
    const auto* found = isObject() ? value_->find(key.data(), key.data() + key.size()) : nullptr;
    return found ? JsonView(*found) : JsonView();
}

// Works on arrays only, whereas first() also accepts an object.
JsonView JsonView::at(std::size_t index) const {
    return isArray() && index < size() ? JsonView((*value_)[static_cast<Json::ArrayIndex>(index)]) : JsonView();
}

JsonView JsonView::first() const {
    return empty() ? JsonView() : JsonView(*value_->begin());
}

bool JsonView::has(std::string_view key) const {
    return isObject() && value_->isMember(key.data(), key.data() + key.size());
}

bool JsonView::isNull() const {
    return value_->isNull();
}

bool JsonView::isArray() const {
    return value_->isArray();
}

bool JsonView::isObject() const {
    return value_->isObject();
}

bool JsonView::isString() const {
    return value_->isString();
}

bool JsonView::isNumber() const {
    return value_->isNumeric();
}

bool JsonView::isBool() const {
    return value_->isBool();
}

std::size_t JsonView::size() const {
    return value_->size();
}

unsigned JsonView::asUInt() const {
    return clamped<unsigned>(asInt64());
}

int JsonView::asInt() const {
    return clamped<int>(asInt64());
}

std::int64_t JsonView::asInt64() const {
    using Limits = std::numeric_limits<std::int64_t>;
    // Whole numbers are taken directly, since a double would round those beyond 2^53.
    if (value_->isInt64()) return value_->asInt64();
    const double number = asDouble();
    // As a double the maximum rounds up to 2^63, which no longer fits, so equality has to be
    // caught as well before the cast.
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<std::int64_t>(number);
}

double JsonView::asDouble() const {
    const double number = isNumber() || isBool() ? value_->asDouble() : 0;
    // NaN would pass both range tests in asInt64() and reach a cast that is undefined for it.
    return std::isnan(number) ? 0 : number;
}

bool JsonView::asBool() const {
    return asDouble() != 0;
}

std::string JsonView::asString() const {
    return isString() || isNumber() ? value_->asString() : std::string();
}

std::vector<JsonView> JsonView::values() const {
    std::vector<JsonView> result;
    result.reserve(size());
    for (const auto& value : *value_) result.emplace_back(value);
    return result;
}

std::vector<JsonView::Member> JsonView::members() const {
    std::vector<Member> result;
    if (!isObject()) return result;
    for (auto it = value_->begin(); it != value_->end(); ++it) result.push_back({it.name(), *it});
    return result;
}

std::vector<unsigned> JsonView::asUInts() const {
    return readEach(*this, &JsonView::asUInt);
}

std::vector<int> JsonView::asInts() const {
    return readEach(*this, &JsonView::asInt);
}

std::vector<std::string> JsonView::asStrings() const {
    return readEach(*this, &JsonView::asString);
}

std::map<unsigned, unsigned> JsonView::asIdMap() const {
    std::map<unsigned, unsigned> result;
    // Names that are not numbers share the key 0, and the last one in name order wins.
    for (const auto& member : members()) result[member.id()] = member.value.asUInt();
    return result;
}

unsigned JsonView::Member::id() const {
    unsigned id = 0;
    // Reading stops at the first character that is no digit, so "12a" gives 12. A number too large
    // for unsigned leaves 0.
    std::from_chars(name.data(), name.data() + name.size(), id);
    return id;
}

bool parse_json(std::string_view text, Json::Value& out) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    try {
        if (!text.empty() && reader->parse(text.data(), text.data() + text.size(), &out, nullptr)) return true;
    } catch (const Json::Exception&) {
        // The reader reports nesting that is too deep by throwing.
    }
    // A failed parse may have filled part of the value, so it is wiped.
    out = Json::Value();
    return false;
}

// Takes ownership, so views into the value must not be used after the call.
void discard_json(std::unique_ptr<Json::Value> value) {
    if (value) engine::Disposal<std::unique_ptr<Json::Value>>::shared().discard(std::move(value));
}

std::string json_text(JsonView value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value.raw());
}

}  // namespace mlib
