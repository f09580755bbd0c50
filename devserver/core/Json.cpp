#include "devserver/core/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "devserver/core/Text.h"

namespace server {

Value object(std::initializer_list<std::pair<const char*, Value>> members) {
    Value result(Json::objectValue);
    for (const auto& [name, value] : members) result[name] = value;
    return result;
}

Value array(std::initializer_list<Value> items) {
    Value result(Json::arrayValue);
    for (const Value& item : items) result.append(item);
    return result;
}

int add(Value& counter, long long amount) {
    counter = static_cast<int>(std::clamp<long long>(counter.asInt64() + amount, INT_MIN, INT_MAX));
    return counter.asInt();
}

void raise(Value& record, int value) {
    record = std::max(record.asInt(), value);
}

bool contains(const Value& list, int number) {
    return std::any_of(list.begin(), list.end(), [number](const Value& item) { return item.asInt() == number; });
}

bool addOnce(Value& list, int number) {
    if (contains(list, number)) return false;
    list.append(number);
    return true;
}

void removeNumber(Value& list, int number) {
    auto numbers = numbersOf(list);
    std::erase(numbers, number);
    list = arrayOf(numbers);
}

std::vector<int> numbersOf(const Value& list) {
    std::vector<int> numbers;
    for (const Value& item : list) numbers.push_back(item.asInt());
    return numbers;
}

void merge(Value& target, const Value& patch) {
    if (!target.isObject() || !patch.isObject()) {
        target = patch;
        return;
    }
    for (const std::string& name : patch.getMemberNames()) merge(target[name], patch[name]);
}

std::string toText(const Value& value) {
    Json::StreamWriterBuilder style;
    style["indentation"] = "";
    style["emitUTF8"] = true;
    // The writer passes the bytes of a text on as they are, and what a client sent may be any bytes. They can only
    // stand inside strings, since all else that the writer writes is ASCII.
    return wellFormed(Json::writeString(style, value));
}

std::optional<Value> parseJson(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Value value;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // The reader throws when the text is nested too deeply.
    }
    return std::nullopt;
}

}  // namespace server
