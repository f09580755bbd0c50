#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Object;

namespace detail {

/// What the weak links to one object share. It outlives the object for as long as any of them does.
struct Lifeline {
    Object* object;
    std::uint32_t holders;
};

Lifeline* holdLifeline(Object* object);
void dropLifeline(Lifeline* lifeline);

}  // namespace detail

/// The base of everything that is reference counted. Counts belong to the rendering thread.
///
/// Make objects with `make` and keep them in a `Ref` or a container; game code never counts by hand.
class Object {
public:
    Object();
    /// A copy is a new object with a count of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    void retain() { ++references_; }
    void release() {
        if (--references_ == 0) destroy();
    }
    /// Gives up one reference at the end of the frame.
    void autorelease();
    std::uint32_t referenceCount() const { return references_; }

    /// How many objects exist: a figure that keeps rising shows a leak.
    static std::size_t liveCount();

private:
    friend detail::Lifeline* detail::holdLifeline(Object*);

    void destroy();
    void cutLifeline();

    std::uint32_t references_ = 1;
    detail::Lifeline* lifeline_ = nullptr;
};

/// Releases everything that was autoreleased. The director does it after each frame.
void drainAutoreleasePool();

/// A new object that lives to the end of the frame, or for as long as something holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

}  // namespace engine
