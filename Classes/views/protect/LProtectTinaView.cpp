/*
 * Draws the protect page from LMemory and turns taps into server requests. Control keeps coming
 * back to reloadData, which runs on entering and after successful replies and picks the button
 * state, the day count and the raid panel. showRaids sets reward_index, which startRaid and
 * claimGift later use to pick entries from the configured lists, so a redraw has to come before
 * either. Three named timers drive the midnight check, the glow's sound and the raid cool-down,
 * and onExit stops them all. Request callbacks hold a Ref to the view, which keeps it alive until
 * the reply.
 */
#include "Classes/views/protect/LProtectTinaView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/protect/LRandomRewardView.h"
#include "Classes/views/protect/ProtectRules.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MFrameAnimation.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;
using mlib::trf;

const LayoutLoader<LProtectTinaView> LProtectTinaViewLoader;

namespace {

// Timer names: a timer is stopped by the same name it was scheduled under, so onExit must list
// each one.
constexpr const char* COUNT_TIME = "protect_count_time";
constexpr const char* RUN = "protect_run";
constexpr const char* RAID_COUNT_DOWN = "protect_raid_count_down";
constexpr int ROTATION_TAG = 6801;
constexpr float ROTATION_DEGREES = 8;
constexpr float SOUND_SECONDS = 2.0f;
constexpr float REFRESH_DELAY = 2.0f;
constexpr float EFFECT_FPS = 8;
constexpr float EFFECT_SCALE = 2.0f;
constexpr float CHANGE_BUTTON_DELAY = 0.5f;
constexpr float TOOLTIP_SECONDS = 1.0f;
constexpr float BUBBLE_MARGIN = 8;
constexpr unsigned PREVIEW_RECEIVED = 1;

const char* const INVITATION = "保护大名的安全是zu的使命。你若能连续保护我 %d 天，必有重谢！";

// Can be null. reloadData and onGetReward check for that; showRaids and showGift do not, as they
// are reached only after reloadData has found a signed day.
LUserDailyInfo* daily() {
    return LMemory::SharedInstance()->dailyInfo();
}

const LConfig& config() {
    return *LConfig::sharedInstance();
}

// Fits the bubble to the text as it is now, so it must run after the text is set: a label 60 wide
// gives a bubble 68 wide. The height stays.
void widen(Scale9Sprite* bubble, const Label* text) {
    bubble->setPreferredSize({text->width() + BUBBLE_MARGIN, bubble->height()});
}

/// Plays a sheet once on a sprite of its own, then runs `then`; null when the sheet has no frames.
Sprite* sheetSprite(const std::string& name) {
    // This helper starts no action itself: the caller runs playSheet on the sprite, adds it to a
    // node and sees to its removal.
    MFrameAnimation::createAnimation(lutils::get_animation_filename(name), EFFECT_FPS);
    Sprite* sprite = lutils::get_sprite_for_animation(name, EFFECT_SCALE, 0);
    if (sprite) sprite->setAnchorPoint({0.5f, 0.5f});
    return sprite;
}

Action* playSheet(const std::string& name) {
    return animate(MFrameAnimation::createAnimation(lutils::get_animation_filename(name), EFFECT_FPS));
}

}  // namespace

LUserCard* LProtectTinaView::userCard() const {
    return userCard_;
}

// The member is a Ref, so the view keeps the card alive while the gift's icon shows it.
void LProtectTinaView::userCard(LUserCard* card) {
    userCard_ = card;
}

