#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Node;
struct LayoutAttribute;
struct LayoutElement;

/// Makes the nodes of one class for the layout reader. Constructing a loader registers it, so loaders are objects at
/// namespace scope; most are a plain `LayoutLoader`.
class NodeLoader {
public:
    NodeLoader(const NodeLoader&) = delete;
    virtual ~NodeLoader();

    const std::string& className() const { return className_; }
    /// The class's own layout file, if it has one.
    const std::string& layoutFile() const { return layoutFile_; }

    virtual Node* createNode(const LayoutElement& element) const = 0;
    /// Override it to add a property, or to catch or ignore a standard one. False when the node has no such property.
    virtual bool apply(Node* node, const LayoutAttribute& attribute) const;

protected:
    NodeLoader(std::string className, std::string layoutFile);
    /// Registers under the name of the class without its namespace.
    NodeLoader(const std::type_info& nodeClass, std::string layoutFile);

    /// A node of another class with those of the element's properties that it understands: for a loader that builds
    /// its node out of another.
    static Node* preload(const std::string& className, const LayoutElement& element);

private:
    std::string className_;
    std::string layoutFile_;
};

/// Registers a class with the layout reader under its own name: `const LayoutLoader<LCardsView> LCardsViewLoader;`
template <class NodeClass>
class LayoutLoader : public NodeLoader {
public:
    LayoutLoader() : NodeLoader(typeid(NodeClass), ownFile()) {}
    explicit LayoutLoader(std::string className) : NodeLoader(std::move(className), ownFile()) {}

    Node* createNode(const LayoutElement&) const override { return NodeClass::create(); }

private:
    static const char* ownFile() {
        if constexpr (requires { NodeClass::LAYOUT_FILE; }) {
            return NodeClass::LAYOUT_FILE;
        } else {
            return "";
        }
    }
};

/// Null when no class of that name is registered.
const NodeLoader* findLoader(const std::string& className);

/// The name of a class without its namespace.
std::string plainClassName(const std::type_info& type);

}  // namespace engine
