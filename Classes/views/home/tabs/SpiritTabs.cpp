#include "Classes/views/home/Guide.h"
#include "Classes/views/home/tabs/TabRow.h"

namespace {

const TabRow rows[] = {
    // An optional LSpiritView is its `spiritView`.
    {TAB_SPIRIT_SELECT, [] { comingSoon("LSpiritSelectView"); }},

    // An optional LUserSpirit is its `uSpirit`.
    {TAB_SPIRIT_DEVOUR_SELECT, [] { comingSoon("LSpiritDevourSelectView"); }},

    // An optional array of spirits is its `spiritCards`.
    {TAB_SPIRIT_DEVOUR_LIST, [] { comingSoon("LSpiritDevourListView"); }},

    // An optional number is its current page (0 break-down, 1 spirits, 2 exploration); 1 without one.
    {TAB_SPIRIT_ENTRY,
     [] {
         comingSoon("LSpiritEntryView");
         guide::skipSpiritLesson();
     }},
};

}  // namespace
