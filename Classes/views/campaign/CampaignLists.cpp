/*
 * Shows campaigns in a table and opens the stages of a tapped one. The base class builds the table
 * on the first enter and asks its subclass for the campaigns and for whether a row may open: the
 * elite list goes by the player's level, the activity list by the server's clock. The campaigns
 * are fetched anew for the count and for each cell, so a changed list appears after the table
 * reloads.
 */
#include "Classes/views/campaign/CampaignLists.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LActivity.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/views/campaign/LCampaignCellView.h"
#include "Classes/views/home/MainScene.h"

using engine::TableView;

const LayoutLoader<LCampaignEliteView> LCampaignEliteViewLoader;
const LayoutLoader<LCampaignActivityView> LCampaignActivityViewLoader;

void CampaignListView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.tap("onNormalTapped", [] { MainScene::switchTab(TAB_CAMPAIGN); });
    layout.tap("onEliteTapped", [] { MainScene::switchTab(TAB_CAMPAIGN_ELITE); });
    layout.tap("onActivityTapped", [] { MainScene::switchTab(TAB_CAMPAIGN_ACTIVITY); });
}

void CampaignListView::onEnter() {
    Layer::onEnter();
    // A view can enter more than once; the table from the first time is kept.
    if (tableView()) return;
    const Node* area = tableViewContent();
    tableView(TableView::create(this, area->contentSize()));
    tableView()->setPosition(area->position());
    tableView()->setAnchorPoint(area->anchorPoint());
    tableView()->setFillOrder(TableView::FillOrder::TopDown);
    tableView()->setDelegate(this);
    // Added beside the area, not inside it, because the table has taken over the area's position
    // in that parent.
    area->parent()->addChild(tableView());
}

size_t CampaignListView::tableCellCount(TableView*) {
    return campaigns().size();
}

Size CampaignListView::tableCellSize(TableView*) {
    // The first call creates a cell just to measure it. Being static, the height is then shared by
    // all lists derived from this class, whatever the size of their areas.
    static const float rowHeight = LCampaignCellView::createWithCCB(tableViewContent()->contentSize())->height();
    return {tableViewContent()->width(), rowHeight};
}

engine::TableViewCell* CampaignListView::tableCellAt(TableView* table, size_t index) {
    auto* cell = table->dequeue<LCampaignCellView>();
    if (!cell) cell = LCampaignCellView::createWithCCB(tableViewContent()->contentSize());
    // Set on new and reused cells alike, since a reused one still holds another campaign.
    cell->campaign(campaigns().at(index));
    return cell;
}

void CampaignListView::tableCellTouched(TableView*, engine::TableViewCell* cell) {
    LCampaignConfigSpec* row = cast<LCampaignCellView>(cell)->campaign();
    if (row && canOpen(row)) MainScene::switchTab(TAB_STAGES, row);
}

Array<LCampaignConfigSpec> LCampaignEliteView::campaigns() const {
    return LMemory::SharedInstance()->getCampaignsElite();
}

bool LCampaignEliteView::canOpen(const LCampaignConfigSpec* campaign) const {
    return campaign->min_level() < LMemory::SharedInstance()->hostProfile()->level();
}

void LCampaignActivityView::onEnter() {
    CampaignListView::onEnter();
    // Without a player nothing is requested, and the table shows what LMemory already has.
    if (!LMemory::SharedInstance()->hostProfile()) return;
    auto* request = LMessageCenter::SharedInstance()->getActivities();
    // The Ref keeps the view alive until the reply, even if the player has left the tab. The table
    // exists by then, as the base onEnter has made it.
    request->onSuccess([self = Ref(this)] { self->tableView()->reloadData(); });
    request->send();
}

Array<LCampaignConfigSpec> LCampaignActivityView::campaigns() const {
    return LMemory::SharedInstance()->getCampaignsActivity();
}

bool LCampaignActivityView::canOpen(const LCampaignConfigSpec* campaign) const {
    const LMemory* memory = LMemory::SharedInstance();
    const LActivity* window = memory->getActivity(campaign->campaign_id());
    // A row without a window, or whose window hasn't begun, doesn't react to a tap.
    return window && memory->serverTime() >= window->startTime();
}
