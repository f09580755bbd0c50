#pragma once

#include "mlib/c++/MHttpRequest.h"

namespace mlib {

/// A request for a whole file, which may be large and may queue behind many others.
inline MHttpRequest* create_file_request(const std::string& url) {
    constexpr long QUEUE_LIMIT_SECONDS = 3600;
    constexpr long TRANSFER_LIMIT_SECONDS = 600;
    auto* request = MHttpRequest::Request(url);
    request->timeoutInSeconds(QUEUE_LIMIT_SECONDS);
    request->networkTimeout(TRANSFER_LIMIT_SECONDS);
    return request;
}

}  // namespace mlib
