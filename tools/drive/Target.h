#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/drive/Screen.h"
#include "tools/drive/Script.h"

namespace drive {

/// A description of nodes on the screen: selectors, each of which looks inside what the one before it found.
class Target {
public:
    static const char* const HELP;

    /// Takes all remaining words.
    explicit Target(Arguments& arguments);

    const std::string& source() const { return source_; }
    /// Set for a target that is a bare place, such as "320,480".
    const std::optional<engine::Point>& point() const { return point_; }

    /// The matches that a player can see, in reading order; those behind a modal popup come last.
    Nodes find(const Nodes& roots) const;
    /// Why `find` finds nothing.
    std::string explainAbsence(const Nodes& roots) const;

private:
    struct Selector {
        Word word;
        std::optional<int> index;
        std::vector<Word> contents;
    };

    static Selector readSelector(Word word);
    static Nodes select(const Selector& selector, const Nodes& scopes, bool isFirst);

    std::string source_;
    std::vector<Selector> selectors_;
    std::optional<engine::Point> point_;
};

/// Reads "320,480"; either number may be a percentage of the window.
std::optional<engine::Point> parsePoint(const std::string& text);

}  // namespace drive
