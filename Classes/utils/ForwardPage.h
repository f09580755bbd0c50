#pragma once

#include <string>
#include <vector>

namespace lutils {

/// Reads a link to a screen, such as "0,2,3", into `page`. Answers -1 for an empty text, else 0.
int parse_forward_page(std::vector<unsigned>& page, const std::string& text);

}  // namespace lutils
