#pragma once

#include "Classes/module/LUserCard.h"
#include "Classes/views/growth/LGrowthListView.h"

/// The characters below their top level. A tap makes one the target of the enhancement.
class LEnhanceCardListView : public FromLayout<LEnhanceCardListView, "EnhanceCardListView.ccbi", LGrowthListView> {
public:
    static constexpr const char* EVENT_CARD_SELECTED = "event_card_selected";

    /// The LUserCard::Kind of the present target. The list is the same for both.
    Property<unsigned> type{LUserCard::CharacterKind};

    void reloadData() override;
    void onTabShown() override;

private:
    Property<Ref<LCardFilter>>& storedFilter() const override;
    unsigned excludedKinds() const override;
    void onCardTapped(mlib::MEvent* event);
};
