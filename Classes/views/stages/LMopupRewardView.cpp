/*
 * Applies a mop-up reply to the client state and shows what was won. The daily info and the player
 * are updated first, then the view receives its figures, and only then does it pop up and the
 * music pause. Leaving closes the popup, stops the effects and gives a gift pack its chance to
 * appear.
 */
#include "Classes/views/stages/LMopupRewardView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Store.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LMopupRewardView> LMopupRewardViewLoader;

namespace {

constexpr float EXP_TO_GO_GAP = 10;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

LMopupRewardView* LMopupRewardView::applyAndShow(LStageConfigSpec* stage, LHttpResponse& reply) {
    LUser* player = memory().hostProfile();
    auto* view = createWithCCB(winSize());
    // Read before the reply updates the player: from level 7 it is 8, even if the reply raises the
    // player to 8.
    view->nextLevel(player->level() + 1);
    // Either part may be absent from the reply, which leaves that state as it was; the daily part
    // also needs existing info to be parsed into.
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

void LMopupRewardView::onLoaded() {
    StageResultView::onLoaded();
    lutils::arrange_nodes_Horizontal(lblExpDes, {{EXP_TO_GO_GAP, lblExpUp}});
}

void LMopupRewardView::playEntrance() {
    slideIn({viewCoin, viewExp, viewExpProg});
}

void LMopupRewardView::leave() {
    mlib::MScreenManager::closePopup(this);
    LAudio::stopAllEffect();
    // The music was paused regardless of the setting, so the setting decides here whether it comes
    // back.
    if (memory().musicOn()) LAudio::resumeMusic();
    lutils::open_custom_gift_pack_trigger_view_if_need();
}
