/*
 * Turns a request's parameters into checked values and completes its reply. The numeric readers go
 * through text and parseWhole, so a malformed value throws a refusal instead of reaching the
 * handler. Records asked for by a handler are only noted, and Api.cpp has them copied in after it
 * ends.
 */
#include "devserver/api/Call.h"

#include <charconv>

#include "devserver/Module.h"

namespace server {
namespace {

std::int64_t parseWhole(const std::string& name, const std::string& text, std::int64_t low, std::int64_t high) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12" passes, while "12a", " 12", "+12" and an empty text are
    // refused, as is overflow.
    const bool isNumber = parsed.ec == std::errc() && parsed.ptr == end;
    require(isNumber && number >= low && number <= high, Code::BadRequest, name + " is not a fitting number");
    return number;
}

}  // namespace

std::string Call::text(const std::string& name) const {
    const Value& value = parameters_[name];
    require(!value.isNull() && !value.isArray() && !value.isObject(), Code::BadRequest, name + " is missing");
    // JSON true becomes "1", which the numeric readers accept, unlike "true".
    return value.isBool() ? key(value.asBool()) : value.asString();
}

int Call::number(const std::string& name, int low, int high) const {
    return static_cast<int>(parseWhole(name, text(name), low, high));
}

std::int64_t Call::wideNumber(const std::string& name) const {
    return parseWhole(name, text(name), 0, UINT_MAX);
}

std::vector<int> Call::numbers(const std::string& name, char separator) const {
    std::vector<int> list;
    for (const std::string& field : split(text(name), separator))
        if (!field.empty()) list.push_back(static_cast<int>(parseWhole(name, field, 0, INT_MAX)));
    return list;
}

std::vector<int> Call::distinctIds(const std::string& name, char separator) const {
    const auto ids = numbers(name, separator);
    // For "5,7,5" the set holds two ids against three in the list, so it is refused.
    const bool areDistinct = std::set(ids.begin(), ids.end()).size() == ids.size();
    require(!ids.empty() && areDistinct, Code::BadRequest, name + " is empty or repeats an id");
    return ids;
}

Player& Call::player() {
    require(hasPlayer(), Code::BadRequest, "there is no player");
    return *player_;
}

void Call::fillRecords() {
    for (const auto& [name, state] : records_) reply[name] = player().state(state);
}

}  // namespace server
