/*
 * Lets the player give coin or cash to the guild in whole units. The slider and the two step
 * buttons both end in updateValue, which turns an amount of currency into donateCount_, and
 * reloadData draws the cost and the expected gains from that count. The currency in costType_
 * decides the balance and the unit price, so a change of currency builds a new slider and starts
 * again from 0. Donating sends the count and the currency.
 */
#include "Classes/views/guild/LGuildDonateView.h"

#include <cmath>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Guild.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabButton.h"
#include "engine/controls/Slider.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MNodeUtils.h"

using namespace engine;
using mlib::tr;

const LayoutLoader<LGuildDonateView> LGuildDonateViewLoader;

namespace {

// About 18 ticks a second while a step button is held.
constexpr float TICK_SECONDS = 0.055f;
constexpr float BLOCK_SECONDS = 0.3f;
constexpr float LABEL_GAP = 10;
constexpr float FRAME_MARGIN = 105;
constexpr Color3 WHITE{255, 255, 255};
constexpr Color3 CASH_YELLOW{255, 229, 39};

LMemory& memory() {
    return *LMemory::SharedInstance();
}

const LConfig& config() {
    return *LConfig::sharedInstance();
}

}  // namespace

// The amount is capped by the balance and then divided with the remainder dropped: an amount of
// 2500 with a balance of 2300 and a unit of 1000 gives 2. The test for 0 prevents a division by
// zero when no price is known.
unsigned guild::donationUnits(unsigned amount, unsigned balance, unsigned unit) {
    return unit == 0 ? 0 : std::min(amount, balance) / unit;
}

// The step grows with the square of the time held. For a unit of 100 it is 100 at the start, 125
// after half a second, 200 after one second and 500 after two, on each tick.
unsigned guild::heldStep(float heldSeconds, unsigned unit) {
    return static_cast<unsigned>((heldSeconds * heldSeconds + 1) * static_cast<float>(unit));
}

void LGuildDonateView::bind(Bindings& layout) {
    layout.member("nodeCoin", nodeCoin);
    layout.member("nodeCash", nodeCash);
    layout.member("placeholderSlider", placeholderSlider);
    layout.member("lblCost", lblCost);
    layout.member("lblMin", lblMin);
    layout.member("lblMax", lblMax);
    layout.member("layerContribution", layerContribution);
    layout.member("layerWealth", layerWealth);
    layout.member("lblContribution", lblContribution);
    layout.member("lblWealth", lblWealth);
    layout.member("lblDesContri", lblDesContri);
    layout.member("lblDesWealth", lblDesWealth);
    layout.member("lblUnitCash", lblUnitCash);
    layout.member("lblUnitCoin", lblUnitCoin);
    layout.member("btnDonate", btnDonate);
    layout.member("btnUseCash", btnUseCash);
    layout.member("btnUseCoin", btnUseCoin);
    layout.member("lblMaxTitleCoin", lblMaxTitleCoin);
    layout.member("lblMaxTitleCash", lblMaxTitleCash);
    layout.member("spriteCostChangeType", spriteCostChangeType);
    layout.member("layerAdjust", layerAdjust);
    layout.member("layerBtm", layerBtm);
    // Each of these two calls fills an array of five labels, which adjustLayer lays out as a row.
    layout.members("lblBtm", lblBtm);
    layout.members("lblTop", lblTop);
    layout.tap("onBackTapped", [] { MainScene::pushTab(TAB_GUILD_GREAT_HALL, nullptr, true, false); });
    layout.tap("onCashTapped", [this] { onCurrencyTapped(COST_CASH); });
    layout.tap("onCoinTapped", [this] { onCurrencyTapped(COST_COIN); });
    layout.tap("onDonateTapped", this, &LGuildDonateView::onDonateTapped);
    // The step buttons pass the event on, because a press starts the ticking and a release ends
    // it.
    layout.tap("onReduceTapped", [this](Control*, ControlEvent event) { onStepTapped(TICK_DOWN, event); });
    layout.tap("onIncreaseTapped", [this](Control*, ControlEvent event) { onStepTapped(TICK_UP, event); });
}

void LGuildDonateView::onLoaded() {
    // The slider must exist before resetSlider runs at the end of the transition.
    createSlider(false);
    btnUseCoin->addIcon("icon_coin.png");
    btnUseCash->addIcon("icon_cash.png");
    layerContribution->tooltip(lutils::get_guild_contribution_tips_view());
    layerWealth->tooltip(lutils::get_guild_wealth_tips_view());
}

