#include "Classes/views/campaign/LCampaignRewardView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/ComingSoon.h"
#include "Classes/utils/Conversations.h"
#include "Classes/utils/ProgressBars.h"
#include "Classes/utils/Transitions.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/campaign/CampaignGuide.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/home/LLevelUpView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/team/LFriendAddPromptView.h"
#include "engine/actions/Action.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;
using namespace campaign;

namespace {

constexpr float FADE_IN_SECONDS = 0.5f;
constexpr float ROW_INTERVAL = 0.2f;
constexpr float ROW_SLIDE_SECONDS = 0.3f;
constexpr float ROW_SLIDE_WAY = 500;
/// The emblem shows this long before its flash is over.
constexpr float EMBLEM_LEAD = 0.3f;
constexpr float LONGER_THAN_ANY_ACTION = 20;
constexpr unsigned MOUNT_GUIDE_BATTLE = 1;

/// Where the conversation after a stage's first clear leads, and the guide's conversation that waits there.
struct Sequel {
    enum Place { Home, Entry, Stages, Map };
    unsigned conversation;
    Place place;
    unsigned next = TALK_NONE;
};
constexpr Sequel SEQUELS[] = {
    {CONVERSATION_AFTER_FIRST_STAGE, Sequel::Home},
    {CONVERSATION_AFTER_SECOND_STAGE, Sequel::Home},
    {CONVERSATION_AFTER_STAGE_1_3, Sequel::Stages, TALK_TO_ENHANCING},
    {CONVERSATION_AFTER_STAGE_101_10, Sequel::Map},
    {CONVERSATION_FRIENDS_OPEN, Sequel::Map},
    {CONVERSATION_AFTER_STAGE_1_4, Sequel::Map},
    {CONVERSATION_AFTER_STAGE_1_6, Sequel::Map, TALK_TO_EVOLVING},
    {CONVERSATION_ACTIVITY_CAMPAIGNS_OPEN, Sequel::Entry, TALK_ACTIVITY_TAB},
    {CONVERSATION_ELITE_OPEN, Sequel::Map, TALK_ELITE_TAB},
    {CONVERSATION_ARENA_OPEN, Sequel::Home, CONVERSATION_ARENA_OPEN},
    {CONVERSATION_GUILD_OPEN, Sequel::Home, TALK_GUILD_AT_HOME},
    {CONVERSATION_EQUIPMENT_OPEN, Sequel::Home, TALK_EQUIPMENT_AT_HOME},
    {CONVERSATION_BRAVE_ARENA_OPEN, Sequel::Home, CONVERSATION_BRAVE_ARENA_OPEN},
    {CONVERSATION_DREAMLAND_OPEN, Sequel::Home, CONVERSATION_DREAMLAND_OPEN},
    {CONVERSATION_SKILL_UPGRADE_OPEN, Sequel::Stages, CONVERSATION_SKILL_UPGRADE_OPEN},
    {CONVERSATION_HERO_OPEN, Sequel::Entry, TALK_HERO_TAB},
};

/// The main scene shows no stage by itself, so a conversation that leads nowhere else leads home.
Sequel sequelOf(unsigned conversation) {
    for (const Sequel& sequel : SEQUELS) {
        if (sequel.conversation == conversation) return sequel;
    }
    return {conversation, Sequel::Home};
}

LMemory* memory() {
    return LMemory::SharedInstance();
}

void finish(engine::Action* action) {
    action->step(0);
    action->step(LONGER_THAN_ANY_ACTION);
}

bool isHelperAStranger() {
    const LOtherUser* helper = memory()->lastCandidate();
    return helper && helper->userId() != 0 && !memory()->isFriend(helper->userId());
}

}  // namespace

void LCampaignRewardView::onEnter() {
    Layer::onEnter();
    const auto onFirstNewLevel = [this] {
        announceLevel();
        layerLevelUp->setVisible(true);
        lblTapToContinue->setVisible(true);
    };
    memory()->addEventListener(events::LEVEL_UP_START_FOR_EXP_PROG, onFirstNewLevel, this);
    memory()->addEventListener(events::LEVEL_UP_CONTINUE, this, &LCampaignRewardView::announceLevel);
    memory()->addEventListener(events::SHOW_REWARD, this, &LCampaignRewardView::onRewardDue);
}

