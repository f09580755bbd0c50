#include "Classes/views/stages/LMopupRewardView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/ProgressBars.h"
#include "Classes/utils/Store.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/home/LLevelUpView.h"
#include "Classes/views/shared/LRewardView.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using namespace engine::actions;

const LayoutLoader<LMopupRewardView> LMopupRewardViewLoader;

namespace {

constexpr Color3 STAGE_NAME{158, 158, 158};
constexpr float EXP_TO_GO_GAP = 10;
constexpr float BLINK_SECONDS = 1;
constexpr float FADE_SECONDS = 0.5f;
constexpr Point SLIDE{500, 0};
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float SLIDE_STAGGER = 0.2f;
/// Longer than any of the popup's actions.
constexpr float SKIP_SECONDS = 20;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

bool isItem(const LReward* reward) {
    return reward->type() != LReward::Coin && reward->type() != LReward::Exp;
}

void showVipExtra(Label* label, const Label* amount, int extra) {
    label->setVisible(extra != 0);
    label->setPositionX(amount->positionX() + amount->width());
    label->setText(format("+%u (VIP)", extra));
}

void skip(Action* action) {
    action->step(0);
    action->step(SKIP_SECONDS);
}

}  // namespace

LMopupRewardView* LMopupRewardView::applyAndShow(LStageConfigSpec* stage, LHttpResponse& reply) {
    LUser* player = memory().hostProfile();
    auto* view = createWithCCB(winSize());
    view->nextLevel(player->level() + 1);
    if (reply["daily"] && memory().dailyInfo()) memory().dailyInfo()->parseJson(reply["daily"], true);
    if (reply["user"]) player->parseJson(reply["user"]);

    view->stage(stage);
    view->rewards(reply.contextArray<LReward>());
    view->exp(reply["exp"].asUInt());
    view->vipCoin(reply["vip_coin"].asInt());
    view->vipExp(reply["vip_exp"].asInt());
    mlib::MScreenManager::popup(view);
    LAudio::pauseMusic();
    return view;
}

void LMopupRewardView::bind(Bindings& layout) {
    layout.member("layerLevelUp", layerLevelUp);
    layout.member("viewLevelUp", viewLevelUp);
    layout.member("layerReward", layerReward);
    layout.member("viewReward", viewReward);
    layout.member("lblCoin", lblCoin);
    layout.member("lblExp", lblExp);
    layout.member("lblVipCoin", lblVipCoin);
    layout.member("lblVipExp", lblVipExp);
    layout.member("lblLevel", lblLevel);
    layout.member("lblName", lblName);
    layout.member("lblCampaignName", lblCampaignName);
    layout.member("progExp", progExp);
    layout.member("viewInfo", viewInfo);
    layout.member("lblExpDes", lblExpDes);
    layout.member("lblExpUp", lblExpUp);
    layout.member("viewFadeIn", viewFadeIn);
    layout.member("viewExp", viewExp);
    layout.member("viewCoin", viewCoin);
    layout.member("viewExpProg", viewExpProg);
    layout.member("lblTapToContinue", lblTapToContinue);
    layout.tap("onCloseTapped", this, &LMopupRewardView::onCloseTapped);
}

void LMopupRewardView::onLoaded() {
    progExp->setImage("pb_hp.png");
    for (Node* later : std::initializer_list<Node*>{viewInfo, layerReward, layerLevelUp, lblTapToContinue})
        later->setVisible(false);
    lblTapToContinue->runAction(repeatForever(sequence(fadeIn(BLINK_SECONDS), fadeOut(BLINK_SECONDS))));
    lblName->setFillColor(STAGE_NAME);
    lutils::arrange_nodes_Horizontal(lblExpDes, {{EXP_TO_GO_GAP, lblExpUp}});
}

void LMopupRewardView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    if (!stage()) return;
    reloadData();
    showLevel(nextLevel() - 1);
    playOpening();
    listenToExpBar();
}

void LMopupRewardView::onExitTransitionStart() {
    memory().removeEventListenerFor(progExp);
    memory().removeEventListenerFor(this);
    Layer::onExitTransitionStart();
}

unsigned LMopupRewardView::sumOf(unsigned rewardType) const {
    unsigned sum = 0;
    for (const LReward* reward : rewards()) sum += reward->type() == rewardType ? reward->value() : 0;
    return sum;
}

unsigned LMopupRewardView::totalExp() const {
    return exp() + sumOf(LReward::Exp);
}