void LProtectTinaView::bind(Bindings& layout) {
    layout.member("tipIcon", tipIcon);
    layout.member("goldIcon", goldIcon);
    layout.member("mask", mask);
    layout.member("btnBg", btnBg);
    layout.member("lblText", lblText);
    layout.member("lblLeftTimes", lblLeftTimes);
    layout.member("goldNum", goldNum);
    layout.member("giftWords", giftWords);
    layout.member("text1", text1);
    layout.member("bg1", bg1);
    layout.member("text2", text2);
    layout.member("bg2", bg2);
    layout.member("result", result);
    layout.member("title", title);
    layout.member("cardView", cardView);
    layout.member("rewardBg", rewardBg);
    layout.member("spriteNumber", spriteNumber);
    layout.member("rewardID", rewardID);
    layout.member("effectNode", effectNode);
    layout.member("labelNode", labelNode);
    layout.member("specialEffect", specialEffect);
    layout.member("getRewardBtn", getRewardBtn);
    layout.member("protectBtn", protectBtn);
    layout.member("rewardBtn", rewardBtn);
    layout.member("btn1", btn1);
    layout.member("btnProp", btnProp);
    layout.member("showTimeText", showTimeText);
    layout.member("showTime", showTime);
    layout.member("cardCellView", cardCellView);
    layout.tap("onProtectTina", this, &LProtectTinaView::onProtectTina);
    layout.tap("onGetReward", this, &LProtectTinaView::onGetReward);
    layout.tap("onBtnClicked_1", this, &LProtectTinaView::onBtnClicked_1);
    layout.tap("onBtnClicked_2", this, &LProtectTinaView::onBtnClicked_2);
    layout.tap("onGetProtectReward", this, &LProtectTinaView::onGetProtectReward);
}

void LProtectTinaView::onEnter() {
    FromLayout::onEnter();
    reloadData();
}

void LProtectTinaView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // onEnter has already drawn the state at hand; this asks the server for the current one and
    // draws again.
    auto* request = LMessageCenter::SharedInstance()->refreshProtectTinaData();
    request->onSuccess([self = Ref(this)] {
        self->reloadData();
        // The midnight check starts only after this first successful reply. The timer holds a
        // plain pointer to the view and relies on onExit to stop it.
        self->schedule(
            COUNT_TIME, [view = self.get()] { view->countTime(); }, 1.0f);
    });
    request->send();
}

void LProtectTinaView::onExit() {
    unschedule(COUNT_TIME);
    unschedule(RUN);
    unschedule(RAID_COUNT_DOWN);
    FromLayout::onExit();
}

// ---- The day's state ----

void LProtectTinaView::countTime() {
    const auto* memory = LMemory::SharedInstance();
    if (!protect::isJustBeforeMidnight(memory->serverTime(), memory->timeZoneOffset())) return;
    // The check holds for a single value of the server time, 23:59:58, and the 2 s delay then
    // moves the request to 00:00:00, when the new day's state exists.
    runAction(sequence(delay(REFRESH_DELAY), call([self = Ref(this)] { self->refresh(); })));
}

