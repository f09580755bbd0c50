#pragma once

#include <json/value.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

/// Ends the journey: the game did not do what the script expects, or the script makes no sense.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;       ///< Without its quotation marks.
    bool isQuoted = false;  ///< It began with a quotation mark.
};

struct Line {
    int number = 0;
    std::string source;
};

/// The lines that are neither blank nor a comment.
std::vector<Line> splitScript(const std::string& text);

/// The words of a line, which a verb takes from the front. A word that starts with "{" runs to the end of the line.
/// Whatever is missing or malformed throws a Failure.
class Arguments {
public:
    explicit Arguments(const std::string& line);

    bool empty() const { return words_.empty(); }
    size_t size() const { return words_.size(); }
    const Word& peek() const;
    Word take();
    Word takeLast();

    std::string text() { return take().text; }
    double number();
    /// "2", "0.5s", "10m", "3h" or "1d".
    double seconds();
    Json::Value json();

    /// Takes the keyword if it comes next.
    bool accept(const std::string& keyword);
    /// Cuts off the keyword and all that follows it, and yields the latter.
    std::optional<Arguments> cutAt(const std::string& keyword);
    /// The seconds of a closing "within 10", or the fallback.
    double patience(double fallback);
    void expectEnd() const;

private:
    Arguments() = default;

    std::vector<Word> words_;
};

/// Whether the whole text fits the pattern, in which "*" stands for anything.
bool fits(std::string_view text, std::string_view pattern);

std::string quoted(const std::string& text);
/// At most `limit` items with `separator` between them, or "none".
std::string listed(const std::vector<std::string>& items, const std::string& separator = ", ", size_t limit = 40);

}  // namespace drive
