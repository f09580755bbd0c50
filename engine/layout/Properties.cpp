/*
 * Turns the attributes of a layout element into calls on the engine's nodes. A table maps each
 * property name to setters, and each setter is tied to one node class; applyStandardProperty hands
 * a value to the first setter whose class fits the node. The loaders create the nodes, and those
 * that read attributes while creating claim the same names again in apply. The other functions
 * deal with what depends on a node's class: its defaults in a layout, its size, and the room that
 * it offers its children. Some setters rely on what others have done, and isAppliedAfterSizing
 * names those that have to wait.
 */
#include "engine/layout/Properties.h"

#include <functional>
#include <unordered_map>

#include "engine/controls/EditBox.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Slider.h"
#include "engine/layout/Loader.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

using Value = const LayoutAttribute&;

// The "insets" property of a button walks through these, so a state that gets an image property
// below has to be listed here as well.
constexpr ControlState BUTTON_STATES[] = {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled,
                                          ControlState::Selected};

/// The setters of all properties by name. Several classes may use one name; the first that the node belongs to holds.
class PropertyTable {
public:
    // Callers name the class explicitly. Only then does a lambda without captures convert to the
    // function pointer, since nothing is left to deduce from it.
    template <class NodeClass>
    void add(const char* name, void (*set)(NodeClass&, Value)) {
        setters_[name].push_back([set](Node* node, Value value) {
            // The cast accepts derived classes too, so a setter added for Node fits whatever node
            // comes. The result tells apply whether the value has been taken or the next setter
            // should be tried.
            auto* typed = dynamic_cast<NodeClass*>(node);
            if (typed) set(*typed, value);
            return typed != nullptr;
        });
    }

    bool apply(Node* node, Value value) const {
        const auto found = setters_.find(value.name);
        if (found == setters_.end()) return false;
        // Setters run in the order in which they were added. Under a shared name, a base class
        // added before a class derived from it would take the derived nodes' values as well.
        for (const auto& setter : found->second) {
            if (setter(node, value)) return true;
        }
        return false;
    }

private:
    std::unordered_map<std::string, std::vector<std::function<bool(Node*, Value)>>> setters_;
};

Insets readInsets(Value value) {
    // A single number, as in "8", counts for the four sides alike; otherwise four numbers are read
    // and passed on in the order written.
    if (value.split(',').size() == 1) return Insets::all(value.asNumber());
    const auto sides = value.asNumbers(4);
    return {sides[0], sides[1], sides[2], sides[3]};
}

void stroke(Label* label, Value value) {
    const auto colorAndWidth = value.split(',');
    // The label may be null, because the button's "stroke" passes on whatever titleLabel yields.
    // The complaint then goes to the attribute, and nothing is drawn differently.
    if (!label) return value.complain("needs an outline font");
    // The width may be left out after the colour and is then 2.
    label->enableStroke(colorAndWidth[0].asColor().rgb(), colorAndWidth.size() > 1 ? colorAndWidth[1].asNumber() : 2);
}

TextAlignment readAlignment(Value value) {
    // The position of the word in the list is cast to the enumeration, so the words have to stand
    // in the order of the enumerators. The same holds for the other casts of asChoice in this
    // table.
    return static_cast<TextAlignment>(value.asChoice({"left", "center", "right"}));
}

// clang-format off
void addNodeProperties(PropertyTable& table) {
    table.add<Node>("tag", [](Node& node, Value value) { node.setTag(value.asNumber()); });
    table.add<Node>("z", [](Node& node, Value value) { node.setZOrder(value.asNumber()); });
    table.add<Node>("visible", [](Node& node, Value value) { node.setVisible(value.asBool()); });
    table.add<Node>("rotation", [](Node& node, Value value) { node.setRotation(value.asNumber()); });
    table.add<Node>("turn", [](Node& node, Value value) { node.setTurn(value.asNumber()); });
    table.add<Node>("opacity", [](Node& node, Value value) { node.setOpacity(static_cast<int>(value.asNumber())); });
    table.add<Node>("anchor", [](Node& node, Value value) {
        node.setAnchorPoint(value.asPoint());
        // Without this, a node that ignores its anchor when placed would go on doing so, and the
        // anchor from the layout would not affect its position.
        node.setIgnoresAnchorForPosition(false);
    });
    table.add<Node>("scale", [](Node& node, Value value) {
        const Point scale = value.asPoint();
        node.setScale(scale.x, scale.y);
    });
    table.add<Node>("color", [](Node& node, Value value) {
        const Color4 color = value.asColor();
        node.setColor(color.rgb());
        // An opaque colour leaves the opacity alone, so that "color" does not undo an "opacity"
        // applied before it; an alpha of 128 does replace it. A LayerColor takes the alpha in
        // either case, so that an opaque colour makes it opaque.
        if (color.a != 255 || cast<LayerColor>(&node)) node.setOpacity(color.a);
    });
    table.add<Node>("cascade", [](Node& node, Value value) {
        node.setCascadesColor(value.asBool());
        node.setCascadesOpacity(value.asBool());
    });
    table.add<Layer>("touch", [](Layer& layer, Value value) { layer.setTouchEnabled(value.asBool()); });
    table.add<Layer>("priority", [](Layer& layer, Value value) { layer.setTouchPriority(value.asNumber()); });
    table.add<Layer>("swallow", [](Layer& layer, Value value) { layer.setSwallowsTouches(value.asBool()); });
}

