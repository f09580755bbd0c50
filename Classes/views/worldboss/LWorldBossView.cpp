/*
 * Switches between two panes that both exist all the time, by showing one and hiding the other.
 * The current mode is the single source of truth: a tap on a tab changes it and calls reloadData,
 * which brings buttons and panes into line with it.
 */
#include "Classes/views/worldboss/LWorldBossView.h"

#include "Classes/views/common/LTipsView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/worldboss/LAttackWorldBoss.h"
#include "Classes/views/worldboss/LWorldBossRankViews.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LWorldBossView> LWorldBossViewLoader;

namespace {
constexpr int TAB_COUNT = 2;
}

void LWorldBossView::bind(engine::Bindings& layout) {
    layout.member("btnWorldBoss", btnWorldBoss);
    layout.member("btnContributeRank", btnContributeRank);
    layout.member("btnClose", btnClose);
    layout.member("attackWorldBoss", attackWorldBoss);
    layout.member("viewRankEntry", viewRankEntry);
    layout.member("tabTop", tabTop);
    layout.tap("onWorldBossTapped", this, &LWorldBossView::onWorldBossTapped);
    layout.tap("onContributeRankTapped", this, &LWorldBossView::onContributeRankTapped);
    layout.tap("onCloseTapped", this, &LWorldBossView::onCloseTapped);
    layout.tap("onTipsTapped", this, &LWorldBossView::onTipsTapped);
}

void LWorldBossView::onLoaded() {
    tabTop()->adjustBtnBG(TAB_COUNT);
}

void LWorldBossView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // Applies the mode for the first time. It is ATTACK unless a caller chose another before the
    // view entered.
    reloadData();
}

void LWorldBossView::reloadData() {
    // A value outside the two modes leaves buttons and panes as they were, instead of passing for
    // the ranking.
    if (curMod() != ATTACK && curMod() != CONTRIBUTE_RANK) return;
    const bool isAttack = curMod() == ATTACK;
    btnWorldBoss()->setSelected(isAttack);
    btnContributeRank()->setSelected(!isAttack);
    attackWorldBoss()->setVisible(isAttack);
    viewRankEntry()->setVisible(!isAttack);
}

void LWorldBossView::onWorldBossTapped() {
    // A tap on the tab already open changes nothing, so no reload follows.
    if (curMod() == ATTACK) return;
    curMod(ATTACK);
    reloadData();
}

void LWorldBossView::onContributeRankTapped() {
    if (curMod() == CONTRIBUTE_RANK) return;
    curMod(CONTRIBUTE_RANK);
    reloadData();
}

void LWorldBossView::onCloseTapped() {
    MainScene::switchTab(TAB_HOME, nullptr, true);
}

void LWorldBossView::onTipsTapped() {
    // The figures in this text, such as the hours 18:00-21:00, the two hours of life and the ten
    // free attacks, are fixed words. None is read from the configuration, so a change of the rules
    // has to be made here too.
    LFusionTipsView::showFusionTipsView(mlib::tr(
        "        1、“Noxwal”组织，再次来袭！每天18:00-21:00，您在精英副本中有几率遇到来捕捉Gorrath的“Noxwal”组织成员（BOSS）。"
        "请汇集您和朋友们的力量，击杀它们！\n        2、活动期间，游戏主页会显示战斗的快捷入口。您需要抓紧时间攻击自己发现的BOSS，"
        "或者帮助朋友们攻击他们遇到的BOSS。\n        3、每个BOSS只有2小时的存活时间，超过时限后他们将自动消失。\n        "
        "4、您每天有10次免费的攻击机会，每次攻击都会获得银币奖励。\n        5、发现BOSS和击杀BOSS的玩家，会获得额外奖励。\n"
        "        6、在和“Noxwal”组织对战期间，我们将记录贡献值在前100位的玩家名单，这些玩家将根据排名获得奖励。奖励以邮件形式发送。"));
}
