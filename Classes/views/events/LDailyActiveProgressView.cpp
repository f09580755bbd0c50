/*
 * Draws the day's score bar and the chests along it. The bar measures each chest's place once from
 * the layout, hands the rows to the chests, and lets dailyActiveFill turn score, chest scores and
 * places into a percentage. A chest picks its pictures from the state of its row; a tap on it
 * claims the reward or previews it. Reloading the bar also reloads the chests that have a row,
 * while a claim reloads just the tapped chest.
 */
#include "Classes/views/events/LDailyActiveProgressView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LUserDailyActive.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LDailyActiveConfigsSpec.h"
#include "Classes/specs/LDailyActiveProgressConfigsSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "mlib/ccext/MFrameAnimation.h"
#include "mlib/ccext/MNodeUtils.h"

using engine::ControlState;
using namespace engine::actions;

const LayoutLoader<LDailyActiveProgressView> LDailyActiveProgressViewLoader;
const LayoutLoader<LDailyActiveProgressItemView> LDailyActiveProgressItemViewLoader;

namespace {

constexpr const char* BAR_IMAGE = "2misc/pb_yellow.png";
constexpr const char* CHEST_IMAGE = "misc_daily_active.png";
constexpr const char* CHEST_PRESSED_IMAGE = "misc_daily_active_p.png";
constexpr const char* CHEST_COMPLETED_IMAGE = "misc_daily_active_completed.png";
constexpr const char* CHEST_RECEIVED_IMAGE = "misc_daily_active_received.png";
constexpr const char* GLOW = "eff_daily_active_gift";
constexpr int GLOW_FPS = 12;
constexpr float UNREACHED_SCALE = 0.85f;
constexpr unsigned PREVIEW = 0;
constexpr unsigned REWARDS_OBTAINED = 2;

// The second picture serves both the pressed and the disabled state; passing the same name twice
// gives a chest that does not change under the finger.
void setChestImages(engine::Button* chest, const char* normal, const char* other) {
    chest->setBackgroundFrame(mlib::get_sprite_frame(normal), ControlState::Normal);
    chest->setBackgroundFrame(mlib::get_sprite_frame(other), ControlState::Highlighted);
    chest->setBackgroundFrame(mlib::get_sprite_frame(other), ControlState::Disabled);
}

}  // namespace

// Takes the place of the last chest reached and adds the part covered of the stretch after it.
// With scores 30, 60, 100 at places 0.25, 0.5, 0.9 and a total of 120, a score of 45 gives 0.25 +
// 15/30 * 0.25 = 0.375, and 110 gives 0.9 + 10/20 * 0.1 = 0.95.
float dailyActiveFill(unsigned score, const std::vector<unsigned>& expects, const std::vector<float>& places,
                      unsigned total) {
    const size_t count = std::min(expects.size(), places.size());
    if (count == 0) return 0;
    int reached = -1;
    float base = 0;
    // Stops at the first chest not reached, so the scores must ascend. A score equal to a chest's
    // counts as reached and puts the bar exactly on it.
    for (size_t i = 0; i < count && expects[i] <= score; ++i) {
        reached = static_cast<int>(i);
        base = places[i];
    }
    const unsigned rest = reached < 0 ? score : score - expects[reached];
    unsigned length;
    float share;
    if (reached < 0) {
        length = expects[0];
        share = places[0];
    } else if (static_cast<size_t>(reached) + 1 < count) {
        // Cannot wrap below zero: the loop stopped because the next score is above the current
        // one, which in turn is at least this chest's.
        length = expects[reached + 1] - expects[reached];
        share = places[reached + 1] - places[reached];
    } else {
        // The total may be no higher than the last chest's score; the test keeps the unsigned
        // subtraction from wrapping, and a length of 0 fills the bar.
        length = total > expects[reached] ? total - expects[reached] : 0;
        share = 1 - places[reached];
    }
    // The cap matters past the last chest, where the score can exceed the total.
    const float part = length > 0 ? std::min(static_cast<float>(rest) / static_cast<float>(length), 1.0f) : 1.0f;
    return std::clamp(base + part * share, 0.0f, 1.0f);
}

// ---- A chest ----

void LDailyActiveProgressItemView::bind(engine::Bindings& layout) {
    layout.member("btnBag", btnBag);
    layout.member("spriteProgressNotify", spriteProgressNotify);
    layout.member("lblExpect", lblExpect);
    layout.tap("onTapped", this, &LDailyActiveProgressItemView::onTapped);
}

void LDailyActiveProgressItemView::progressSpec(LDailyActiveProgressConfigsSpec* row) {
    chest = row;
    reloadData();
}

