// The shop's list: its rows, and where it is scrolled to.

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/shop/LShopItemCellView.h"
#include "Classes/views/shop/LShopRichView.h"
#include "Classes/views/shop/LShopStickySpecialView.h"
#include "Classes/views/shop/LShopView.h"

using engine::TableView;
using engine::TableViewCell;

namespace {

/// How much of the offer above stays in sight when the card shop scrolls to an item.
constexpr float OFFER_ABOVE_SHOWN = 150;

/// Measured once, on a row that is thrown away.
template <class Row>
Size rowSize(Size screen) {
    // Each row type has one static, set by the first call; the screen passed to later calls is
    // ignored, so the size must not be expected to follow a changed content size.
    static const Size size = Row::createWithCCB(screen)->contentSize();
    return size;
}

// Null when the table has no spare row of this type; the callers then build one with newRow.
template <class Row>
Row* spareRow(TableView* table) {
    return table->dequeue<Row>(Row::LAYOUT_FILE);
}

// The identifier is the string that spareRow looks rows up by, so both have to use the same one,
// or finished rows would not be found again.
template <class Row>
Row* newRow(Size screen) {
    Row* row = Row::createWithCCB(screen);
    row->setIdentifier(Row::LAYOUT_FILE);
    return row;
}

/// 0 when no item matches.
template <class Predicate>
size_t firstIndexOf(const Array<LShopConfigSpec>& items, Predicate matches) {
    // An answer of 0 can mean the first item or no match. Callers multiply the index by a row
    // height, so both cases leave the list where it stands.
    for (size_t index = 0; index < items.size(); ++index) {
        if (matches(items[index])) return index;
    }
    return 0;
}

// 0 when the context is not a skill or the skill has no spec.
unsigned upgradePropOf(engine::Object* context) {
    const auto* skill = cast<LUserSkill>(context);
    return skill && skill->skillSpec() ? skill->skillSpec()->upgradeProp() : 0;
}

}  // namespace

// Five items make six cells, numbered 0 to 5. Index 5 has no item, so the sizing and row code must
// cope with that.
size_t LShopView::tableCellCount(TableView*) {
    // An empty row ends the list.
    return items().empty() ? 0 : items().size() + 1;
}

bool LShopView::isSpecialRow(size_t index) const {
    const LShopConfigSpec* item = items().at(index);
    return item && item->richview_type() == LShopConfigSpec::RICHVIEW_SPECIAL;
}

// The first row of a rich list also carries the blank that centres a short list: a 200 high row
// with a blank of 150 becomes 350. caculateBlankCellSize therefore has to run before the table
// asks for sizes.
Size LShopView::tableCellSizeAt(TableView*, size_t index) {
    if (!isUseRichCellView()) return rowSize<LShopItemCellView>(contentSize());
    Size size =
        isSpecialRow(index) ? rowSize<LShopStickySpecialView>(contentSize()) : rowSize<LShopRichView>(contentSize());
    if (index == 0) size.height += blankCellSize.height;
    return size;
}

// Each item counts with the height of LShopRichView, special rows included, and the closing empty
// row is left out.
void LShopView::caculateBlankCellSize() {
    const Size row = rowSize<LShopRichView>(contentSize());
    const float blank = shop::blankHeight(tableViewContent->height(), row.height, items().size());
    blankCellSize = blank > 0 ? Size(row.width, blank) : Size();
}

// Makes the same choice of row type as tableCellSizeAt. Change both together, or a row gets the
// height of another layout.
TableViewCell* LShopView::tableCellAt(TableView*, size_t index) {
    LShopConfigSpec* item = items().at(index);
    if (!isUseRichCellView()) return itemRow(item);
    return isSpecialRow(index) ? specialRow(item) : offerRow(item);
}

// A spare row still shows its earlier item, so item and mode are set on every use.
TableViewCell* LShopView::specialRow(LShopConfigSpec* item) {
    auto* row = spareRow<LShopStickySpecialView>(tableView());
    if (!row) row = newRow<LShopStickySpecialView>(contentSize());
    row->currentShopSpec(item);
    row->curMod(LShopStickySpecialView::MODE_LIST);
    return row;
}

TableViewCell* LShopView::offerRow(LShopConfigSpec* item) {
    auto* row = spareRow<LShopRichView>(tableView());
    if (!row) row = newRow<LShopRichView>(contentSize());
    row->shopSpec(item);
    return row;
}

