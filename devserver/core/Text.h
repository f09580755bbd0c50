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
/// Lower case for Latin and Cyrillic letters, the ones that names are written in here, so that a search or a taken
/// name does not depend on how the player typed its capitals.
std::string lowered(std::string_view text);
/// What two names that read alike share: lower case, without the blanks around them. "Лис " and "лис" are one name.
std::string nameKey(std::string_view name);

/// The text with each byte that is not part of well-formed UTF-8 replaced by U+FFFD.
std::string wellFormed(std::string text);

/// What words that others will read may be.
struct WordsRule {
    int longest;  ///< characters
    bool mayBeBlank = false;
    bool mayBreakLines = false;
};
/// Words that a player gives for others to read, checked as they come in: well-formed UTF-8, not blank unless the
/// rule allows it, no control character (a line break only where lines may break), nothing that turns the direction
/// of the text around it, and no longer than the rule. Anything else is refused as a bad request.
std::string checkedWords(const std::string& text, WordsRule rule);

/// One line on standard error.
void logLine(const std::string& line);

}  // namespace server
