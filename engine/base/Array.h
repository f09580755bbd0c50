#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

namespace detail {

/// The list that the handles of one `Array` share. It is untyped, so that it is compiled once.
class ObjectList : public Object {
public:
    ~ObjectList() override;

    void insert(std::size_t index, Object* item);
    void replace(std::size_t index, Object* item);
    void removeAt(std::size_t index);
    void clear();
    void reverse();
    void sort(const std::function<bool(Object*, Object*)>& less);
    std::ptrdiff_t indexOf(const Object* item) const;

    std::vector<Object*> items;
};

}  // namespace detail

/// A handle to a list that owns its elements. Copies of the handle share the list; `copy()` makes another.
///
/// A handle without a list is null: it tests false, reads as empty and gets a list with its first element. Elements are
/// never null. A removed element stays alive to the end of the frame, and a loop survives changes to the list.
template <class T>
class Array {
public:
    struct End {};
    class Iterator {
    public:
        explicit Iterator(const Array& array) : array_(array) {}
        T* operator*() const { return array_.at(index_); }
        void operator++() { ++index_; }
        bool operator!=(End) const { return index_ < array_.size(); }

    private:
        Array array_;
        std::size_t index_ = 0;
    };

    Array() = default;
    Array(std::nullptr_t) {}

    /// A new list; null pointers among the items are left out.
    static Array create(std::initializer_list<T*> items = {}) {
        Array array;
        array.list();
        for (T* item : items) array.add(item);
        return array;
    }

    /// The list as an object, to travel as a context or a user object.
    Object* object() const { return list_.get(); }

    /// The list behind `object()`; null when that is not a list of `T`.
    static Array from(Object* object) {
        Array array;
        array.list_ = dynamic_cast<detail::ObjectList*>(object);
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (!dynamic_cast<T*>(array.list_->items[i])) return {};
        }
        return array;
    }

    /// A new list of those elements that are a `U`.
    template <class U>
    Array<U> as() const {
        auto result = Array<U>::create();
        for (T* item : *this) result.add(dynamic_cast<U*>(item));
        return result;
    }

    explicit operator bool() const { return list_.get() != nullptr; }
    /// Whether both handles share one list.
    bool operator==(const Array& other) const { return list_.get() == other.list_.get(); }

    std::size_t size() const { return list_.get() ? list_->items.size() : 0; }
    bool empty() const { return size() == 0; }

    /// Null when the index is out of range, as a negative one always is.
    T* at(std::size_t index) const { return index < size() ? static_cast<T*>(list_->items[index]) : nullptr; }
    T* operator[](std::size_t index) const { return at(index); }
    T* first() const { return at(0); }
    T* last() const { return at(size() - 1); }

    Iterator begin() const { return Iterator(*this); }
    End end() const { return {}; }

    /// -1 when the item is not in the list.
    std::ptrdiff_t indexOf(const T* item) const { return list_.get() ? list_->indexOf(item) : -1; }
    bool contains(const T* item) const { return indexOf(item) >= 0; }

    /// Adding null adds nothing.
    void add(T* item) { insert(size(), item); }
    /// An index past the end appends.
    void insert(std::size_t index, T* item) { list().insert(index, item); }
    void addUnique(T* item) {
        if (!contains(item)) add(item);
    }
    template <class U>
    void addAll(const Array<U>& others) {
        for (std::size_t i = 0, count = others.size(); i < count; ++i) add(others[i]);
    }
    void replace(std::size_t index, T* item) {
        if (index < size()) list_->replace(index, item);
    }

    /// Removes the item's first occurrence and tells whether there was one.
    bool remove(const T* item) { return removeAt(static_cast<std::size_t>(indexOf(item))); }
    bool removeAt(std::size_t index) {
        if (index >= size()) return false;
        list_->removeAt(index);
        return true;
    }
    bool removeLast() { return removeAt(size() - 1); }
    template <class Predicate>
    void removeIf(Predicate matches) {
        for (std::size_t i = 0; i < size();) {
            if (matches(at(i))) {
                removeAt(i);
            } else {
                ++i;
            }
        }
    }
    void clear() {
        if (list_.get()) list_->clear();
    }

    /// The first match, or null.
    template <class Predicate>
    T* find(Predicate matches) const {
        for (T* item : *this) {
            if (matches(item)) return item;
        }
        return nullptr;
    }
    template <class Predicate>
    std::size_t count(Predicate matches) const {
        std::size_t total = 0;
        for (T* item : *this) total += matches(item) ? 1 : 0;
        return total;
    }
    /// A new list of the matches.
    template <class Predicate>
    Array filtered(Predicate matches) const {
        Array result = create();
        for (T* item : *this) {
            if (matches(item)) result.add(item);
        }
        return result;
    }
    /// A new list of the same elements.
    Array copy() const {
        Array result = create();
        result.addAll(*this);
        return result;
    }

    /// Stable, and safe even when `less` is not a strict weak order.
    template <class Less>
    void sort(Less less) {
        if (empty()) return;
        list_->sort([&](Object* a, Object* b) -> bool { return less(static_cast<T*>(a), static_cast<T*>(b)); });
    }
    void reverse() {
        if (list_.get()) list_->reverse();
    }

private:
    detail::ObjectList& list() {
        if (!list_.get()) list_ = makeRef<detail::ObjectList>();
        return *list_;
    }

    Ref<detail::ObjectList> list_;
};

/// An `Array` that holds each object at most once.
template <class T>
class Set : private Array<T> {
    using Base = Array<T>;

public:
    Set() = default;
    Set(std::nullptr_t) {}
    static Set create() {
        Set set;
        static_cast<Base&>(set) = Base::create();
        return set;
    }

    using Base::begin, Base::end, Base::size, Base::empty, Base::first, Base::contains, Base::find;
    using Base::operator bool;
    using Base::remove, Base::removeIf, Base::clear;

    void add(T* item) { Base::addUnique(item); }
    /// A new list of the elements, in the order of their adding.
    Array<T> values() const { return Base::copy(); }
};

}  // namespace engine
