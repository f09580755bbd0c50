/*
 * Fills the pop-up from the stage held in its property, and swaps that property between the normal
 * and the elite form of the same stage. Entering the screen first picks which mode buttons show,
 * then fills the labels. A tap on a mode button replaces the stage, moves the selection and fills
 * the labels again. The enter and loot taps read the same property, so they act on the form chosen
 * last.
 */
#include "Classes/views/stages/LStagePopUp.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/shared/LRewardView.h"
#include "Classes/views/stages/FightEntry.h"
#include "engine/text/BitmapLabel.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LStagePopUp> LStagePopUpLoader;
const LayoutLoader<LStageLootView> LStageLootViewLoader;

void LStagePopUp::bind(Bindings& layout) {
    layout.member("lblName", lblName);
    layout.member("lblLeftTimes", lblLeftTimes);
    layout.member("viewLeftTimes", viewLeftTimes);
    layout.member("lblEnergy", lblEnergy);
    layout.member("btnNormal", btnNormal);
    layout.member("btnNormalPass", btnNormalPass);
    layout.member("btnElite", btnElite);
    layout.member("btnElitePass", btnElitePass);
    layout.tap("onViewLootTapped", this, &LStagePopUp::onViewLootTapped);
    layout.tap("onEnterTapped", this, &LStagePopUp::onEnterTapped);
    layout.tap("onNormalTapped", [this] { switchMode(CAMPAIGN_NORMAL, btnNormal); });
    layout.tap("onNormalPassTapped", [this] { switchMode(CAMPAIGN_NORMAL, btnNormalPass); });
    layout.tap("onEliteTapped", [this] { switchMode(CAMPAIGN_ELITE, btnElite); });
    layout.tap("onElitePassTapped", [this] { switchMode(CAMPAIGN_ELITE, btnElitePass); });
}

void LStagePopUp::onEnter() {
    Layer::onEnter();
    if (!stage()) return;
    showModes();
    reloadData();
}

void LStagePopUp::showModes() {
    // A rating of 0 means not cleared, and so does having no ratings at all.
    const auto isRated = [this](unsigned type) {
        const LGUserCampaignRating* ratings = LMemory::SharedInstance()->capaignRating();
        return ratings && ratings->getRating(stage()->campaign(), stage()->stage(), type) != 0;
    };
    const bool isNormalRated = isRated(CAMPAIGN_NORMAL);
    const bool isEliteRated = isRated(CAMPAIGN_ELITE);
    btnNormal->setVisible(!isNormalRated);
    btnNormalPass->setVisible(isNormalRated);
    (isNormalRated ? btnNormalPass : btnNormal)->setSelected(true);
    btnElitePass->setVisible(isEliteRated);
    btnElite->setVisible(isNormalRated || !isEliteRated);
    // The elite form opens once the normal one has a rating. With neither rated, the elite button
    // is visible but disabled.
    btnElite->setEnabled(isNormalRated);
}

void LStagePopUp::reloadData() {
    viewLeftTimes->setVisible(stage()->type() == CAMPAIGN_ELITE);
    lblName->setText(stage()->name());
    lblEnergy->setText(std::to_string(stage()->energy()));
    lblLeftTimes->setText(std::to_string(stage()->getLeftTimes()));
}

/// Where the stage has no such form, everything stays as it is.
void LStagePopUp::switchMode(unsigned stageType, Button* chosen) {
    const LCampaignConfigSpec* campaign = LMemory::SharedInstance()->currentCampaignSpec();
    if (!campaign || !stage()) return;
    // The stage number stays and the type changes. The campaign comes from the client state, not
    // from the stage.
    LStageConfigSpec* form = LStageConfigSpec::getStage(campaign->campaign_id(), stage()->stage(), stageType);
    if (!form) return;
    // Must come before the reload, because the labels are read from this property.
    stage(form);
    for (Button* mode : {btnNormal.get(), btnNormalPass.get(), btnElite.get(), btnElitePass.get()})
        mode->setSelected(mode == chosen);
    reloadData();
}

void LStagePopUp::onEnterTapped() {
    if (stage()) stages::enterFromMap(stage());
}

void LStagePopUp::onViewLootTapped() {
    if (!stage()) return;
    auto* loot = LStageLootView::createWithCCB(winSize());
    loot->viewReward()->grid()->padding(0);
    loot->viewReward()->data(stage()->rewards());
    // Puts the panel right below a centred pop-up. In a window of 640 by 960, with a pop-up 500
    // high and a panel of 600 by 200, the corner is (20, 30). The panel then reaches up to 230,
    // where the pop-up ends (480 - 250).
    const Point corner = winSize().center() - Point{loot->width() / 2, height() / 2 + loot->height()};
    mlib::MScreenManager::popup(loot, corner, {.modal = false, .closeOnTouchOutside = true});
}

void LStageLootView::bind(Bindings& layout) {
    layout.member("viewReward", viewReward);
}
