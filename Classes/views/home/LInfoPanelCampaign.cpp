/*
 * Shows which kind of campaign is open, offers switches to the others and slides the panel in and
 * out. `type` decides what reloadData shows, on entering the scene and then every second. The taps
 * leave `type` alone: they ask MainScene for the campaign stage with the tab of the chosen kind.
 */
#include "Classes/views/home/LInfoPanelCampaign.h"

#include "Classes/memory/LMemory.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/home/PanelSlide.h"
#include "engine/controls/Button.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LInfoPanelCampaign> LInfoPanelCampaignLoader;

namespace {

constexpr int PANEL_PRIORITY = 3;

void showCampaigns(CampaignType type) {
    MainScene::switchToStage(STAGE_CAMPAIGN, tabNumber(type));
}

}  // namespace

void LInfoPanelCampaign::bind(engine::Bindings& layout) {
    energy.bind(layout);
    layout.member("lblNormalElite", lblNormalElite);
    layout.member("lblActivty", lblActivty);
    layout.member("btnNormal", btnNormal);
    layout.member("btnElite", btnElite);
    layout.member("btnActivity", btnActivity);
    layout.member("btnActivityElite", btnActivityElite);
    layout.member("viewLeft", viewLeft);
    layout.member("viewRight", viewRight);
    layout.member("viewMid", viewMid);
    layout.tap("onBtnTapped", this, &LInfoPanelCampaign::onBtnTapped);
    layout.tap("onBtnEliteTapped", this, &LInfoPanelCampaign::onBtnEliteTapped);
    layout.tap("onActivtyTapped", this, &LInfoPanelCampaign::onActivtyTapped);
}

void LInfoPanelCampaign::onLoaded() {
    energy.dress();
    mlib::MScreenManager::setTouchPriorityForAllChildren(this, PANEL_PRIORITY);
    schedule(&LInfoPanelCampaign::reloadData, 1);
}

void LInfoPanelCampaign::onEnter() {
    Layer::onEnter();
    reloadData();
}

void LInfoPanelCampaign::reloadData() {
    switch (type()) {
        case CAMPAIGN_NORMAL:
        case CAMPAIGN_ELITE:
            // The argument is the kind offered, not the one open: on normal campaigns it is true,
            // so the elite button shows and the normal one is hidden.
            offerElite(type() == CAMPAIGN_NORMAL);
            btnActivityElite()->setVisible(false);
            break;
        case CAMPAIGN_ACTIVITY:
            offerElite(false);
            btnActivity()->setVisible(false);
            btnActivityElite()->setVisible(true);
            lblActivty->setText(mlib::tr("精英"));
            break;
        // An unknown kind only clears the label, and the buttons stay as they were.
        default: lblNormalElite->setText("");
    }
    energy.refresh();
}

/// The toggle names the kind that it leads to.
void LInfoPanelCampaign::offerElite(bool elite) {
    lblNormalElite->setText(elite ? mlib::tr("精英") : mlib::tr("普通"));
    btnNormal()->setVisible(!elite);
    btnElite()->setVisible(elite);
}

void LInfoPanelCampaign::onBtnTapped() {
    // Turns the toggle at once, without waiting for the next refresh. That refresh follows `type`
    // again, so this lasts only if `type` changes too.
    offerElite(true);
    showCampaigns(CAMPAIGN_NORMAL);
}

void LInfoPanelCampaign::onBtnEliteTapped() {
    offerElite(false);
    showCampaigns(CAMPAIGN_ELITE);
}

void LInfoPanelCampaign::onActivtyTapped() {
    showCampaigns(CAMPAIGN_ACTIVITY);
}

void LInfoPanelCampaign::animate(bool show) {
    // The panel must be visible before it slides in. Sliding out does not hide it here.
    if (show) setVisible(true);
    slidePanelHalves(viewLeft, viewRight, show);
    // The middle part rests at the height of the parent of viewLeft and is moved up by PANEL_LIFT
    // when out of view.
    const float top = viewLeft->parent()->height();
    slidePanelPart(viewMid, {0, top}, {0, top + PANEL_LIFT}, show,
                   engine::actions::call([] { LMemory::SharedInstance()->dispatchEvent(EVENT_SHOW_END); }));
}
