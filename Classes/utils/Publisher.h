#pragma once

namespace lutils {

/// Whether the publisher's platform handles accounts and payments. This edition does not use it.
bool should_use_pexa();

}  // namespace lutils
