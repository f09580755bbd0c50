/*
 * Builds the text digit by digit, with one std::random_device draw for each.
 */
#include "host/Secrets.h"

#include <random>

namespace host {

std::string unguessableHex(size_t digits) {
    std::random_device entropy;
    std::string text;
    while (text.size() < digits) {
        text += "0123456789abcdef"[entropy() % 16];
    }
    return text;
}

}  // namespace host
