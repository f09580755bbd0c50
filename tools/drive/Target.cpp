/*
 * Turns the words of a script line into a place or a chain of selectors and finds the nodes they
 * mean. The constructor parses; find() then starts from the roots and passes what each selector
 * finds to the next as its scopes, with select() matching, filtering, sorting and indexing at each
 * stage. explainAbsence() walks the same chain to the first selector that finds nothing and says
 * why. Both depend on the same select(), so the explanation fits the search.
 */
#include "tools/drive/Target.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/controls/Control.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MRemoteSprite.h"

namespace drive {

using namespace engine;

// Describes what readSelector(), matches() and pick() carry out, and has to change with them.
const char* const Target::HELP = R"(A TARGET is one or more selectors; each looks inside what the one before it found.
  btnOk   onCloseTapped   LCardsView           a member, a handler, or a class (also a base class)
  "Продать"   "Ур. *"   "出售"                  a whole text; * is anything; a source text is translated first
  tag=3   image=icon_*.png                     a node's tag, a sprite's image (also a downloaded or sliced one's)
  LCardCell[0]   LCardCell[-1]                 the first and the last of those in sight, in reading order
  LCardCell has "Волк" btnOk                   only those that contain something
  320,480   50%,10%                            a bare place, from the bottom left
Of several matches a touch takes the first in reading order that no modal popup covers.
)";

namespace {

bool matches(const Node* node, const Word& word) {
    const std::string& wanted = word.text;
    if (word.isQuoted) {
        const std::string text = shownText(node);
        // The pattern is tried as written and then translated, so a script may use either text.
        // Nodes without text never match, not even "*".
        return !text.empty() && (fits(text, wanted) || fits(text, mlib::tr(wanted)));
    }
    // Compared as a whole, so tag=3 does not find 30.
    if (wanted.starts_with("tag=")) return wanted.substr(4) == std::to_string(node->tag());
    if (wanted.starts_with("image=")) {
        if (auto* remote = dynamic_cast<const mlib::MRemoteSprite*>(node)) {
            const std::string& source = remote->source();
            // Only the part after the last slash is compared. Without a slash, npos + 1 wraps to 0
            // and the whole source is used.
            return fits(source.substr(source.find_last_of('/') + 1), wanted.substr(6));
        }
        // A button's background is sliced; its picture may carry the button's words.
        if (auto* sliced = dynamic_cast<const Scale9Sprite*>(node)) return fits(sliced->imageName(), wanted.substr(6));
        auto* sprite = dynamic_cast<const Sprite*>(node);
        return sprite && fits(sprite->imageName(), wanted.substr(6));
    }
    auto* control = dynamic_cast<const Control*>(node);
    // The same word may be a member's name, a handler or a class, and one of the three is enough.
    return node->name() == wanted || (control && control->hasHandler(wanted)) || isOfClass(node, wanted);
}

/// A container of no size shows when something in it does.
bool isInSight(Node* node) {
    if (exposedPoint(node)) return true;
    if (!node->contentSize().isEmpty()) return false;
    const Nodes inside = visibleNodes({node});
    return std::any_of(inside.begin(), inside.end(), [](const Node* each) { return exposedPoint(each).has_value(); });
}

bool contains(Node* node, const Word& content) {
    // The node itself is among those searched, so a label can be chosen by its own text.
    const Nodes inside = visibleNodes({node});
    return std::any_of(inside.begin(), inside.end(), [&](const Node* each) { return matches(each, content); });
}

void sortForReading(Nodes& nodes) {
    if (nodes.size() < 2) return;
    // Nodes in the same place keep the front-most first.
    std::reverse(nodes.begin(), nodes.end());
    std::vector<std::tuple<bool, long, long, size_t>> keys;
    for (const Node* node : nodes) {
        const Point centre = node->worldBoundingBox().center();
        // Uncovered nodes come first because false sorts before true. Then y is negated, since it
        // grows upwards, and x runs left to right. Centres (300,400), (100,400) and (50,200) come
        // out as (100,400), (300,400), (50,200). Rounding keeps fractions of a unit from breaking
        // up a row, and the closing index settles ties by the order before sorting.
        keys.emplace_back(coverOf(node) != nullptr, -std::lround(centre.y), std::lround(centre.x), keys.size());
    }
    std::sort(keys.begin(), keys.end());
    const Nodes unsorted = nodes;
    for (size_t i = 0; i < keys.size(); ++i) nodes[i] = unsorted[std::get<size_t>(keys[i])];
}

Nodes pick(Nodes nodes, int index) {
    // Covered nodes are sorted last, so [-1] would land on one of them. They are dropped when the
    // first node is uncovered; if even that one is covered, all are, and they stay.
    if (index < 0 && !nodes.empty() && !coverOf(nodes.front())) std::erase_if(nodes, coverOf);
    // With three nodes, -1 gives position 2. An index of -4 wraps to a huge number, which the next
    // line turns into an empty result, just like one that is too high.
    const size_t position = index < 0 ? nodes.size() + index : index;
    return position < nodes.size() ? Nodes{nodes[position]} : Nodes{};
}

std::string whyUnseen(const Node* node) {
    // Goes from the node outwards, so the nearest hidden ancestor is the one named.
    for (const Node* outer = node; outer; outer = outer->parent())
        if (!outer->isVisible()) return outer == node ? "is hidden" : "is inside the hidden " + outer->description();
    return exposedPoint(node) ? "" : "is outside the window or scrolled out of sight";
}

std::optional<float> parseLength(const std::string& text, float whole) {
    char* rest = nullptr;
    const float number = std::strtof(text.c_str(), &rest);
    // Refuses text without a number and anything after it but a single percent sign, so "50%x" is
    // no length.
    if (rest == text.c_str() || (*rest && std::string_view(rest) != "%")) return std::nullopt;
    return *rest ? number * whole / 100 : number;
}

}  // namespace

// In a window of 960 by 640, "50%,10%" is (480, 64). Only the first comma divides, so "1,2,3"
// fails on its second half. No value means that the word is no place, and the constructor reads it
// as a selector.
std::optional<Point> parsePoint(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == text.npos) return std::nullopt;
    const auto x = parseLength(text.substr(0, comma), winSize().width);
    const auto y = parseLength(text.substr(comma + 1), winSize().height);
    return x && y ? std::optional(Point(*x, *y)) : std::nullopt;
}

