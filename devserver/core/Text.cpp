#include "devserver/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace server {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

int toNumber(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::vector<int> splitNumbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : split(text, separator)) numbers.push_back(toNumber(piece));
    return numbers;
}

std::string joinNumbers(const std::vector<int>& numbers, char separator) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty()) text += separator;
        text += std::to_string(number);
    }
    return text;
}

std::string appended(const std::string& list, const std::string& entry) {
    return list.empty() ? entry : list + "," + entry;
}

int characterCount(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

void logLine(const std::string& line) {
    std::fprintf(stderr, "devserver: %s\n", line.c_str());
}

}  // namespace server
