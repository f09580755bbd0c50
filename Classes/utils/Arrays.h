#pragma once

#include "engine/base/Prelude.h"

namespace lutils {

/// Whether both hold the same objects in the same order. A null array equals only another null one.
template <class T>
bool isEqualToArray(const Array<T>& a, const Array<T>& b) {
    if (bool(a) != bool(b) || a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace lutils
