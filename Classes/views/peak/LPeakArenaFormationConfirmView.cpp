/*
 * Runs the last popup before a peak arena fight. Creating it switches LMemory to temporary teams,
 * and closing it has the server's teams recovered before that mode ends. The fight button asks the
 * server to confirm the opponent held in LMemory, then optionally syncs the teams, and at last
 * replaces the scene. LPeakArenaPersonalInfoView must therefore have stored the opponent before
 * this popup is used.
 */
#include "Classes/views/peak/LPeakArenaFormationConfirmView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/battle/PeakArenaScene.h"
#include "Classes/views/common/LAlertView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;

const LayoutLoader<LPeakArenaFormationConfirmView> LPeakArenaFormationConfirmViewLoader;

namespace {

constexpr const char* FORMATION_CHANGED = "event_peak_arena_formation_changed";

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

// The mode is set in the constructor so that it already holds when the layout is bound and loaded.
LPeakArenaFormationConfirmView::LPeakArenaFormationConfirmView() {
    memory().peakArenaChangeTempFormation(true);
}

void LPeakArenaFormationConfirmView::open() {
    mlib::MScreenManager::popup(createWithCCB(engine::winSize()));
}

void LPeakArenaFormationConfirmView::bind(engine::Bindings& layout) {
    bindTeams(layout);
    layout.member("spriteSelected", spriteSelected);
    layout.member("spriteUnselected", spriteUnselected);
    layout.tap("onCloseTapped", this, &LPeakArenaFormationConfirmView::onCloseTapped);
    layout.tap("onSyncTapped", this, &LPeakArenaFormationConfirmView::onSyncTapped);
    layout.tap("onFightTapped", this, &LPeakArenaFormationConfirmView::onFightTapped);
}

void LPeakArenaFormationConfirmView::onLoaded() {
    LPeakArenaTeamsPopup::onLoaded();
    showSyncSwitch();
}

void LPeakArenaFormationConfirmView::showSyncSwitch() {
    spriteSelected->setVisible(memory().peakArenaNeedSyncFormation());
    spriteUnselected->setVisible(!memory().peakArenaNeedSyncFormation());
}

// The choice is saved at once, so it outlives this popup even if no fight follows.
void LPeakArenaFormationConfirmView::onSyncTapped() {
    memory().peakArenaNeedSyncFormation(!memory().peakArenaNeedSyncFormation());
    showSyncSwitch();
    memory().save();
}

// The popup stays open and the teams stay temporary until the request succeeds. The captured Ref
// keeps the popup alive for the reply.
void LPeakArenaFormationConfirmView::onCloseTapped() {
    auto* request = LMessageCenter::SharedInstance()->recoverUserPeakArena();
    request->onSuccess([self = Ref(this)] {
        memory().peakArenaChangeTempFormation(false);
        mlib::MScreenManager::closePopup(self);
        memory().dispatchEvent(FORMATION_CHANGED);
    });
    request->send();
}

void LPeakArenaFormationConfirmView::onFightTapped() {
    const LOtherUser* opponent = memory().peakArenaOpponent();
    if (!opponent) return;
    // The opponent's rank as known here goes along, and the reply tells whether it still holds.
    auto* request =
        LMessageCenter::SharedInstance()->confirmPeakArenaFight(opponent->userId(), opponent->peakArenaRank());
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        if (!reply["count"].asBool()) return;
        if (!reply["rank"].asBool()) {
            LAlertView::ShowAlert(tr("排名已经发生变化。"), "", tr("确定(OK)"), "", [](const std::string& button) {
                // A changed rank makes the opponent on show out of date, so the popups under this
                // one are closed too.
                if (button == LAlertView::BUTTON1) mlib::MScreenManager::closeAllPopups();
            });
            return;
        }
        // The switch is read when the reply arrives, not at the tap. Without syncing, the
        // temporary mode stays on as the fight starts; with it, the mode ends first, once the
        // server has taken over the teams.
        if (!memory().peakArenaNeedSyncFormation()) return self->startFight();
        auto* sync = LMessageCenter::SharedInstance()->syncPeakArenaFormation();
        sync->onSuccess([self] {
            memory().peakArenaChangeTempFormation(false);
            self->startFight();
        });
        sync->send();
    });
    request->send();
}

// Both ways through onFightTapped end here, and the popups are gone before the scene is replaced.
void LPeakArenaFormationConfirmView::startFight() {
    mlib::MScreenManager::closePopup(this);
    mlib::MScreenManager::closeAllPopups();
    engine::director().replaceScene(PeakArenaScene::scene(PeakArenaScene::EMOD_FIGHT));
}
