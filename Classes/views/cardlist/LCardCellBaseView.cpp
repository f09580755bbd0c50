/*
 * Fills a row with a card's icon, profession and name, and opens the card's detail from a tap on
 * the icon. Closing the detail draws the row again, so changes made there show up.
 */
#include "Classes/views/cardlist/LCardCellBaseView.h"

#include "Classes/module/LUserCard.h"
#include "Classes/views/cardlist/CardDetailLink.h"
#include "Classes/views/cardlist/RowParts.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LUserCardViewSmall.h"

void LCardCellBaseView::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("viewProfession", viewProfession);
    layout.member("lblName", lblName);
}

void LCardCellBaseView::onLoaded() {
    viewCard()->parentDispatcher(this);
    viewCard()->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LCardCellBaseView::onDetailTapped);
}

void LCardCellBaseView::card(LUserCard* card) {
    // Null is stored too, so that a later `reloadData` or tap on the hidden row returns early.
    shownCard = card;
    if (card)
        reloadData();
    else
        setVisible(false);
}

void LCardCellBaseView::reloadData() {
    if (!shownCard) return;
    setVisible(true);
    viewCard()->userCard(shownCard);
    viewProfession()->card(shownCard);
    lblName()->setText(cardlist::nameOf(shownCard));
}

void LCardCellBaseView::onDetailTapped() {
    if (!shownCard || !cardlist::canOpenDetail()) return;
    // Sent after the checks and before the detail is made, so listeners hear only of taps that
    // lead to one.
    dispatchEvent(EVENT_TOUCHED);
    const cardlist::DetailButtons buttons{.lock = (flags() & DETAIL_LOCK) != 0,
                                          .enhanceOrEvolve = (flags() & DETAIL_ENHANCE_OR_EVOLVE) != 0};
    cardlist::openDetail(shownCard, buttons, this, [this] { reloadData(); });
}
