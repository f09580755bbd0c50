#pragma once

// Everything that a class needs to be built from a layout file. The file format is in docs/layouts.md.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/layout/Bindings.h"
#include "engine/layout/Loader.h"
#include "engine/scene/Layer.h"

namespace engine {

class Timelines;

/// The side of a node that the layout reader talks to.
class LayoutClient {
public:
    virtual ~LayoutClient();

    /// Plays a timeline of the layout in place of the one that is playing. False when there is none of that name.
    bool runTimeline(const std::string& name);
    /// In seconds; 0 when there is none of that name.
    float timelineDuration(const std::string& name) const;
    bool hasTimeline(const std::string& name) const;

protected:
    LayoutClient();

    /// Names the members and handlers, before the children are read.
    virtual void bind(Bindings& /*layout*/) {}
    /// The node has its size, its place, its members and its children, which have heard this before it.
    virtual void onLoaded() {}

private:
    friend class LayoutReader;

    std::unique_ptr<Timelines> timelines_;
};

/// Builds a layout file as if inside a parent of the given size. Null, and logged, when the file cannot be read.
Node* loadLayout(const std::string& file, Size size);

namespace detail {

void complainOfRoot(const std::string& file, const std::type_info& expected);

/// A distinct class for each level of a hierarchy, so that none is inherited twice.
template <class Base>
struct NoSecondBase {};
template <class Base>
using LayoutClientUnless = std::conditional_t<std::is_base_of_v<LayoutClient, Base>, NoSecondBase<Base>, LayoutClient>;

template <std::size_t Length>
struct FileName {
    constexpr FileName(const char (&literal)[Length]) {
        for (std::size_t i = 0; i < Length; ++i) text[i] = literal[i];
    }
    char text[Length]{};
};

}  // namespace detail

/// The same, for a file whose root has to be a `View`.
template <class View>
View* loadLayout(const std::string& file, Size size) {
    Node* root = loadLayout(file, size);
    auto* view = dynamic_cast<View*>(root);
    if (root && !view) detail::complainOfRoot(file, typeid(View));
    return view;
}

/// The base of a class that layouts can name but that has no file of its own. It adds `create`, `bind` and `onLoaded`
/// to `Base`: `class LButtonBlue : public InLayout<LButtonBlue, LControlButton>`.
template <class View, class Base = Layer>
class InLayout : public Base, public detail::LayoutClientUnless<Base> {
public:
    using Base::Base;
    static View* create() { return make<View>(); }
};

/// The base of a class with a layout file of its own: `class LCardsView : public FromLayout<LCardsView,
/// "CardsView.ccbi">`. Named inside another layout, the class brings that file's contents along.
template <class View, detail::FileName File, class Base = Layer>
class FromLayout : public InLayout<View, Base> {
public:
    static constexpr const char* LAYOUT_FILE = File.text;

    using InLayout<View, Base>::InLayout;
    static View* createWithCCB(Size size) { return loadLayout<View>(LAYOUT_FILE, size); }
};

}  // namespace engine

using engine::FromLayout;
using engine::InLayout;
using engine::LayoutLoader;
