#pragma once

#include "engine/base/Array.h"
#include "mlib/c++/MBuffer.h"

#include <string>
#include <type_traits>
#include <typeinfo>

namespace mlib {

class MEventDispatcher;

/// A named event with an optional context pointer and payload. It lives for one dispatch: listeners must not keep it.
///
///     dispatchEvent(MEvent(EVENT_SOLD, card).with(price));             // poster
///     auto* card = event->context<LUserCard>();                        // listener
///     auto price = event->buffer().seekBegin().next<unsigned>();
class MEvent {
public:
    MEvent() = default;
    explicit MEvent(std::string name, std::nullptr_t = nullptr) : name_(std::move(name)) {}
    /// The context is borrowed. Any type will do: an Object, a struct, a number.
    template <class T>
    MEvent(std::string name, T* context) : name_(std::move(name)) {
        auto* pointer = const_cast<std::remove_const_t<T>*>(context);
        context_ = pointer;
        contextType_ = &typeid(pointer);
        if constexpr (std::is_convertible_v<decltype(pointer), engine::Object*>) contextObject_ = pointer;
    }
    template <class Holder>
    requires requires(const Holder& holder) { *holder.get(); }
    MEvent(std::string name, const Holder& context) : MEvent(std::move(name), context.get()) {}
    template <class T>
    MEvent(std::string name, const engine::Array<T>& context) : MEvent(std::move(name), context.object()) {}
    /// A copy is a fresh event of the same name: no context, payload, target or flags.
    MEvent(const MEvent& other) : name_(other.name_), bubbles_(other.bubbles_) {}
    MEvent& operator=(const MEvent&) = delete;
    virtual ~MEvent();

    MEvent clone() const { return *this; }
    const std::string& name() const { return name_; }

    void* context() const { return context_; }
    /// The context if it is a T, else null.
    template <class T>
    T* context() const {
        if constexpr (std::is_polymorphic_v<T>) {
            if (contextObject_) return dynamic_cast<T*>(contextObject_);
        }
        return hasContextOf(typeid(std::remove_const_t<T>*)) ? static_cast<T*>(context_) : nullptr;
    }
    /// The context if it is an Array of T, else a null one.
    template <class T>
    engine::Array<T> contextArray() const {
        return engine::Array<T>::from(contextObject_);
    }

    MBuffer& buffer() { return buffer_; }
    /// Appends values to the payload.
    template <class... Values>
    MEvent& with(const Values&... values) {
        (buffer_ << ... << values);
        return *this;
    }

    /// The dispatcher that posted the event, and the one whose listeners are running.
    MEventDispatcher* target() const { return target_; }
    MEventDispatcher* currentTarget() const { return currentTarget_; }
    template <class T>
    T* target() const {
        return dynamic_cast<T*>(target_);
    }
    template <class T>
    T* currentTarget() const {
        return dynamic_cast<T*>(currentTarget_);
    }

    bool bubbles() const { return bubbles_; }
    void bubbles(bool bubbles) { bubbles_ = bubbles; }
    const bool& isCancelled() const { return isCancelled_; }

    /// No further listener, no bubbling.
    void cancel() { isCancelled_ = true; }
    /// This dispatcher's other listeners still run; no bubbling.
    void stopPropogation() { isPropagationStopped_ = true; }
    /// No further listener of this dispatcher; each ancestor calls its first listener only.
    void stopImmediatePropogation() { isImmediatePropagationStopped_ = true; }

private:
    friend class MEventDispatcher;

    bool hasContextOf(const std::type_info& pointerType) const;

    std::string name_;
    void* context_ = nullptr;
    const std::type_info* contextType_ = nullptr;
    engine::Object* contextObject_ = nullptr;
    MBuffer buffer_;
    MEventDispatcher* target_ = nullptr;
    MEventDispatcher* currentTarget_ = nullptr;
    bool bubbles_ = true;
    bool isCancelled_ = false;
    bool isPropagationStopped_ = false;
    bool isImmediatePropagationStopped_ = false;
};

}  // namespace mlib
