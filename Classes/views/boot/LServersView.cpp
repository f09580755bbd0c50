/*
 * Lists the servers in a popup and handles the choice of one. The table is fed from LMemory's
 * servers, shifted by one blank row at index 0, and each row fills itself from its serverInfo in
 * onEnterTransitionFinished. A tap on a row with a server goes to choose, which shows an alert,
 * closes the popup or reboots on that server.
 */
#include "Classes/views/boot/LServersView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/utils/Blockers.h"
#include "Classes/views/account/Accounts.h"
#include "Classes/views/boot/ListPlace.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/shared/RowSize.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

namespace {

const LayoutLoader<LServerCellView> LServerCellViewLoader;
const LayoutLoader<LServersView> LServersViewLoader;

/// The list ends in a row without a server.
constexpr size_t BLANK_ROWS = 1;
constexpr float DOUBLE_TAP_GUARD = 0.3f;

}  // namespace

void LServerCellView::bind(engine::Bindings& layout) {
    layout.member("lblName", lblName);
    layout.member("lblLevel", lblLevel);
}

void LServerCellView::onEnterTransitionFinished() {
    TableViewCell::onEnterTransitionFinished();
    reloadData();
}

void LServerCellView::reloadData() {
    // Set both ways: a blank row hides itself whole, and the same row shows again once it has a
    // server.
    setVisible(serverInfo() != nullptr);
    if (!serverInfo()) return;
    lblName->setText(serverInfo()->serverName());
    const unsigned level = LMemory::SharedInstance()->getLevelInServer(serverInfo()->serverId());
    // A level of 0 hides the label; others are padded to three places, so 7 reads "Lv  7".
    lblLevel->setVisible(level != 0);
    lblLevel->setText(mlib::trf("Lv%3u", level));
}

void LServersView::bind(engine::Bindings& layout) {
    layout.member("placeholderList", placeholderList);
    layout.member("viewLastServer", viewLastServer);
    layout.member("lblRecommend", lblRecommend);
    layout.member("lblAll", lblAll);
    layout.tap("onCloseTapped", this, &LServersView::onCloseTapped);
}

void LServersView::onLoaded() {
    table = createTableAt(placeholderList, this);
    table->setDelegate(this);
    addChild(table);
    viewLastServer->serverInfo(LMemory::SharedInstance()->getCurServer());
}

void LServersView::onCloseTapped() {
    mlib::MScreenManager::closePopup(this);
}

void LServersView::choose(const LServerInfo& server) {
    auto* memory = LMemory::SharedInstance();
    const LServerInfo* current = memory->getCurServer();
    // A busy server turns away only players without a role on it. This test comes first, so it
    // applies even to the current server.
    if (server.isBusy() && !memory->isHasRoleInServer(server.serverId())) {
        LAlertView::ShowAlertWithText(mlib::tr("您所选择的服务器当前为忙碌状态，请选择其他的服务器进行游戏。"));
    } else if (current && current->serverId() == server.serverId()) {
        // The server is already the current one, so no reboot is needed. A null current server
        // fails this test and leads to the reboot.
        mlib::MScreenManager::closeLastPopup();
    } else {
        lutils::disable_fullscreen(DOUBLE_TAP_GUARD);
        account::rebootOnServer(server.serverId());
    }
}

size_t LServersView::tableCellCount(engine::TableView*) {
    const size_t servers = LMemory::SharedInstance()->servers().size();
    // Three servers make four rows; without servers there is no blank row either.
    return servers == 0 ? 0 : servers + BLANK_ROWS;
}

Size LServersView::tableCellSize(engine::TableView*) {
    // Measured against the same size that tableCellAt gives to new rows; the two must stay alike.
    return measureRow<LServerCellView>(placeholderList->contentSize());
}

engine::TableViewCell* LServersView::tableCellAt(engine::TableView*, size_t index) {
    auto* row = table->dequeue<LServerCellView>();
    if (!row) row = LServerCellView::createWithCCB(placeholderList->contentSize());
    // Row 0 gets no server and row 1 gets servers().at(0). With three servers the last row, 3,
    // reads index 2, so this shift must match the extra row in tableCellCount.
    row->serverInfo(index < BLANK_ROWS ? nullptr : LMemory::SharedInstance()->servers().at(index - BLANK_ROWS));
    return row;
}

void LServersView::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    const auto* row = cast<LServerCellView>(cell);
    // Ignores taps on the blank row, and on a cell that the cast does not accept.
    if (row && row->serverInfo()) choose(*row->serverInfo());
}
