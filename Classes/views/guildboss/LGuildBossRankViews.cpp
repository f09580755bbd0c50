/*
 * Shows the guild's boss rankings, one altar at a time. The bar keeps the chosen altar and whether
 * the ranking or the rewards are wanted, and sends an event when either changes; the page listens,
 * shows one pane and hides the other. The ranking pane asks the server for the altar's places and
 * redraws on the reply, while the rewards pane builds its tiers from the table, by the family of
 * the boss at that altar.
 */
#include "Classes/views/guildboss/LGuildBossRankViews.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Guild.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/shared/TableRowSize.h"

using namespace engine;

const LayoutLoader<LGuildBossSwitchView> LGuildBossSwitchViewLoader;
const LayoutLoader<LGuildBossRankCellView> LGuildBossRankCellViewLoader;
const LayoutLoader<LGuildBossRankView> LGuildBossRankViewLoader;
const LayoutLoader<LGuildBossRankRwdView> LGuildBossRankRwdViewLoader;
const LayoutLoader<LGuildBossRankEntryView> LGuildBossRankEntryViewLoader;

namespace {

constexpr float REFRESH_SECONDS = 30;
constexpr float NAME_WIDTH = 335;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

// ---- The bar ----

void LGuildBossSwitchView::bind(Bindings& layout) {
    layout.member("btnRank", btnRank);
    layout.member("btnRwd", btnRwd);
    layout.members("btn", tabs);
    layout.members("btnAltarDisable", covers);
    layout.tap("onAltarTapped", this, &LGuildBossSwitchView::onAltarTapped);
    layout.tap("onAltarDisableTapped", this, &LGuildBossSwitchView::onAltarDisableTapped);
    layout.tap("onRankTapped", this, &LGuildBossSwitchView::onRankTapped);
    layout.tap("onRewardTapped", this, &LGuildBossSwitchView::onRewardTapped);
}

void LGuildBossSwitchView::onEnter() {
    InLayout::onEnter();
    reloadData();
}

void LGuildBossSwitchView::reloadData() {
    btnRank->setVisible(isRank_);
    btnRwd->setVisible(!isRank_);
    const LGuild* guild = memory().guild();
    // Altars count from 1 and the arrays from 0, so altar 3 uses tabs[2] and covers[2]. Without a
    // guild every altar counts as closed and gets its cover.
    for (unsigned n = 1; n <= tabs.size(); ++n) {
        const bool open = guild && guild->isShrineAltarOpen(n);
        tabs[n - 1]->setEnabled(open);
        // Tabs are matched by tag, so the layout must give each one its altar's number;
        // onAltarTapped reads the same tag. A closed tab's selection is left alone.
        if (open) tabs[n - 1]->setSelected(unsigned(tabs[n - 1]->tag()) == curAltar_);
        covers[n - 1]->setVisible(!open);
    }
}

void LGuildBossSwitchView::onAltarTapped(Control* sender) {
    // Stored before the event goes out, because the page's listener reads curAltar() to decide
    // what to show.
    curAltar_ = unsigned(sender->tag());
    reloadData();
    dispatchEvent(EVENT_ON_ALTAR_TAPPED);
}

// A tap on a closed altar leaves the choice as it was and sends no event.
void LGuildBossSwitchView::onAltarDisableTapped(Control* sender) {
    lutils::check_guild_shrine_altar_open(unsigned(sender->tag()), true);
}

// The button on show names the current pane, and tapping it turns to the other: btnRank is visible
// during the ranking and leads to the rewards, and btnRwd leads back.
void LGuildBossSwitchView::onRankTapped() {
    isRank_ = false;
    reloadData();
    dispatchEvent(EVENT_SWITCH_RANK_REWARD);
}

void LGuildBossSwitchView::onRewardTapped() {
    isRank_ = true;
    reloadData();
    dispatchEvent(EVENT_SWITCH_RANK_REWARD);
}

// ---- A row ----

void LGuildBossRankCellView::data(LGuildBossRank* newEntry) {
    entry = newEntry;
    reloadData();
}

void LGuildBossRankCellView::reloadData() {
    if (entry) return showLine(true, entry->rank(), entry->nickname(), entry->damage());
    // An empty line is still drawn, so that a reused cell loses the entry it had before.
    showLine(false, 0, "", 0);
}

// ---- The ranking ----

void LGuildBossRankView::bind(Bindings& layout) {
    LRankListPane::bind(layout);
    layout.member("lblRank", lblRank);
    layout.member("lblName", lblName);
    layout.member("lblDamage", lblDamage);
    layout.member("layerSelfRank", layerSelfRank);
    layout.member("noteNobodyRanked", noteNobodyRanked);
}

void LGuildBossRankView::onLoaded() {
    LRankListPane::onLoaded();
    // reloadData does nothing before the first reply, so the labels are blanked here.
    lblRank->setText("");
    lblDamage->setText("");
}

void LGuildBossRankView::onEnterTransitionFinished() {
    InLayout::onEnterTransitionFinished();
    getRanks();
    schedule(
        "getRanks", [this] { getRanks(); }, REFRESH_SECONDS);
    reloadData();
}

void LGuildBossRankView::getRanks() {
    // Without a guild there is no ranking to ask for.
    if (guildId_ == 0) return;
    // Copied at sending to be compared on the reply: if the player moves from altar 1 to 2
    // meanwhile, asked is 1, altar() is 2, and the reply is dropped.
    const unsigned asked = altar_;
    auto* request = LMessageCenter::SharedInstance()->getGuildBossRanks(guildId_, asked);
    request->isBackground(true);
    request->onSuccess([self = Ref(this), asked](LHttpResponse& reply) {
        // A reply for an altar that is no longer chosen would stand under the wrong tab.
        if (asked != self->altar()) return;
        self->ranks = reply.contextArray<LGuildBossRank>();
        // Cleared first, so that a reply without "self_rank" does not leave an older place below
        // the list.
        self->selfRank = nullptr;
        if (JsonView own = reply["self_rank"]) {
            self->selfRank = LGuildBossRank::createWithJson(own);
            // When the player is in the list, the place is taken from there, so that the line
            // below agrees with the row above; otherwise the rank from "self_rank" stands.
            for (const LGuildBossRank* entry : self->ranks) {
                if (entry->userId() != self->selfRank->userId()) continue;
                self->selfRank->rank(entry->rank());
                break;
            }
        }
        self->reloadData();
    });
    // A failure changes nothing on screen: the last ranking stays, and the timer asks again within
    // 30 seconds.
    request->onError([self = Ref(this)](LHttpResponse&) {});
    request->send();
}

void LGuildBossRankView::reloadData() {
    // A null array means that no reply has come yet. An empty one is a reply with nobody ranked,
    // and brings up the note.
    if (!ranks) return;
    tableView()->reloadData();
    noteNobodyRanked->setVisible(ranks.empty());
    lblRank->setText(selfRank ? std::to_string(selfRank->rank()) : "");
    lblDamage->setText(selfRank ? std::to_string(selfRank->damage()) : "0");
    const LUser* player = memory().hostProfile();
    lblName->setText(player ? player->nickname() : "");
    // Must follow setText, since the font size is chosen by the length of the name.
    lutils::setFontSizeByLength(lblName, NAME_WIDTH);
    lutils::set_legend_name_color(lblName, "", player && player->isLegend());
}

size_t LGuildBossRankView::entryCount() const {
    return ranks ? ranks.size() : 0;
}

Size LGuildBossRankView::rowSize() {
    return rowSizeOf<LGuildBossRankCellView>(tableView());
}

TableViewCell* LGuildBossRankView::fillCell(TableViewCell* reused, size_t index) {
    // A missing cell, or one of another type, gives null here and a new cell is made.
    auto* cell = dynamic_cast<LGuildBossRankCellView*>(reused);
    if (!cell) cell = LGuildBossRankCellView::createWithCCB(tableViewContent()->contentSize());
    cell->setTag(static_cast<int>(index));
    cell->data(index < entryCount() ? ranks[index] : nullptr);
    return cell;
}

// ---- The rewards ----

void LGuildBossRankRwdView::specs(Array<LGuildBossBillboardSpec> newSpecs) {
    specs_ = newSpecs;
    // With null specs the list stays empty and is still handed over, which clears the tiers of the
    // altar shown before.
    std::vector<RankTier> list;
    if (specs_) {
        for (const LGuildBossBillboardSpec* spec : specs_)
            list.push_back({int(spec->expect_min()), int(spec->expect_max()), spec->rewards()});
    }
    tiers(std::move(list));
}

// ---- The page ----

void LGuildBossRankEntryView::bind(Bindings& layout) {
    layout.member("tabView", tabView);
    layout.member("rankView", rankView);
    layout.member("rewardView", rewardView);
}

void LGuildBossRankEntryView::onLoaded() {
    tabView->addEventListener(
        LGuildBossSwitchView::EVENT_ON_ALTAR_TAPPED, [this] { reloadData(); }, this);
    // Both events lead to the same redraw, because the page reads its whole state from the bar.
    tabView->addEventListener(
        LGuildBossSwitchView::EVENT_SWITCH_RANK_REWARD, [this] { reloadData(); }, this);
    // Set at load, ahead of the first onEnter, because getRanks sends nothing while the guild's id
    // is 0.
    if (const LGuild* guild = memory().guild()) rankView->guildId(guild->guildId());
}

void LGuildBossRankEntryView::onEnter() {
    InLayout::onEnter();
    reloadData();
}

void LGuildBossRankEntryView::reloadData() {
    rankView->setVisible(false);
    rewardView->setVisible(false);
    const unsigned altar = tabView->curAltar();
    if (tabView->isRank()) {
        rankView->setVisible(true);
        // The altar goes in before getRanks, which sends it and checks the reply against it.
        rankView->altar(altar);
        rankView->getRanks();
        return;
    }
    rewardView->setVisible(true);
    // An altar without a boss has no family to look up, so the pane gets an empty list.
    const LGuildBossStatus* boss = memory().getGuildBoss(altar);
    rewardView->specs(boss ? LGuildBossBillboardSpec::GetSpecsByFamily(boss->family())
                           : Array<LGuildBossBillboardSpec>());
    rewardView->reloadData();
}
