#include "tools/drive/Reach.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "engine/controls/Control.h"
#include "engine/controls/TableView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MDragDownView.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "mlib/ccext/MScreenManager.h"

namespace drive {

using namespace engine;

namespace {

constexpr const char* ALERT = "LAlertView";

/// A layer that touches are offered to, or a row, which its table answers for.
struct Receiver {
    Node* node;
    Rect box;
    int priority;
    bool swallows;
    bool scrolls;
    /// A finger can aim at it; otherwise it only keeps touches from what lies behind its box.
    bool isHandle = true;
    /// Where a touch does something, when that is not anywhere in sight.
    std::optional<Point> aim = std::nullopt;
};

const Layer* listAround(const Node* node) {
    for (; node; node = node->parent())
        if (auto* layer = dynamic_cast<const Layer*>(node); layer && layer->isScroller()) return layer;
    return nullptr;
}

std::optional<Receiver> asReceiver(Node* node) {
    if (const Layer* table = dynamic_cast<TableViewCell*>(node) ? listAround(node) : nullptr) {
        // A row has no size of its own.
        Node* content = node->childCount() > 0 ? node->children().front().get() : node;
        return Receiver{content, content->worldBoundingBox(), table->touchPriority(), false, false};
    }
    auto* layer = dynamic_cast<Layer*>(node);
    auto* control = dynamic_cast<Control*>(node);
    if (!layer || !layer->isTouchEnabled() || (control && !control->isEnabled())) return std::nullopt;
    // A popup that leaves the screen open, such as an info bar, claims the touches on what it shows and no others.
    if (auto* popup = dynamic_cast<mlib::MPopupContainer*>(node); popup && !popup->modal()) {
        const Node* content = popup->content();
        if (!content) return std::nullopt;
        return Receiver{node, content->worldBoundingBox(), layer->touchPriority(), true, false, false};
    }
    // A panel that drags down claims the touches on the part of it that shows, over whatever lies below; only
    // those that begin on its bar, when it has one, fold it.
    if (auto* panel = dynamic_cast<MDragDownView*>(node)) {
        const Size shown = panel->getVisibleSize();
        const Rect box = node->nodeToWorld().apply(Rect{Point(0, panel->getViewMaxHeight() - shown.height), shown});
        const Node* bar = panel->getDragBar();
        const Point aim = bar && bar->isVisible() ? bar->worldBoundingBox().center() : box.center();
        return Receiver{node, box, layer->touchPriority(), layer->swallowsTouches(), false, true, aim};
    }
    const bool swallows = layer->swallowsTouches() && (control || isBlocker(layer));
    return Receiver{node, node->worldBoundingBox(), layer->touchPriority(), swallows, layer->isScroller()};
}

/// The dispatcher asks every child before its parent, even one that is drawn behind it.
void collectFrontFirst(Node* node, std::vector<Receiver>& receivers) {
    if (!node->isVisible()) return;
    const auto children = node->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) collectFrontFirst(*child, receivers);
    if (const auto receiver = asReceiver(node)) receivers.push_back(*receiver);
}

/// In the order in which they are asked.
std::vector<Receiver> receiversIn(const Nodes& roots) {
    std::vector<Receiver> receivers;
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) collectFrontFirst(*root, receivers);
    std::stable_sort(receivers.begin(), receivers.end(), [](auto& a, auto& b) { return a.priority < b.priority; });
    return receivers;
}

/// The words of an alert beside its buttons, its figures left out: many questions share one view and its buttons,
/// and a player tells them apart by what they ask, not by how much.
std::string questionOf(const Node* node, std::string& words) {
    if (dynamic_cast<const Control*>(node) || !node->isVisible()) return words;
    if (const std::string text = shownText(node); !text.empty()) {
        words += words.empty() ? "" : " / ";
        for (const char each : text)
            if (!std::isdigit(static_cast<unsigned char>(each)) || words.empty() || words.back() != '#')
                words += std::isdigit(static_cast<unsigned char>(each)) ? '#' : each;
    }
    for (const Node* child : node->children()) questionOf(child, words);
    return words;
}

/// The first picture that a row shows beside the node that takes its touches, when it shows no words: the rows of an
/// index of pages, such as the events hub's, differ only by their pictures, and a player tells them apart by those.
std::string pictureOfWordlessRow(const Node* content) {
    const Node* row = content->parent();
    if (!dynamic_cast<const TableViewCell*>(row)) return "";
    const Nodes inside = visibleNodes({const_cast<Node*>(row)});
    if (std::any_of(inside.begin(), inside.end(), [](const Node* each) { return !shownText(each).empty(); })) return "";
    for (const Node* each : inside) {
        if (each == content) continue;
        if (auto* remote = dynamic_cast<const mlib::MRemoteSprite*>(each)) {
            const std::string& source = remote->source();
            return source.substr(source.find_last_of('/') + 1);
        }
        if (auto* sprite = dynamic_cast<const Sprite*>(each); sprite && !sprite->imageName().empty())
            return sprite->imageName();
    }
    return "";
}

