/*
 * Shows the guild's members in a table, with the founder left out, and hands the guild to the one
 * tapped. The table is built once when the layout has loaded and filled each time the enter
 * transition ends. A tap on a row goes through a confirmation box to the request, and its success
 * switches to the recruit tab.
 */
#include "Classes/views/guild/LGuildTransferListView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/guild/LGuildRecruitTab.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/users/LUserCellViewBase.h"
#include "Classes/views/shared/users/LUserTableView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

using namespace engine;
using mlib::tr;

const LayoutLoader<LGuildTransferListView> LGuildTransferListViewLoader;

void LGuildTransferListView::bind(Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.tap("onBackTapped",
               [] { MainScene::switchTab(TAB_GUILD_RECRUIT, tabNumber(GUILD_MEMBER_ACTION_OPEN_OWN_PAGE), false); });
}

void LGuildTransferListView::onLoaded() {
    tableView = LUserTableView::create(LUserTableView::GuildMember, tableViewContent->contentSize());
    // Position follows the anchor only with this off; the table's middle then lands on the middle
    // of its holder.
    tableView->setIgnoresAnchorForPosition(false);
    tableView->setAnchorPoint({0.5f, 0.5f});
    tableView->setPosition(tableViewContent->contentCenter());
    tableView->setPlaysTapSound(false);
    tableViewContent->addChild(tableView);
    tableView->addEventListener(LUserTableView::EVENT_CELL_TAPPED, this, &LGuildTransferListView::onCellTapped);
}

void LGuildTransferListView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LGuildTransferListView::reloadData() {
    const Array<LGuildMember> members = LMemory::SharedInstance()->guildMembers();
    // An empty member list ends the reload here, so the table keeps the rows it had.
    if (members.empty()) return;
    Array<LGuildMember> others = members.filtered([](LGuildMember* each) { return !each->isFounder(); });
    mlib::sort_ccarray(others, lutils::sort_guild_member);
    tableView->users(others.as<LOtherUser>());
    tableView->reloadData();
}

void LGuildTransferListView::onCellTapped(mlib::MEvent* event) {
    auto* row = event->target<LUserCellViewBase>();
    LOtherUser* heir = row ? row->otherUser() : nullptr;
    if (!heir) return;
    // The id is taken before the box opens, so the callback holds a plain number and not a pointer
    // to the row or its user, while the Ref keeps this view alive until the answer.
    const unsigned heirId = heir->userId();
    LAlertView::ShowAlert(
        mlib::trf("您确定将zu村转让给%s吗？此操作不能撤销！", heir->nickname()), "", tr("取消"), tr("确定(Confirm)"),
        LAlertView::on(LAlertView::BUTTON2, [self = Ref(this), heirId] { self->doTransfer(heirId); }));
}

void LGuildTransferListView::doTransfer(unsigned userId) {
    auto* request = LMessageCenter::SharedInstance()->guildTransfer(userId);
    request->onSuccess(
        [] { MainScene::switchTab(TAB_GUILD_RECRUIT, tabNumber(GUILD_MEMBER_ACTION_TRANSFERRED), true); });
    request->send();
}
