#include "Classes/views/home/tabs/TabRow.h"

namespace {

const TabRow rows[] = {
    {TAB_GALLERY, [] { comingSoon("LGalleryView"); }},

    // The required number, a mask of card types (3 heroes, 28 equipment, 192 spirits and mounts), goes to `setContext`.
    {TAB_GALLERY_DETAIL, [] { comingSoon("LGalleryDetailView"); }},

    // An optional number is its `type`.
    {TAB_CARDS, [] { comingSoon("LCardsView"); }},

    // First makes LMemory::filterBagSellCard a new LCardFilter. An optional number is its `type`.
    {TAB_CARDS_SELL, [] { comingSoon("LCardsSellView"); }},

    {TAB_BAG, [] { comingSoon("LMainSceneBagView"); }},
};

}  // namespace
