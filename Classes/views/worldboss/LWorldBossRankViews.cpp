/*
 * Runs the ranking pane, in which two tabs switch between the contribution ranking and its
 * rewards. A tap stores the choice and sends an event, on which the entry view shows one of its
 * two panes and reloads it. The ranking requests its list on each reload, and the reply fills the
 * table and either the player's own row or a notice that nobody is ranked. The rewards need no
 * request, as they come from the billboard specs.
 */
#include "Classes/views/worldboss/LWorldBossRankViews.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/module/LWorldBossRank.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LWorldBossBillboardSpec.h"
#include "Classes/specs/LWorldBossSpec.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/shared/TableRowSize.h"
#include "engine/scene/Director.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine;

const LayoutLoader<LWorldBossRankEntryView> LWorldBossRankEntryViewLoader;
const LayoutLoader<LWorldBossRankTabView> LWorldBossRankTabViewLoader;
const LayoutLoader<LWorldBossRankView> LWorldBossRankViewLoader;
const LayoutLoader<LWorldBossRankCellView> LWorldBossRankCellViewLoader;
const LayoutLoader<LWorldBossRankRwdView> LWorldBossRankRwdViewLoader;

namespace {

constexpr float REFRESH_SECONDS = 30;
constexpr float NAME_WIDTH = 335;
constexpr float EMPTY_BOX_PADDING = 50;

LUser* player() {
    return LMemory::SharedInstance()->hostProfile();
}

}  // namespace

// ---- The pane ----

void LWorldBossRankEntryView::bind(Bindings& layout) {
    layout.member("tabView", tabView);
    layout.member("rankView", rankView);
    layout.member("rewardView", rewardView);
}

void LWorldBossRankEntryView::onLoaded() {
    // The event carries no choice of its own; reloadData asks the tab view for it.
    tabView()->addEventListener(LWorldBossRankTabView::EVENT_CHANGE_TO_WORLD_BOSS_RANK_OR_REWARD,
                                [this] { reloadData(); });
}

void LWorldBossRankEntryView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

// Both panes are hidden first, so exactly one is visible afterwards. Any choice other than RANKING
// leads to the rewards.
void LWorldBossRankEntryView::reloadData() {
    rankView()->setVisible(false);
    rewardView()->setVisible(false);
    if (tabView()->curSelect() == LWorldBossRankTabView::RANKING) {
        rankView()->setVisible(true);
        rankView()->reloadData();
    } else {
        rewardView()->setVisible(true);
        // The specs go in before the reload, because the setter turns them into the tiers the pane
        // is to draw.
        rewardView()->specs(LWorldBossBillboardSpec::getRecords());
        rewardView()->reloadData();
    }
}

// ---- The tabs ----

void LWorldBossRankTabView::bind(Bindings& layout) {
    layout.member("btn1", buttons[0]);
    layout.member("btn2", buttons[1]);
    layout.tap("onTapped", [this](Control* sender) { onTapped(sender); });
}

void LWorldBossRankTabView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

// A button counts as chosen when its tag equals `selected`, so the tags in the layout have to
// match. With the initial value 1 the button tagged 1 is lit.
void LWorldBossRankTabView::reloadData() {
    for (Button* button : buttons) button->setSelected(button->tag() == static_cast<int>(selected));
}

// `selected` must change before the event goes out, since the entry view reads curSelect in its
// handler. A tap on the tab already chosen sends the event too and so reloads its pane.
void LWorldBossRankTabView::onTapped(Control* sender) {
    selected = static_cast<unsigned>(sender->tag());
    reloadData();
    dispatchEvent(EVENT_CHANGE_TO_WORLD_BOSS_RANK_OR_REWARD);
}

// ---- The ranking ----

void LWorldBossRankView::bind(Bindings& layout) {
    // The base class binds its own members of the layout first; without this call they would stay
    // unset.
    LRankListPane::bind(layout);
    layout.member("lblUserContribution", lblUserContribution);
    layout.member("lblUserRank", lblUserRank);
    layout.member("lblRankEmpty", lblRankEmpty);
    layout.member("lblRank", lblRank);
    layout.member("spriteStageLabelBg", spriteStageLabelBg);
    layout.member("layerBottom", layerBottom);
}

void LWorldBossRankView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    schedule(&LWorldBossRankView::tick, REFRESH_SECONDS, REFRESH_SECONDS);
    // Fills the pane at once; the timer set above takes care of the later refreshes.
    reloadData();
}

void LWorldBossRankView::tick(float) {
    reloadData();
}