/// Whether the row shows the player's own name, as the player's own place in a ranking or among a guild's members
/// does: a player looks at that row apart from the others, since its page offers what only one's own does, such as
/// handing one's guild over or leaving it.
bool showsOwnName(const Node* content) {
    const Node* row = content->parent();
    if (!dynamic_cast<const TableViewCell*>(row)) return false;
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    if (!player || player->realNickname().empty()) return false;
    const Nodes inside = visibleNodes({const_cast<Node*>(row)});
    return std::any_of(inside.begin(), inside.end(),
                       [&](const Node* each) { return shownText(each) == player->realNickname(); });
}

/// Like the path, but with the names of the views around it: the two bands of a fight are the same view, and so are
/// their cards, but a touch on one may do what a touch on the other never does. A control of an alert is also named
/// by the alert's words, so that the same button of another question is another thing to try, and the row of the player
/// among those of others is another kind of row.
std::string nameOf(const Node* node) {
    std::string name = node->description();
    const Node* alert = nullptr;
    for (const Node* outer = node->parent(); outer; outer = outer->parent()) {
        if (!isView(outer)) continue;
        name = outer->description() + " > " + name;
        if (!alert && outer->className() == ALERT) alert = outer;
    }
    if (auto* control = dynamic_cast<const Control*>(node))
        for (const std::string& handler : control->handlerNames()) name += handler.empty() ? "" : " " + handler;
    if (std::string words; alert && !questionOf(alert, words).empty()) name += " : " + words;
    if (const std::string picture = pictureOfWordlessRow(node); !picture.empty()) name += " : " + picture;
    if (showsOwnName(node)) name += " : oneself";
    return name;
}

}  // namespace

bool isBlocker(const Node* node) {
    constexpr float MOST = 0.8f;
    const Size covered = node->worldBoundingBox().intersection({{0, 0}, winSize()}).size;
    return covered.width * covered.height > MOST * winSize().width * winSize().height;
}

std::vector<Handle> handlesInReach(const Nodes& roots) {
    const std::vector<Receiver> receivers = receiversIn(roots);
    std::vector<Handle> handles;
    for (auto each = receivers.begin(); each != receivers.end(); ++each) {
        const auto point = each->aim ? each->aim : exposedPoint(each->node);
        const auto takesItFirst = [&](const Receiver& earlier) {
            if (each->scrolls && earlier.node->isDescendantOf(each->node)) return false;
            // A layer that holds controls lets them have their touches: a popup asks its content first, and a
            // scene that takes touches only to pass them on claims none.
            if (each->node->isDescendantOf(earlier.node) && !dynamic_cast<const Control*>(earlier.node)) return false;
            return earlier.swallows && earlier.box.contains(*point) &&
                   (!earlier.isHandle || exposedPoint(earlier.node));
        };
        if (each->isHandle && point && std::none_of(receivers.begin(), each, takesItFirst))
            handles.push_back(
                {each->node, *point, nameOf(each->node), each->scrolls, !each->scrolls && isBlocker(each->node)});
    }
    return handles;
}

std::vector<Handle> broughtIntoReach(const std::vector<Handle>& handles, const std::set<std::string>& namesBefore) {
    std::vector<Handle> brought;
    bool hasStayed = false;
    for (const Handle& handle : handles) {
        if (handle.isBackdrop) continue;
        if (namesBefore.contains(handle.name))
            hasStayed = true;
        else
            brought.push_back(handle);
    }
    return hasStayed ? brought : std::vector<Handle>{};
}

namespace {

constexpr std::string_view WAYS_BACK[] = {"onCloseTapped", "OnCloseTapped", "onBackTapped", "onCancelTapped"};

}  // namespace

bool isWayBack(const Handle& handle) {
    return !handle.isBackdrop && std::any_of(std::begin(WAYS_BACK), std::end(WAYS_BACK), [&](std::string_view way) {
        return handle.name.ends_with(way) && handle.name.size() > way.size() &&
               handle.name[handle.name.size() - way.size() - 1] == ' ';
    });
}

bool leadsBack(const Node* node) {
    const auto* control = dynamic_cast<const Control*>(node);
    if (!control) return false;
    const std::vector<std::string> handlers = control->handlerNames();
    return std::any_of(handlers.begin(), handlers.end(), [](const std::string& handler) {
        return std::find(std::begin(WAYS_BACK), std::end(WAYS_BACK), handler) != std::end(WAYS_BACK);
    });
}

namespace {

/// An alert of two buttons offers something with its second, which a player takes up before turning it down.
bool isRefusal(const Handle& handle, const std::vector<Handle>& handles) {
    constexpr std::string_view REFUSAL = "LAlertView > LButtonBlue 'btn1' onBtnClicked";
    constexpr std::string_view OFFER = "LAlertView > LButtonGreen 'btn2' onBtnClicked";
    const size_t at = handle.name.find(REFUSAL);
    if (at == std::string::npos) return false;
    std::string offer = handle.name;
    offer.replace(at, REFUSAL.size(), OFFER);
    return std::any_of(handles.begin(), handles.end(), [&](const Handle& each) { return each.name == offer; });
}

}  // namespace

std::vector<Handle> lookedAtFirst(const std::vector<Handle>& untried, const std::vector<Handle>& handles) {
    std::vector<Handle> staying;
    for (const Handle& each : untried)
        if (!isWayBack(each) && !isRefusal(each, handles)) staying.push_back(each);
    return staying.empty() ? untried : staying;
}

}  // namespace drive
