#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/base/Object.h"

namespace engine {

namespace detail {

/// The counted object behind a pointer, which may also be an interface that the object implements.
template <class T>
Object* objectOf(T* pointer) {
    using Plain = std::remove_const_t<T>;
    if constexpr (std::is_base_of_v<Object, Plain>) {
        return const_cast<Plain*>(pointer);
    } else {
        return dynamic_cast<Object*>(const_cast<Plain*>(pointer));
    }
}

}  // namespace detail

/// An owning pointer. `T` has to be complete only where a `Ref` is made from a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, detail::objectOf(pointer)) {}
    Ref(const Ref& other) : Ref(other.pointer_, other.object_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->release();
    }

    /// The old object is released last, when this already points at the new one.
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }

    void reset() { *this = nullptr; }

private:
    Ref(T* pointer, Object* object) : pointer_(pointer), object_(object) {
        if (object_) object_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
    }

    T* pointer_ = nullptr;
    Object* object_ = nullptr;
};

/// A link that does not own, and reads null once its object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : pointer_(pointer), lifeline_(detail::holdLifeline(detail::objectOf(pointer))) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Ref<U>& owner) : Weak(owner.get()) {}
    Weak(const Weak& other) : pointer_(other.pointer_), lifeline_(other.lifeline_) {
        if (lifeline_) ++lifeline_->holders;
    }
    ~Weak() { detail::dropLifeline(lifeline_); }

    Weak& operator=(Weak other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(lifeline_, other.lifeline_);
        return *this;
    }

    T* get() const { return lifeline_ && lifeline_->object ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

    void reset() { *this = nullptr; }

private:
    T* pointer_ = nullptr;
    detail::Lifeline* lifeline_ = nullptr;
};

/// A new object that only the returned `Ref` holds.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    object->release();
    return object;
}

/// The object as a `T`; null when it is null or something else.
template <class T, class From>
T* cast(From* object) {
    return dynamic_cast<T*>(object);
}
template <class T, class From>
T* cast(const Ref<From>& object) {
    return dynamic_cast<T*>(object.get());
}
template <class T, class From>
T* cast(const Weak<From>& object) {
    return dynamic_cast<T*>(object.get());
}

/// Keeps an object alive to the end of the frame, whoever lets go of it meanwhile.
inline void keepForFrame(Object* object) {
    if (!object) return;
    object->retain();
    object->autorelease();
}

}  // namespace engine
