#pragma once

#include "Classes/views/growth/LGrowthListView.h"

/// The characters that have a next form, those that are ready for it first. A tap puts one on the evolve page.
class LEvolveCardListView : public FromLayout<LEvolveCardListView, "EvolveCardListView.ccbi", LGrowthListView> {
public:
    void reloadData() override;
    void onTabShown() override;

private:
    Property<Ref<LCardFilter>>& storedFilter() const override;
    unsigned excludedKinds() const override;
    void onCardTapped(mlib::MEvent* event);
};