void LWorldBossRankView::reloadData() {
    lblRankEmpty()->setVisible(false);
    lblRank()->setText(player()->nickname());
    // Fits the nickname into the given width, so the text has to be set before.
    lutils::setFontSizeByLength(lblRank(), NAME_WIDTH);
    lutils::set_legend_name_color(lblRank(), "", player()->isLegend());
    auto* request = LMessageCenter::SharedInstance()->getWorldBossRanks();
    // The Ref keeps the view alive until the reply arrives. Until then the table still shows the
    // former list, so a periodic refresh does not blank it.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->onRanks(reply.contextArray<LWorldBossRank>(), reply["self_rank"]);
    });
    request->send();
}

// Takes in a reply. The player's rank is looked up in the list by user id, while the contribution
// comes from the separate `self_rank` entry, so a player missing from the list still sees a
// contribution, next to the rank "100+".
void LWorldBossRankView::onRanks(const Array<LWorldBossRank>& list, JsonView selfRank) {
    ranks(list);
    tableView()->reloadData();
    if (!ranks().empty()) {
        const LWorldBossRank* own = nullptr;
        for (const LWorldBossRank* entry : ranks()) {
            if (entry->userId() == player()->userId()) {
                own = entry;
                break;
            }
        }
        // A reply without `self_rank` counts as a contribution of 0.
        const unsigned contribution = selfRank ? LWorldBossRank::createWithJson(selfRank)->contribution() : 0;
        lblUserContribution()->setText(std::to_string(contribution));
        lblUserRank()->setText(own ? std::to_string(own->rank()) : "100+");
        layerBottom()->setVisible(true);
        spriteStageLabelBg()->setVisible(false);
        return;
    }
    // Nobody is ranked: the bottom row gives way to a notice naming the boss of the status in
    // memory. Without a status or a spec the name is left empty.
    const LUserWorldBossStatus* status = LMemory::SharedInstance()->worldBossStatus();
    const LWorldBossSpec* boss = status ? status->bossSpec() : nullptr;
    const std::string name = boss ? boss->name() : "";
    layerBottom()->setVisible(false);
    lblRankEmpty()->setVisible(true);
    lblRankEmpty()->setText(mlib::MLocalizationManager::sharedInstance()->getLocalizedFormatStringP1(
        std::tuple<const char*>(name.c_str()), "当前无人碰到“Noxwal”组织成员 %s，大家努力呀！"));
    lblUserContribution()->setText(std::to_string(status ? status->contribution() : 0));
    lblUserRank()->setText("0");
    lblRankEmpty()->setPosition(spriteStageLabelBg()->position());
    spriteStageLabelBg()->setVisible(true);
    // The box is sized after the text is set, because its height follows the label's. A label 150
    // high on a content scale of 2 gives (150 + 50) / 2 = 100.
    spriteStageLabelBg()->setContentSize(
        {spriteStageLabelBg()->width(),
         (lblRankEmpty()->height() + EMPTY_BOX_PADDING) / director().contentScaleFactor()});
}

// Before the first reply there may be no list at all, which counts as no rows.
size_t LWorldBossRankView::entryCount() const {
    return ranks() ? ranks().size() : 0;
}

Size LWorldBossRankView::rowSize() {
    return rowSizeOf<LWorldBossRankCellView>(tableView());
}

TableViewCell* LWorldBossRankView::fillCell(TableViewCell* reused, size_t index) {
    // The cast yields null both when there is no cell to reuse and when it is of another kind; in
    // either case a new row is made.
    auto* cell = dynamic_cast<LWorldBossRankCellView*>(reused);
    if (!cell) cell = LWorldBossRankCellView::createWithCCB(tableViewContent()->contentSize());
    cell->setTag(static_cast<int>(index));
    // An index past the end gives an empty row instead of reading outside the list.
    cell->data(index < entryCount() ? ranks()[index] : nullptr);
    return cell;
}

// ---- A row ----

void LWorldBossRankCellView::data(LWorldBossRank* newEntry) {
    entry = newEntry;
    reloadData();
}

// Rows are reused, so an empty one is drawn through showLine as well; otherwise it would keep the
// texts of its former entry.
void LWorldBossRankCellView::reloadData() {
    if (entry) return showLine(true, entry->rank(), entry->nickname(), entry->contribution());
    showLine(false, 0, "", 0);
}

// ---- The rewards ----

void LWorldBossRankRwdView::specs(Array<LWorldBossBillboardSpec> newSpecs) {
    specs_ = newSpecs;
    std::vector<RankTier> list;
    if (specs_) {
        for (const LWorldBossBillboardSpec* spec : specs_)
            list.push_back({spec->expectMin(), spec->expectMax(), spec->rewards()});
    }
    tiers(std::move(list));
}
