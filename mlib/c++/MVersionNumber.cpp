/*
 * Splits a version into numbers; the "." put in front gives the first component a separator to
 * skip like the others.
 */
#include "mlib/c++/MVersionNumber.h"

#include <sstream>

namespace mlib {

MVersionNumber::MVersionNumber(const std::string& version) {
    std::istringstream stream("." + version);
    for (VersionDigit digit; stream >> digit;) components_.push_back(digit);
}

std::istream& operator>>(std::istream& stream, MVersionNumber::VersionDigit& digit) {
    return stream.ignore() >> digit.value;
}

}  // namespace mlib
