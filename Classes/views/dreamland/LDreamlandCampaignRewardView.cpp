/*
 * Shows the outcome of a run or mop-up. Everything starts hidden, with the close button disabled;
 * the user of the view calls reloadData for the coins and showEff for the animation, and enables
 * the button itself if the view is to be closed by it.
 */
#include "Classes/views/dreamland/LDreamlandCampaignRewardView.h"

#include "Classes/module/LReward.h"
#include "engine/actions/Actions.h"

using namespace engine::actions;

const LayoutLoader<LDreamlandCampaignRewardView> LDreamlandCampaignRewardViewLoader;

namespace {
constexpr float HALO_TURN_SECONDS = 5;
}  // namespace

void LDreamlandCampaignRewardView::bind(engine::Bindings& layout) {
    layout.member("viewVictory", viewVictory);
    layout.member("viewDefeat", viewDefeat);
    layout.member("spriteHalo", spriteHalo);
    layout.member("lblMoonNum", lblMoonNum);
    layout.member("btnClose", btnClose);
    layout.tap("onCloseTapped", [this] { dispatchEvent(EVENT_CLOSE); });
}

void LDreamlandCampaignRewardView::onLoaded() {
    spriteHalo()->setVisible(false);
    viewVictory()->setVisible(false);
    viewDefeat()->setVisible(false);
    btnClose()->setEnabled(false);
    spriteHalo()->runAction(repeatForever(rotateBy(HALO_TURN_SECONDS, 360)));
}

void LDreamlandCampaignRewardView::reloadData(const Array<LReward>& rewards) {
    int moon = 0;
    for (const LReward* reward : rewards) {
        // Rewards of other types are skipped: moon rewards of 30 and 20 beside a card read "+50",
        // and a list without any reads "+0".
        if (reward->type() == LReward::Moon) moon += reward->value();
    }
    lblMoonNum()->setText("+" + std::to_string(moon));
}

float LDreamlandCampaignRewardView::showEff(bool victory) {
    const std::string name = victory ? "victory" : "defeat";
    const float seconds = timelineDuration(name);
    // The length is returned at once, although the timeline starts later through this action, so a
    // caller can already plan what follows it.
    runAction(call([this, victory, name] {
        spriteHalo()->setVisible(true);
        (victory ? viewVictory() : viewDefeat())->setVisible(true);
        runTimeline(name);
    }));
    return seconds;
}
