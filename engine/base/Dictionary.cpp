/*
 * Keeps entries in a vector, in insertion order, and a hash map from each key to its position
 * there. Lookups go through the map and iteration through the vector, so every change must keep
 * the two in step. The table holds one retain on each value.
 */
#include "engine/base/Dictionary.h"

namespace engine::detail {

template <class Key>
ObjectTable<Key>::ObjectTable() = default;

template <class Key>
ObjectTable<Key>::~ObjectTable() {
    for (const Entry& entry : entries_) entry.value->release();
}

template <class Key>
Object* ObjectTable<Key>::get(const Key& key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? nullptr : entries_[found->second].value;
}

template <class Key>
void ObjectTable<Key>::set(const Key& key, Object* value) {
    if (!value) {
        remove(key);
        return;
    }
    value->retain();
    // The size is the position a new entry will get; for a known key it is ignored and the old
    // position stays.
    const auto [slot, isNew] = positions_.try_emplace(key, entries_.size());
    if (isNew) {
        entries_.push_back({key, value});
    } else {
        std::exchange(entries_[slot->second].value, value)->autorelease();
    }
}

template <class Key>
bool ObjectTable<Key>::remove(const Key& key) {
    const auto found = positions_.find(key);
    if (found == positions_.end()) return false;
    const std::size_t position = found->second;
    positions_.erase(found);
    entries_[position].value->autorelease();
    entries_.erase(entries_.begin() + position);
    // Entries behind the gap moved down by one: removing position 1 of 4 turns 2 and 3 into 1 and
    // 2. The cost therefore grows with the entries that follow.
    for (std::size_t i = position; i < entries_.size(); ++i) positions_[entries_[i].key] = i;
    return true;
}

template <class Key>
void ObjectTable<Key>::clear() {
    for (const Entry& entry : entries_) entry.value->autorelease();
    entries_.clear();
    positions_.clear();
}

template <class Key>
std::size_t ObjectTable<Key>::size() const {
    return entries_.size();
}

template <class Key>
const Key& ObjectTable<Key>::keyAt(std::size_t position) const {
    return entries_[position].key;
}

template <class Key>
Object* ObjectTable<Key>::valueAt(std::size_t position) const {
    return entries_[position].value;
}

// The method bodies are visible only here, so another key type needs its own line to link.
template class ObjectTable<std::int64_t>;
template class ObjectTable<std::string>;

}  // namespace engine::detail
