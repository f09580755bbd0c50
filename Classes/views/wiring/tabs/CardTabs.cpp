#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/views/cards/LCardsSellView.h"
#include "Classes/views/cards/LCardsView.h"
#include "Classes/views/cards/LGalleryDetailView.h"
#include "Classes/views/cards/LGalleryView.h"
#include "Classes/views/cards/LMainSceneBagView.h"
#include "Classes/views/home/tabs/TabRow.h"

namespace {

engine::Node* buildGalleryDetail(const TabRequest& request) {
    if (!request.requiredNumber()) return nullptr;
    auto* view = request.create<LGalleryDetailView>();
    view->setContext(request.context);
    return view;
}

/// Every visit starts with all of the filter's toggles on.
engine::Node* buildSale(const TabRequest& request) {
    LMemory::SharedInstance()->filterBagSellCard(LCardFilter::create());
    return numberedTab<LCardsSellView, &LCardsSellView::type>(request);
}

/// Alone, the card bag fills its table at once, as the bag does each time it shows it as its page.
engine::Node* buildCards(const TabRequest& request) {
    auto* view = cast<LCardsView>(numberedTab<LCardsView, &LCardsView::type>(request));
    if (view) view->firstLoad();
    return view;
}

const TabRow rows[] = {
    {TAB_GALLERY, plainTab<LGalleryView>}, {TAB_GALLERY_DETAIL, buildGalleryDetail}, {TAB_CARDS, buildCards},
    {TAB_CARDS_SELL, buildSale},           {TAB_BAG, plainTab<LMainSceneBagView>},
};

}  // namespace
