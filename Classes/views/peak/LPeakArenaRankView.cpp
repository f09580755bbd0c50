/*
 * Fills a table as large as the page with the users from the ranking request, which goes out each
 * time the page has finished coming in. The reply hands its users to the table first and redraws
 * after. A list-changed event redraws the users already held, without asking the server.
 */
#include "Classes/views/peak/LPeakArenaRankView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/shared/users/LUserCellViewBase.h"
#include "Classes/views/shared/users/LUserTableView.h"

const LayoutLoader<LPeakArenaRankView> LPeakArenaRankViewLoader;

void LPeakArenaRankView::onLoaded() {
    tableRanking(LUserTableView::create(LUserTableView::PeakArenaRank, contentSize()));
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint({0.5f, 1});
    table->setPosition({width() / 2, height()});
    table->setPlaysTapSound(false);
    addChild(table);
    table->addEventListener(
        LUserCellViewBase::EVENT_LIST_CHANGED, [this] { reloadData(); }, this);
}

void LPeakArenaRankView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    auto* request = LMessageCenter::SharedInstance()->getPeakArenaRankingList();
    // The callback holds a reference to the page, so the table still exists if the reply comes
    // after the page was left.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->table->users(reply.contextArray<LOtherUser>());
        self->reloadData();
    });
    request->send();
}

void LPeakArenaRankView::onExitTransitionStart() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    Layer::onExitTransitionStart();
}

void LPeakArenaRankView::reloadData() {
    table->reloadData();
}
