// The ladder's first tab: the opponents around the player, the defence strip, and the guide's first fight.

#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleRecord.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/account/NameForms.h"
#include "Classes/views/arena/ArenaInfoBars.h"
#include "Classes/views/arena/LArenaView.h"
#include "Classes/views/arena/LPeakArenaCardViewSmall.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/users/LUserTableView.h"
#include "mlib/c++/MEvent.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

namespace {

constexpr unsigned CONVERSATION_POINT_AT_OPPONENT = 110;
constexpr unsigned CONVERSATION_FIGHT_BAR = 111;
/// Rows that fit above the player's own before the list scrolls to it.
constexpr size_t ROWS_ABOVE = 3;
// Rows left above the player's own after the scroll: with 10 rows before it, 6.5 of them move out
// of sight.
constexpr double ROW_IN_SIGHT = 3.5;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

// The handlers hold a Ref, so the view outlives the wait for the reply. The guide comes after
// reloadData because it needs a cell of the filled table.
void LArenaView::getArenaOpponents() {
    auto* request = LMessageCenter::SharedInstance()->getArenaOpponents();
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        // A reply without a list keeps the opponents already held, and the redraw then works from
        // those.
        if (auto list = reply.contextArray<LOtherUser>()) self->opponents = list;
        self->reloadData();
        if (guide::isAt(guide::ARENA_ENTERED)) self->guideToOpponent();
    });
    request->onError([self = Ref(this)](LHttpResponse& reply) { self->onOpponentsFailed(reply); });
    request->send();
}

void LArenaView::onOpponentsFailed(LHttpResponse& reply) {
    if (!guide::isAt(guide::ARENA_ENTERED) || reply.returnCode() != RC_NETWORK_ERROR) return;
    reply.isErrorHandled(true);
    // The retry sends a whole new request with the same handlers, so another network error at this
    // step asks again.
    LAlertView::ShowAlert(mlib::tr("网络错误，请重试！"), "", mlib::tr("重试"), "",
                          [self = Ref(this)](const std::string&) { self->getArenaOpponents(); });
}

void LArenaView::guideToOpponent() {
    const LUser* player = memory().hostProfile();
    const auto pointAtOpponent = [self = Ref(this)] {
        memory().curConversationID(CONVERSATION_FIGHT_BAR);
        self->table->setDirection(engine::ScrollView::Direction::None);
        const size_t row = self->table->cellId();
        // An empty list, or a cell id past its end, has no opponent to point at, and no
        // conversation is opened.
        if (row >= self->opponents.size()) return;
        // The list no longer scrolls, so the opponent must stand clear of the bars at the foot of the screen.
        self->table->scrollToCell(row);
        LDialogView::showConversation(CONVERSATION_POINT_AT_OPPONENT, self->table->cellAt(row));
    };
    // A player who has a name goes straight on; for the others the same step waits until the name
    // popup reports that it closed.
    if (player && !player->realNickname().empty()) return pointAtOpponent();

    // A name first: the ladder shows it to everybody.
    mlib::MScreenManager::popup(LNicknameSettingView::createWithCCB(engine::winSize()));
    // The copy of pointAtOpponent inside the listener holds a Ref to the view, which keeps the
    // bare this valid as long as the listener is registered.
    memory().addEventListener(
        events::CLOSE_NICKNAME_VIEW,
        [this, pointAtOpponent] {
            // The removal comes last because it may destroy this very lambda and what it captured.
            // Without it a later closing of the name popup would run the guide again.
            pointAtOpponent();
            memory().removeEventListenerFor(this);
        },
        this);
}

// The table is filled before the scroll is worked out, since the shift is added to the offset that
// the reloaded table has.
void LArenaView::showOpponents() {
    table->users(opponents);
    table->reloadData();
    reloadBandView();

    const LUser* player = memory().hostProfile();
    // For a player in the list this ends as the index of his row, which is also the number of rows
    // above it.
    size_t before = 0;
    while (before < opponents.size() && !(player && opponents.at(before)->userId() == player->userId())) ++before;
    if (before > ROWS_ABOVE) {
        Point offset = table->contentOffset();
        const double rowHeight = table->tableCellSize(table).height;
        // With rows 100 high and 10 rows before the player's, this gives 650. In a view 400 high
        // the next step raises it to 1100 - 400 = 700, so the row from 1000 to 1100 ends at the
        // bottom edge; in a view 800 high that bound is only 300 and 650 stays.
        double shift = (static_cast<double>(before) - ROW_IN_SIGHT) * rowHeight;
        // A short table would leave the row below its edge, under the information bar: it ends at the bottom.
        shift = std::max(shift, (static_cast<double>(before) + 1) * rowHeight - table->viewSize().height);
        offset.y += static_cast<float>(shift);
        table->setContentOffset(offset);
    }
    inforBar = LInfoBarForArena::createWithCCB(engine::winSize());
}

// Dereferences the captain's view, so the layout must have been bound before the first call.
void LArenaView::reloadBandView() {
    showTeamStrip(memory().defenceFormation(), *bandCardCaptain, bandCards);
}

void LArenaView::bandCardTapped(mlib::MEvent* event) {
    auto* slot = event->currentTarget<LPeakArenaCardViewSmall>();
    // A target that is not a card view of the strip makes the tap do nothing.
    if (!slot) return;
    const LUserFormation* defence = memory().defenceFormation();
    if (slot->userCard() && defence) {
        // The slot is found through the card's record id and travels to the tab as text: a card in
        // slot 2 opens the defence team with "2". An empty place, or no defence formation, leads
        // to the selection instead.
        const int place = defence->getSlotForRecordId(slot->userCard()->recordId());
        MainScene::switchTab(TAB_DEFENCE_TEAM, engine::String::create(std::to_string(place)));
    } else {
        MainScene::pushTab(TAB_DEFENCE_TEAM_SELECT, engine::String::create("0"), true, false);
    }
}
