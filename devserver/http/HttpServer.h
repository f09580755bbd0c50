#pragma once

#include <functional>

namespace server {

/// Serves on the loopback interface for good. `onListening` runs once `settings.address` accepts connections.
void serve(int port, const std::function<void()>& onListening);

}  // namespace server
