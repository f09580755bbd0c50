#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server {

/// An empty text has no pieces.
std::vector<std::string> split(std::string_view text, char separator);
/// The number that a text starts with, or 0.
int toNumber(std::string_view text);
std::vector<int> splitNumbers(std::string_view text, char separator = ',');
std::string joinNumbers(const std::vector<int>& numbers, char separator = ',');
/// Adds an entry to a comma-separated list, the form in which the client keeps several of its lists.
std::string appended(const std::string& list, const std::string& entry);
/// Counts the characters of UTF-8 text.
int characterCount(std::string_view text);

/// One line on standard error.
void logLine(const std::string& line);

}  // namespace server