void LGuildDonateView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    adjustLayer();
    resetSlider();
    // Needed even after resetSlider: updateValue draws nothing while the count stays the same, and
    // it starts at 0.
    reloadData();
}

unsigned LGuildDonateView::getDonateCfgValue() const {
    if (costType_ == COST_CASH) return config().guildDonateCash();
    if (costType_ == COST_COIN) return config().guildDonateCoin();
    return 0;
}

unsigned LGuildDonateView::balance() const {
    const LUser* player = memory().hostProfile();
    if (!player) return 0;
    // A negative balance becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    return static_cast<unsigned>(std::max(0, costType_ == COST_CASH ? player->cash() : player->coin()));
}

void LGuildDonateView::createSlider(bool) {
    // A change of currency comes through here again, so the former slider has to go first.
    if (slider) slider->removeFromParent();
    slider = Slider::create("pb_intro_gray_loading.png", "pb_yellow.png", "pb_yellow_thumb.png");
    // The placeholder gives the slider its place and size and stays in the layout, ready for the
    // next one.
    slider->setPosition(placeholderSlider->position());
    slider->setAnchorPoint(placeholderSlider->anchorPoint());
    slider->setScale(placeholderSlider->scaleX());
    slider->setContentSize(placeholderSlider->contentSize());
    slider->onValueChanged([this](float value) { updateValue(static_cast<unsigned>(std::floor(value))); });
    placeholderSlider->parent()->addChild(slider);
}

void LGuildDonateView::adjustLayer() {
    // The frame is sized for the longer of the two descriptions, so that both fit. A label at x 20
    // that is 200 wide gives a width of 325 with the margin.
    Label* wider = lblDesWealth->width() > lblDesContri->width() ? lblDesWealth.get() : lblDesContri.get();
    layerAdjust->setAnchorPoint({0, 0});
    layerAdjust->setContentSize({wider->positionX() + wider->width() + FRAME_MARGIN, layerAdjust->height()});
    layerAdjust->setAnchorPoint({0.5f, 0.5f});
    // The first label of a row is the starting point, and the other four are passed with the same
    // gap.
    for (auto* row : {&lblBtm, &lblTop})
        lutils::arrange_nodes_Horizontal(
            (*row)[0],
            {{LABEL_GAP, (*row)[1]}, {LABEL_GAP, (*row)[2]}, {LABEL_GAP, (*row)[3]}, {LABEL_GAP, (*row)[4]}});
}

void LGuildDonateView::resetSlider() {
    const unsigned most = balance();
    // With an empty balance the slider keeps the maximum it had. It can still be moved then, but
    // donationUnits caps the amount at 0 and the count stays 0.
    if (most != 0) slider->setMaximumValue(static_cast<float>(most));
    slider->setMinimumValue(0);
    lblMin->setText("0");
    lblMax->setText(std::to_string(most));
    slider->setValue(0);
}

void LGuildDonateView::updateValue(unsigned amount) {
    const unsigned count = guild::donationUnits(amount, balance(), getDonateCfgValue());
    // Moves within one unit end here without a redraw: at a unit of 1000, both 1200 and 1900 count
    // as 1. Code that changes anything else on the page must therefore call reloadData itself.
    if (count == donateCount_) return;
    donateCount_ = count;
    reloadData();
}

void LGuildDonateView::reloadData() {
    const LUser* player = memory().hostProfile();
    lblMaxTitleCoin->setText(std::to_string(player ? player->coin() : 0));
    lblMaxTitleCash->setText(std::to_string(player ? player->cash() : 0));
    const LUserGuildInfo* membership = memory().guildInfo();
    const LGuild* guild = memory().guild();
    // The same count is shown as the gain in contribution and in wealth, since a unit adds one
    // point to each.
    const std::string gain = " + " + std::to_string(donateCount_);
    lblContribution->setText(std::to_string(membership ? membership->contribution() : 0) + gain);
    lblWealth->setText(std::to_string(guild ? guild->wealth() : 0) + gain);
    // The numbers change width with their text, so they are placed again after it is set.
    lutils::arrange_nodes_Horizontal(lblDesContri, {{LABEL_GAP, lblContribution}});
    lutils::arrange_nodes_Horizontal(lblDesWealth, {{LABEL_GAP, lblWealth}});

    const bool inCoin = costType_ == COST_COIN;
    nodeCoin->setVisible(inCoin);
    nodeCash->setVisible(!inCoin);
    // Each unit label stands in the other currency's part of the page.
    lblUnitCash->setText(std::to_string(config().guildDonateCoin()));
    lblUnitCoin->setText(std::to_string(config().guildDonateCash()));
    // The cost comes from whole units, not from the slider: with the slider at 2500 and a unit of
    // 1000 it reads 2000.
    lblCost->setText(std::to_string(donateCount_ * getDonateCfgValue()));
    btnUseCoin->setSelected(inCoin);
    btnUseCash->setSelected(!inCoin);
    mlib::change_sprite_frame(spriteCostChangeType, inCoin ? "icon_coin.png" : "icon_cash.png");
    for (Label* label : {lblCost.get(), lblMin.get(), lblMax.get()}) label->setFillColor(inCoin ? WHITE : CASH_YELLOW);
    // With no whole unit chosen there is nothing to send, so the button is off.
    btnDonate->setEnabled(donateCount_ != 0);
}

