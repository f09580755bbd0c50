/*
 * Draws the part of a row that is the same in each mode of the table, and turns a tap on the icon
 * into the card's detail. The owner sets the card and calls reloadData(); the cell state is set
 * apart from that and changes only the plate and the shade. Two events report the detail's opening
 * and closing to the row and its table.
 */
#include "Classes/views/cardlist/LCardCellViewCommon.h"

#include "Classes/module/LUserCard.h"
#include "Classes/utils/Colors.h"
#include "Classes/views/cardlist/CardDetailLink.h"
#include "Classes/views/cardlist/RowParts.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LUserCardViewSmall.h"

namespace {
constexpr float NAME_GAP = 10;
}

const LayoutLoader<LCardCellViewCommon> LCardCellViewCommonLoader;

void LCardCellViewCommon::bind(engine::Bindings& layout) {
    layout.member("spriteBG", spriteBG);
    layout.member("spriteGrade", spriteGrade);
    layout.member("spriteShade", spriteShade);
    layout.member("viewCard", viewCard);
    layout.member("viewProfession", viewProfession);
    layout.member("lblName", lblName);
}

void LCardCellViewCommon::onLoaded() {
    viewCard()->parentDispatcher(this);
    viewCard()->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LCardCellViewCommon::onDetailTapped);
}

void LCardCellViewCommon::setCellState(CellState state) {
    // Both dark states look alike here. Only the stored value tells them apart, and
    // LCardCellViewBase::isCanBeSelected() refuses just the disabled one.
    const bool isDark = state == kCellStateDisabled || state == kCellStateDimmed;
    spriteBG()->setImage(isDark ? "2bg/bg_cell_brown_4.png" : "2bg/bg_cell_brown_2.png");
    spriteShade->setVisible(isDark);
    cellState = state;
}

void LCardCellViewCommon::reloadData() {
    LUserCard* card = userCard();
    setVisible(card != nullptr);
    if (!card) return;
    viewCard()->userCard(card);
    spriteGrade->setColor(lutils::get_color_by_star(card->star()));
    showName(card);
}

void LCardCellViewCommon::showName(const LUserCard* card) {
    LProfessionViewSmall* profession = viewProfession();
    if (card->isMainCard() || card->isEquipCard()) {
        lblName()->setText(cardlist::nameOf(card));
        profession->setVisible(card->isMainCard());
    }
    if (card->isMainCard()) profession->card(userCard());
    // Has to follow the visibility set above: with the profession at x 100 and 30 wide, the name
    // goes to 140, or to 100 when the profession is hidden.
    lblName()->setPositionX(profession->positionX() + (profession->isVisible() ? profession->width() + NAME_GAP : 0));
}

void LCardCellViewCommon::onDetailTapped() {
    // When the detail cannot open, no event goes out, so the table treats the touch as a tap on
    // the row.
    if (!userCard() || !cardlist::canOpenDetail()) return;
    dispatchEvent(EVENT_CARD_TOUCHED);
    cardlist::openDetail(userCard(), {showLock(), showEnhanceOrEvolve(), showEquip()}, this,
                         [this] { dispatchEvent(EVENT_RELOAD); });
}
