/*
 * Holds object pointers and owns one retain for each entry. Entries that leave a living list are
 * autoreleased, so a caller may go on using them for a while; the destructor releases them at
 * once. Range checks are left to the callers, except in insert().
 */
#include "engine/base/Array.h"

#include <algorithm>

namespace engine::detail {

ObjectList::~ObjectList() {
    for (Object* item : items) item->release();
}

void ObjectList::insert(std::size_t index, Object* item) {
    if (!item) return;
    item->retain();
    items.insert(items.begin() + std::min(index, items.size()), item);
}

void ObjectList::replace(std::size_t index, Object* item) {
    if (!item) return removeAt(index);
    // Retained before the old item is given up, so replacing an item with itself is harmless.
    item->retain();
    std::exchange(items[index], item)->autorelease();
}

void ObjectList::removeAt(std::size_t index) {
    items[index]->autorelease();
    items.erase(items.begin() + index);
}

void ObjectList::clear() {
    for (Object* item : items) item->autorelease();
    items.clear();
}

void ObjectList::reverse() {
    std::reverse(items.begin(), items.end());
}

// A bottom-up merge sort. The standard sorts run off the ends of the range when a comparison contradicts itself.
void ObjectList::sort(const std::function<bool(Object*, Object*)>& less) {
    const std::size_t count = items.size();
    std::vector<Object*> from = items;
    std::vector<Object*> to(count);
    // Merges neighbouring sorted runs of 1, 2, 4 and so on. With 5 items and width 1, the last run
    // starts at 4 and has no partner: middle and end are both 5, so it is copied as it is.
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t start = 0; start < count; start += 2 * width) {
            const std::size_t middle = std::min(start + width, count);
            const std::size_t end = std::min(middle + width, count);
            for (std::size_t out = start, left = start, right = middle; out < end; ++out) {
                // The right item goes first only when it is strictly less, which keeps equal items
                // in order. The index tests hold whatever less answers.
                const bool takeRight = left == middle || (right < end && less(from[right], from[left]));
                to[out] = from[takeRight ? right++ : left++];
            }
        }
        from.swap(to);
    }
    items = std::move(from);
}

std::ptrdiff_t ObjectList::indexOf(const Object* item) const {
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : found - items.begin();
}

}  // namespace engine::detail
