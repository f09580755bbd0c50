#include "Classes/utils/ForwardPage.h"

#include "mlib/c++/mlib_utils.h"

namespace lutils {

int parse_forward_page(std::vector<unsigned>& page, const std::string& text) {
    page.clear();
    if (text.empty()) return -1;
    for (const auto& piece : mlib::split_string(text, ",")) page.push_back(mlib::value_from_string<unsigned>(piece));
    return 0;
}

}  // namespace lutils
