#include "mlib/c++/MEvent.h"

namespace mlib {

MEvent::~MEvent() = default;

/// A context given as void* has lost its type, so the listener is taken at its word.
bool MEvent::hasContextOf(const std::type_info& pointerType) const {
    return contextType_ && (*contextType_ == pointerType || *contextType_ == typeid(void*));
}

}  // namespace mlib