void addPictureProperties(PropertyTable& table) {
    // The node itself is left as it is: the attribute only has the shared cache load a sheet, and
    // so may stand on any node.
    table.add<Node>("sheet", [](Node&, Value value) { SpriteFrameCache::shared().loadSheet(value.value); });
    table.add<PaintedNode>("blend", [](PaintedNode& node, Value value) {
        constexpr Blend BLENDS[] = {Blend::normal(), Blend::additive(), Blend::screen(), Blend::multiply()};
        // The array and the words run in parallel: "add" is choice 1 and picks Blend::additive().
        // A new mode needs an entry at the same place in both.
        node.setBlend(BLENDS[value.asChoice({"normal", "add", "screen", "multiply"})]);
    });
    table.add<Sprite>("image", [](Sprite& sprite, Value value) { sprite.setImage(value.value); });
    table.add<Sprite>("flipX", [](Sprite& sprite, Value value) { sprite.setFlippedX(value.asBool()); });
    table.add<Sprite>("flipY", [](Sprite& sprite, Value value) { sprite.setFlippedY(value.asBool()); });
    table.add<Scale9Sprite>("image", [](Scale9Sprite& sprite, Value value) { sprite.setImage(value.value); });
    table.add<Scale9Sprite>("insets", [](Scale9Sprite& sprite, Value value) { sprite.setInsets(readInsets(value)); });
    table.add<ProgressTimer>("image", [](ProgressTimer& bar, Value value) { bar.setImage(value.value); });
    table.add<ProgressTimer>("percent", [](ProgressTimer& bar, Value value) { bar.setPercentage(value.asNumber()); });
}

void addTextProperties(PropertyTable& table) {
    table.add<Label>("text", [](Label& label, Value value) { label.setText(value.asText()); });
    table.add<Label>("font", [](Label& label, Value value) { label.setFontSize(value.asNumber()); });
    table.add<Label>("align", [](Label& label, Value value) { label.setAlignment(readAlignment(value)); });
    table.add<Label>("fill", [](Label& label, Value value) { label.setFillColor(value.asColor().rgb()); });
    table.add<Label>("stroke", [](Label& label, Value value) { stroke(&label, value); });
    table.add<Label>("shadow", [](Label& label, Value value) { value.asBool() ? label.enableShadow() : label.disableShadow(); });
    table.add<Label>("fit", [](Label& label, Value value) { label.setShrinksToFit(value.asBool()); });
    table.add<Label>("maxWidth", [](Label& label, Value value) {
        // The length is worked out once, against the parent's width, or the window's while the
        // label has no parent. A label attached later keeps what was worked out before.
        label.setMaxWidth(value.asLength(label.parent() ? label.parent()->width() : winSize().width));
    });
    table.add<Label>("smallest", [](Label& label, Value value) { label.setSmallestFontSize(value.asNumber()); });
    table.add<Label>("valign", [](Label& label, Value value) {
        label.setVerticalAlignment(static_cast<VerticalAlignment>(value.asChoice({"top", "center", "bottom"})));
    });
    table.add<BitmapLabel>("text", [](BitmapLabel& label, Value value) { label.setText(value.asText()); });
    table.add<BitmapLabel>("file", [](BitmapLabel& label, Value value) { label.setFontFile(value.value); });
    table.add<BitmapLabel>("align", [](BitmapLabel& label, Value value) { label.setAlignment(readAlignment(value)); });
}

// The state is a template argument because the lambdas may capture nothing: add takes plain
// function pointers, and a state passed as a normal argument would have to be captured.
template <ControlState State>
void addButtonState(PropertyTable& table, const char* image, const char* titleColor) {
    table.add<Button>(image, [](Button& button, Value value) { button.setBackgroundFile(value.value, State); });
    table.add<Button>(titleColor, [](Button& button, Value value) { button.setTitleColor(value.asColor().rgb(), State); });
}