void LProtectTinaView::refresh() {
    auto* request = LMessageCenter::SharedInstance()->refreshProtectTinaData();
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

void LProtectTinaView::reloadData() {
    const LUserDailyInfo* day = daily();
    const unsigned needed = config().eventsProtectDays();
    // Missing daily info counts as an unsigned day, so the uses of day behind isSigned need no
    // null check of their own.
    const bool isSigned = day && day->isProtection() != 0;
    lblText()->setText(trf(INVITATION, static_cast<int>(needed)));

    // An award that is due comes first, whether or not the day is signed; after it the button
    // depends on the signing alone.
    if (day && day->protectionAward() == 1) {
        // The flag is set by onProtectTina and spent here, so the effect plays once and later
        // redraws go straight to the award button. Meanwhile the protect button stays visible but
        // deaf to touches until changeBtn swaps the two.
        if (isShowEffect()) {
            isShowEffect(false);
            protectBtn()->setTouchEnabled(false);
            playProtectButtonEffect();
        } else {
            protectBtn()->setTouchEnabled(true);
            protectBtn()->setVisible(false);
            getRewardBtn()->setVisible(true);
        }
        lblText()->setText(tr("多谢你的连日保护，点击下面的按钮领奖吧。"));
        btnBg()->setVisible(true);
    } else if (!isSigned) {
        protectBtn()->setVisible(true);
        getRewardBtn()->setVisible(false);
        protectBtn()->setEnabled(true);
        btnBg()->setVisible(true);
    } else {
        protectBtn()->setVisible(true);
        getRewardBtn()->setVisible(false);
        btnBg()->setVisible(false);
        protectBtn()->setEnabled(false);
        // The glow is hidden in this state, so its sound stops too. The other two states show the
        // glow and restart the sound below.
        unschedule(RUN);
    }
    if (btnBg()->isVisible()) rotateButtonBackground();

    const LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
    // Reads as days reached over days needed, such as 3/7; without achievements it starts at 0.
    lblLeftTimes()->setText(std::to_string(achievements ? achievements->continuous_protect_day() : 0) + "/" +
                            std::to_string(needed));

    // The no-more-raids text belongs to a signed day without raids only, also after the new day has come.
    result()->setVisible(false);
    // Raids are offered only on a signed day. protectCounts is the number of raids left, and at
    // zero the closing text takes the panel's place.
    if (isSigned && day->protectCounts() != 0) {
        showRaids();
    } else if (isSigned) {
        result()->setVisible(true);
        result()->setText(tr("今日叛军应该不敢出现了，明天再来吧！"));
        tipIcon()->setVisible(false);
        mask()->setVisible(false);
        reward_index(0);
    } else {
        tipIcon()->setVisible(true);
        mask()->setVisible(false);
    }
    adjust();
}

void LProtectTinaView::rotateButtonBackground() {
    // reloadData comes here again and again. Without stopping the tagged action first, the
    // rotations would add up, and two of them would turn the glow 16 degrees a second instead of
    // 8.
    btnBg()->stopActionByTag(ROTATION_TAG);
    Action* rotation = repeatForever(rotateBy(1.0f, ROTATION_DEGREES));
    rotation->setTag(ROTATION_TAG);
    btnBg()->runAction(rotation);
    // Played directly for the start; the timer then repeats the sound every 2 s.
    LAudio::playEffect(AudioEffect_t::Protect3);
    schedule(
        RUN, [this] { run(); }, SOUND_SECONDS);
}

void LProtectTinaView::run() {
    LAudio::playEffect(AudioEffect_t::Protect3);
}

// ---- The raids ----

void LProtectTinaView::showRaids() {
    const LUserDailyInfo* day = daily();
    tipIcon()->setVisible(false);
    mask()->setVisible(true);
    title()->setText(tr("帮大名击退叛军，可获得奖励。"));
    // With five configured cool-downs and two raids left the index is 3, the fourth entry. The
    // same index picks the coins, the enemy and the map.
    reward_index(protect::raidIndex(config().eventsProtectCD(), day->protectCounts()));
    goldNum()->setText("+" + protect::entryAt(config().eventsProtectRewardCoin(), reward_index()).value_or("0"));
    text1()->setText(tr("银币"));

    const int coolDown = LMemory::SharedInstance()->getProtectTinaCountDown();
    // Clamped before the cast, since a negative rest would become a huge unsigned number.
    showTime()->setText(lutils::format_count_down_1(static_cast<unsigned>(std::max(coolDown, 0)), false));
    // The attack button and the countdown take turns: while the cool-down runs the button is
    // hidden, and updatedKillMonsterTime brings it back.
    if (coolDown > 0) {
        rewardBtn()->setVisible(false);
        labelNode()->setVisible(true);
        schedule(
            RAID_COUNT_DOWN, [this] { updatedKillMonsterTime(); }, 1.0f);
    } else {
        rewardBtn()->setVisible(true);
        rewardBtn()->setEnabled(true);
        rewardBtn()->setTitle(tr("攻击"));
        labelNode()->setVisible(false);
    }
    // At 1 a gift is waiting, and the raid button doubles as the claim button, matching the choice
    // in onGetReward. Otherwise the gift's nodes are hidden, as an earlier redraw may have left
    // them visible.
    if (day->isDrift() == 1) return showGift();
    rewardBtn()->setTitle(tr("攻击"));
    for (Node* node : std::initializer_list<Node*>{cardCellView(), spriteNumber(), rewardID(), btnProp()})
        node->setVisible(false);
}

void LProtectTinaView::showGift() {
    cardCellView()->setVisible(true);
    rewardID()->setVisible(true);
    btnProp()->setVisible(true);
    rewardBtn()->setTitle(tr("领取"));

    // A gift of an unknown kind, or without its value, shows an empty icon and keeps the texts.
    LReward* icon = nullptr;
    // For "12,500" the type 12 is a currency: text2 gets its name and rewardID shows "+500", taken
    // from the text as written. Cards, equipment and props show no amount, so both amount nodes
    // are hidden.
    if (const auto gift = protect::parseGift(daily()->dirftEnemyReward())) {
        icon = giftReward(gift->type, gift->value);
        if (protect::isCurrencyGift(gift->type)) {
            text2()->setText(tr(protect::currencyName(gift->type)));
            rewardID()->setText("+" + gift->valueText);
        } else if (icon) {
            spriteNumber()->setVisible(false);
            rewardID()->setVisible(false);
        }
    }
    // Measured only now, because the branch above may have changed the text of rewardID.
    spriteNumber()->setPreferredSize({rewardID()->width() + BUBBLE_MARGIN, spriteNumber()->height()});
    adjust();
    cardCellView()->data(icon);
}

// Besides building the icon it writes the item's name into text2, so the bubbles must be fitted
// afterwards. A card or equipment without its spec row gives null.
LReward* LProtectTinaView::giftReward(unsigned type, unsigned value) {
    switch (type) {
        case LReward::Card: {
            LMainSpec* row = LMainSpec::getCardById(value);
            if (!row) return nullptr;
            userCard(LUserCard::create(row));
            text2()->setText(row->name());
            return LReward::create(type, value, userCard());
        }
        case LReward::Equip: {
            LEquipSpec* row = LEquipSpec::getEquipById(value);
            if (!row) return nullptr;
            text2()->setText(row->name());
            return LReward::createById(type, value);
        }
        case LReward::Prop: {
            LPropSpec* row = LPropSpec::getPropById(value);
            // Unlike the other kinds, a prop without a row still gets an icon; only its name is
            // left as it was.
            if (row) text2()->setText(row->name());
            return LReward::create(type, value, row);
        }
        default: return protect::isCurrencyGift(type) ? LReward::create(type, value, nullptr) : nullptr;
    }
}

void LProtectTinaView::updatedKillMonsterTime() {
    // Read afresh from LMemory on each tick instead of being counted down here, so the label
    // follows the shared value.
    const int coolDown = LMemory::SharedInstance()->getProtectTinaCountDown();
    if (coolDown > 0) {
        showTime()->setText(lutils::format_count_down_1(static_cast<unsigned>(coolDown), false));
        return;
    }
    // The cool-down is over: this undoes what showRaids hid, and the timer ends itself from its
    // own callback.
    rewardBtn()->setTitle(tr("攻击"));
    rewardBtn()->setVisible(true);
    labelNode()->setVisible(false);
    unschedule(RAID_COUNT_DOWN);
}

void LProtectTinaView::onGetReward() {
    // While a claim is under way the tap is dropped, so it can neither claim twice nor start a
    // raid.
    if (claimingGift.isHeld()) return;
    // Missing daily info counts as 0 and leads to a raid; values other than 0 and 1 do nothing.
    const unsigned drift = daily() ? daily()->isDrift() : 0;
    if (drift == 1) return claimGift();
    if (drift == 0) return startRaid();
}

void LProtectTinaView::claimGift() {
    auto* request = LMessageCenter::SharedInstance()->getRewardAfterDriftEnemy();
    request->lock(claimingGift);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        // Set before reloadData, which may move reward_index on to the next raid and with it the
        // coins shown.
        self->goldNum()->setText(
            "+" + protect::entryAt(config().eventsProtectRewardCoin(), self->reward_index()).value_or("0"));
        LRewardsPreview::showRewardsPreview(PREVIEW_RECEIVED, reply.contextArray<LComplexReward>(), "");
        self->reloadData();
    });
    request->send();
}

