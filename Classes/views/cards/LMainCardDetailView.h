#pragma once

#include "Classes/views/cards/FadingLayer.h"
#include "mlib/c++/MEventDispatcher.h"

class LMainCardDetailViewProperty;
class LPartnersView;
class LTabButton;
class LUserCard;

/// The page of a character card, with a tab for its properties and one for its bonds.
class LMainCardDetailView : public FromLayout<LMainCardDetailView, "MainCardDetailView.ccbi", FadingLayer>,
                            public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_PROPERTY_TAPPED = "EVENT_MAIN_CARD_DETAIL_PROPERTY_TAPPED";
    static constexpr const char* EVENT_PARTNER_TAPPED = "EVENT_MAIN_CARD_DETAIL_PARTNER_TAPPED";

    enum Tab : unsigned { PROPERTY_TAB = 0, PARTNER_TAB = 1 };

    /// Shows with the next `updateTabState`.
    Property<unsigned> tab{PROPERTY_TAB};

    Property<Ref<LTabButton>> btnProperty;
    Property<Ref<LTabButton>> btnPartner;
    Property<Ref<engine::Button>> btnHelp;
    Property<Ref<LMainCardDetailViewProperty>> viewProperty;
    Property<Ref<LPartnersView>> viewPartner;

    LUserCard* userCard() const { return card; }
    /// Shows with the next `reloadData`, or on entering the screen.
    void userCard(LUserCard* newCard);
    void switchTab(unsigned newTab);
    void updateTabState();
    void reloadData();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    const engine::Node* opacityGauge() const override;
    void onPropertyTapped();
    void onPartnerTapped();
    void onHelpTapped();

    Ref<LUserCard> card;
};
