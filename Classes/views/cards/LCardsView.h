#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardTableView;

/// The bag's card page: every owned character card, filtered, strongest first.
class LCardsView : public FromLayout<LCardsView, "CardsView.ccbi">, public mlib::MEventDispatcher {
public:
    /// The number that the tab was opened with; the page looks the same for all.
    Property<unsigned> type;
    /// Null before `firstLoad`.
    Property<Ref<LCardTableView>> tableView;

    /// Builds the table; later calls do nothing.
    void firstLoad();
    void reloadData();

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onFilterTapped();

    Ref<engine::Layer> tableViewContent;
};
