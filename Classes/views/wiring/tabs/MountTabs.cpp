/*
 * Builds the mount screens from the context of each request. One template serves the three pages
 * of the main view, and the two pickers take the screen that opened them as their context, so that
 * they can refer back to it. The inheritance picker also reads that screen's side to choose its
 * mode.
 */
#include "Classes/module/LUserMount.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/mounts/LInheritMountView.h"
#include "Classes/views/mounts/LMountBreakthroughView.h"
#include "Classes/views/mounts/LMountListMainView.h"
#include "Classes/views/mounts/LMountMainView.h"
#include "Classes/views/mounts/LMountTrainView.h"

namespace {

/// A context becomes the user object; on the training page, a mount is the one to train.
template <LMountMainView::Page page>
engine::Node* stable(const TabRequest& request) {
    // The page is a template argument, so each of the three rows that use this gets its own
    // function with the page fixed.
    auto* view = request.create<LMountMainView>();
    view->tab(page);
    view->setUserObject(request.context);
    return view;
}

engine::Node* mountPicker(const TabRequest& request) {
    auto* view = request.create<LMountListMainView>();
    // The training page is optional: without it no `contextView` is set, yet the list still opens
    // in ModeTrain.
    if (auto* page = request.as<LMountTrainView>()) view->contextView(page);
    view->setMode(LMountListMainView::ModeTrain, true);
    return view;
}

engine::Node* inheritance(const TabRequest& request) {
    auto* view = request.create<LInheritMountView>();
    view->setUserObject(request.context);
    return view;
}

engine::Node* inheritancePicker(const TabRequest& request) {
    auto* view = request.create<LMountInheritListView>();
    if (auto* screen = request.as<LInheritMountView>()) {
        view->contextView(screen);
        // The mode follows the side the inheritance screen is filling: SIDE_SOURCE gives
        // ModeSource and SIDE_TARGET gives ModeTarget. With any other side the list keeps the mode
        // it was created with.
        if (screen->side() == LInheritMountView::SIDE_SOURCE) view->setMode(LMountInheritListView::ModeSource, true);
        if (screen->side() == LInheritMountView::SIDE_TARGET) view->setMode(LMountInheritListView::ModeTarget, true);
    }
    return view;
}

engine::Node* breakthrough(const TabRequest& request) {
    auto* view = request.create<LMountBreakthroughView>();
    if (auto* context = request.as<LMountBreakthroughContext>()) {
        // The context carries two values that go to different places: `train()` becomes the user
        // object and `bkth()` the `userMount`. Without a context neither is set.
        view->setUserObject(context->train());
        view->userMount(context->bkth());
    }
    return view;
}

// TAB_MOUNT_INHERIT and its alias share one builder, so a change to `inheritance` affects both.
const TabRow rows[] = {
    {TAB_MOUNT_TRAIN, stable<LMountMainView::PAGE_TRAIN>},
    {TAB_MOUNT_BREAK_DOWN, stable<LMountMainView::PAGE_BREAK_DOWN>},
    {TAB_MOUNT_FAIRYLAND, stable<LMountMainView::PAGE_FAIRYLAND>},
    {TAB_MOUNT_LIST, mountPicker},
    {TAB_MOUNT_INHERIT, inheritance},
    {TAB_MOUNT_INHERIT_ALIAS, inheritance},
    {TAB_MOUNT_INHERIT_LIST, inheritancePicker},
    {TAB_MOUNT_BREAKTHROUGH, breakthrough},
    {TAB_MOUNT_BREAKTHROUGH_LIST, plainTab<LMountBreakthroughListView>},
};

}  // namespace
