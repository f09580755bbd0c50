#pragma once

#include <string>

#include "engine/base/Prelude.h"

namespace lutils {

/// "255,166,51", as rich-text markup takes it.
std::string get_color_string(Color3 color);
/// White, then green, blue, purple and orange for the grades 3 to 6.
Color3 get_color_by_star(unsigned star);
/// The same palette for a count or level, two numbers to a colour from 3 on.
Color3 get_color_by_num(unsigned count);

}  // namespace lutils
