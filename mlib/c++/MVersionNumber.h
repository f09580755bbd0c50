#pragma once

#include <compare>
#include <iosfwd>
#include <string>
#include <vector>

namespace mlib {

/// A dotted version such as 1.10.2, ordered by its whole-number components; 1.2 comes before 1.2.0.
class MVersionNumber {
public:
    struct VersionDigit {
        long long value = 0;
        operator long long() const { return value; }
    };

    /// Reads components up to the first that is not a number.
    explicit MVersionNumber(const std::string& version);

    bool operator<(const MVersionNumber& other) const { return components_ < other.components_; }

private:
    std::vector<long long> components_;
};

/// Skips the separator, whatever it is, and reads one component.
std::istream& operator>>(std::istream& stream, MVersionNumber::VersionDigit& digit);

}  // namespace mlib
