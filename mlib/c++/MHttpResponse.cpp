#include "mlib/c++/MHttpResponse.h"

#include <utility>

namespace mlib {

MHttpResponse::MHttpResponse(unsigned short status, const char* data, unsigned length, MHttpHeaders& headers)
    : statusCode_(status), responseData_(data, data + length), headers_(std::exchange(headers, {})) {}

MHttpResponse::~MHttpResponse() = default;

bool MHttpResponse::isValid() {
    return true;
}

std::string MHttpResponse::header(const std::string& name) const {
    const auto entry = headers_.find(name);
    return entry == headers_.end() ? "" : entry->second;
}

}  // namespace mlib
