#pragma once

#include "engine/base/Prelude.h"
#include "mlib/c++/Json.h"

/// The base of a record that the server sends. `T` supplies `parseJson` and gets the two autoreleasing factories.
template <class T>
class LData : public engine::Object {
public:
    static T* create() { return make<T>(); }

    template <class... Args>
    static T* createWithJson(JsonView json, const Args&... args) {
        T* record = create();
        record->parseJson(json, args...);
        return record;
    }
};

/// The records of a JSON list by one of their fields; a later record replaces an earlier one with the same key.
template <class T>
Dictionary<unsigned, T> recordsBy(Property<unsigned> T::*key, JsonView list) {
    auto records = Dictionary<unsigned, T>::create();
    for (T* record : list.objects<T>()) records.set((record->*key)(), record);
    return records;
}
