#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Classes/utils/Tabs.h"
#include "engine/scene/Node.h"

/// What a row of the tab table builds its view from.
struct TabRequest {
    unsigned tab = TAB_HOME;
    engine::Object* context = nullptr;
    Size contentSize;
    /// The content area and the navigation bar's under it.
    Size tallSize;

    template <class View>
    View* create() const {
        return View::createWithCCB(contentSize);
    }

    /// The context as a `tabNumber`; nothing when there is none or it is not text.
    std::optional<unsigned> number() const { return numberIn(context); }
    static std::optional<unsigned> numberIn(engine::Object* object);
    /// The context; null when there is none or it is of another class.
    template <class T>
    T* as() const {
        return dynamic_cast<T*>(context);
    }

    // The same for a context that the view cannot do without: its absence is logged, and the row answers null.
    std::optional<unsigned> requiredNumber() const;
    template <class T>
    T* required() const {
        if (!as<T>()) reportBadContext();
        return as<T>();
    }
    void reportBadContext() const;
};

/// Binds a tab id to the making of its view. The rows lie in wiring/tabs/, a file a feature, and register themselves:
///
///     const TabRow rows[] = {
///         {TAB_GALLERY, plainTab<LGalleryView>},
///         {TAB_CARDS, numberedTab<LCardsView, &LCardsView::type>},
///         {TAB_STAGES, buildStages},  // engine::Node* buildStages(const TabRequest& request)
///     };
class TabRow {
public:
    using Builder = engine::Node* (*)(const TabRequest&);

    TabRow(MainTab tab, Builder build);
    /// For a screen that does not exist yet.
    TabRow(MainTab tab, void (*announce)());

    static bool exists(unsigned tab);
    /// The tabs whose screens exist, by rising id.
    static std::vector<MainTab> built();
    /// Null for an id without a row.
    static engine::Node* build(const TabRequest& request);
};

/// A view that takes no context.
template <class View>
engine::Node* plainTab(const TabRequest& request) {
    return request.create<View>();
}

/// A view with a property that takes the context's number, if there is one.
template <class View, auto property>
engine::Node* numberedTab(const TabRequest& request) {
    auto* view = request.create<View>();
    if (const auto number = request.number(); view && number) {
        auto& field = view->*property;
        field(static_cast<std::remove_cvref_t<decltype(field())>>(*number));
    }
    return view;
}

/// The same where the number is required.
template <class View, auto property>
engine::Node* requiredNumberTab(const TabRequest& request) {
    return request.requiredNumber() ? numberedTab<View, property>(request) : nullptr;
}
