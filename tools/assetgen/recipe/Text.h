#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/recipe/Recipe.h"

namespace assetgen {

using Words = std::vector<std::string>;

/// Splits at every `separator` and keeps empty pieces.
Words split(const std::string& text, char separator);
/// Splits at blanks outside double quotes. The quotes stay in the words.
Words splitWords(const std::string& text);
/// Splits a list of words at every word that equals `separator`.
std::vector<Words> splitAt(const Words& words, const std::string& separator);
std::string join(const Words& words, const std::string& separator = " ");
std::string unquote(const std::string& word);
/// Splits UTF-8 text into its characters.
Words splitCharacters(const std::string& text);
char32_t codePoint(const std::string& character);
/// Reads a whole text as a number, or throws.
double toNumber(const std::string& text);

/// Replaces `$name` (letters) or `$1` (one digit) by its value; unknown names stay.
std::string substitute(const std::string& text, const Values& values);

/// Multiplies a statement by the ranges (`{1..5}`, `{a,b}`) of its word number `nameIndex`. In the rest of the
/// statement `$N` is the value of range N, and a list picks its item by the position of range 1 (`{N:a,b}`: range N).
Words expandRanges(const std::string& statement, size_t nameIndex);

/// The parameters of a painter or macro, written as "color=gold radius=12 glyph"; one without a default is required.
class Signature {
public:
    explicit Signature(const std::string& text);

    bool has(const std::string& name) const;
    /// Gives `arguments` to the parameters, by name or in order. Those that `extras` knows, by name or as a bare
    /// flag, are added as they are.
    Values bind(const std::string& owner, const Words& arguments, const Signature* extras = nullptr) const;

private:
    struct Parameter {
        std::string name;
        std::string fallback;
        bool isRequired;
    };
    std::vector<Parameter> parameters;
};

}  // namespace assetgen
