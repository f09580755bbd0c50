/*
 * Turns layout XML into a tree of elements with its parameters, conditions, repeats and includes
 * worked out, and remembers the result by file name. layoutDocument() parses a file and passes its
 * root to expand(), which treats an element's own attributes first, then its children, and last
 * the file that fills it. For that file include() calls expand() again with a new scope, so the
 * two recurse into each other up to a fixed depth. The documents and the theme constants stay
 * until purgeLayoutDocuments().
 */
#include "engine/layout/Document.h"

#include <tinyxml2.h>

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/layout/Loader.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string>;
using Elements = std::vector<LayoutElement>;

constexpr const char* EXTENSION = ".ccbi";
constexpr const char* THEME_FILE = "Theme.ccbi";
// The outermost file has depth 0, so 16 nested includes pass and the next one is reported.
constexpr int DEEPEST_INCLUDE = 16;
// A larger count is cut without a message: count="500" gives 100 passes.
constexpr int MOST_REPEATS = 100;

std::string fileNameOf(const std::string& name) {
    // Without a slash rfind() gives npos, and npos + 1 is 0, so the whole name stays. "menus/Shop"
    // becomes "Shop.ccbi".
    const std::string bare = name.substr(name.rfind('/') + 1);
    return bare.ends_with(EXTENSION) ? bare : bare + EXTENSION;
}

LayoutElement convert(const tinyxml2::XMLElement& xml, const std::string& file) {
    LayoutElement element{xml.Name(), {file, xml.GetLineNum()}, {}, {}};
    for (auto* attribute = xml.FirstAttribute(); attribute; attribute = attribute->Next()) {
        element.attributes.push_back({attribute->Name(), attribute->Value(), {file, attribute->GetLineNum()}});
    }
    for (auto* child = xml.FirstChildElement(); child; child = child->NextSiblingElement()) {
        element.children.push_back(convert(*child, file));
    }
    return element;
}

/// The file as it is written.
std::optional<LayoutElement> parse(const std::string& file) {
    auto text = files::read(file);
    if (!text) text = files::read("ccbi/" + file);
    if (!text) {
        log::error("missing layout %s", file.c_str());
        return std::nullopt;
    }
    tinyxml2::XMLDocument xml;
    if (xml.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS || !xml.RootElement()) {
        LayoutPlace{file, xml.ErrorLineNum()}.complain(std::string("malformed layout: ") + xml.ErrorName());
        return std::nullopt;
    }
    return convert(*xml.RootElement(), file);
}

