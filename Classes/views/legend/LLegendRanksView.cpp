/*
 * Shows the legend's ranking in a user table built in code inside the layout's placeholder. Once
 * the tab's transition ends it asks the server for the ranks; the reply fills ranks and status,
 * and reloadData passes them to the table and picks the title. A change reported by a row runs the
 * same reload without a new request.
 */
#include "Classes/views/legend/LLegendRanksView.h"

#include "Classes/module/LOtherUser.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/users/LUserCellViewBase.h"
#include "Classes/views/shared/users/LUserTableView.h"

const LayoutLoader<LLegendRanksView> LLegendRanksViewLoader;

namespace {
constexpr unsigned QUALIFYING = 1;
}  // namespace

void LLegendRanksView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("lblTitle", lblTitle);
    layout.member("lblTitleNext", lblTitleNext);
    layout.member("noteNobodyRanked", noteNobodyRanked);
    layout.tap("onBackTapped", [] { MainScene::popTab(true); });
}

void LLegendRanksView::onLoaded() {
    // An empty array stands in until the reply, so a reload before then has a list to give the
    // table.
    ranks(Array<LOtherUser>::create());
    const Size size = tableViewContent()->contentSize();
    auto* list = LUserTableView::create(LUserTableView::LegendRank, size);
    list->setIgnoresAnchorForPosition(false);
    list->setAnchorPoint({0.5f, 0.5f});
    list->setPosition(size.width / 2, size.height / 2);
    tableViewContent()->addChild(list);
    table(list);
    list->addEventListener(
        LUserCellViewBase::EVENT_LIST_CHANGED, [this] { reloadData(); }, this);
    // A row opens nothing.
    list->addEventListener(
        LUserTableView::EVENT_CELL_TAPPED, [] {}, this);
}

void LLegendRanksView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    auto* request = LMessageCenter::SharedInstance()->getLegendRanks();
    // The Ref keeps the view alive until the reply has been handled, even if the tab is left
    // meanwhile.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->ranks(reply.contextArray<LOtherUser>());
        self->status(reply["status"].asUInt());
        // Must be set before the reload, or an empty ranking would show no note.
        self->arrived = true;
        self->reloadData();
    });
    request->send();
}

void LLegendRanksView::reloadData() {
    lblTitle()->setVisible(status() == QUALIFYING);
    lblTitleNext()->setVisible(status() != QUALIFYING);
    table()->users(ranks());
    table()->reloadData();
    noteNobodyRanked->setVisible(arrived && ranks().empty());
}
