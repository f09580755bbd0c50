/*
 * Walks a parsed layout depth first and turns its elements into a tree of nodes. A node is
 * created, given its properties and size, then its children, its position and its timelines, and a
 * view hears `onLoaded` at the end. While a view's descendants are being built, the view stands in
 * `owners_`, where the names, handlers and timelines below it look for their owner. `loadLayout`
 * uses a fresh reader for each load, so a load started inside another sees none of its views.
 */
#include "engine/layout/Layout.h"

#include <algorithm>
#include <list>

#include "engine/base/Log.h"
#include "engine/layout/Document.h"
#include "engine/layout/Placement.h"
#include "engine/layout/Properties.h"
#include "engine/layout/Timelines.h"

namespace engine {

/// Turns the elements of one layout into nodes.
class LayoutReader {
public:
    /// `room` is what percentages refer to, `share` what a "*" stands for.
    Node* build(const LayoutElement& element, Node* parent, Size room, Size share, bool isPlacedByParent);

private:
    /// A view whose descendants are being read.
    struct Owner {
        Node* node;
        // The same object as `node`, reached through its other base: `node` serves names and weak
        // handles, this one `bind`, `onLoaded` and the timelines.
        LayoutClient* client;
        Bindings bindings;
    };

    void apply(Node* node, const NodeLoader& loader, const LayoutAttribute& attribute, const LayoutElement& element);
    void buildChildren(Node* node, const LayoutElement& element, Size room);
    void addTimeline(const LayoutElement& element);
    void bindMember(Node* node, const LayoutAttribute& name);
    void bindHandler(Node* node, const LayoutAttribute& attribute, unsigned events);
    void reportUnboundMembers(const Owner& owner, const LayoutElement& element) const;

