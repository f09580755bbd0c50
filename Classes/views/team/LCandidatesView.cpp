/*
 * Shows the helpers on offer before a fight and passes the chosen one on to LBandAdjustmentView.
 * The static offer fetches them and open pushes the tab, after which the fight type travels in the
 * view's type property. The table is built on loading and filled from candidates, which a refresh
 * from the info bar replaces. That bar lives outside this view: showing the tab opens it, and both
 * hiding the tab and leaving the screen close it.
 */
#include "Classes/views/team/LCandidatesView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/users/LUserCellViewBase.h"
#include "Classes/views/shared/users/LUserTableView.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "Classes/views/team/LInfoBarForCandidates.h"

const LayoutLoader<LCandidatesView> LCandidatesViewLoader;

namespace {
constexpr float TAP_PAUSE_SECONDS = 0.3f;
}

void LCandidatesView::offer(unsigned fightType) {
    auto* request = LMessageCenter::SharedInstance()->getCandidates();
    // The callback keeps only the fight type, so no view has to stay alive while the request is
    // out.
    request->onSuccess([fightType](LHttpResponse& reply) { open(fightType, reply.contextArray<LOtherUser>()); });
    request->send();
}

void LCandidatesView::open(unsigned fightType, Array<LOtherUser> players) {
    if (players.empty()) return LBandAdjustmentView::open(fightType);
    // The type is set only after pushTab has returned, so code that runs during the push must not
    // read it.
    if (auto* view = cast<LCandidatesView>(MainScene::pushTab(TAB_CANDIDATES, players.object()))) view->type(fightType);
}

LCandidatesView::LCandidatesView() {
    LAudio::playMusic(AudioMusic_t::Campaign);
}

// Defined here because the header only forward-declares classes held by the Ref members, and their
// full types are included in this file.
LCandidatesView::~LCandidatesView() = default;

void LCandidatesView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("btnDisable", btnDisable);
    layout.tap("onBackTapped", [] { MainScene::popTab(); });
}

void LCandidatesView::onLoaded() {
    table = LUserTableView::create(LUserTableView::FriendHelp, tableViewContent->contentSize());
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint(tableViewContent->anchorPoint());
    // The middle of the container's top edge: a container of 600 by 800 gives (300, 800).
    table->setPosition(tableViewContent->width() / 2, tableViewContent->height());
    table->setTouchPriority(btnDisable->touchPriority() - 1);
    table->addEventListener(LUserCellViewBase::EVENT_LIST_CHANGED, this, &LCandidatesView::reloadData);
    table->addEventListener(LUserTableView::EVENT_CELL_TAPPED, this, &LCandidatesView::onCellTouched);
    tableViewContent->addChild(table);
}

void LCandidatesView::onEnterTransitionFinished() {
    reloadData();
    Layer::onEnterTransitionFinished();
}

void LCandidatesView::onExit() {
    // The bar belongs to the main scene, and a change of stage takes the list away without hiding it first.
    closeInfoBar();
    Layer::onExit();
}

void LCandidatesView::reloadData() {
    table->users(candidates());
    table->reloadData();
}

void LCandidatesView::onTabShown() {
    // One bar at a time: a repeated call while the bar is up must not stack a second one.
    if (viewInfoBar) return;
    viewInfoBar = LInfoBarForCandidates::createWithCCB(engine::winSize());
    viewInfoBar->addEventListener(events::REFRESH_FRIENDS, this, &LCandidatesView::onRefreshed);
    lutils::popup_info_bar(viewInfoBar);
}

void LCandidatesView::onTabWillHide() {
    closeInfoBar();
}

void LCandidatesView::closeInfoBar() {
    lutils::forget_info_bar(viewInfoBar);
}

void LCandidatesView::onRefreshed(mlib::MEvent* event) {
    // The new players are stored first, since reloadData hands the table whatever candidates
    // holds.
    candidates(event->contextArray<LOtherUser>());
    reloadData();
}

void LCandidatesView::onCellTouched(mlib::MEvent* event) {
    const auto* row = event->target<LUserCellViewBase>();
    if (!row || !row->otherUser()) return;
    lutils::disable_fullscreen(TAP_PAUSE_SECONDS);
    LBandAdjustmentView::open(type(), row->otherUser());
}
