#pragma once

#include <vector>

#include "Classes/network/LHttpRequest.h"
#include "Classes/views/common/View.h"

class LUserCard;

/// The bar under the sale list: how many cards are picked and what they fetch. Its button asks and sells.
class LInfoBarForCardSell : public FromLayout<LInfoBarForCardSell, "InfoBarForCardSell.ccbi"> {
public:
    // Posted on the client state: the sale screen blocks its input on the first and lifts the block on the second.
    static constexpr const char* EVENT_CARDS_SELLING = "event_cards_selling";
    static constexpr const char* EVENT_SALE_FAILED = "event_cards_sale_failed";

    /// The table's own selection, not a copy. Shows with the next `reloadData`.
    Property<Array<LUserCard>> selectedCards;

    Property<Ref<engine::Label>> lblNum;
    Property<Ref<engine::Label>> lblPrice;
    Property<Ref<engine::Label>> lblCountTheme;
    Property<Ref<engine::Button>> btnOK;

    static bool isInIgnoreSellCardWarnList(unsigned cardId);

    void reloadData();
    void onOKTapped();
    void sellCards();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void askThenSell(std::vector<const char*> questions);
    void onSold(bool wereCharacters);
    void onSaleFailed();

    RequestLock selling;
    /// Until the bag shows again, the bar stands with the cards that are gone.
    bool isSold = false;
};
