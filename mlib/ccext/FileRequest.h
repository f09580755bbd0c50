#pragma once

#include "mlib/c++/MHttpRequest.h"

namespace mlib {

/// Gives a request the limits of one for a whole file, which may be large and may queue behind many others.
inline void configure_file_request(MHttpRequest& request) {
    constexpr long QUEUE_LIMIT_SECONDS = 3600;
    constexpr long TRANSFER_LIMIT_SECONDS = 600;
    request.timeoutInSeconds(QUEUE_LIMIT_SECONDS);
    request.networkTimeout(TRANSFER_LIMIT_SECONDS);
}

/// A request for a whole file.
inline MHttpRequest* create_file_request(const std::string& url) {
    auto* request = MHttpRequest::Request(url);
    configure_file_request(*request);
    return request;
}

}  // namespace mlib
