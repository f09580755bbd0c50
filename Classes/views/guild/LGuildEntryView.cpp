/*
 * Lists guilds to join and lets the player search them by name. Suggestions and search results are
 * read from the same list in LMemory, so an answer of either kind only needs a reload of the
 * table. A tap on a row opens the guild's details, while the join button inside the row applies
 * directly. As both hear the same touch, the button first raises an event that makes the list
 * ignore the row tap that follows.
 */
#include "Classes/views/guild/LGuildEntryView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Guild.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/guild/GuildLooks.h"
#include "Classes/views/guild/LGuildInfoDetailView.h"
#include "Classes/views/shared/LEditBox.h"
#include "Classes/views/shared/RowSize.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MRemoteSprite.h"

using namespace engine;

const LayoutLoader<LGuildEntryView> LGuildEntryViewLoader;
const LayoutLoader<LGuildCellView> LGuildCellViewLoader;

namespace {

constexpr Color3 BLACK{0, 0, 0};
constexpr Color3 WHITE{255, 255, 255};
constexpr float OUTLINE = 2;

Array<LGuild>& guilds() {
    return LMemory::SharedInstance()->randomGuilds();
}

}  // namespace

void LGuildEntryView::bind(Bindings& layout) {
    layout.member("txtSearchBox", txtSearchBox);
    layout.member("placeholderList", placeholderList);
    layout.optional("table", table);
    layout.tap("onSearchTapped", this, &LGuildEntryView::onSearchTapped);
}

void LGuildEntryView::onLoaded() {
    // A table that came with the layout is replaced by one that has this view as its data source
    // and delegate.
    if (table) table->removeFromParent();
    table = TableView::create(this, placeholderList->contentSize());
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint({0.5f, 0.5f});
    table->setPosition(placeholderList->contentCenter());
    table->setFillOrder(TableView::FillOrder::TopDown);
    table->setPlaysTapSound(false);
    table->setDelegate(this);
    placeholderList->addChild(table);
    txtSearchBox->textLabel()->enableStroke(BLACK, OUTLINE);
    txtSearchBox->setPlaceholderColor(WHITE);
    txtSearchBox->placeholderLabel()->enableStroke(BLACK, OUTLINE);
}

void LGuildEntryView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    getRandomGuilds();
}

void LGuildEntryView::reloadData() {
    table->reloadData();
}

void LGuildEntryView::getRandomGuilds() {
    auto* request = LMessageCenter::SharedInstance()->getRandomGuilds();
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

void LGuildEntryView::onSearchTapped() {
    const std::string text = txtSearchBox->text();
    // An empty search brings the suggestions back.
    if (text.empty()) return getRandomGuilds();
    auto* request = LMessageCenter::SharedInstance()->fuzzyLookupGuild(text);
    request->onSuccess([self = Ref(this)] {
        self->reloadData();
        // The reload comes first, so the list is already empty behind the alert.
        if (guilds().empty()) LAlertView::ShowAlertWithText(mlib::tr("查询不到这个zu村。"));
    });
    request->send();
}

size_t LGuildEntryView::tableCellCount(TableView*) {
    // A filled list gets one extra blank row at its end: 5 guilds make 6 rows. An empty one gets
    // none.
    return guilds().empty() ? 0 : guilds().size() + 1;
}

Size LGuildEntryView::tableCellSize(TableView*) {
    // Measured from the row's own layout at the window size, so it follows changes to that layout.
    cellSize = measureRow<LGuildCellView>(director().winSize());
    return cellSize;
}

TableViewCell* LGuildEntryView::tableCellAt(TableView* table, size_t index) {
    auto* cell = table->dequeue<LGuildCellView>();
    if (!cell) {
        cell = LGuildCellView::createWithCCB(contentSize());
        // The listener is added only when a cell is made; a reused cell has it already, and adding
        // it again would pile up listeners.
        cell->addEventListener(
            LGuildCellView::EVENT_GUILD_CELL_VIEW_JOIN_TAPPED, [this] { shouldCancelTouch(true); }, this);
    }
    // The row past the last guild gets null, which hides it. A reused cell must be given its guild
    // anew, as it still holds that of its former row.
    cell->guild(index < guilds().size() ? guilds()[index] : nullptr);
    cell->reloadData();
    return cell;
}

void LGuildEntryView::tableCellTouched(TableView*, TableViewCell* cell) {
    // Reads the flag and clears it in one go, so a join tap suppresses a single row tap and the
    // next one works again.
    if (std::exchange(shouldCancelTouch(), false)) return;
    if (auto* row = dynamic_cast<LGuildCellView*>(cell)) LGuildInfoDetailView::Open(row->guild(), true);
}

// ---- A row ----

void LGuildCellView::bind(Bindings& layout) {
    layout.member("lblName", lblName);
    layout.member("lblFounder", lblFounder);
    layout.member("lblMembers", lblMembers);
    layout.member("lblLevel", lblLevel);
    layout.member("lblLordTheme", lblLordTheme);
    layout.member("lblMemeberTheme", lblMemeberTheme);
    layout.member("spriteGuildBadge", spriteGuildBadge);
    layout.member("btnJoin", btnJoin);
    layout.tap("onJoinTapped", this, &LGuildCellView::onJoinTapped);
}

void LGuildCellView::onLoaded() {
    // The table hears the same touch, and drops it because the list was told first.
    btnJoin->setSwallowsTouches(false);
}

void LGuildCellView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LGuildCellView::reloadData() {
    // A reused row may still carry the effect of its former guild. It is removed before the null
    // check, so a blank row does not keep it either.
    if (spriteEff) std::exchange(spriteEff, nullptr)->removeFromParent();
    setVisible(guild_ != nullptr);
    if (!guild_) return;
    // The sprite that comes back is kept only so that the next reload can remove it.
    spriteEff = guild::showRow(
        {lblName, lblFounder, lblMembers, lblLevel, lblLordTheme, lblMemeberTheme, spriteGuildBadge}, *guild_);
}

void LGuildCellView::onJoinTapped() {
    // The event must go out before the table handles the touch, or the details would open as well.
    dispatchEvent(EVENT_GUILD_CELL_VIEW_JOIN_TAPPED);
    lutils::request_for_join_guild(guild_);
}
