/*
 * Holds the rules text, the fetch of the open campaigns, the time check and the closed alert that
 * the dreamland screens share. The fetch and its callbacks meet in one busy flag in LMemory, which
 * lets a single fetch run at a time. isWithinWindow reads what LMemory holds, so after a timeout
 * it belongs in the fetch's callback.
 */
#include "Classes/views/dreamland/DreamlandFetch.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LActivity.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/MainScene.h"
#include "mlib/c++/MLocalizationManager.h"

namespace dreamland {

std::string rulesText() {
    return mlib::tr(
        "1、不同的幻境会禁入不同类型的卡牌。\n2、同一幻境中有不同星级的关卡，只有通过低星级的关卡才可以开启下一星级的关卡。\n"
        "3、每天同一幻境只能攻击2次。\n4、玩家可以在幻境冒险中获得月之币。\n5、您通过的幻境星级越高，每次胜利获得的月之币数量"
        "就越多。\n6、使用月之币可以在幻境商店中兑换多种您心仪的商品。");
}

void fetchOpenCampaigns(std::function<void()> done) {
    LMemory* memory = LMemory::SharedInstance();
    // A call made during another fetch is dropped together with its `done`, so callers can't count
    // on the callback.
    if (memory->isDreamlandUpdating()) return;
    LHttpRequest* request = LMessageCenter::SharedInstance()->getDreamlandOpenCampaigns();
    request->isBackground(false);
    request->onSuccess([done = std::move(done)] {
        LMemory::SharedInstance()->isDreamlandUpdating(false);
        if (done) done();
    });
    request->onAnyFailure([] { LMemory::SharedInstance()->isDreamlandUpdating(false); });
    // Raised before sending, so that the callbacks, which lower it, can't come first.
    memory->isDreamlandUpdating(true);
    request->send();
}

bool isWithinWindow(unsigned campaignId) {
    const LMemory* memory = LMemory::SharedInstance();
    const LActivity* window = memory->getDreamlandActCampaignById(campaignId);
    const long now = memory->serverTime();
    // Both ends belong to the window, and an unknown campaign has none and counts as closed.
    return window && window->startTime() <= now && now <= window->endTime();
}

void alertClosed() {
    LAlertView::ShowAlert(
        mlib::tr("该幻境已经关闭。"), "", mlib::tr("确定(OK)"), "",
        [](const std::string& button) {
            if (button == "button1") MainScene::switchTab(TAB_DREAMLAND, nullptr, true);
        },
        false, AudioEffect_t::Alert);
}

}  // namespace dreamland