void LMopupRewardView::reloadData() {
    viewReward->grid()->padding(0);
    viewReward->battleType(LRewardView::CAMPAIGN);
    viewReward->data(rewards().filtered(isItem));

    lblCoin->setText(std::to_string(sumOf(LReward::Coin)));
    lblExp->setText(std::to_string(totalExp()));
    showVipExtra(lblVipCoin, lblCoin, vipCoin());
    showVipExtra(lblVipExp, lblExp, vipExp());

    lblName->setText(stage()->name());
    showLevel(memory().shouldShowLevelUpView() ? nextLevel() - 1 : memory().hostProfile()->level());
    if (const LCampaignConfigSpec* campaign = stage()->getCampaign()) lblCampaignName->setText(campaign->name());
    mlib::MScreenManager::refreshPriorityForPopup(this);
}

void LMopupRewardView::showLevel(unsigned level) {
    shownLevel = level;
    lblLevel->setText(std::to_string(level));
}

/// Counts the experience to the next level down as the bar runs.
void LMopupRewardView::update(float) {
    const auto* level = LLevelConfigSpec::getLevelSpecByLevel(shownLevel);
    const double gap = level ? level->expGap() : 0;
    const float percent = progExp->percentage();
    lblExpUp->setText(std::to_string(static_cast<long>(percent < 1 ? gap : (100 - percent) / 100 * gap)));
}

// ---- The opening and the experience bar ----

void LMopupRewardView::play(Node* node, Action* action) {
    actions.add(node->runAction(action));
}

void LMopupRewardView::playOpening() {
    play(viewInfo, sequence(delay(0), show()));
    for (Node* child : viewFadeIn->children()) play(child, fadeIn(FADE_SECONDS));

    float start = FADE_SECONDS;
    float landed = 0;
    for (Layer* row : {viewCoin.get(), viewExp.get(), viewExpProg.get()}) {
        row->setVisible(false);
        row->setPosition(row->position() - SLIDE);
        play(row, sequence(delay(start), show(), moveBy(SLIDE_SECONDS, SLIDE)));
        landed = start + SLIDE_SECONDS;
        start += SLIDE_STAGGER;
    }
    play(this, sequence(delay(landed), call([this] {
                            lutils::play_animation_for_exp(progExp, totalExp(), nextLevel() - 1);
                            scheduleUpdate();
                        })));
}

void LMopupRewardView::listenToExpBar() {
    const auto startLevelUps = [this] {
        layerLevelUp->setVisible(true);
        lblTapToContinue->setVisible(true);
        announceLevel();
    };
    const auto showItems = [this] {
        layerReward->setVisible(true);
        lblTapToContinue->setVisible(true);
    };
    memory().addEventListener(events::LEVEL_UP_START_FOR_EXP_PROG, startLevelUps, this);
    memory().addEventListener(events::LEVEL_UP_CONTINUE, this, &LMopupRewardView::announceLevel);
    memory().addEventListener(events::SHOW_REWARD, showItems, this);
}

void LMopupRewardView::announceLevel() {
    showLevel(nextLevel());
    progExp->setPercentage(0);
    viewLevelUp->level(nextLevel());
    viewLevelUp->reloadData();
}

/// False when the bar stands still.
bool LMopupRewardView::finishBarRun() {
    const Ref<Action> run = progExp->actionByTag(lutils::EXP_BAR_ACTION_TAG);
    if (run) skip(run);
    return run;
}

void LMopupRewardView::allAnimationGotoEnd() {
    for (Action* action : actions) skip(action);
    finishBarRun();
}

// ---- Taps ----

void LMopupRewardView::onCloseTapped() {
    const bool showsLevelUp = layerLevelUp->isVisible();
    if (layerReward->isVisible()) {
        if (!showsLevelUp) close();
    } else if (showsLevelUp) {
        stepLevelUp();
    } else {
        allAnimationGotoEnd();
    }
}

void LMopupRewardView::stepLevelUp() {
    // A tap during the run to the next level only hurries it; else that level's panel would come after the last.
    if (isLevelUpEnd || finishBarRun()) return;
    nextLevel(nextLevel() + 1);
    if (nextLevel() <= memory().hostProfile()->level())
        return memory().dispatchEvent(events::LEVEL_UP_CONTINUE_FOR_EXP_PROG);

    isLevelUpEnd = true;
    layerLevelUp->setVisible(false);
    lblTapToContinue->setVisible(false);
    memory().shouldShowLevelUpView(false);
    memory().dispatchEvent(events::LEVEL_UP_END_FOR_EXP_PROG);
}

void LMopupRewardView::close() {
    mlib::MScreenManager::closePopup(this);
    LAudio::stopAllEffect();
    if (memory().musicOn()) LAudio::resumeMusic();
    lutils::open_custom_gift_pack_trigger_view_if_need();
}