// Uses up all the arguments, so a verb must take off whatever follows the target, such as a
// closing "within 10", beforehand.
Target::Target(Arguments& arguments) {
    // Rebuilds the target's text along the way, for use in messages.
    const auto take = [&] {
        const Word word = arguments.take();
        source_ += (source_.empty() ? "" : " ") + (word.isQuoted ? drive::quoted(word.text) : word.text);
        return word;
    };
    if (arguments.empty()) throw Failure("the line needs a target");
    // A quoted word is always text to look for, even if it reads like a place.
    if (!arguments.peek().isQuoted && (point_ = parsePoint(arguments.peek().text))) {
        take();
        // A place stands alone: more words throw here, and the loop below then finds nothing left.
        arguments.expectEnd();
    }
    while (!arguments.empty()) {
        selectors_.push_back(readSelector(take()));
        // Several "has" may follow one selector, and select() demands them all. accept() takes the
        // keyword past the lambda, so source_ is completed by hand.
        while (arguments.accept("has")) {
            source_ += " has";
            selectors_.back().contents.push_back(take());
        }
    }
}

Target::Selector Target::readSelector(Word word) {
    const size_t bracket = word.text.rfind('[');
    // Without a bracket, or with nothing before it, the word is kept whole, as it is below when
    // the number is not followed by a closing bracket at the very end.
    if (bracket == word.text.npos || bracket == 0) return {word};
    char* rest = nullptr;
    const int index = static_cast<int>(std::strtol(word.text.c_str() + bracket + 1, &rest, 10));
    if (std::string_view(rest) != "]") return {word};
    word.text.erase(bracket);
    return {word, index};
}

Nodes Target::select(const Selector& selector, const Nodes& scopes, bool isFirst) {
    // A scope may itself be the label or the sprite that is asked for: lblName "Волк".
    const bool mayBeScope = isFirst || selector.word.isQuoted || selector.word.text.find('=') != std::string::npos;
    Nodes found;
    for (Node* scope : scopes) {
        for (Node* node : visibleNodes({scope})) {
            const auto isInside = [&](const Word& content) { return contains(node, content); };
            if ((node != scope || mayBeScope) && matches(node, selector.word) && isInSight(node) &&
                std::all_of(selector.contents.begin(), selector.contents.end(), isInside) &&
                std::find(found.begin(), found.end(), node) == found.end()) {
                found.push_back(node);
            }
        }
    }
    sortForReading(found);
    // The index counts over the matches of all scopes together, after sorting: LCardCell btnOk[0]
    // yields one button, not one for each cell.
    return selector.index ? pick(found, *selector.index) : found;
}

Nodes Target::find(const Nodes& roots) const {
    if (point_) throw Failure(source_ + " is a place, and a node is needed here");
    Nodes found = roots;
    // Comparing addresses tells the first selector, for which the roots themselves may match; the
    // loop must therefore go by reference.
    for (const Selector& selector : selectors_) found = select(selector, found, &selector == &selectors_.front());
    return found;
}

std::string Target::explainAbsence(const Nodes& roots) const {
    Nodes scopes = roots;
    for (const Selector& selector : selectors_) {
        const bool isFirst = &selector == &selectors_.front();
        if (Nodes found = select(selector, scopes, isFirst); !found.empty()) {
            scopes = std::move(found);
            continue;
        }
        const std::string name = selector.word.isQuoted ? drive::quoted(selector.word.text) : selector.word.text;
        // Tries the bare word without its "has" and index. If that finds something, those
        // conditions were what failed, as when LCardCell[5] meets three cells.
        if (const size_t count = select({selector.word}, scopes, isFirst).size())
            return std::to_string(count) + " of " + name + " in sight, but not the one asked for";

        std::vector<std::string> reasons;
        for (const Node* scope : scopes) {
            // Goes past visibleNodes(), which select() relies on, so that hidden nodes can be
            // named with their reason.
            scope->forEachDescendant([&](const Node* node) {
                if (matches(node, selector.word)) reasons.push_back(pathOf(node) + " " + whyUnseen(node));
            });
        }
        if (!reasons.empty()) return listed(reasons, "; ", 3);
        // Past this point the scopes are the matches of an earlier selector and never empty, so
        // front() is valid.
        if (isFirst) return "there is no " + name;
        return "there is no " + name + " in " + pathOf(scopes.front()) + ", which has\n" + summarise(scopes);
    }
    // Reached when each selector finds something by now.
    return "it is there";
}

}  // namespace drive