// A press starts the timer, and any kind of release makes one last step and stops it. A tap
// shorter than one tick thus still moves by a unit.
void LGuildDonateView::onStepTapped(Tick direction, ControlEvent event) {
    if (event == ControlEvent::TouchDown) {
        tickElapsed = 0;
        tickDirection = direction;
        schedule(&LGuildDonateView::tickValue, TICK_SECONDS);
        return;
    }
    if (event == ControlEvent::TouchUpInside || event == ControlEvent::TouchUpOutside ||
        event == ControlEvent::TouchCancel) {
        // A short tap moves by one unit; a long hold has moved faster and faster.
        tickDirection = direction;
        // The direction was set again just above because a hold that reached an end has cleared
        // it, and this call needs it. Stopping must come after the step for the same reason.
        donateValue(getDonateCfgValue());
        stopTickValue();
    }
}

void LGuildDonateView::tickValue(float dt) {
    // The time is added first, so the first tick is already slightly above one unit: about 1003
    // for a unit of 1000.
    tickElapsed += dt;
    donateValue(guild::heldStep(tickElapsed, getDonateCfgValue()));
}

// Moves the slider by a step in the current direction and stops the ticking at either end. With a
// balance of 2500, a step of 1000 from 2000 lands on 2500, which still counts as 2 units. With
// TICK_NONE the value stays as it is.
void LGuildDonateView::donateValue(unsigned step) {
    float value = slider->value();
    const float most = static_cast<float>(balance());
    if (tickDirection == TICK_UP) {
        value += static_cast<float>(step);
        if (value > most) {
            value = most;
            stopTickValue();
        }
    } else if (tickDirection == TICK_DOWN) {
        // Comparing before subtracting keeps the value from going below 0, where the cast to
        // unsigned further down would be undefined.
        if (static_cast<float>(step) < value) {
            value -= static_cast<float>(step);
        } else {
            value = 0;
            stopTickValue();
        }
    }
    updateValue(static_cast<unsigned>(value));
    slider->setValue(value);
}

void LGuildDonateView::stopTickValue() {
    tickDirection = TICK_NONE;
    unschedule(&LGuildDonateView::tickValue);
}

void LGuildDonateView::onCurrencyTapped(CostType type) {
    createSlider(type == COST_CASH);
    // The currency must be set before resetSlider, which takes the new maximum from the balance of
    // the chosen currency.
    costType(type);
    // Units of one currency cost something else in the other, so the count does not carry over.
    donateCount_ = 0;
    resetSlider();
    reloadData();
}

void LGuildDonateView::onDonateTapped() {
    lutils::disable_fullscreen(BLOCK_SECONDS);
    // The number of units is sent, not the sum: 3 for a cost of 3000 at a unit of 1000.
    auto* request = LMessageCenter::SharedInstance()->donate(donateCount_, costType_);
    request->onSuccess([self = Ref(this)] {
        LAudio::playEffect(AudioEffect_t::GuildDonate);
        LAlertView::ShowAlertWithText(tr("捐献成功！"));
        // The slider's maximum and the labels are read again from the cached player, membership
        // and guild.
        self->resetSlider();
        self->reloadData();
    });
    request->onError([self = Ref(this)](LHttpResponse& reply) {
        if (reply.returnCode() != RC_NOT_IN_GUILD) return;
        // The cached guild loses its id before the alert opens, so that it no longer passes for
        // the player's guild when the guild page is chosen.
        if (LGuild* guild = memory().guild()) guild->guildId(0);
        LAlertView::ShowAlertTextWithHighestPriority(tr("很遗憾，你被踢出了zu村。"),
                                                     [](const std::string&) { lutils::switch_to_guild(); });
        reply.isErrorHandled(true);
    });
    request->send();
}
