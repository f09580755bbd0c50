/*
 * Runs the victory screen from its entrance to the scene that follows. The entrance slides the
 * gains in and then reveals the rating; once the reward has been shown, the first clear of a stage
 * may start a conversation. From there two ways lead out: the end of that conversation goes
 * through continueNextStepPlot, anything else through leave and close, with a friend prompt in
 * between when the helper is a stranger. Both replace the whole scene and choose the place to open
 * inside the transition's callback, which holds a Ref to this view because the stage is still read
 * there.
 */
#include "Classes/views/campaign/LCampaignRewardView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Conversations.h"
#include "Classes/utils/Transitions.h"
#include "Classes/views/campaign/CampaignGuide.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/mounts/MountBattleScene.h"
#include "Classes/views/team/LFriendAddPromptView.h"
#include "engine/actions/Actions.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;
using namespace campaign;

namespace {

/// The emblem shows this long before its flash is over.
constexpr float EMBLEM_LEAD = 0.3f;
constexpr unsigned MOUNT_GUIDE_BATTLE = 1;

/// Where the conversation after a stage's first clear leads, and the guide's conversation that waits there.
struct Sequel {
    // Home is the main scene's home, Entry the campaign's entry, Stages the entry with its stages
    // opened as well. Map leaves the choice to goToCurCampMap.
    enum Place { Home, Entry, Stages, Map };
    unsigned conversation;
    Place place;
    // Stored as the current conversation even when it is TALK_NONE, so a row without a third value
    // clears whatever was waiting.
    unsigned next = TALK_NONE;
};
// A row with Map and a waiting conversation depends on goToCurCampMap: TALK_TO_EVOLVING opens the
// stages there, while TALK_ELITE_TAB stops at the entry, unless the campaign's first pass is being
// shown.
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
    {CONVERSATION_MOUNTS_OPEN, Sequel::Home, guide::MOUNT_BUTTON},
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

// No helper, or one with id 0, counts as no stranger, so leave then closes at once.
bool isHelperAStranger() {
    const LOtherUser* helper = memory()->lastCandidate();
    return helper && helper->userId() != 0 && !memory()->isFriend(helper->userId());
}

}  // namespace

void LCampaignRewardView::playEntrance() {
    runTimeline("victory");
    // What slideIn returns is the wait before the rating's flash begins.
    revealRating(slideIn({viewCoin, viewFriendPoint, viewExp, viewExpProg}));
}

void LCampaignRewardView::revealRating(float wait) {
    constexpr const char* EFFECT = "eff_rating";
    auto* burst = lutils::animate_sheet(EFFECT, 12);
    auto* flash = lutils::get_sprite_for_animation(EFFECT, 2, 0);
    flash->setPosition(spriteRating->position());
    // The flash is on the layer from the start but stays hidden through the wait; show() reveals
    // it just before its frames run.
    flash->setVisible(false);
    viewContent->addChild(flash);
    runSkippable(flash, sequence(delay(wait), show(), burst, removeSelf()));

    const auto showEmblem = [this] {
        for (engine::Node* part : {spriteRating, spriteRatingInnerBg, spriteRatingOuterBg}) part->setVisible(true);
        // The two backgrounds turn against each other, 90 degrees in 5 s, so a full turn takes 20
        // s.
        spriteRatingOuterBg->runAction(repeatForever(rotateBy(5, 90)));
        spriteRatingInnerBg->runAction(repeatForever(rotateBy(5, -90)));
    };
    runSkippable(this, sequence(delay(wait + lutils::get_animation_duration(EFFECT) - EMBLEM_LEAD), call(showEmblem)));
}

void LCampaignRewardView::onRewardShown() {
    // The base class's step is left out while the stage's conversation runs, since the end of the
    // talk changes the scene by itself.
    if (!TriggerPlotIfNeed()) StageResultView::onRewardShown();
}

// ---- Leaving ----

void LCampaignRewardView::leave() {
    if (isHelperAStranger()) return offerFriendship();
    close();
}

void LCampaignRewardView::offerFriendship() {
    lblTapToContinue->setVisible(false);
    auto* prompt = LFriendAddPromptView::createWithCCB(engine::winSize());
    // On this path the prompt's closing event is what calls close.
    prompt->addEventListener(LFriendAddPromptView::EVENT_CLOSED, this, &LCampaignRewardView::close);
    mlib::MScreenManager::popupWithAnimation(prompt);
}

// Returns whether the stage's own conversation has begun. The hero reward's talk is not part of
// the result, and a replayed stage starts neither.
bool LCampaignRewardView::TriggerPlotIfNeed() {
    if (!victory.isNewStage) return false;
    const unsigned conversation = lutils::find_camp_reward_conversation(stage()->campaign(), stage()->stage());
    const bool isTalking = talk(conversation, this, [this, conversation] { continueNextStepPlot(conversation); });
    // The talk's end leads out, so the close button must not offer a second way at the same time.
    if (isTalking) btnClose->setVisible(false);

    // Due until it has been shown, or while it is still the current conversation. The callback
    // below settles both conditions, so a finished talk does not come up again.
    const bool isHeroRewardDue =
        !memory()->campaignHeroShowedReward() || memory()->curConversationID() == TALK_HERO_REWARD;
    if (isHeroRewardDue && stage()->type() == CAMPAIGN_HERO) {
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
        // It takes the main scene's place in the transition, without a callback; its end leads to the stable.
        return lutils::replace_scene_with_transition<MountBattleScene>();
    }
    lutils::replace_scene_with_transition<MainScene>([self = Ref(this), sequel = sequelOf(conversationId)] {
        // Must come before the switch: for Map, goToCurCampMap reads this value to decide whether
        // the stages open.
        memory()->curConversationID(sequel.next);
        switch (sequel.place) {
            case Sequel::Home: return MainScene::switchToStage(STAGE_HOME);
            case Sequel::Entry: return showEntry(self->stage()->getCampaign());
            case Sequel::Stages: return showEntryAndStages(self->stage()->getCampaign());
            case Sequel::Map: return self->goToCurCampMap();
        }
    });
}

void LCampaignRewardView::close() {
    lutils::replace_scene_with_transition<MainScene>([self = Ref(this)] {
        // The map opens only if returnToGrowth reports that it led nowhere.
        if (!returnToGrowth()) self->goToCurCampMap();
    });
}

void LCampaignRewardView::goToCurCampMap() {
    LCampaignConfigSpec* played = stage()->getCampaign();
    if (!played) return showEntry(played);

    // This is the first entry of the list from getStages, so the branch below depends on that
    // list's order.
    const LStageConfigSpec* last = LStageConfigSpec::getStages(stage()->campaign(), stage()->type()).first();
    if (last && last->stage() == stage()->stage() && memory()->isStageFirstPass() && isPlayedInOrder(played->type())) {
        // Taken back before leaving, so a first pass opens the stages this way once.
        memory()->isStageFirstPass(false);
        return showEntryAndStages(played);
    }

    showEntry(played);
    // Any other conversation that is due leads on from the map.
    const unsigned guide = memory()->curConversationID();
    // A waiting conversation decides alone, whatever the season. Without one, the entry stays by
    // itself only when the zone is closed and the campaign is out of season too.
    const bool opensStages =
        guide != TALK_NONE ? guide == TALK_TO_EVOLVING : isZoneOpen(played->campaign_id()) || !isOutOfSeason(played);
    if (opensStages) MainScene::pushTab(TAB_STAGES, played);
}
