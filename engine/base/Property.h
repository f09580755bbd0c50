#pragma once

#include <utility>

#include "engine/base/Ref.h"

namespace engine {

/// A field with its accessor pair: `level()` reads it and `level(3)` writes it.
template <class T>
class Property {
public:
    Property() = default;
    explicit Property(T initial) : value_(std::move(initial)) {}

    T& operator()() { return value_; }
    const T& operator()() const { return value_; }
    void operator()(T value) { value_ = std::move(value); }

private:
    T value_{};
};

/// A property that owns an object reads as a plain pointer.
template <class T>
class Property<Ref<T>> {
public:
    T* operator()() const { return value_.get(); }
    void operator()(T* value) { value_ = value; }
    void operator()(std::nullptr_t) { value_.reset(); }

private:
    Ref<T> value_;
};

/// So does one that only links to it.
template <class T>
class Property<Weak<T>> {
public:
    T* operator()() const { return value_.get(); }
    void operator()(T* value) { value_ = value; }
    void operator()(std::nullptr_t) { value_.reset(); }

private:
    Weak<T> value_;
};

}  // namespace engine
