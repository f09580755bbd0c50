#pragma once

#include <functional>

class LHttpResponse;

namespace duel {

/// A lost connection offers to try again, and `retry` runs whichever way the alert is answered; any other failure is
/// left to the request centre's own alert.
void retryOnNetworkError(LHttpResponse& reply, std::function<void()> retry);

}  // namespace duel