void LProtectTinaView::startRaid() {
    // The index is -1 until a redraw has set it; entryAt answers that with none, and the tap then
    // changes nothing.
    const auto enemy = protect::entryAt(config().eventsProtectEnemies(), reward_index());
    const auto map = protect::entryAt(config().eventsProtectMaps(), reward_index());
    // A raid beyond the configured lists has nobody to fight.
    if (!enemy || !map) return;
    auto* memory = LMemory::SharedInstance();
    // LProtectBattleScene reads both values back from LMemory, so they are stored before the team
    // view opens. An entry "a" becomes "campaign/a".
    memory->protectTinaBattleMap("campaign/" + *map);
    memory->protectTinaLegoinId(mlib::value_from_string<unsigned>(*enemy));
    // Without a friend's captain.
    LBandAdjustmentView::open(FIGHT_PROTECT);
}

// ---- Signing and the award ----

void LProtectTinaView::onProtectTina() {
    auto* request = LMessageCenter::SharedInstance()->setProtectTina();
    request->onSuccess([self = Ref(this)] {
        LTextTooltipView::show(tr("保护成功！"), TOOLTIP_SECONDS);
        // Must precede reloadData, which looks at the flag to decide whether the button effect
        // plays.
        self->isShowEffect(true);
        self->reloadData();
    });
    request->send();
}