void addControlProperties(PropertyTable& table) {
    table.add<Control>("enabled", [](Control& control, Value value) { control.setEnabled(value.asBool()); });
    table.add<Control>("selected", [](Control& control, Value value) { control.setSelected(value.asBool()); });

    table.add<EditBox>("placeholder", [](EditBox& box, Value value) { box.setPlaceholder(value.asText()); });
    table.add<EditBox>("password", [](EditBox& box, Value value) { box.setPassword(value.asBool()); });
    table.add<EditBox>("maxLength", [](EditBox& box, Value value) { box.setMaxLength(value.asNumber()); });
    table.add<EditBox>("font", [](EditBox& box, Value value) { box.setFont("", value.asNumber()); });
    table.add<EditBox>("input", [](EditBox& box, Value value) {
        box.setInputMode(static_cast<EditBox::InputMode>(value.asChoice({"any", "email", "digits"})));
    });

    addButtonState<ControlState::Normal>(table, "image", "titleColor");
    addButtonState<ControlState::Highlighted>(table, "imagePressed", "titleColorPressed");
    addButtonState<ControlState::Disabled>(table, "imageDisabled", "titleColorDisabled");
    addButtonState<ControlState::Selected>(table, "imageSelected", "titleColorSelected");
    table.add<Button>("title", [](Button& button, Value value) { button.setTitle(value.asText()); });
    table.add<Button>("font", [](Button& button, Value value) { button.setTitleFontSize(value.asNumber()); });
    table.add<Button>("stroke", [](Button& button, Value value) { stroke(button.titleLabel(), value); });
    table.add<Button>("zoom", [](Button& button, Value value) { button.setZoomsOnTouchDown(value.asBool()); });
    table.add<Button>("hitImage", [](Button& button, Value value) { button.setHitImage(value.value); });
    table.add<Button>("insets", [](Button& button, Value value) {
        for (ControlState state : BUTTON_STATES) {
            // States without a background of their own are passed over. The insets reach only the
            // backgrounds that exist at this moment.
            if (Scale9Sprite* background = button.background(state)) background->setInsets(readInsets(value));
        }
    });

    table.add<Slider>("range", [](Slider& slider, Value value) {
        // The upper end goes first, so that a range above the old one never has its minimum over
        // its maximum: going from 0,1 to 5,10, a minimum of 5 set first would stand above 1.
        slider.setMaximumValue(value.asPoint().y);
        slider.setMinimumValue(value.asPoint().x);
    });
    table.add<ScrollView>("bounces", [](ScrollView& view, Value value) { view.setBounces(value.asBool()); });
    table.add<ScrollView>("direction", [](ScrollView& view, Value value) {
        view.setDirection(static_cast<ScrollView::Direction>(value.asChoice({"horizontal", "vertical", "both"})));
    });
    table.add<ScrollView>("content", [](ScrollView& view, Value value) {
        // Relative sizes refer to the visible part of the view, which therefore needs its own size
        // first.
        const Point size = value.asPoint(view.viewSize());
        view.setContainerSize({size.x, size.y});
        // The container has just changed its size, so the old scroll position no longer shows the
        // top of the content.
        view.scrollToTop();
    });
}
// clang-format on

std::string valueOf(const LayoutElement& element, const char* name) {
    const LayoutAttribute* attribute = element.find(name);
    return attribute ? attribute->value : "";
}

/// A layer that starts without a size, and takes its children's.
class ContainerLoader : public NodeLoader {
public:
    explicit ContainerLoader(const char* className) : NodeLoader(className, "") {}
    // The empty size also keeps applyLayoutDefaults from stretching the container to its room, as
    // that looks for nodes of the window's size.
    Node* createNode(const LayoutElement&) const override { return Layer::create(Size()); }
};

class ClipLoader : public NodeLoader {
public:
    ClipLoader() : NodeLoader("Clip", "") {}
    Node* createNode(const LayoutElement&) const override {
        Node* clip = ClippingNode::create();
        // The window's size marks the node as one without a size of its own, so that
        // applyLayoutDefaults gives it the room instead.
        clip->setContentSize(winSize());
        return clip;
    }
};

class SliderLoader : public NodeLoader {
public:
    SliderLoader() : NodeLoader("Slider", "") {}
    Node* createNode(const LayoutElement& element) const override {
        return Slider::create(valueOf(element, "track"), valueOf(element, "progress"), valueOf(element, "thumb"));
    }
    // The three pictures were used up by createNode. Answering true for them keeps them from being
    // looked up as properties, where a false would mean that no class knows them.
    bool apply(Node* node, Value value) const override {
        return value.name == "track" || value.name == "progress" || value.name == "thumb" ||
               NodeLoader::apply(node, value);
    }
};

