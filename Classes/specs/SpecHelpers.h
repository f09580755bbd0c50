#pragma once

#include "Classes/specs/SpecTable.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

/// What the table classes share in reading cells and ordering rows.
namespace specs {

inline unsigned toUnsigned(const std::string& text) {
    return mlib::value_from_string<unsigned>(text);
}
inline int toInt(const std::string& text) {
    return mlib::value_from_string<int>(text);
}
inline float toFloat(const std::string& text) {
    return mlib::value_from_string<float>(text);
}

/// Exactly `count` pieces: missing ones are empty, further ones dropped.
std::vector<std::string> splitInto(const std::string& text, const char* separator, std::size_t count);
/// The non-empty pieces between semicolons.
std::vector<std::string> splitEntries(const std::string& text);
/// At least one number; an empty piece is 0.
std::vector<unsigned> splitNumbers(const std::string& text, const char* separator = ",");

/// "images/" and the image's name, for which the id stands in when it is empty.
std::string imageStem(const std::string& image, unsigned id);
/// The IconMask bits of a picture text that may end in "#1", "#2" or a bare "#".
unsigned iconMaskOf(const std::string& image);
std::string withoutIconMask(const std::string& image);

template <class T>
bool contains(const std::vector<T>& values, const T& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

/// -1, 0 or 1 as `a` is below, equal to or above `b`.
inline int order(std::int64_t a, std::int64_t b) {
    return (a > b) - (a < b);
}
/// The order of the first pair that differs.
int order(std::initializer_list<std::pair<std::int64_t, std::int64_t>> keys);

template <class Row>
using Comparator = int (*)(const Row*, const Row*);

/// Sorts the list itself and returns it.
template <class Row>
Array<Row> sorted(Array<Row> rows, Comparator<Row> compare) {
    rows.sort([&](Row* a, Row* b) { return compare(a, b) < 0; });
    return rows;
}

template <class Row, class Field>
SpecGroups<Row> grouped(Array<Row> rows, Field Row::*key, Comparator<Row> compare) {
    SpecGroups<Row> groups;
    for (Row* row : rows) groups.add((row->*key)(), row);
    for (const Array<Row>& group : groups.values()) sorted(group, compare);
    return groups;
}

}  // namespace specs
