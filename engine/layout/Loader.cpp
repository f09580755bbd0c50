/*
 * Keeps a process-wide table from class names to loaders, which loaders enter when constructed and
 * leave when destroyed. The layout reader looks classes up in it by the name that an element
 * carries, and `preload` does the same for a loader that builds on another class.
 */
#include "engine/layout/Loader.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/layout/Element.h"
#include "engine/layout/Placement.h"
#include "engine/layout/Properties.h"

namespace engine {
namespace {

// A local static exists from its first use, so loaders at namespace scope in other files can
// register whatever the order of initialization. It is complete before the first loader is, and
// therefore outlives it.
std::unordered_map<std::string, const NodeLoader*>& library() {
    static std::unordered_map<std::string, const NodeLoader*> loaders;
    return loaders;
}

}  // namespace

NodeLoader::NodeLoader(std::string className, std::string layoutFile)
    : className_(std::move(className)), layoutFile_(std::move(layoutFile)) {
    // `emplace` never overwrites, so of two loaders with one name the first stays in use.
    if (!library().emplace(className_, this).second) log::error("two loaders are called %s", className_.c_str());
}

NodeLoader::NodeLoader(const std::type_info& nodeClass, std::string layoutFile)
    : NodeLoader(plainClassName(nodeClass), std::move(layoutFile)) {}

NodeLoader::~NodeLoader() {
    // A loader that lost the contest for its name must not remove the winner's entry.
    if (findLoader(className_) == this) library().erase(className_);
}

bool NodeLoader::apply(Node* node, const LayoutAttribute& attribute) const {
    return applyStandardProperty(node, attribute);
}

// Properties that the other loader refuses are passed over without a complaint. The room and share
// are empty here, so percentages and "*" contribute nothing to the size.
Node* NodeLoader::preload(const std::string& className, const LayoutElement& element) {
    const NodeLoader* loader = findLoader(className);
    if (!expect(loader, "no loader to run first")) return nullptr;
    Node* node = loader->createNode(element);
    for (const LayoutAttribute& attribute : element.attributes) loader->apply(node, attribute);
    applySize(node, element, {}, {});
    return node;
}

const NodeLoader* findLoader(const std::string& className) {
    const auto found = library().find(className);
    return found == library().end() ? nullptr : found->second;
}

// "engine::Node" becomes "Node". Without a colon `rfind` gives `npos`, and adding 1 wraps it to 0,
// which keeps the whole name. The demangled buffer comes from `malloc`, hence `free`.
std::string plainClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string name = full ? full.get() : type.name();
    return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
