#pragma once

#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/growth/Altar.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LCardFilter;
class LTabTopForList;

/// A filtered list from which the altar's pages take their cards.
class LGrowthListView : public engine::Layer,
                        public engine::LayoutClient,
                        public mlib::MEventDispatcher,
                        public LMainSceneTab {
public:
    void onEnterTransitionFinished() override;

protected:
    /// Where the client state keeps this list's filter.
    virtual Property<Ref<LCardFilter>>& storedFilter() const = 0;
    /// The kinds of card that the filter popup leaves out, as LCardFilterView flags.
    virtual unsigned excludedKinds() const = 0;

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Array<LUserCard> filtered(const Array<LUserCard>& cards) const;
    /// Drops the last table, with its selection and its scroll position.
    void replaceTable(LCardTableView::CellMode cellMode, LCardTableView::SelectMode selectMode);
    void showCards(const Array<LUserCard>& cards);
    /// Stops the list from scrolling and answers the row for the guide to point at.
    engine::Node* holdFirstRow();

    Ref<LCardTableView> tableView;

private:
    LCardFilter* filter() const;
    void onFilterTapped();

    Ref<LTabTopForList> tabTop;
    Ref<engine::Layer> tableViewContent;
};
