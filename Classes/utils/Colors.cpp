/*
 * Maps grades and counts to one palette and writes colours as text.
 */
#include "Classes/utils/Colors.h"

#include <algorithm>

namespace lutils {

std::string get_color_string(Color3 color) {
    return engine::format("%d,%d,%d", color.r, color.g, color.b);
}

Color3 get_color_by_star(unsigned star) {
    switch (star) {
        case 3: return {100, 255, 118};
        case 4: return {138, 248, 255};
        case 5: return {225, 107, 255};
        case 6: return {255, 166, 51};
        default: return {255, 255, 255};
    }
}

Color3 get_color_by_num(unsigned count) {
    // Counts 3 and 4 give star 3, 5 and 6 give 4, and 9 or more gives 6; 0 to 2 stay white.
    const unsigned star = (std::min(count, 9u) + 3) / 2;
    return get_color_by_star(star);
}

}  // namespace lutils