    std::list<Owner> owners_;  ///< The innermost first.
};

namespace {

/// The events that a handler attribute stands for; 0 for any other attribute.
unsigned eventsOf(const LayoutAttribute& attribute, const LayoutElement& element) {
    if (attribute.name == "tap") {
        return static_cast<unsigned>(element.number("events", static_cast<unsigned>(ControlEvent::TouchUpInside)));
    }
    if (attribute.name == "press") return static_cast<unsigned>(ControlEvent::TouchDown);
    if (attribute.name == "change") return static_cast<unsigned>(ControlEvent::ValueChanged);
    return 0;
}

}  // namespace

Node* LayoutReader::build(const LayoutElement& element, Node* parent, Size room, Size share, bool isPlacedByParent) {
    const NodeLoader* loader = findLoader(element.className);
    if (!loader) {
        // An unknown class costs a log line but not its contents: a plain node takes its place and
        // the children are still built.
        element.place.complain("unknown class " + element.className);
        loader = findLoader("Node");
    }
    Node* node = loader->createNode(element);
    if (!node) return nullptr;

    if (parent) parent->addChild(node);
    setLoading(node, true);
    applyLayoutDefaults(node, element, room);
    // A view's own `name` is handled in these passes, before it enters `owners_`, so it binds to a
    // view further out and never to itself.
    for (const LayoutAttribute& attribute : element.attributes) {
        if (!isAppliedAfterSizing(attribute)) apply(node, *loader, attribute, element);
    }
    applySize(node, element, room, share);
    for (const LayoutAttribute& attribute : element.attributes) {
        if (isAppliedAfterSizing(attribute)) apply(node, *loader, attribute, element);
    }
    // A child of a row, column or grid is positioned by `arrange` once its siblings exist, so
    // `pos` has no say there.
    const auto place = [&] {
        if (!isPlacedByParent) applyPosition(node, element, room, parent != nullptr);
    };

    auto* client = dynamic_cast<LayoutClient*>(node);
    if (client) {
        // The front is searched first, so the nearest view wins. A list does not move its
        // elements, so the reference given to `bind` stays good while inner views come and go.
        owners_.push_front({node, client, {}});
        client->bind(owners_.front().bindings);
    }
    // Children come before the position: a container without a size takes it from them, and pins
    // and centring measure the resulting box.
    buildChildren(node, element, room);
    place();
    // Must run while this view is still at the front of `owners_`, since that is the view a
    // timeline is added to.
    for (const LayoutElement& child : element.children) {
        if (child.className == "Timeline") addTimeline(child);
    }

    const Point placed = node->position();
    if (client) {
        reportUnboundMembers(owners_.front(), element);
        owners_.pop_front();
        client->onLoaded();
        if (client->timelines_) client->timelines_->autoplay();
    }
    setLoading(node, false);
    // A view that dresses itself may have changed its size; one that moved itself stays where it went.
    if (node->position() == placed) place();
    return node;
}

// Names and handlers are bound to a view. `events` was already read together with `tap`, and
// placement attributes are read from the element when it is sized and placed, so both are skipped.
// Whatever remains goes to the loader, whose refusal is logged.
void LayoutReader::apply(Node* node, const NodeLoader& loader, const LayoutAttribute& attribute,
                         const LayoutElement& element) {
    if (attribute.name == "name") return bindMember(node, attribute);
    if (const unsigned events = eventsOf(attribute, element)) return bindHandler(node, attribute, events);
    if (attribute.name == "events" || attribute.name == "offstage" || isPlacementAttribute(attribute, element)) return;
    if (!loader.apply(node, attribute)) attribute.complain("is not a property of " + element.className);
}

// The arrangement gives out room and share before the first child is built, and places the
// children after the last one, when their boxes are known. A child that could not be created takes
// up no slot.
void LayoutReader::buildChildren(Node* node, const LayoutElement& element, Size room) {
    if (element.children.empty()) return;
    const Arrangement arrangement(element, node, room);
    // A row's share looks at all of its children, so it is reckoned once rather than for each of them.
    const Size share = arrangement.share();
    std::vector<Node*> children;
    for (const LayoutElement& child : element.children) {
        if (child.className == "Timeline") continue;
        Node* built = build(child, node, arrangement.room(), share, arrangement.placesChildren());
        if (built) children.push_back(built);
    }
    arrangement.arrange(children);
}

void LayoutReader::addTimeline(const LayoutElement& element) {
    if (owners_.empty()) return element.place.complain("a timeline needs a view around it to play it");
    const Owner& owner = owners_.front();
    if (!owner.client->timelines_) owner.client->timelines_ = std::make_unique<Timelines>(owner.node);
    owner.client->timelines_->add(element);
}

// Searches from the nearest view outwards and stops at the first that declares the name, so an
// inner view hides the same name in an outer one. A name that no view declares is not an error;
// the node simply carries it.
void LayoutReader::bindMember(Node* node, const LayoutAttribute& name) {
    node->setName(name.value);
    if (name.value.empty()) return;
    for (Owner& owner : owners_) {
        Bindings::Member* member = owner.bindings.findMember(name.value);
        if (!member) continue;
        if (member->isBound) name.complain("is bound twice in " + owner.node->className());
        // Set even if the assignment then fails, so that a member of the wrong class is not
        // reported as lacking as well.
        member->isBound = true;
        if (!member->assign(member->field, node)) {
            name.complain("is a " + node->className() + ", but " + owner.node->className() + " needs a " +
                          plainClassName(*member->kind));
        }
        return;
    }
}

void LayoutReader::bindHandler(Node* node, const LayoutAttribute& attribute, unsigned events) {
    if (attribute.value.empty()) return;
    auto* control = dynamic_cast<Control*>(node);
    if (!control) return attribute.complain("needs a control");
    for (const Owner& owner : owners_) {
        const Bindings::Handler* handler = owner.bindings.findHandler(attribute.value);
        if (!handler) continue;
        // The view is kept alive through its handler, which may well close it.
        auto guarded = [view = Weak<Node>(owner.node), call = *handler](Control* sender, ControlEvent event) {
            // The control holds the view only weakly. Once the view is gone, the event is dropped.
            if (const Ref<Node> held = view.get()) call(sender, event);
        };
        return control->on(static_cast<ControlEvent>(events), std::move(guarded), attribute.value);
    }
    // A piece of the common kit can be looked at on its own, without a view around it.
    if (!owners_.empty()) attribute.complain("is not a handler of " + owners_.front().node->className());
}

void LayoutReader::reportUnboundMembers(const Owner& owner, const LayoutElement& element) const {
    for (const Bindings::Member& member : owner.bindings.members_) {
        if (member.isRequired && !member.isBound) {
            element.place.complain(element.className + " lacks its member " + member.name);
        }
    }
}

// The size serves as both room and share: in 640 by 480, a root with the size "50%,*" becomes 320
// by 480.
Node* loadLayout(const std::string& file, Size size) {
    const auto root = layoutDocument(file);
    return root ? LayoutReader().build(*root, nullptr, size, size, false) : nullptr;
}

void detail::complainOfRoot(const std::string& file, const std::type_info& expected) {
    log::error("%s: the root is not a %s", file.c_str(), plainClassName(expected).c_str());
}

// Defined here because the header only declares `Timelines`, and a `unique_ptr` cannot destroy an
// incomplete type.
LayoutClient::LayoutClient() = default;
LayoutClient::~LayoutClient() = default;

bool LayoutClient::runTimeline(const std::string& name) {
    return timelines_ && timelines_->run(name);
}

float LayoutClient::timelineDuration(const std::string& name) const {
    return timelines_ ? timelines_->duration(name) : 0;
}

bool LayoutClient::hasTimeline(const std::string& name) const {
    return timelines_ && timelines_->contains(name);
}

}  // namespace engine