void LProtectTinaView::playProtectButtonEffect() {
    LAudio::playEffect(AudioEffect_t::ProtectLord);
    Sprite* sprite = sheetSprite("eff_event_protect_btn");
    // Without frames the buttons are swapped at once, since no action would do it later and the
    // award could not be reached.
    if (!sprite) return changeBtn();
    // The swap happens 0.5 s in, alongside the sheet; the sprite removes itself once both are
    // finished.
    sprite->runAction(
        sequence(parallel(playSheet("eff_event_protect_btn"),
                          sequence(delay(CHANGE_BUTTON_DELAY), call([self = Ref(this)] { self->changeBtn(); }))),
                 removeSelf()));
    specialEffect()->addChild(sprite);
}

void LProtectTinaView::changeBtn() {
    protectBtn()->setVisible(false);
    // Lifts the touch lock that reloadData set for the effect, ready for when the button is shown
    // again.
    protectBtn()->setTouchEnabled(true);
    getRewardBtn()->setVisible(true);
}

void LProtectTinaView::onGetProtectReward() {
    auto* request = LMessageCenter::SharedInstance()->getProtectAward();
    request->onSuccess([self = Ref(this)] {
        self->reloadData();
        Sprite* streamer = sheetSprite("eff_streamer_yellow");
        if (!streamer) return self->openEffect();
        // The streamer has no removal step of its own: openEffect clears effectNode before the
        // reel window opens.
        streamer->runAction(sequence(playSheet("eff_streamer_yellow"), call([self] { self->openEffect(); })));
        self->effectNode()->addChild(streamer);
    });
    request->send();
}

void LProtectTinaView::openEffect() {
    effectNode()->removeAllChildren();
    LRandomRewardView::createRandomRewardView();
}

// ---- The name bubbles ----

void LProtectTinaView::adjust() {
    widen(bg2(), text2());
    widen(bg1(), text1());
}

// The bubble shows only while the button is pressed: TouchDown reveals it and whatever other event
// arrives hides it.
void LProtectTinaView::onBtnClicked_1(Control*, ControlEvent event) {
    const bool isDown = event == ControlEvent::TouchDown;
    text1()->setVisible(isDown);
    bg1()->setVisible(isDown);
}

void LProtectTinaView::onBtnClicked_2(Control*, ControlEvent event) {
    const bool isDown = event == ControlEvent::TouchDown;
    text2()->setVisible(isDown);
    bg2()->setVisible(isDown);
}
