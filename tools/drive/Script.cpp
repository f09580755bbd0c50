/*
 * Splits a script into numbered lines and a line into words, which the methods of Arguments then
 * consume from the front, from the back or from a keyword on. Words that do not have the expected
 * form raise a Failure with a message for the script's writer. An optional tail such as "within
 * 5s" has to be cut off before the last word is taken, or its duration would be taken instead. The
 * free functions at the end match patterns and format text for messages.
 */
#include "tools/drive/Script.h"

#include <json/reader.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace drive {
namespace {

// The carriage return is among them because getline leaves it at the end of lines that end in CR
// LF.
constexpr const char* BLANKS = " \t\r";

// Expects `at` to be on the first character of a word and leaves it just behind the word. Quotes
// may also open in the middle, so that say" hi" is one word, but only one that begins with a
// quotation mark counts as quoted. A backslash works outside quotes too, where it can keep a blank
// in the word.
Word readWord(const std::string& line, size_t& at) {
    Word word{.isQuoted = line[at] == '"'};
    bool isInQuotes = false;
    for (; at < line.size() && (isInQuotes || !std::isspace(static_cast<unsigned char>(line[at]))); ++at) {
        if (line[at] == '"') {
            isInQuotes = !isInQuotes;
        } else if (line[at] == '\\' && at + 1 < line.size()) {
            ++at;
            word.text += line[at] == 'n' ? '\n' : line[at];
        } else {
            word.text += line[at];
        }
    }
    if (isInQuotes) throw Failure("a quotation mark is not closed");
    return word;
}

/// The number that a word starts with, and the rest of the word.
std::pair<double, std::string> splitNumber(const std::string& word) {
    char* rest = nullptr;
    const double number = std::strtod(word.c_str(), &rest);
    // The first test catches a word with no number at its start; the second refuses "inf", "nan"
    // and numbers too large for a double, which strtod accepts.
    if (rest == word.c_str() || !std::isfinite(number)) throw Failure(drive::quoted(word) + " is not a number");
    return {number, rest};
}

}  // namespace

std::vector<Line> splitScript(const std::string& text) {
    std::vector<Line> lines;
    std::istringstream stream(text);
    int number = 1;
    // Blank lines and remarks are counted though they are dropped, so the numbers agree with the
    // file.
    for (std::string source; std::getline(stream, source); ++number) {
        const size_t start = source.find_first_not_of(BLANKS);
        if (start != source.npos && source[start] != '#') lines.push_back({number, source.substr(start)});
    }
    return lines;
}

Arguments::Arguments(const std::string& line) {
    for (size_t at = 0; (at = line.find_first_not_of(BLANKS, at)) != line.npos && line[at] != '#';) {
        // A brace at the start of a word takes the rest of the line unchanged, so JSON keeps its
        // quotes, blanks and # signs. Nothing else can follow it on the line.
        if (line[at] == '{') {
            words_.push_back({line.substr(at)});
            break;
        }
        words_.push_back(readWord(line, at));
    }
}

const Word& Arguments::peek() const {
    if (empty()) throw Failure("the line ends too early");
    return words_.front();
}

Word Arguments::take() {
    // Copied, since erasing the word would leave a reference to it dangling.
    const Word word = peek();
    words_.erase(words_.begin());
    return word;
}

Word Arguments::takeLast() {
    // Called for its failure on an empty line.
    peek();
    const Word word = words_.back();
    words_.pop_back();
    return word;
}

double Arguments::number() {
    const std::string word = text();
    const auto [number, rest] = splitNumber(word);
    if (!rest.empty()) throw Failure(drive::quoted(word) + " is not a number");
    return number;
}

double Arguments::seconds() {
    static const std::map<std::string, int> UNITS{{"", 1}, {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};
    const std::string word = text();
    const auto [number, unit] = splitNumber(word);
    if (!UNITS.contains(unit)) throw Failure(drive::quoted(word) + " is not a duration such as 2, 10m, 3h or 1d");
    // "1.5m" splits into 1.5 and "m" and gives 90; a bare number is in seconds.
    return number * UNITS.at(unit);
}

Json::Value Arguments::json() {
    std::istringstream stream(text());
    Json::Value value;
    std::string problem;
    if (!Json::parseFromStream(Json::CharReaderBuilder(), stream, &value, &problem) || !value.isObject())
        throw Failure("expected a JSON object. " + problem);
    return value;
}

bool Arguments::accept(const std::string& keyword) {
    // A quoted word is never a keyword, so a script can still use such a word as plain text.
    if (empty() || peek().isQuoted || peek().text != keyword) return false;
    take();
    return true;
}

// Of "a b within 5s", cut at "within", "a b" stays here and "5s" is returned; the keyword itself
// is dropped.
std::optional<Arguments> Arguments::cutAt(const std::string& keyword) {
    const auto cut = std::find_if(words_.begin(), words_.end(),
                                  [&](const Word& word) { return !word.isQuoted && word.text == keyword; });
    if (cut == words_.end()) return std::nullopt;
    Arguments tail;
    tail.words_.assign(cut + 1, words_.end());
    words_.erase(cut, words_.end());
    return tail;
}

double Arguments::patience(double fallback) {
    auto tail = cutAt("within");
    if (!tail) return fallback;
    const double limit = tail->seconds();
    tail->expectEnd();
    return limit;
}

void Arguments::expectEnd() const {
    if (!empty()) throw Failure("did not expect " + drive::quoted(peek().text) + " here");
}

bool fits(std::string_view text, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == pattern.npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // The star may stand for nothing or for everything up to the end, so each remainder is tried,
    // the empty one included: for "abcd" and "a*d" these are "bcd", "cd" and then "d", which fits.
    for (size_t rest = star; rest <= text.size(); ++rest)
        if (fits(text.substr(rest), pattern.substr(star + 1))) return true;
    return false;
}

std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

std::string listed(const std::vector<std::string>& items, const std::string& separator, size_t limit) {
    if (items.empty()) return "none";
    std::string text;
    // Five items with a limit of 3 give the first three and "and 2 more".
    for (size_t i = 0; i < std::min(items.size(), limit); ++i) text += (i ? separator : "") + items[i];
    return items.size() > limit ? text + separator + "and " + std::to_string(items.size() - limit) + " more" : text;
}

}  // namespace drive
