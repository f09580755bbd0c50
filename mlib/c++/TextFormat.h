#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace mlib {

/// One value for a format: a whole number, an enumeration, a real number or a text (which it only borrows).
/// It knows its own type, so no conversion in a format can misread it.
class FormatArg {
public:
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArg(T value)
        : kind_(sizeof(T) > sizeof(int) ? Kind::Long : Kind::Int), whole_(static_cast<long long>(value)) {}
    FormatArg(double value) : kind_(Kind::Real), real_(value) {}
    FormatArg(const char* text) : FormatArg(std::string_view(text ? text : "")) {}
    FormatArg(const std::string& text) : FormatArg(std::string_view(text)) {}
    FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}

    /// The value as a printf conversion with these flags, width and precision ("05", ".1") and this letter shows it.
    std::string render(const std::string& modifiers, char letter) const;
    /// The whole number that it holds; none for a real number or a text.
    std::optional<long long> whole() const {
        return kind_ == Kind::Int || kind_ == Kind::Long ? std::optional(whole_) : std::nullopt;
    }

private:
    enum class Kind { Int, Long, Real, Text };

    std::string renderWhole(const std::string& modifiers, char letter) const;

    Kind kind_;
    long long whole_ = 0;
    double real_ = 0;
    std::string_view text_;
};

using FormatArgs = std::initializer_list<FormatArg>;

/// One conversion of a format, such as "%d", "%.1f", "%2$s" or "%ld".
struct Conversion {
    std::size_t start = 0;
    /// From the '%' through the first letter: what a placeholder replaces in a translation key ("%l" of "%ld").
    std::string_view head;
    /// The letters that follow a length prefix ("d" of "%ld"); they stay in a key.
    std::string_view tail;

    /// The first conversion that starts at or after `from`; "%%" is none.
    static std::optional<Conversion> find(std::string_view format, std::size_t from);
    std::size_t end() const { return start + head.size() + tail.size(); }
    /// Shows the argument at `index`, or the one that "%k$" names. Without such an argument it shows itself.
    std::string render(FormatArgs args, std::size_t index) const;
};

/// `text` with each "%%" turned into "%".
std::string unescape_percent(std::string_view text);

std::string format_args(std::string_view format, FormatArgs args);

/// printf that takes std::string for "%s" and is safe with any format, also one from a table or the server.
template <class... Args>
std::string format_text(std::string_view format, const Args&... args) {
    return format_args(format, {FormatArg(args)...});
}

}  // namespace mlib
