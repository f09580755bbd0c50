/*
 * Fills the scrolling text of rules and rewards shown behind the peak arena's tips button. Loading
 * the page sends a request for the accumulated badges; the reply is stored in the shared client
 * state and announced by an event, which makes the page redraw from that state. The redraw stacks
 * its blocks from the bottom up, each placed from the position and height of the one below, so a
 * block's text or size must be set before the next is placed. The table rows are cells that the
 * page creates and fills itself.
 */
#include "Classes/views/peak/LPeakArenaTips.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LPeakArenaWeekRewardSpec.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/peak/PeakRules.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LPeakArenaTipsCell> LPeakArenaTipsCellLoader;
const LayoutLoader<LPeakArenaTips> LPeakArenaTipsLoader;

namespace {

constexpr float GAP = 20;
const std::string RULER = std::string(68, '-') + "\n";

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void LPeakArenaTipsCell::bind(engine::Bindings& layout) {
    layout.member("lblBadgeNum", lblBadgeNum);
    layout.member("lblCashNum", lblCashNum);
}

// The refresh listener captures this page and is registered under it, so it has to be removed
// before the page is gone.
LPeakArenaTips::~LPeakArenaTips() {
    memory().removeEventListenerFor(this);
}

void LPeakArenaTips::bind(engine::Bindings& layout) {
    layout.member("lblRank", lblRank);
    layout.member("layerEveryday", layerEveryday);
    layout.member("lblRewardBadge", lblRewardBadge);
    layout.member("lblWeekReward", lblWeekReward);
    layout.member("layerWeek", layerWeek);
    layout.member("lblAccumulatedBadgeDesc", lblAccumulatedBadgeDesc);
    layout.member("spriteBadge", spriteBadge);
    layout.member("lblAccumulatedBadge", lblAccumulatedBadge);
    layout.member("layerRewardsShow", layerRewardsShow);
    layout.member("layerRules", layerRules);
    layout.member("lblRule", lblRule);
}

void LPeakArenaTips::onLoaded() {
    auto* request = LMessageCenter::SharedInstance()->getPeakArenaAccumulatedBadge();
    // The handler touches only the client state and captures nothing of the page, so a late reply
    // does not depend on the page still existing.
    request->onSuccess([](LHttpResponse& reply) {
        memory().accumulatedBadge(static_cast<unsigned>(reply["reward_count"].asInt()));
        memory().dispatchEvent(EVENT_REFRESH);
    });
    request->send();
}

void LPeakArenaTips::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // A reply that came before this point found no listener here, but its number is already in the
    // client state, and the reload just below picks it up.
    memory().addEventListener(
        EVENT_REFRESH, [this] { reloadData(); }, this);
    reloadData();
}

void LPeakArenaTips::reloadData() {
    // The rules, at the foot of the page.
    std::string rules;
    // With fewer than three thresholds in the configuration there are no bands, and the rules text
    // stays empty while the rest of the page is still drawn.
    if (const auto bands = peak::protectedBands(LConfig::sharedInstance()->peakArenaProtect())) {
        rules = RULER + mlib::trf(
                            "巅峰竞技规则：\n1、每个玩家可以派出3支队伍，与对方的3支队伍逐一战斗，3局2胜。\n2、第%u名的"
                            "玩家将会隐藏3个队伍，第%s名的玩家隐藏第2、第3两个队伍，%s名的玩家只隐藏第3个队伍。"
                            "\n3、击败排名比你高的玩家，您会取代他的排名。",
                            bands->top, bands->second, bands->third);
    }
    lblRule()->setText(rules);
    // The layer takes the label's size only after the text is set, because this height is the base
    // on which every block above is stacked.
    layerRules()->setContentSize(lblRule()->contentSize());
    const Size ruleSize = layerRules()->contentSize();

    // The weekly reward table, first row at the top.
    const Size rowSize = LPeakArenaTipsCell::createWithCCB(engine::winSize())->contentSize();
    const Array<LPeakArenaWeekRewardSpec> table = LPeakArenaWeekRewardSpec::getAllPeakArenaRewardConfigs();
    const size_t rows = table ? table.size() : 0;
    // The page can be redrawn several times, so the old rows are dropped first; otherwise each
    // redraw would add another set on top.
    layerRewardsShow()->removeAllChildren();
    layerRewardsShow()->setContentSize({layerRewardsShow()->width(), static_cast<float>(rows) * rowSize.height});
    for (size_t i = 0; i < rows; ++i) {
        const LPeakArenaWeekRewardSpec* spec = table.at(i);
        auto* row = LPeakArenaTipsCell::createWithCCB(engine::winSize());
        // Positions count up from the bottom, so the index is reversed: with 3 rows of height 40
        // the first sits at 80, the second at 40 and the last at 0.
        row->setPosition({0, static_cast<float>(rows - 1 - i) * rowSize.height});
        row->lblBadgeNum()->setText(std::to_string(spec->min_badge()) + "-" + std::to_string(spec->max_badge()));
        row->lblCashNum()->setText(std::to_string(spec->reward_cash()));
        layerRewardsShow()->addChild(row);
    }
    layerRewardsShow()->setPositionY(ruleSize.height + GAP);
    const Size tableSize = layerRewardsShow()->contentSize();

    lblAccumulatedBadge()->setText(std::to_string(memory().accumulatedBadge()));
    layerWeek()->setPositionY(layerRewardsShow()->positionY() + tableSize.height + GAP);
    const Size weekSize = layerWeek()->contentSize();

    lblWeekReward()->setText(RULER + mlib::tr("每周奖励：\n每周一早上5:00（服务器时间），根据上周累计的巅峰勋章数量，"
                                              "将发放每周金币奖励。"));
    // The text is set before its height is read below, since the daily reward block is placed on
    // top of it.
    lblWeekReward()->setPositionY(layerWeek()->positionY() + weekSize.height + GAP);
    const Size weekTextSize = lblWeekReward()->contentSize();

    const LUserPeakArena* record = memory().userPeakArena();
    // Without a peak arena record in the client state the daily reward shows as 0.
    lblRewardBadge()->setText(std::to_string(record ? record->reward() : 0));
    layerEveryday()->setPositionY(lblWeekReward()->positionY() + weekTextSize.height + GAP);
    const Size everydaySize = layerEveryday()->contentSize();

    lblRank()->setText(mlib::trf("每日奖励：\n您的巅峰竞技排名为：%u \n保持当前排名，每日22:00将获得奖励：",
                                 memory().peakArenaRank()));
    lblRank()->setPositionY(layerEveryday()->positionY() + everydaySize.height + GAP);
    const Size rankSize = lblRank()->contentSize();

    // Six blocks are stacked with a gap between neighbours, hence five gaps. Block heights of 200,
    // 120, 40, 60, 40 and 80 give 540 + 5 × 20 = 640. A block added to the stack needs its height
    // and one more gap here.
    setContentSize({width(), ruleSize.height + tableSize.height + weekSize.height + weekTextSize.height +
                                 everydaySize.height + rankSize.height + 5 * GAP});
    lutils::arrange_nodes_Horizontal(lblAccumulatedBadgeDesc(), {{3, spriteBadge()}, {10, lblAccumulatedBadge()}});
}
