#pragma once

#include "engine/base/Property.h"

#include <string>
#include <unordered_map>

namespace mlib {

using MHttpHeaders = std::unordered_map<std::string, std::string>;

/// The status, headers and body of a finished request, which owns it.
class MHttpResponse {
public:
    /// The status of a transport failure or a time-out in the queue.
    static constexpr unsigned short STATUS_NO_REPLY = 0xffff;

    /// Takes over the contents of `headers`.
    MHttpResponse(unsigned short status, const char* data, unsigned length, MHttpHeaders& headers);
    virtual ~MHttpResponse();

    /// Whether the body of a completed transfer is acceptable. Asked on a worker thread.
    virtual bool isValid();

    unsigned short statusCode() const { return statusCode_; }
    std::string& responseData() { return responseData_; }
    const std::string& responseData() const { return responseData_; }
    const MHttpHeaders& headers() const { return headers_; }
    /// The value of the header with exactly this name, or "".
    std::string header(const std::string& name) const;

    /// Set by an error callback that has dealt with the failure, to keep the default handling silent.
    engine::Property<bool> isErrorHandled{false};

private:
    unsigned short statusCode_;
    std::string responseData_;
    MHttpHeaders headers_;
};

}  // namespace mlib