class ParticlesLoader : public NodeLoader {
public:
    ParticlesLoader() : NodeLoader("Particles", "") {}
    Node* createNode(const LayoutElement& element) const override {
        return ParticleSystem::create(valueOf(element, "file"));
    }
    bool apply(Node* node, Value value) const override {
        // Already read by createNode, so it counts as applied and goes no further.
        return value.name == "file" || NodeLoader::apply(node, value);
    }
};

// These are constructed with the program's static data, so their constructors take no more than
// names. What depends on the window, such as the size in ClipLoader, has to wait for createNode.
const LayoutLoader<Node> nodeLoader;
const LayoutLoader<Layer> layerLoader;
const LayoutLoader<LayerColor> layerColorLoader;
const LayoutLoader<Sprite> spriteLoader;
const LayoutLoader<Scale9Sprite> scale9SpriteLoader;
const LayoutLoader<Label> labelLoader;
const LayoutLoader<BitmapLabel> bitmapLabelLoader;
const LayoutLoader<Button> buttonLoader;
const LayoutLoader<ScrollView> scrollViewLoader;
// The three create the same kind of empty layer and differ only in their element name; arranging
// the children is not done here.
const ContainerLoader rowLoader("Row"), columnLoader("Column"), gridLoader("Grid");
const ClipLoader clipLoader;
const SliderLoader sliderLoader;
const ParticlesLoader particlesLoader;

/// Both extents stretch the sprite and every later picture of it; one alone scales it in proportion.
void scaleSprite(Sprite& sprite, std::optional<float> width, std::optional<float> height) {
    const Size natural = sprite.contentSize();
    if (width && height) return sprite.setContentSize({*width, *height});
    // A picture of 200 by 100 with a width of 50 gets the scale 0.25 and shows as 50 by 25. A
    // sprite with an empty size is left alone, since the division would have nothing to divide by.
    if (!natural.isEmpty()) sprite.setScale(width ? *width / natural.width : *height / natural.height);
}

}  // namespace

// Has to run before the element's own attributes are applied, or it would overwrite "align",
// "valign" and "fit".
void applyLayoutDefaults(Node* node, const LayoutElement& element, Size room) {
    if (auto* label = cast<Label>(node)) {
        const bool isOnLeft = element.find("left"), isOnRight = element.find("right");
        // Only a pin to exactly one side decides the alignment. With both or neither, the label
        // keeps the one it has.
        if (isOnLeft != isOnRight) label->setAlignment(isOnLeft ? TextAlignment::Left : TextAlignment::Right);
        label->setVerticalAlignment(VerticalAlignment::Center);
        label->setShrinksToFit(true);
    } else if (node->contentSize() == winSize()) {
        // A node exactly as large as the window counts as one that nobody has sized. In a room of
        // 300 by 200 it becomes 300 by 200, while a node of another size keeps it.
        node->setContentSize(room);
    }
}

bool applyStandardProperty(Node* node, const LayoutAttribute& attribute) {
    // Built on the first call and then kept for good. The order of the four calls is part of the
    // behaviour, as it settles which class is asked first under shared names such as "image",
    // "font" and "stroke".
    static const PropertyTable properties = [] {
        PropertyTable table;
        addNodeProperties(table);
        addPictureProperties(table);
        addTextProperties(table);
        addControlProperties(table);
        return table;
    }();
    return properties.apply(node, attribute);
}

bool isAppliedAfterSizing(const LayoutAttribute& attribute) {
    // The insets are written to backgrounds that the image properties have to set first, and the
    // content is measured against the view's size.
    return attribute.name == "insets" || attribute.name == "content";
}

void resize(Node* node, std::optional<float> width, std::optional<float> height) {
    if (auto* sprite = cast<Sprite>(node)) return scaleSprite(*sprite, width, height);
    // To a label and a button an extent of zero means "as the contents need".
    const Size own = cast<Label>(node) || cast<Button>(node) ? Size() : node->contentSize();
    // With only a width of 200, a layer of 300 by 100 becomes 200 by 100, but a label gets 200 by
    // 0 and so finds its height from its text.
    node->setContentSize({width.value_or(own.width), height.value_or(own.height)});
}

void setLoading(Node* node, bool isLoading) {
    if (auto* button = cast<Button>(node)) button->setLoading(isLoading);
}

Size roomInside(Node* node) {
    // Once "content" has given the container a size, children are placed within that; until then
    // they share the visible part.
    if (auto* view = cast<ScrollView>(node))
        return view->containerSize().isEmpty() ? view->viewSize() : view->containerSize();
    if (auto* button = cast<Button>(node); button && button->isLoading()) {
        // A loading button has put off its layout, so its size may be out of date. Ending the
        // phase for a moment makes it catch up, and starting it again lets later changes be put
        // off as before.
        button->setLoading(false);
        button->setLoading(true);
    }
    return node->contentSize();
}

}  // namespace engine