void LDailyActiveProgressItemView::reloadData() {
    if (!chest) return;
    spriteProgressNotify()->setVisible(false);
    // Ends the glow of an earlier state; otherwise repeated reloads would stack endless animations
    // on the same sprite.
    spriteProgressNotify()->stopAllActions();
    // Sets the scale afresh because the unreached case multiplies it; without this, each reload
    // would shrink the chest by another 15 percent.
    btnBag()->setScale(engine::director().contentScaleFactor());
    lblExpect()->setText(std::to_string(chest->expect()));
    btnBag()->setVisible(true);
    if (!chest->isCompleted()) {
        setChestImages(btnBag(), CHEST_IMAGE, CHEST_PRESSED_IMAGE);
        btnBag()->setScale(btnBag()->scale() * UNREACHED_SCALE);
    } else if (chest->isReceived()) {
        setChestImages(btnBag(), CHEST_RECEIVED_IMAGE, CHEST_RECEIVED_IMAGE);
    } else {
        setChestImages(btnBag(), CHEST_COMPLETED_IMAGE, CHEST_COMPLETED_IMAGE);
        spriteProgressNotify()->setVisible(true);
        engine::Animation* glow = MFrameAnimation::createAnimation(lutils::get_animation_filename(GLOW), GLOW_FPS);
        spriteProgressNotify()->runAction(repeatForever(animate(glow)));
    }
}

void LDailyActiveProgressItemView::onTapped() {
    if (!chest) return;
    if (chest->isCompleted() && !chest->isReceived()) {
        // The request names the chest by its required score, not by its position on the bar.
        auto* request = LMessageCenter::SharedInstance()->dailyActiveReceiveProgressReward(chest->expect());
        request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
            self->reloadData();
            LRewardsPreview::showRewardsPreview(REWARDS_OBTAINED, reply.contextArray<LComplexReward>());
        });
        request->send();
        return;
    }
    // Reached both before the score is met and after the claim, so an opened chest still shows
    // what it held.
    LRewardsPreview::showRewardsPreview(PREVIEW, LComplexReward::parsePreviews(chest->preview()));
}

// The moves add up to zero (-10 + 20 - 10), so the bag ends each round where it began: 0.32 s of
// shaking, then 1.5 s of rest.
engine::Action* LDailyActiveProgressItemView::createActionForBag() {
    return repeatForever(
        sequence(moveBy(0.08f, {-10, 0}), moveBy(0.16f, {20, 0}), moveBy(0.08f, {-10, 0}), delay(1.5f)));
}

// ---- The bar ----

void LDailyActiveProgressView::bind(engine::Bindings& layout) {
    layout.member("progressBar", progressBar);
    layout.member("layerProgress", layerProgress);
    layout.member("lblProgress", lblProgress);
    // The layout has to name its chests viewProgress0 to viewProgress2, from left to right, to
    // match the order of the rows.
    for (size_t i = 0; i < CHESTS; ++i) layout.member("viewProgress" + std::to_string(i), progressItemViews[i]);
}

// The chests' places come from the layout and stay.
void LDailyActiveProgressView::onLoaded() {
    progressBar()->setImage(BAR_IMAGE);
    progressBar()->setMidpoint({0, 0});
    // Together with the midpoint at the left, growing in x alone fills the bar from left to right
    // at full height.
    progressBar()->setBarChangeRate({1, 0});
    const float length = layerProgress()->width();
    // A chest at x 100 on a layer 400 wide gets 0.25. A layer without width gives 0 instead of a
    // division by zero.
    for (auto& chest : progressItemViews) chest->percent(length > 0 ? chest->positionX() / length : 0);
}

void LDailyActiveProgressView::onEnter() {
    InLayout::onEnter();
    LMemory::SharedInstance()->addEventListener(
        events::BUY_ENERGY_SUCCESS, [this] { reloadData(); }, this);
}

void LDailyActiveProgressView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    InLayout::onExit();
}

void LDailyActiveProgressView::progressSpecs(Array<LDailyActiveProgressConfigsSpec> newRows) {
    rows = newRows;
    reloadData();
}

void LDailyActiveProgressView::reloadData() {
    if (!rows) return;
    std::vector<unsigned> expects;
    std::vector<float> places;
    // Ends at the first missing row, so the collected scores and places keep the same indexes as
    // the chests.
    for (size_t i = 0; i < CHESTS && i < rows.size() && rows.at(i); ++i) {
        progressItemViews[i]->progressSpec(rows.at(i));
        expects.push_back(rows.at(i)->expect());
        places.push_back(progressItemViews[i]->percent());
    }
    // A chest without a row of its own stays out of sight.
    for (size_t i = expects.size(); i < CHESTS; ++i) progressItemViews[i]->setVisible(false);
    // Brings back chests that an earlier reload with fewer rows had hidden.
    for (size_t i = 0; i < expects.size(); ++i) progressItemViews[i]->setVisible(true);

    const LUserDailyActive* active = LMemory::SharedInstance()->dailyActive();
    const unsigned score = active ? active->progress() : 0;
    const unsigned total = LDailyActiveConfigsSpec::getTotalScore();
    progressBar()->setPercentage(dailyActiveFill(score, expects, places, total) * 100);
    // The text shows the score as it is, so it can read 130/120 while the bar stays at full.
    lblProgress()->setText(std::to_string(score) + "/" + std::to_string(total));
}