void LCampaignRewardView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    if (!results.stage) return;
    reloadData();
    playEntrance();
    showLevel(results.nextLevel - 1);
    isLevelUpEnd = memory()->hostProfile()->level() < results.nextLevel;
    // A level gained elsewhere may have left the flag set; its panel would wait for a tap that does nothing.
    if (isLevelUpEnd) memory()->shouldShowLevelUpView(false);
}

void LCampaignRewardView::onExit() {
    memory()->removeEventListenerFor(progExp);
    memory()->removeEventListenerFor(this);
    Layer::onExit();
}

// ---- The entrance ----

void LCampaignRewardView::runSkippable(engine::Node* node, engine::Action* action) {
    actions.add(node->runAction(action));
}

void LCampaignRewardView::playEntrance() {
    runTimeline("victory");
    runSkippable(this, sequence(delay(0), call([this] { viewInfo->setVisible(true); })));
    for (engine::Node* child : viewFadeIn->children()) runSkippable(child, sequence(delay(0), fadeIn(FADE_IN_SECONDS)));

    float start = FADE_IN_SECONDS - ROW_INTERVAL;
    for (engine::Node* row : {viewCoin, viewFriendPoint, viewExp, viewExpProg}) {
        start += ROW_INTERVAL;
        row->setVisible(false);
        row->setPositionX(row->positionX() - ROW_SLIDE_WAY);
        runSkippable(row, sequence(delay(start), show(), moveBy(ROW_SLIDE_SECONDS, {ROW_SLIDE_WAY, 0})));
    }

    const float arrival = start + ROW_SLIDE_SECONDS;
    const auto fillBar = [this] {
        lutils::play_animation_for_exp(progExp, results.exp, results.nextLevel - 1);
        scheduleUpdate();
    };
    runSkippable(this, sequence(delay(arrival), call(fillBar)));
    revealRating(arrival);
}

void LCampaignRewardView::revealRating(float wait) {
    constexpr const char* EFFECT = "eff_rating";
    auto* burst = lutils::animate_sheet(EFFECT, 12);
    auto* flash = lutils::get_sprite_for_animation(EFFECT, 2, 0);
    flash->setPosition(spriteRating->position());
    flash->setVisible(false);
    viewContent->addChild(flash);
    runSkippable(flash, sequence(delay(wait), show(), burst, removeSelf()));

    const auto showEmblem = [this] {
        for (engine::Node* part : {spriteRating, spriteRatingInnerBg, spriteRatingOuterBg}) part->setVisible(true);
        spriteRatingOuterBg->runAction(repeatForever(rotateBy(5, 90)));
        spriteRatingInnerBg->runAction(repeatForever(rotateBy(5, -90)));
    };
    runSkippable(this, sequence(delay(wait + lutils::get_animation_duration(EFFECT) - EMBLEM_LEAD), call(showEmblem)));
}

void LCampaignRewardView::allAnimationGotoEnd() {
    for (engine::Action* action : std::exchange(actions, {})) finish(action);
    if (const Ref<engine::Action> fill = progExp->actionByTag(lutils::EXP_BAR_ACTION_TAG)) finish(fill);
}

// ---- Levels and loot ----

void LCampaignRewardView::announceLevel() {
    showLevel(results.nextLevel);
    progExp->setPercentage(0);
    viewLevelUp->level(results.nextLevel);
    viewLevelUp->reloadData();
}

void LCampaignRewardView::dismissLevel() {
    // A tap before the bar has announced this level finishes that first, or the level would be skipped.
    if (progExp->actionByTag(lutils::EXP_BAR_ACTION_TAG) && shownLevel != results.nextLevel)
        return allAnimationGotoEnd();
    if (++results.nextLevel <= memory()->hostProfile()->level())
        return memory()->dispatchEvent(events::LEVEL_UP_CONTINUE_FOR_EXP_PROG);

    isLevelUpEnd = true;
    layerLevelUp->setVisible(false);
    lblTapToContinue->setVisible(false);
    memory()->shouldShowLevelUpView(false);
    memory()->dispatchEvent(events::LEVEL_UP_END_FOR_EXP_PROG);
}

