#include "Classes/views/home/Guide.h"
#include "Classes/views/home/tabs/TabRow.h"

namespace {

const TabRow rows[] = {
    // `tab` is 1; a context becomes the user object.
    {TAB_MOUNT_TRAIN,
     [] {
         comingSoon("LMountMainView");
         guide::skip(guide::MOUNT_ENTERED);
     }},

    // `tab` is 0.
    {TAB_MOUNT_BREAK_DOWN, [] { comingSoon("LMountMainView"); }},

    // `tab` is 2.
    {TAB_MOUNT_FAIRYLAND, [] { comingSoon("LMountMainView"); }},

    // An optional LMountTrainView is its `contextView`; then `setMode` with mode 0, forced.
    {TAB_MOUNT_LIST, [] { comingSoon("LMountListMainView"); }},

    // Any context becomes the user object.
    {TAB_MOUNT_INHERIT, [] { comingSoon("LInheritMountView"); }},

    // The same as TAB_MOUNT_INHERIT.
    {TAB_MOUNT_INHERIT_ALIAS, [] { comingSoon("LInheritMountView"); }},

    // An optional LInheritMountView is its `contextView`. While that picks its upper mount (slot 1), `setMode` with
    // mode 0, forced; for the lower one (slot 2), mode 1, forced.
    {TAB_MOUNT_INHERIT_LIST, [] { comingSoon("LMountInheritListView"); }},

    // An optional dictionary: "train" becomes the user object, and "bkth", an LUserMount, its `userMount`.
    {TAB_MOUNT_BREAKTHROUGH, [] { comingSoon("LMountBreakthroughView"); }},

    {TAB_MOUNT_BREAKTHROUGH_LIST, [] { comingSoon("LMountBreakthroughListView"); }},
};

}  // namespace