struct Cache {
    std::map<std::string, std::shared_ptr<const LayoutElement>> documents;
    std::optional<Values> theme;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

/// The constants that any layout may name as `@name`: the attributes of the theme file's root.
const Values& theme() {
    if (cache().theme) return *cache().theme;
    // The empty map is stored before the file is read, so a missing theme is logged once and not
    // at each `@name`. Using parse() leaves the theme's own values unexpanded.
    Values& values = cache().theme.emplace();
    if (const auto root = parse(THEME_FILE)) {
        for (const LayoutAttribute& attribute : root->attributes) values[attribute.name] = attribute.value;
    }
    return values;
}

/// What an element is expanded within.
struct Scope {
    Values parameters;
    Elements slotted;  ///< The children of the including element, which go where `<Slot/>` stands.
    bool* isSlotFilled = nullptr;
    int depth = 0;
};

/// Fills in `$parameter` and `@constant`. A sign that no letter follows is an ordinary character.
void substitute(LayoutAttribute& attribute, const Scope& scope) {
    std::string& value = attribute.value;
    // Names are made of letters alone: with i = 3, "star$i" becomes "star3" and "$i2" becomes
    // "32".
    for (std::size_t at = 0; (at = value.find_first_of("$@", at)) != std::string::npos;) {
        std::size_t end = at + 1;
        while (end < value.size() && std::isalpha(static_cast<unsigned char>(value[end]))) ++end;
        if (end > at + 1) {
            const Values& values = value[at] == '$' ? scope.parameters : theme();
            const auto found = values.find(value.substr(at + 1, end - at - 1));
            if (found == values.end()) return attribute.complain("names something undefined");
            value.replace(at, end - at, found->second);
            // The search goes on behind the inserted text, so a `$` or `@` within a value is not
            // expanded again.
            end = at + found->second.size();
        }
        at = end;
    }
}

bool isSet(const LayoutAttribute& condition) {
    // An empty value counts as false, so a parameter without a default switches its `if` off. "0"
    // counts as true.
    return !condition.value.empty() && condition.value != "false";
}

/// Reads `params="title back=onBackTapped"`: names with their defaults.
Values takeParameters(LayoutElement& root) {
    Values parameters;
    if (const auto declared = root.take("params")) {
        for (const LayoutAttribute& parameter : declared->split(' ')) {
            const std::size_t equals = parameter.value.find('=');
            LayoutAttribute fallback = parameter;
            fallback.value = equals == std::string::npos ? "" : parameter.value.substr(equals + 1);
            // The empty scope lets a default use `@constant`, while a `$parameter` in it is
            // reported as undefined.
            substitute(fallback, {});
            parameters[parameter.value.substr(0, equals)] = fallback.value;
        }
    }
    return parameters;
}

/// Where the includer says anything about an axis, what the included file says about it no longer holds.
void dropPlacementOverriddenBy(const LayoutElement& includer, LayoutElement& root) {
    // With left="10" on the includer, the root loses left, right and pos but keeps top and bottom.
    // With pos on the includer, it loses all four sides, and include() then overwrites its pos.
    const bool horizontally = includer.find("left") || includer.find("right");
    const bool vertically = includer.find("top") || includer.find("bottom");
    if (horizontally || includer.find("pos")) root.take("left"), root.take("right");
    if (vertically || includer.find("pos")) root.take("top"), root.take("bottom");
    if (horizontally || vertically) root.take("pos");
}

void expand(LayoutElement element, const Scope& scope, Elements& output, bool isRoot = false);

/// The root of another file, with the includer's attributes as its parameters or on top of its own.
void include(const std::string& name, LayoutElement includer, int depth, Elements& output) {
    if (depth >= DEEPEST_INCLUDE) return includer.place.complain(name + " includes itself");
    auto root = parse(fileNameOf(name));
    if (!root) return includer.place.complain("cannot include " + name);

    bool isSlotFilled = false;
    // The includer's children were already expanded in the includer's own scope, so they go into
    // the slot unchanged.
    Scope scope{takeParameters(*root), std::move(includer.children), &isSlotFilled, depth + 1};
    for (auto& [parameter, value] : scope.parameters) {
        // Taking the argument removes it from the includer; what remains there is not a parameter
        // and goes on top of the root's attributes below.
        if (const auto argument = includer.take(parameter)) value = argument->value;
    }
    Elements expanded;
    // Marked as a root, so that a class whose own layout file starts with that same class does not
    // include the file endlessly.
    expand(std::move(*root), scope, expanded, true);
    // A condition on the root may have left nothing.
    if (expanded.empty()) return;

    LayoutElement& result = expanded.front();
    // `Use` keeps the class of the included root; an element of another class imposes its own.
    if (includer.className != "Use") result.className = includer.className;
    dropPlacementOverriddenBy(includer, result);
    for (const LayoutAttribute& attribute : includer.attributes) result.set(attribute);
    // Without a slot the children go behind the root's own. A `<Slot/>` that its condition removed
    // does not count as filled.
    if (!isSlotFilled) result.children.insert(result.children.end(), scope.slotted.begin(), scope.slotted.end());
    output.push_back(std::move(result));
}

void repeat(const LayoutElement& element, const Scope& scope, Elements& output) {
    const int first = static_cast<int>(element.number("from", 1));
    const int count = std::min(static_cast<int>(element.number("count")), MOST_REPEATS);
    // A copy, so that the `i` of an inner Repeat hides the outer one just for its own children.
    // The copied pointer still reports a filled slot to the including file.
    Scope inner = scope;
    // from="0" count="3" runs with i = 0, 1 and 2; a count of zero or less gives nothing.
    for (int i = first; i < first + count; ++i) {
        inner.parameters["i"] = std::to_string(i);
        for (const LayoutElement& child : element.children) expand(child, inner, output);
    }
}

/// The file that fills an element: the one it names, else its class's own, unless the element is a file's root.
std::string takeContentsFile(LayoutElement& element, bool isRoot) {
    // An explicit layout="" yields no file, which keeps a class's own file from being included.
    if (const auto named = element.take("layout")) return named->value;
    const NodeLoader* loader = isRoot ? nullptr : findLoader(element.className);
    return loader ? loader->layoutFile() : "";
}

void expand(LayoutElement element, const Scope& scope, Elements& output, bool isRoot) {
    // Values are filled in before the conditions are read, so that if="$flag" works.
    for (LayoutAttribute& attribute : element.attributes) substitute(attribute, scope);
    if (const auto condition = element.take("if"); condition && !isSet(*condition)) return;
    if (const auto condition = element.take("unless"); condition && isSet(*condition)) return;

    // Repeat is handled before the children are expanded, as each pass needs their `$i` still in
    // place.
    if (element.className == "Repeat") return repeat(element, scope, output);
    if (element.className == "Slot") {
        output.insert(output.end(), scope.slotted.begin(), scope.slotted.end());
        if (scope.isSlotFilled) *scope.isSlotFilled = true;
        return;
    }

    // A child may yield no element, one or many. The exchange empties the list first, so the
    // results can be collected in it.
    for (LayoutElement& child : std::exchange(element.children, {})) expand(std::move(child), scope, element.children);
    const std::string contents = takeContentsFile(element, isRoot);
    if (contents.empty()) return output.push_back(std::move(element));
    include(contents, std::move(element), scope.depth, output);
}

}  // namespace

std::shared_ptr<const LayoutElement> layoutDocument(const std::string& name) {
    const std::string file = fileNameOf(name);
    // The key is the bare file name, so "menus/Shop" and "Shop.ccbi" share one entry. Included
    // files are not looked up here: their result depends on the arguments.
    if (const auto known = cache().documents.find(file); known != cache().documents.end()) return known->second;

    auto root = parse(file);
    // A failure is not remembered, so the next call tries to read the file again.
    if (!root) return nullptr;
    // A file opened directly gets its parameters' defaults, and a `<Slot/>` in it yields nothing.
    const Scope scope{takeParameters(*root), {}, nullptr, 0};
    Elements expanded;
    expand(std::move(*root), scope, expanded, true);
    if (expanded.empty()) return nullptr;
    return cache().documents[file] = std::make_shared<const LayoutElement>(std::move(expanded.front()));
}

void purgeLayoutDocuments() {
    // Documents that callers still hold stay valid through their shared pointers.
    cache() = {};
}

}  // namespace engine