void LCampaignRewardView::onRewardDue() {
    layerReward->setVisible(true);
    if (!TriggerPlotIfNeed()) lblTapToContinue->setVisible(true);
}

void LCampaignRewardView::onCloseTapped() {
    if (!btnClose->isVisible()) return;
    const bool showsLevel = layerLevelUp->isVisible();
    const bool showsLoot = layerReward->isVisible();
    if (!showsLevel && !showsLoot) {
        allAnimationGotoEnd();
    } else if (showsLevel && !showsLoot) {
        if (!isLevelUpEnd) dismissLevel();
    } else if (!showsLevel) {
        if (isHelperAStranger()) return offerFriendship();
        close();
    }
}

void LCampaignRewardView::offerFriendship() {
    lblTapToContinue->setVisible(false);
    auto* prompt = LFriendAddPromptView::createWithCCB(engine::winSize());
    prompt->addEventListener(LFriendAddPromptView::EVENT_CLOSED, this, &LCampaignRewardView::close);
    mlib::MScreenManager::popupWithAnimation(prompt);
}

// ---- Leaving ----

bool LCampaignRewardView::TriggerPlotIfNeed() {
    if (!results.isNewStage) return false;
    const LStageConfigSpec* stage = results.stage;
    const unsigned conversation = lutils::find_camp_reward_conversation(stage->campaign(), stage->stage());
    const bool isTalking = talk(conversation, this, [this, conversation] { continueNextStepPlot(conversation); });
    if (isTalking) btnClose->setVisible(false);

    const bool isHeroRewardDue =
        !memory()->campaignHeroShowedReward() || memory()->curConversationID() == TALK_HERO_REWARD;
    if (isHeroRewardDue && stage->type() == CAMPAIGN_HERO) {
        talk(TALK_HERO_REWARD, this, [] {
            memory()->curConversationID(TALK_NONE);
            memory()->campaignHeroShowedReward(true);
            memory()->save();
        });
    }
    return isTalking;
}

void LCampaignRewardView::continueNextStepPlot(unsigned conversationId) {
    if (conversationId == CONVERSATION_MOUNTS_OPEN) {
        memory()->mountBattleStatus(MOUNT_GUIDE_BATTLE);
        memory()->hasMountGuide(true);
        memory()->save();
        // It takes the main scene's place in the transition, without a callback.
        comingSoon("MountBattleScene");
    }
    lutils::replace_scene_with_transition<MainScene>([self = Ref(this), sequel = sequelOf(conversationId)] {
        memory()->curConversationID(sequel.next);
        switch (sequel.place) {
            case Sequel::Home: return MainScene::switchToStage(STAGE_HOME);
            case Sequel::Entry: return showEntry(self->results.stage->getCampaign());
            case Sequel::Stages: return showEntryAndStages(self->results.stage->getCampaign());
            case Sequel::Map: return self->goToCurCampMap();
        }
    });
}

void LCampaignRewardView::close() {
    lutils::replace_scene_with_transition<MainScene>([self = Ref(this)] {
        if (!returnToGrowth()) self->goToCurCampMap();
    });
}

void LCampaignRewardView::goToCurCampMap() {
    const LStageConfigSpec* stage = results.stage;
    LCampaignConfigSpec* played = stage->getCampaign();
    if (!played) return showEntry(played);

    const LStageConfigSpec* last = LStageConfigSpec::getStages(stage->campaign(), stage->type()).first();
    if (last && last->stage() == stage->stage() && memory()->isStageFirstPass() && isPlayedInOrder(played->type())) {
        memory()->isStageFirstPass(false);
        return showEntryAndStages(played);
    }

    showEntry(played);
    // Any other conversation that is due leads on from the map.
    const unsigned guide = memory()->curConversationID();
    const bool opensStages =
        guide != TALK_NONE ? guide == TALK_TO_EVOLVING : isZoneOpen(played->campaign_id()) || !isOutOfSeason(played);
    if (opensStages) MainScene::pushTab(TAB_STAGES, played);
}
