/*
 * Shows the month's sign-in rewards as a grid of day cells, with a button to sign in. The page
 * requests the configs, then reads them from the shared LMemory and hands one to each cell; a cell
 * compares its day with the number of sign-ins on record to show itself as collected, next or
 * still to come. Cells are built once at load and afterwards only refilled, shown or hidden. A
 * change of date requests the configs again.
 */
#include "Classes/views/events/LDailySigninView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LSignInConfig.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Names.h"
#include "Classes/utils/Rewards.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MFrameAnimation.h"

using namespace engine::actions;
using engine::winSize;

const LayoutLoader<LDailySigninView> LDailySigninViewLoader;
const LayoutLoader<LCardViewSmallForSignIn> LCardViewSmallForSignInLoader;

namespace {

constexpr const char* HIGHLIGHT = "eff_small_frame_selected";
constexpr int HIGHLIGHT_FPS = 12;
constexpr unsigned REWARDS_OBTAINED = 1;

const std::vector<unsigned>& signIns() {
    // The function returns a reference, so the empty list is static and outlives the call.
    static const std::vector<unsigned> none;
    const LUserDailyInfo* daily = LMemory::SharedInstance()->dailyInfo();
    return daily ? daily->signInDates() : none;
}

bool hasSignedToday() {
    const auto& days = signIns();
    // Only the last entry is compared, so this relies on the newest sign-in standing at the end of
    // the list.
    return !days.empty() && days.back() == todaysDayOfMonth();
}

}  // namespace

unsigned todaysDayOfMonth() {
    const std::string date = lutils::get_server_date_string_by_Ymd();
    // The day is the last two characters: a date ending in "07" gives 7. Text too short for that
    // gives 0, which is no day of a month.
    return date.size() < 2 ? 0 : mlib::value_from_string<unsigned>(date.substr(date.size() - 2));
}

// ---- A day ----

void LCardViewSmallForSignIn::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("spriteLvBg", spriteLvBg);
    layout.member("spriteMask", spriteMask);
    layout.member("spriteSignIn", spriteSignIn);
    layout.member("layerLv", layerLv);
    layout.member("lblLevel", lblLevel);
    layout.member("btnDisable", btnDisable);
    layout.tap("onOKTapped", [] {});
    layout.tap("onDisableTapped", [] {});
}

void LCardViewSmallForSignIn::onLoaded() {
    viewCard()->addEventListener(
        LCardViewSmall::EVENT_TAPPED,
        [this] {
            // The config is read at the time of the tap, so this one listener serves whichever day
            // the cell holds by then.
            if (!config) return;
            if (auto rewards = LReward::parsePreviewRewards(config->rewardDesc()); !rewards.empty())
                LReward::showDetail(rewards.first());
        },
        this);
}

void LCardViewSmallForSignIn::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LCardViewSmallForSignIn::signInConfig(LSignInConfig* day) {
    config = day;
    // Redraws even when the day is the same, which the page needs after a sign-in: the config has
    // not changed then, but the number of sign-ins has.
    reloadData();
}

void LCardViewSmallForSignIn::reloadData() {
    if (!config) return;
    const size_t done = signIns().size();
    const unsigned day = config->day();
    // Rewards go by the number of sign-ins, not by the date. With 4 on record, days 1 to 4 are
    // collected and day 5 is next, even on the 20th; a missed date skips no reward.
    const bool collected = done >= day;
    for (engine::Node* mark : {static_cast<engine::Node*>(spriteMask()), static_cast<engine::Node*>(spriteSignIn()),
                               static_cast<engine::Node*>(btnDisable())})
        mark->setVisible(collected);
    // The cell may have been the next one before, so its highlight goes off first and comes back
    // only if it still is.
    if (spriteEffect) spriteEffect->setVisible(false);
    if (day == done + 1) reloadEffect();
    spriteLvBg()->setVisible(config->isVip());

    auto rewards = LReward::parsePreviewRewards(config->rewardDesc());
    LReward* first = rewards.empty() ? nullptr : rewards.first();
    viewCard()->data(first);
    lblLevel()->setText(first && first->amount() != 0 ? "X" + lutils::get_reward_num(first) : "");
}

