#pragma once

#include <string>

#include "devserver/core/Json.h"

namespace server {

/// What a test wants done to one coming request.
struct Rule {
    enum Kind { Hang, Broken, Status, ReturnCode, Members, Merge, Text, Drop, Cut, Mangle, Timeout };

    std::string target;
    Kind kind;
    int number = 0;  ///< the HTTP status, the return code, the percentage that a cut leaves, or the mangling's seed
    Value members = object();
    std::string text;
};

}  // namespace server
