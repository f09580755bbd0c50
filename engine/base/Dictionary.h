#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/Array.h"

namespace engine {

namespace detail {

/// The table that the handles of one `Dictionary` share, compiled once for texts and once for integers.
template <class Key>
class ObjectTable : public Object {
public:
    ObjectTable();
    ~ObjectTable() override;

    Object* get(const Key& key) const;
    void set(const Key& key, Object* value);
    bool remove(const Key& key);
    void clear();

    std::size_t size() const;
    const Key& keyAt(std::size_t position) const;
    Object* valueAt(std::size_t position) const;

private:
    struct Entry {
        Key key;
        Object* value;
    };
    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t> positions_;
};

extern template class ObjectTable<std::int64_t>;
extern template class ObjectTable<std::string>;

}  // namespace detail

/// A handle to objects by text or integer key, iterated in the order of their first insertion. It shares, owns and is
/// null as an `Array` does.
template <class Key, class T>
class Dictionary {
    using StoredKey = std::conditional_t<std::is_same_v<Key, std::string>, std::string, std::int64_t>;
    using Table = detail::ObjectTable<StoredKey>;

public:
    struct Entry {
        Key key;
        T* value;
    };
    struct End {};
    class Iterator {
    public:
        explicit Iterator(Table* table) : table_(table) {}
        Entry operator*() const {
            return {static_cast<Key>(table_->keyAt(position_)), static_cast<T*>(table_->valueAt(position_))};
        }
        void operator++() { ++position_; }
        bool operator!=(End) const { return table_.get() && position_ < table_->size(); }

    private:
        Ref<Table> table_;
        std::size_t position_ = 0;
    };

    Dictionary() = default;
    Dictionary(std::nullptr_t) {}
    static Dictionary create() {
        Dictionary dictionary;
        dictionary.table();
        return dictionary;
    }

    explicit operator bool() const { return table_.get() != nullptr; }
    std::size_t size() const { return table_.get() ? table_->size() : 0; }
    bool empty() const { return size() == 0; }

    /// Null when the key is unknown.
    T* get(const Key& key) const { return empty() ? nullptr : static_cast<T*>(table_->get(stored(key))); }
    bool contains(const Key& key) const { return !empty() && table_->get(stored(key)); }

    /// A known key keeps its place. Setting null removes the key.
    void set(const Key& key, T* value) { table().set(stored(key), value); }
    bool remove(const Key& key) { return !empty() && table_->remove(stored(key)); }
    void clear() {
        if (table_.get()) table_->clear();
    }

    Iterator begin() const { return Iterator(table_.get()); }
    End end() const { return {}; }

    std::vector<Key> keys() const {
        std::vector<Key> result;
        for (std::size_t i = 0; i < size(); ++i) result.push_back(static_cast<Key>(table_->keyAt(i)));
        return result;
    }
    /// A new list of the values.
    Array<T> values() const {
        auto result = Array<T>::create();
        for (std::size_t i = 0; i < size(); ++i) result.add(static_cast<T*>(table_->valueAt(i)));
        return result;
    }

private:
    static StoredKey stored(const Key& key) { return static_cast<StoredKey>(key); }
    Table& table() {
        if (!table_.get()) table_ = makeRef<Table>();
        return *table_;
    }

    Ref<Table> table_;
};

}  // namespace engine
