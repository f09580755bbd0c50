#pragma once

#include <json/value.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

using Value = Json::Value;

Value object(std::initializer_list<std::pair<const char*, Value>> members = {});
Value array(std::initializer_list<Value> items = {});

template <class Range>
Value arrayOf(const Range& items) {
    Value list = array();
    for (const auto& item : items) list.append(item);
    return list;
}

/// A number as the name of a member. `json[7]` would index an array.
inline std::string key(int id) {
    return std::to_string(id);
}

/// Adds to a counter, which may still be null, and answers the sum. It stops at the limits of an int.
int add(Value& counter, long long amount = 1);
/// Keeps the greater of the two.
void raise(Value& record, int value);

// For arrays of numbers.
bool contains(const Value& list, int number);
/// False when the number was there already.
bool addOnce(Value& list, int number);
void removeNumber(Value& list, int number);
std::vector<int> numbersOf(const Value& list);

/// Lays `patch` over `target`, object by object.
void merge(Value& target, const Value& patch);

std::string toText(const Value& value);
std::optional<Value> parseJson(std::string_view text);

}  // namespace server
