/*
 * Shows the noodle page in one of two looks: ready, with animated noodles, a looping sound and an
 * enabled button, or waiting, with a countdown label. reloadData picks the look from the bless
 * status in LMemory, a one-second tick checks it again while waiting, and changeToOK switches to
 * ready. A tap sends the request, and its reply reloads the page, plays the release effect and
 * pops up the flash. The running sound and the scheduled tick outlive a single call, so a change
 * of look stops them first.
 */
#include "Classes/views/events/LBlessingView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/Hubs.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/events/LEventsEntryView.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MFrameAnimation.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;

const LayoutLoader<LBlessingView> LBlessingViewLoader;

namespace {

constexpr const char* NOODLES = "eff_ramen";
constexpr const char* RELEASE = "eff_bless_release";
constexpr int EFFECT_FPS = 12;
constexpr float NOODLES_SCALE = 0.7f;
constexpr unsigned INTRODUCTION = 53;
constexpr float TOOLTIP_SECONDS = 1.0f;

/// A sprite on the first frame of a sheet, which runs it for ever or leaves that to the caller.
engine::Sprite* animatedSprite(const char* name, bool forever) {
    engine::Animation* frames = MFrameAnimation::createAnimation(lutils::get_animation_filename(name), EFFECT_FPS);
    engine::Sprite* sprite = lutils::get_sprite_for_animation(name, 2.0f, 0);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint({0.5f, 0.5f});
    // The frames can be missing while the sprite exists; it then simply rests on its first
    // picture.
    if (forever && frames) sprite->runAction(repeatForever(animate(frames)));
    return sprite;
}

}  // namespace

void LBlessingView::bind(engine::Bindings& layout) {
    layout.member("lblDesc", lblDesc);
    layout.member("btnBless", btnBless);
    layout.member("nodeEffect", nodeEffect);
    layout.member("lblStatus", lblStatus);
    layout.tap("onBlessTapped", this, &LBlessingView::onBlessTapped);
}

void LBlessingView::onLoaded() {
    const LConfig* config = LConfig::sharedInstance();
    const auto& energies = config->eventFoodEnergy();
    // The text quotes just the first configured energy amount, and an empty list reads as 0
    // points.
    lblDesc()->setText(mlib::trf("zu大人每天可以在我这里享用 %u 次香喷喷的Hollin noodles，每次回复 %u 点体力！",
                                 config->eventFoodTimes(), energies.empty() ? 0u : unsigned(energies.front())));
    spriteBlessEff = animatedSprite(NOODLES, true);
    // The page works without the noodles: the later uses of this sprite check it for null.
    if (!spriteBlessEff) return;
    // Multiplies the scale the helper left on the sprite instead of replacing it: 1.5 would become
    // 1.05.
    spriteBlessEff->setScale(spriteBlessEff->scale() * NOODLES_SCALE);
    nodeEffect()->addChild(spriteBlessEff);
}

void LBlessingView::onEnter() {
    FromLayout::onEnter();
    // A new day makes the bowl ready at once, with no look at the status. Passing this as the
    // owner is what lets onExit remove the listener.
    LMemory::SharedInstance()->addEventListener(
        LMemory::EVENT_DAILY_DATE_CHANGED, [this] { changeToOK(); }, this);
}

void LBlessingView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
    auto* memory = LMemory::SharedInstance();
    if (!memory->firstBlessingUse()) return;
    if (LDialogView* dialog = LDialogView::showConversation(INTRODUCTION)) {
        // The flag is cleared when the dialog closes, not when it opens, so an introduction that
        // was cut short is shown again next time.
        dialog->addEventListener(LDialogView::EVENT_CLOSED, [] {
            LMemory::SharedInstance()->firstBlessingUse(false);
            LMemory::SharedInstance()->save();
        });
    }
}

void LBlessingView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    stopBlessOKSoundEffect();
    FromLayout::onExit();
}

void LBlessingView::reloadData() {
    // Puts everything back to a silent, disabled page first, so this can be called in either look,
    // also right after a served bowl.
    stopBlessOKSoundEffect();
    countDownStop();
    if (spriteBlessEff) spriteBlessEff->setVisible(false);
    btnBless()->setEnabled(false);
    if (LMemory::SharedInstance()->getBlessStatus() == BLESS_READY) return changeToOK();
    // Fills the label now instead of leaving the old text there until the first tick.
    updateCountDown();
    countDownStart();
}

void LBlessingView::updateCountDown() {
    auto* memory = LMemory::SharedInstance();
    switch (memory->getBlessStatus()) {
        case BLESS_COOLING_DOWN:
        case BLESS_USED_UP:
            // Zero seconds still count as waiting and are shown; a negative rest is handled like a
            // day that is over.
            if (const int left = memory->getBlessCountDown(); left >= 0) {
                lblStatus()->setText(lutils::format_count_down(static_cast<unsigned>(left)));
                return;
            }
            [[fallthrough]];
        case BLESS_DAY_OVER:
            // The last bowl was on a day that is over: the counters start again without asking the server.
            if (LUserDailyInfo* daily = memory->dailyInfo()) daily->resetBless();
            changeToOK();
            return;
        // This is how a wait ends while the page is open: the status has become ready since the
        // last tick, and changeToOK stops the ticking.
        default: changeToOK();
    }
}

