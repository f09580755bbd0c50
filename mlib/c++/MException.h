#pragma once

#include <exception>
#include <string>

namespace mlib {

/// The library's one exception. The base is private, so a handler for std::exception does not swallow it.
class MException : private std::exception {
public:
    explicit MException(const std::string& message) : message_(message) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

}  // namespace mlib
