#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Prelude.h"

// The list idioms that LMemory's source files share.

/// The first record whose property has the value, or null.
template <class T, class Owner>
T* findBy(const Array<T>& list, Property<unsigned> Owner::*property, unsigned value) {
    return list.find([=](T* record) { return (record->*property)() == value; });
}

template <class T>
T* findBy(const Array<T>& list, unsigned (T::*getter)() const, unsigned value) {
    return list.find([=](T* record) { return (record->*getter)() == value; });
}

/// Appends the record and drops the one that had its id.
template <class T>
void appendReplacing(Array<T>& list, Property<unsigned> T::*id, T* record) {
    if (!record) return;
    list.remove(findBy(list, id, (record->*id)()));
    list.add(record);
}

/// Sorts in place, lowest key first. Each key is computed once, as some take a search through other lists.
template <class T, class KeyOf>
void sortBy(Array<T>& list, KeyOf keyOf) {
    std::vector<std::pair<std::invoke_result_t<KeyOf, T*>, Ref<T>>> keyed;
    for (T* record : list) keyed.emplace_back(keyOf(record), record);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t index = 0; index < keyed.size(); ++index) list.replace(index, keyed[index].second);
}

template <class T>
bool contains(const std::vector<T>& values, const T& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}
