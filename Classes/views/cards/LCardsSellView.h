#pragma once

#include "Classes/views/cardlist/LInfoBarForCardSell.h"

class LCardTableView;
class LTabTopForList;
namespace mlib {
class MEvent;
}

/// Lists the cards that may be sold and lets the player pick them. The bar that slides in does the selling.
class LCardsSellView : public FromLayout<LCardsSellView, "CardsSellView.ccbi"> {
public:
    static constexpr const char* EVENT_CARDS_SELLING = LInfoBarForCardSell::EVENT_CARDS_SELLING;

    /// The number that the tab was opened with; the screen looks the same for all.
    Property<unsigned> type;

    void reloadData();

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBackTapped();
    void onFilterTapped();
    void onSelectAllTapped();
    void onCancelAllTapped();
    void onSelectionChanged(mlib::MEvent* event);

    /// Drops the picked cards that are no longer listed.
    void filterSelectCardsInList();
    void setInfoBarStatus();
    void setSelectBtnStatus();
    void setSelling(bool selling);
    void closeInfoBar();

    Ref<LTabTopForList> tabTopForList;
    Ref<engine::Layer> tableViewContent;
    Ref<engine::Sprite> spriteMask;
    Ref<engine::Button> btnSelectAll;
    Ref<engine::Button> btnCancelAll;
    Ref<engine::Button> btnStopMsg;
    Ref<LCardTableView> tableView;
    Ref<LInfoBarForCardSell> viewInfoBar;
    Set<LUserCard> curListSelectedCards;
    bool cardsAreSelling = false;
};
