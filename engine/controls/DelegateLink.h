#pragma once

#include "engine/base/Ref.h"

namespace engine {

/// A link to a delegate interface that does not own it, and reads as null once the object behind it has died.
template <class Interface>
class DelegateLink {
public:
    void set(Interface* delegate) {
        delegate_ = delegate;
        object_ = dynamic_cast<Object*>(delegate);
        isWatched_ = object_.get() != nullptr;
    }
    Interface* get() const { return isWatched_ && !object_.get() ? nullptr : delegate_; }

private:
    Interface* delegate_ = nullptr;
    Weak<Object> object_;
    bool isWatched_ = false;
};

}  // namespace engine
