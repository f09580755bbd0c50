/*
 * Shows the rewards for finishing a campaign and claims them from the server. The shared base
 * keeps the campaign, hides the cell when there is none and sends the claim, while the two kinds
 * of cell fill their own labels and choose what to claim. A successful claim shows a
 * congratulation and then posts an event on the cell, which the stage list answers with a reload.
 */
#include "Classes/views/stages/RewardCells.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MRemoteSprite.h"

using mlib::trf;

const LayoutLoader<LStagePassAllCellView> LStagePassAllCellViewLoader;
const LayoutLoader<LStagePassAllRankSCellView> LStagePassAllRankSCellViewLoader;

namespace {
// The narrow box leaves room for the award button. The wide one uses that room while the button is
// hidden.
constexpr Size DESCRIPTION_BESIDE_BUTTON{270, 60};
constexpr Size DESCRIPTION_ALONE{400, 60};
}  // namespace

void LCampaignRewardCell::bind(engine::Bindings& layout) {
    layout.member("lblName", lblName);
    layout.member("lblDes", lblDes);
    layout.tap("onAwardTapped", [this] {
        // This check covers both kinds of cell, whose handlers read the campaign without one.
        if (campaign) onAwardTapped();
    });
}

void LCampaignRewardCell::data(LCampaignConfigSpec* newCampaign) {
    // Stored before the reload, which reads it back through data().
    campaign = newCampaign;
    setVisible(newCampaign != nullptr);
    if (campaign) reloadData();
}

void LCampaignRewardCell::claim(bool forRankS, const std::string& congratulation, const char* event) {
    auto* request = LMessageCenter::SharedInstance()->applyCampRewards(campaign->campaign_id(), forRankS);
    // The text is copied when the player taps, so it names the right amount even if the cell shows
    // another campaign by the time of the answer. The event is kept as a bare pointer, so its
    // string must outlive the request.
    request->onSuccess([self = Ref(this), congratulation, event] {
        LTextTooltipView::show(congratulation);
        self->dispatchEvent(event);
    });
    request->send();
}

void LStagePassAllCellView::bind(engine::Bindings& layout) {
    // The base binds the name, the description and the award tap, so leaving out this call would
    // leave them unconnected.
    LCampaignRewardCell::bind(layout);
    layout.member("spriteContent", spriteContent);
}

void LStagePassAllCellView::onLoaded() {
    // The picture does not depend on the campaign, so it is set once and not on each reload.
    spriteContent->setSrc("2misc/energy_spt.jpg");
}

void LStagePassAllCellView::reloadData() {
    lblName->setText(trf("奖励 %u 体力", data()->reward_energy()));
    lblDes->setText(trf("通关副本 %s", data()->name()));
}

void LStagePassAllCellView::onAwardTapped() {
    claim(false, trf("恭喜，您获得 %u 体力", data()->reward_energy()), events::CAMP_PASS_RWDS_RECEIVED);
}

void LStagePassAllRankSCellView::bind(engine::Bindings& layout) {
    LCampaignRewardCell::bind(layout);
    layout.member("spriteDisEnable", spriteDisEnable);
    layout.member("spriteEnable", spriteEnable);
    layout.member("lblAlert", lblAlert);
    layout.member("btnAward", btnAward);
}

void LStagePassAllRankSCellView::reloadData() {
    const LGUserCampaignRating* ratings = LMemory::SharedInstance()->capaignRating();
    // Without ratings the reward counts as not earned. The alert and the disabled picture then
    // show in place of the enabled picture and the button.
    const bool isEarned = ratings && ratings->isCampAllRankS(data()->campaign_id(), data()->type());
    spriteDisEnable->setVisible(!isEarned);
    lblAlert->setVisible(!isEarned);
    spriteEnable->setVisible(isEarned);
    btnAward->setVisible(isEarned);
    lblName->setText(trf("奖励 %u 金币", data()->reward_cash()));
    lblDes->setText(mlib::tr("全S通关"));
    lblDes->setDimensions(isEarned ? DESCRIPTION_BESIDE_BUTTON : DESCRIPTION_ALONE);
}

void LStagePassAllRankSCellView::onAwardTapped() {
    // True claims the rank S reward; the other cell passes false for the plain clear.
    claim(true, trf("恭喜，您获得 %u 金币", data()->reward_cash()), events::CAMP_PASS_RANKS_RWDS_RECEIVED);
}
