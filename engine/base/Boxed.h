#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/Object.h"

namespace engine {

/// A plain value as an object, for where it has to travel as a context or a user object.
template <class T>
class Boxed : public Object {
public:
    explicit Boxed(T initial) : value(std::move(initial)) {}
    static Boxed* create(T value) { return make<Boxed>(std::move(value)); }

    /// The value in `object`, or `fallback` when that is null or another kind of object.
    static T valueOf(const Object* object, T fallback = {}) {
        const auto* box = dynamic_cast<const Boxed*>(object);
        return box ? box->value : fallback;
    }

    T value;
};

using String = Boxed<std::string>;
using Integer = Boxed<std::int64_t>;
using Double = Boxed<double>;
using Bool = Boxed<bool>;

}  // namespace engine
