// Where the team check's fight button leads.

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/ArenaScene.h"
#include "Classes/views/campaign/CampaignScene.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/guildboss/GuildBossScene.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/mounts/FairyLandScene.h"
#include "Classes/views/protect/LProtectBattleScene.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MAnalysisManager.h"
#include "mlib/ccext/MScreenManager.h"

namespace {

/// Keeps a double tap from starting the fight twice.
constexpr float TAP_PAUSE_SECONDS = 0.3f;

// The end time itself already counts as expired: with both times at 1000 the stage is over.
// Without a current stage, or with one of another type, the answer is false.
bool isExpiredLegendStage(const LMemory& memory) {
    const LStageConfigSpec* stage = memory.curStage();
    return stage && stage->type() == CAMPAIGN_LEGEND && memory.legendEndTime() <= memory.serverTime();
}

void tellRankChanged() {
    // Captures nothing, so it can still run if the team check has gone by the time the button is
    // tapped.
    const auto backToLadder = [] {
        mlib::MScreenManager::closeAllPopups();
        MainScene::switchTab(TAB_ARENA);
    };
    LAlertView::ShowAlert(mlib::tr("排名已经发生变化。"), "", mlib::tr("确定(OK)"), "",
                          LAlertView::on(LAlertView::BUTTON1, backToLadder));
}

}  // namespace

void LBandAdjustmentView::onFightTapped() {
    // Logged before the type is looked at, so a tap that ends in an alert is counted too.
    if (!guide::isDone(NEWBIE_SECOND_STAGE)) MAnalysisManager::sharedInstance()->logEvent("flagBand.finished");
    lutils::disable_fullscreen(TAP_PAUSE_SECONDS);
    // Sent first, because the branches below can replace the whole scene.
    LMemory::SharedInstance()->dispatchEvent(events::TAB_RETAIN_CONTEXT);

    switch (type()) {
        case FIGHT_CAMPAIGN: return startCampaignFight();
        case FIGHT_ARENA: return confirmFightArena();
        case FIGHT_PROTECT: return engine::director().replaceScene(LProtectBattleScene::scene());
        case FIGHT_WORLD_BOSS: return engine::director().replaceScene(CampaignScene::scene());
        case FIGHT_FAIRYLAND: return enterFairyLand();
        case FIGHT_GUILD_BOSS: return engine::director().replaceScene(GuildBossScene::scene());
        // FIGHT_NONE ends here, and so does a number without a name in the enum, such as 3.
        default: return;
    }
}

void LBandAdjustmentView::startCampaignFight() {
    auto* memory = LMemory::SharedInstance();
    // Checked before any state is changed, so a refused start leaves worldBossOwner as it was.
    if (isExpiredLegendStage(*memory)) {
        LAlertView::ShowAlertTextWithHighestPriority(mlib::tr("挑战时间结束，Vashtari已经回归异次元了。"),
                                                     [](const std::string&) { MainScene::switchTab(TAB_LEGEND_GOD); });
        return;
    }
    // CampaignScene also serves FIGHT_WORLD_BOSS, which relies on this owner. One left from an
    // earlier boss fight has to be cleared before a plain campaign fight.
    memory->worldBossOwner(0);
    engine::director().replaceScene(CampaignScene::scene());
}

void LBandAdjustmentView::confirmFightArena() {
    const LOtherUser* opponent = LMemory::SharedInstance()->opponent();
    if (!opponent) return;
    // Sends the opponent's rank as the client knows it. The battle opens only if the reply's
    // "rank" is true; otherwise the player is told of the change and led back to the ladder.
    auto* request = LMessageCenter::SharedInstance()->confirmArenaFight(opponent->userId(), opponent->rank());
    request->onSuccess([](LHttpResponse& reply) {
        if (reply["rank"].asBool())
            engine::director().replaceScene(ArenaScene::scene());
        else
            tellRankChanged();
    });
    request->send();
}

void LBandAdjustmentView::enterFairyLand() {
    auto* request = LMessageCenter::SharedInstance()->enterFairyLand();
    // The scene changes only after the server has accepted the entry, not on the tap.
    request->onSuccess([] { engine::director().replaceScene(FairyLandScene::scene()); });
    request->send();
}
