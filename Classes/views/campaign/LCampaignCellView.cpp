/*
 * Draws one campaign row as a table cell: emblem, name, required level and the marks that fit its
 * type and state. Both entering the stage and being given a new row lead to reloadData, which
 * clears the marks and then sets those of the row's type, leaving activity rows to
 * showActivityTime.
 */
#include "Classes/views/campaign/LCampaignCellView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/views/campaign/ActivityStatus.h"
#include "Classes/views/campaign/CampaignRoutes.h"

const LayoutLoader<LCampaignCellView> LCampaignCellViewLoader;

void LCampaignCellView::bind(engine::Bindings& layout) {
    layout.member("spriteEmblem", spriteEmblem);
    layout.member("lblName", lblName);
    layout.member("lblMinLv", lblMinLv);
    layout.member("lblNew", lblNew);
    layout.member("lblPassed", lblPassed);
    layout.member("spriteBgElite", spriteBgElite);
    layout.member("spriteBgLocked", spriteBgLocked);
    layout.member("spriteLock", spriteLock);
    layout.member("spriteLockForAct", spriteLockForAct);
    layout.member("lblEndTime", lblEndTime);
    layout.member("lblStartTime", lblStartTime);
}

void LCampaignCellView::onEnter() {
    TableViewCell::onEnter();
    reloadData();
}

void LCampaignCellView::campaign(LCampaignConfigSpec* row) {
    campaign_ = row;
    reloadData();
}

void LCampaignCellView::reloadData() {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    // With no row or no profile the cell keeps its last contents.
    if (!campaign_ || !player) return;
    // Reaching the level exactly is enough: a level 10 player is not too early for a minimum of
    // 10.
    const bool isTooEarly = player->level() < campaign_->min_level();
    spriteEmblem->setImage(campaign::emblemOf(campaign_));
    lblName->setText(campaign_->name());
    lblMinLv->setVisible(isTooEarly);
    lblMinLv->setText("Lv. " + std::to_string(campaign_->min_level()));
    // A cell can be given another row later, so marks left by the previous one must go first. The
    // level label is not in this list because it has already been set for every type.
    for (Node* mark : std::initializer_list<Node*>{lblNew, lblPassed, spriteBgElite, spriteBgLocked, spriteLock,
                                                   spriteLockForAct, lblEndTime, lblStartTime})
        mark->setVisible(false);

    if (campaign_->type() == CAMPAIGN_OPENING) return lblNew->setVisible(true);
    if (campaign_->type() == CAMPAIGN_ACTIVITY) return showActivityTime();
    lblNew->setVisible(campaign_->isNew());
    lblPassed->setVisible(!campaign_->isNew());
    spriteBgElite->setVisible(campaign_->type() == CAMPAIGN_ELITE);
    spriteLock->setVisible(isTooEarly);
}

// A coming activity shows its start label with the locked background and lock; in the other phases
// the end label carries the status text.
void LCampaignCellView::showActivityTime() {
    const auto status = ActivityStatus::ofCampaign(campaign_->campaign_id());
    const bool isComing = status.phase == ActivityStatus::Coming;
    engine::Label* time = isComing ? lblStartTime : lblEndTime;
    time->setVisible(true);
    time->setText(status.text());
    spriteBgLocked->setVisible(isComing);
    spriteLockForAct->setVisible(isComing);
}