void LBlessingView::tick(float) {
    updateCountDown();
}

void LBlessingView::countDownStart() {
    schedule(&LBlessingView::tick, 1.0f);
}

void LBlessingView::countDownStop() {
    unschedule(&LBlessingView::tick);
}

void LBlessingView::changeToOK() {
    // Without this stop, a repeated call would start a second loop and overwrite the id of the
    // first, which nothing could then silence.
    stopBlessOKSoundEffect();
    countDownStop();
    lblStatus()->setText(mlib::tr("可以接受"));
    if (spriteBlessEff) spriteBlessEff->setVisible(true);
    btnBless()->setEnabled(true);
    playBlessOKSoundEffect();
}

void LBlessingView::playBlessOKSoundEffect() {
    snd_effect_id = LAudio::playEffect(AudioEffect_t::Noodles, true);
}

void LBlessingView::stopBlessOKSoundEffect() {
    // A negative id means that nothing is playing, which makes repeated calls harmless.
    if (snd_effect_id < 0) return;
    LAudio::stopEffect(snd_effect_id);
    snd_effect_id = -1;
}

void LBlessingView::onBlessTapped() {
    if (!btnBless()->isEnabled() || blessing.isHeld()) return;
    auto* request = LMessageCenter::SharedInstance()->setBlessValue();
    // Has to be attached before sending, since the check above relies on it to turn away a second
    // tap while the request is under way.
    request->lock(blessing);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        const unsigned energy = reply["energy_add"].asUInt();
        // Comes before the effects because it silences the noodle loop; the serving sound then
        // plays without it.
        self->reloadData();
        LAudio::playEffect(AudioEffect_t::Bless);
        self->playRelease(energy);
        LBlessEffortView::createBlessEffort();
    });
    request->send();
}

void LBlessingView::playRelease(unsigned energy) {
    // Shared by both ways out below, so the message and the reload of the hub's entry happen even
    // when the effect has no picture.
    const auto announce = [energy] {
        LTextTooltipView::show(mlib::trf("成功获取 %u 点体力。", energy), TOOLTIP_SECONDS);
        LMemory::SharedInstance()->dispatchEvent(LEventsEntryView::EVENT_RELOAD_ENTRY);
    };
    engine::Sprite* release = animatedSprite(RELEASE, false);
    if (!release) return announce();
    nodeEffect()->addChild(release);
    engine::Animation* frames = MFrameAnimation::createAnimation(lutils::get_animation_filename(RELEASE), EFFECT_FPS);
    // The message waits for the last frame. The sprite then removes itself, or one would stay in
    // nodeEffect for each served bowl.
    release->runAction(sequence(animate(frames), call(announce), removeSelf()));
}

// ---- The flash ----

LBlessEffortView::LBlessEffortView() : LayerColor({255, 255, 255, 0}) {}

LBlessEffortView* LBlessEffortView::createBlessEffortView() {
    auto* view = make<LBlessEffortView>();
    view->setContentSize(engine::winSize());
    view->schedule(&LBlessEffortView::updateOpacity);
    return view;
}

LBlessEffortView* LBlessEffortView::createBlessEffort() {
    LBlessEffortView* view = createBlessEffortView();
    // The popup's own background is fully transparent, so only this layer's opacity makes the
    // flash.
    mlib::MScreenManager::popupWithBgColor(view, {255, 255, 255, 0});
    return view;
}

void LBlessEffortView::updateOpacity(float dt) {
    elapsed += dt;
    // With steps of about 0.083 s, nothing shows until 0.25 s. Opacity then jumps to 125 and
    // climbs to 250 by 0.33 s; halfway through, at 0.29 s, it is 187.
    if (elapsed > 3 * step && elapsed <= 4 * step) {
        setOpacity(static_cast<uint8_t>(static_cast<unsigned>((elapsed - 3 * step) / step * 125 + 125) & 0xff));
    } else if (elapsed > 4 * step && elapsed <= 5 * step) {
        // Starts again from 255 and falls to 130 by about 0.42 s, after which the popup closes.
        setOpacity(static_cast<uint8_t>(static_cast<unsigned>(255 - (elapsed - 4 * step) / step * 125) & 0xff));
    } else if (elapsed > 5 * step) {
        // Unscheduled before closing, so that no further update asks to close the same popup
        // again.
        unschedule(&LBlessEffortView::updateOpacity);
        mlib::MScreenManager::closePopup(this);
    }
}
