/*
 * Shows a victory or defeat banner with a turning halo. Loading hides the parts and starts the
 * halo's endless turn; showEff then reveals the halo and one banner and plays the matching
 * timeline.
 */
#include "Classes/views/common/LGeneralRewardView.h"

#include "engine/actions/Actions.h"

using namespace engine::actions;

namespace {

const LayoutLoader<LGeneralRewardView> LGeneralRewardViewLoader;

constexpr float HALO_TURN_SECONDS = 5;

}  // namespace

void LGeneralRewardView::bind(engine::Bindings& layout) {
    layout.member("viewDefeat", viewDefeat);
    layout.member("spriteHalo", spriteHalo);
    layout.member("viewVictory", viewVictory);
}

void LGeneralRewardView::onLoaded() {
    spriteHalo->setVisible(false);
    viewVictory->setVisible(false);
    viewDefeat->setVisible(false);
    spriteHalo->runAction(repeatForever(rotateBy(HALO_TURN_SECONDS, 360)));
}

float LGeneralRewardView::showEff(bool isVictory) {
    const char* timeline = isVictory ? "victory" : "defeat";
    // The reveal runs as an action while the duration is returned at once, so a caller can plan
    // what follows.
    runAction(call([this, isVictory, timeline] {
        spriteHalo->setVisible(true);
        (isVictory ? viewVictory : viewDefeat)->setVisible(true);
        runTimeline(timeline);
    }));
    return timelineDuration(timeline);
}