void LCardViewSmallForSignIn::reloadEffect() {
    // Made once, when the cell first becomes the next one, and reused after that. It is added to
    // the icon's parent because the icon's bounding box is given in that parent's space.
    if (!spriteEffect) {
        engine::Animation* frames =
            MFrameAnimation::createAnimation(lutils::get_animation_filename(HIGHLIGHT), HIGHLIGHT_FPS);
        spriteEffect = lutils::get_sprite_for_animation(HIGHLIGHT, 2.0f, 0);
        spriteEffect->setAnchorPoint({0.5f, 0.5f});
        // The frame is drawn for an icon at its full size.
        spriteEffect->setScale(spriteEffect->scale() * viewCard()->scale());
        spriteEffect->setPosition(viewCard()->boundingBox().center());
        if (frames) spriteEffect->runAction(repeatForever(animate(frames)));
        viewCard()->parent()->addChild(spriteEffect);
    }
    // After today's sign-in the next cell keeps its highlight hidden, as it cannot be collected
    // before another day.
    spriteEffect->setVisible(!hasSignedToday());
}

// ---- The page ----

void LDailySigninView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("lblTime", lblTime);
    layout.member("lblMonth", lblMonth);
    layout.member("btnSignIn", btnSignIn);
    layout.member("layerReward", layerReward);
    layout.member("placeHolder1", placeHolder1);
    layout.member("layerRoot", layerRoot);
    layout.tap("onSignInTapped", this, &LDailySigninView::onSignInTapped);
}

void LDailySigninView::onLoaded() {
    rewardViews = Array<LCardViewSmallForSignIn>::create();
    engine::Node* holder = placeHolder1();
    const engine::Point origin = holder->position();
    const float scale = holder->scale();
    const Size size = holder->contentSize();
    for (unsigned i = 0; i < CELLS; ++i) {
        auto* cell = LCardViewSmallForSignIn::createWithCCB(winSize());
        cell->setIgnoresAnchorForPosition(false);
        cell->setAnchorPoint({0, 1});
        // Cells fill rows from the left, starting at the placeholder. The remainder picks the
        // column and the quotient the row, so cell PER_ROW is back at the left edge, one height
        // lower.
        cell->setPosition(origin.x + static_cast<float>(i % PER_ROW) * size.width,
                          origin.y - static_cast<float>(i / PER_ROW) * size.height);
        cell->setScale(scale);
        holder->parent()->addChild(cell);
        rewardViews.add(cell);
        cell->setVisible(false);
    }
    // The page stays hidden until reloadData finds configs to show.
    layerRoot()->setVisible(false);
}

void LDailySigninView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    requestConfig();
    // Registered each time the page has finished entering and removed in onExit, so the shared
    // LMemory does not call a page that has left.
    LMemory::SharedInstance()->addEventListener(
        LMemory::EVENT_DATE_CHANGED, [this] { requestConfig(); }, this);
}

void LDailySigninView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    FromLayout::onExit();
}

void LDailySigninView::requestConfig() {
    auto* request = LMessageCenter::SharedInstance()->getSignInConfigs();
    // The captured reference keeps the page alive until the answer arrives, even if the player
    // leaves first.
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->onError([self = Ref(this)] {});
    request->send();
}

void LDailySigninView::reloadData() {
    const auto& configs = LMemory::SharedInstance()->signInConfigs();
    if (!configs || configs.empty()) {
        layerRoot()->setVisible(false);
        return;
    }
    layerRoot()->setVisible(true);
    // All cells are hidden first, so when a month of 30 days follows one of 31, the last cell does
    // not stay on show. A null config leaves its cell hidden.
    for (auto* cell : rewardViews) cell->setVisible(false);
    for (size_t i = 0; i < configs.size() && i < rewardViews.size(); ++i) {
        LSignInConfig* day = configs.at(i);
        if (!day) continue;
        rewardViews.at(i)->signInConfig(day);
        rewardViews.at(i)->setVisible(true);
    }
    btnSignIn()->setEnabled(!hasSignedToday());
    const LSignInConfig* first = configs.first();
    lblMonth()->setText(first ? lutils::get_month_string(first->month()) : "");
}

void LDailySigninView::onSignInTapped() {
    auto* request = LMessageCenter::SharedInstance()->signIn();
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        if (auto* preview = LRewardsPreview::showRewardsPreview(REWARDS_OBTAINED, reply.contextArray<LComplexReward>()))
            preview->addEventListener(LRewardsPreview::EVENT_CLOSE, [] {});
        // The cells are redrawn from LMemory without a new request for configs. Going from 4
        // sign-ins to 5, cell 5 gets its mark, cell 6 becomes the next one without a highlight,
        // and the button is disabled.
        self->reloadData();
    });
    request->onError([self = Ref(this)] {});
    request->send();
}