TableViewCell* LShopView::itemRow(LShopConfigSpec* item) {
    auto* row = spareRow<LShopItemCellView>(tableView());
    if (!row) {
        row = newRow<LShopItemCellView>(contentSize());
        // Added when the row is built, not at each reuse, so that one row does not collect several
        // listeners.
        row->addEventListener(LShopItemCellView::EVENT_SHOP_ITEMCELL_COIN, this, &LShopView::changMoney);
    }
    row->shelf(getShelfByFlag());
    if (item && shop::hasSaleWindow(*item)) {
        // The row owns the listener, and drops it when it scrolls away.
        LMemory::SharedInstance()->addEventListener(
            LShopItemCellView::EVENT_SHOP_CHEST_CHANGED, [this] { refreshOnSale(); }, row);
    }
    if (item && flag() == SHOP_GUILD) row->guildLevel(LGuildConfigSpec::getShopItemLevel(item->item_id()));
    row->item(item);
    return row;
}

float LShopView::rowHeight(size_t index) {
    return tableCellSizeAt(tableView(), index).height;
}

// Moves relative to the present offset, so successive calls add up: 100 and then 50 moves the list
// by 150.
void LShopView::scrollBy(float distance) {
    tableView()->setContentOffset(tableView()->contentOffset() + Point(0, distance));
}

// Bouncing is off only while the saved offset is applied; afterwards the table gets back the
// setting it had.
void LShopView::restoreOffset() {
    const bool bounces = tableView()->bounces();
    tableView()->setBounces(false);
    tableView()->setContentOffset(tableContentOffset());
    tableView()->setBounces(bounces);
}

void LShopView::scrollToWantedRow() {
    // The item shop has no rows before the server has answered, and must not forget the activity's item meanwhile.
    if (!items()) return;
    const bool skipsSpecialOffer = !guide::isDone(NEWBIE_SHOP) && LShopConfigSpec::getStickySpecialShops();
    // Row 1 is measured because the height of row 0 may include the blank. The count includes the
    // closing row, so one item is enough to pass this check.
    if (skipsSpecialOffer && tableView()->cellCount() > 1) scrollBy(rowHeight(1));
    scrollToActivityItem();

    const auto* config = LConfig::sharedInstance();
    switch (flag()) {
        case SHOP_MOUNT_STONE: return scrollToProp(config->idPropMountStoneID());
        case SHOP_BREAKTHROUGH_STONE: return scrollToProp(config->idPropBreakthroughStone());
        case SHOP_SKILL_PROP: return scrollToProp(upgradePropOf(userObject()));
        case SHOP_GOLD_COUPON:
        case SHOP_SILVER_COUPON: return scrollToCouponOffer();
        default: return;
    }
}

void LShopView::scrollToActivityItem() {
    // Reads the wanted item and clears it in one step, so the next reload does not scroll to it
    // again.
    const unsigned itemId = std::exchange(LMemory::SharedInstance()->activityBuyItem(), 0);
    if (itemId == 0) return;
    const size_t index = firstIndexOf(items(), [&](auto* item) { return item->item_id() == itemId; });
    // In the card shop, index 3 with 200 high rows scrolls by 200 * 3 - 150 = 450. Index 0 has no
    // offer above it, and a margin there would give a negative distance.
    const float margin = flag() == SHOP_CARDS && index != 0 ? OFFER_ABOVE_SHOWN : 0;
    scrollBy(rowHeight(index) * static_cast<float>(index) - margin);
}

// The whole link is compared, so prop 10 looks for "p,10" and does not stop at "p,101".
void LShopView::scrollToProp(unsigned propId) {
    const std::string link = "p," + std::to_string(propId);
    const size_t index = firstIndexOf(items(), [&](auto* item) { return item->related() == link; });
    scrollBy(rowHeight(index) * static_cast<float>(index));
}

void LShopView::scrollToCouponOffer() {
    const float rows = shop::couponOfferRows(flag() == SHOP_GOLD_COUPON, LShopConfigSpec::getSpecialShops() != nullptr);
    // The number of rows can be fractional or negative. Only the index is clamped, since a
    // negative float must not be converted to size_t: 1.5 measures row 1, while -0.2 measures row
    // 0 and still scrolls backwards by a fifth of it.
    scrollBy(rowHeight(static_cast<size_t>(std::max(rows, 0.f))) * rows);
}
