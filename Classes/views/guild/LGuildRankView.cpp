/*
 * Shows the ranked guilds in a table and opens a guild's details on a tap. Once the entry
 * transition has finished, a request goes out; its success stores the array in ranks, reloads the
 * table and shows or hides the note for an empty list. The table then asks for the row count and
 * the cells, and a cell is given its guild before reloadData draws it. Cells are reused, so
 * drawing has to reset what the last guild left behind.
 */
#include "Classes/views/guild/LGuildRankView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/guild/GuildLooks.h"
#include "Classes/views/guild/LGuildInfoDetailView.h"
#include "Classes/views/shared/RowSize.h"
#include "engine/text/BitmapLabel.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LGuildRankView> LGuildRankViewLoader;
const LayoutLoader<LGuildRankCellView> LGuildRankCellViewLoader;

namespace {
constexpr float RIGHT_ALIGNED_SHIFT = 40;
constexpr unsigned MEDALS = 3;
}  // namespace

// The bounds are exclusive: 99 gets 0.7 and stays centred, 100 gets 0.6 and is right aligned.
// showPlace draws places up to MEDALS as medals and doesn't ask for them here.
guild::PlaceLook guild::placeLook(unsigned place) {
    if (place < 10) return {0.8f, false};
    if (place < 100) return {0.7f, false};
    if (place < 1000) return {0.6f, true};
    if (place < 10000) return {0.5f, true};
    return {0.4f, true};
}

void LGuildRankView::bind(Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("lblUserContribution", lblUserContribution);
    layout.member("lblUserRank", lblUserRank);
    layout.member("noteNobodyRanked", noteNobodyRanked);
}

void LGuildRankView::onLoaded() {
    tableView = TableView::create(this, tableViewContent->contentSize());
    tableView->setIgnoresAnchorForPosition(false);
    tableView->setAnchorPoint({0.5f, 0.5f});
    tableView->setPosition(tableViewContent->contentCenter());
    tableView->setFillOrder(TableView::FillOrder::TopDown);
    tableView->setDelegate(this);
    tableViewContent->addChild(tableView);
}

void LGuildRankView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LGuildRankView::reloadData() {
    auto* request = LMessageCenter::SharedInstance()->getGuildRanks();
    // The captured Ref keeps the view alive until the reply, even if the screen has closed by
    // then. ranks must be set before the table reloads, because the count and the cells are read
    // from it.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->ranks(reply.contextArray<LGuild>());
        self->tableView->reloadData();
        self->noteNobodyRanked->setVisible(self->ranks().empty());
    });
    request->send();
}

size_t LGuildRankView::tableCellCount(TableView*) {
    // One row more than there are guilds, blank at the end: 20 guilds make 21 rows, and index 20
    // gets a null guild and hides itself.
    return ranks().empty() ? 0 : ranks().size() + 1;
}

Size LGuildRankView::tableCellSize(TableView*) {
    return measureRow<LGuildRankCellView>(tableViewContent->contentSize());
}

TableViewCell* LGuildRankView::tableCellAt(TableView* table, size_t index) {
    auto* cell = table->dequeue<LGuildRankCellView>();
    if (!cell) cell = LGuildRankCellView::createWithCCB(tableViewContent->contentSize());
    cell->guild(index < ranks().size() ? ranks()[index] : nullptr);
    cell->reloadData();
    return cell;
}

void LGuildRankView::tableCellTouched(TableView*, TableViewCell* cell) {
    if (auto* row = dynamic_cast<LGuildRankCellView*>(cell)) LGuildInfoDetailView::Open(row->guild(), false);
}

// ---- A row ----

void LGuildRankCellView::bind(Bindings& layout) {
    layout.member("spriteBG", spriteBG);
    layout.member("lblName", lblName);
    layout.member("nodePos", nodePos);
    layout.member("lblFounder", lblFounder);
    layout.member("lblMembers", lblMembers);
    layout.member("lblLevel", lblLevel);
    layout.member("lblLordTheme", lblLordTheme);
    layout.member("lblMemeberTheme", lblMemeberTheme);
    layout.member("lblRank", lblRank);
    layout.member("spriteTopRank", spriteTopRank);
    layout.member("spriteGuildBadge", spriteGuildBadge);
}

void LGuildRankCellView::onLoaded() {
    mlib::MScreenManager::setTouchPriorityForAllChildren(this, 1);
    // Taken before showPlace first moves the label. Each draw starts again from this point, so the
    // shift can't add up on a reused row.
    rankHome = lblRank->position();
}

void LGuildRankCellView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LGuildRankCellView::reloadData() {
    setVisible(guild_ != nullptr);
    if (!guild_) return;
    // The effect belongs to the guild drawn before. If it stayed, showRow's new sprite would
    // replace it in spriteEff and nothing here could remove it any more.
    if (spriteEff) std::exchange(spriteEff, nullptr)->removeFromParent();
    const LGuild* own = LMemory::SharedInstance()->guild();
    const bool isOwn = own && own->guildId() == guild_->guildId();
    mlib::change_sprite_frame(spriteBG, isOwn ? "bg_cell_brown_1.png" : "bg_cell_brown_2.png");

    spriteEff = guild::showRow(
        {lblName, lblFounder, lblMembers, lblLevel, lblLordTheme, lblMemeberTheme, spriteGuildBadge}, *guild_);
    // nodePos marks where the name has to end: with the marker at 300 and the name at 120, the
    // room is 180.
    lutils::setFontSizeByLength(lblName, nodePos->positionX() - lblName->positionX());
    showPlace(guild_->rank());
}

void LGuildRankCellView::showPlace(unsigned place) {
    lblRank->setVisible(false);
    lblRank->setAnchorPoint({0.5f, 0.5f});
    lblRank->setPosition(rankHome);
    spriteTopRank->setVisible(false);
    if (place <= MEDALS) {
        spriteTopRank->setVisible(true);
        mlib::change_sprite_frame(spriteTopRank, "misc_rank_" + std::to_string(place) + ".png");
        return;
    }
    const guild::PlaceLook look = guild::placeLook(place);
    lblRank->setVisible(true);
    lblRank->setText(std::to_string(place));
    lblRank->setScale(director().contentScaleFactor() * look.scale);
    if (look.rightAligned) {
        // Anchored at its right edge, the number grows to the left with more digits. Place 1234
        // gets 0.5 times the content scale factor and ends 40 to the right of home.
        lblRank->setAnchorPoint({1, 0.5f});
        lblRank->setPositionX(rankHome.x + RIGHT_ALIGNED_SHIFT);
    }
}
