/*
 * Shows the weekly challenge of the legend, with panels chosen by the phase that the server
 * reports. Once the entry transition is over, getLegendStatus asks for the phase, its end and the
 * bonus; the answer fills the fields, starts the one-second countDown timer and calls reloadData,
 * which shows what belongs to the phase. When the time is up, countDown stops the timer and asks
 * again, so the view moves on by itself. A cheer updates the bonus and the count in place, without
 * a new status request. A fight passes its stage to the band view through the shared memory.
 */
#include "Classes/views/legend/LLegendGodView.h"

#include <sstream>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LLegendRank.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Nodes.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/common/LTipsView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"

using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LLegendGodView> LLegendGodViewLoader;

namespace {

constexpr int TAB_BUTTONS = 2;
constexpr float TICK_SECONDS = 1;
constexpr unsigned LEGEND_CAMPAIGN = 99;
constexpr float LEVEL_GAP = 5;
constexpr float BUTTONS_MARGIN = 16;
// Moves the whole row of cheers this far to the right of the panel's middle.
constexpr float CHEER_ROW_SHIFT = 20;
// The flight lasts as long as the fade-in and the fade-out together: 0.3 + 0.3 seconds.
constexpr float CHEER_FLIGHT_SECONDS = 0.6f;
constexpr float CHEER_FADE_SECONDS = 0.3f;

LMemory* memory() {
    return LMemory::SharedInstance();
}

/// As a stream writes a double: at most six significant digits, and no trailing zeros.
std::string bonusText(double bonus) {
    // 12.5 gives "(HP + 12.5%)" and 10 gives "(HP + 10%)".
    std::ostringstream text;
    text << "(HP + " << bonus << "%)";
    return text.str();
}

}  // namespace

// The music changes as soon as the view is made; onCloseTapped puts the main theme back.
LLegendGodView::LLegendGodView() {
    LAudio::playMusic(AudioMusic_t::LegendGod);
}

LLegendGodView::~LLegendGodView() = default;

// The strings have to match the names used in the layout, so renaming a member must leave its
// string alone.
void LLegendGodView::bind(engine::Bindings& layout) {
    layout.member("layerElect", layerElect);
    layout.member("layerTips", layerTips);
    layout.member("spriteBg", spriteBg);
    layout.member("lblTmDesElct", lblTmDesElct);
    layout.member("lblTimeElct", lblTimeElct);
    layout.member("lblDes", lblDes);
    layout.member("timeAndSeperateLayer", timeAndSeperateLayer);
    layout.member("spriteSeperate", spriteSeperate);
    layout.member("layerChallenge", layerChallenge);
    layout.member("lblTimeDes", lblTimeDes);
    layout.member("lblCountDown", lblCountDown);
    layout.member("cardPlayer", cardPlayer);
    layout.member("cardGod", cardGod);
    layout.member("lblName", lblName);
    layout.member("lblLevel", lblLevel);
    layout.member("lblAbility", lblAbility);
    layout.member("lblBadge", lblBadge);
    layout.member("lblCheer", lblCheer);
    layout.member("lblHP", lblHP);
    layout.member("lblAwait", lblAwait);
    layout.member("spriteFlower", spriteFlower);
    layout.member("btnFight", btnFight);
    layout.member("btnCheer", btnCheer);
    layout.member("nodeCheerAni", nodeCheerAni);
    layout.member("layerBtn", layerBtn);
    layout.member("btnRanks", btnRanks);
    layout.member("btnRanksNext", btnRanksNext);
    layout.member("btnRecords", btnRecords);
    layout.member("abilityLayer", abilityLayer);
    layout.member("badgeLayer", badgeLayer);
    layout.member("cheerLayer", cheerLayer);
    layout.member("namelvLayer", namelvLayer);
    layout.member("tabTop", tabTop);
    layout.tap("onCloseTapped", this, &LLegendGodView::onCloseTapped);
    layout.tap("onTipsTapped", this, &LLegendGodView::onTipsTapped);
    layout.tap("onFightTapped", this, &LLegendGodView::onFightTapped);
    layout.tap("onCheerTapped", this, &LLegendGodView::onCheerTapped);
    layout.tap("onRanksTapped", this, &LLegendGodView::onRanksTapped);
    layout.tap("onRecordTapped", this, &LLegendGodView::onRecordTapped);
}

// Nothing that depends on the phase may show before the first answer, so these parts stay hidden
// until reloadData or a cheer reveals them.
void LLegendGodView::onLoaded() {
    tabTop->adjustBtnBG(TAB_BUTTONS);
    for (engine::Node* part : std::initializer_list<engine::Node*>{layerElect, layerChallenge, layerBtn, nodeCheerAni})
        part->setVisible(false);
}

void LLegendGodView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // The legend's own card is fixed and does not wait for the answer, so it is set once here and
    // reloadData leaves it alone.
    cardGod->userCard(LUserCard::create(LMainSpec::getCardById(LEGEND_CARD)));
    lblDes->setText(tr(
        "        Vashtari的阴影逐渐笼罩着整个zu世界，她试图抓住所有的Gorrath，召唤古老的Dekagorr，吸收世间所有vimra，"
        "终结zu世界。人们迫切期盼一位真正拥有智慧与勇气的传奇zu出现，粉碎Vashtari的野心。\n        "
        "本周内，在挑战中获得勋章数最多的玩家将代表本服全体玩家与Vashtari进行单挑，胜利者将被尊为zu之神。去战斗吧，"
        "勇敢而不屈的zu们！"));
    // The inner layer is arranged before the call that places it within layerTips, and lblDes
    // already has its text, so the outer arrangement works with the final contents.
    lutils::set_auto_prefer_vertical(timeAndSeperateLayer, nullptr, lblTimeElct, spriteSeperate, nullptr, 0, 0, 10, 0);
    lutils::set_auto_prefer_vertical(layerTips, spriteBg, lblTmDesElct, timeAndSeperateLayer, lblDes, 24, 35, 8, 20);
    getLegendStatus();
}

// The timer must not go on ticking for a view that has left the stage.
void LLegendGodView::onExit() {
    unschedule(&LLegendGodView::countDown);
    Layer::onExit();
}

// ---- The phase ----

void LLegendGodView::getLegendStatus() {
    auto* request = LMessageCenter::SharedInstance()->getLegendStatus();
    // The lock is what countDown checks through asking.isHeld() to avoid a second request while
    // this one runs.
    request->lock(asking);
    // The captured Ref keeps the view alive until the answer arrives, even if the player has left
    // the tab by then.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->phase = reply["status"].asUInt();
        self->phaseEnd = reply["end_time"].asUInt();
        self->hpBonus = reply["mod"].asDouble();
        self->hasCheered = reply["has_cheered"].asBool();
        // An answer without a rank or a challenger leaves the earlier one in place, so a later
        // phase can still show it.
        if (!reply["cRank"].empty()) self->cRank(LLegendRank::createWithJson(reply["cRank"]));
        if (!reply["challenger"].empty()) self->challenger(LOtherUser::createWithJson(reply["challenger"]));
        // Called once directly so that the time appears at once and not a second later. The timer
        // is not running yet at this point, so an end that has already passed makes this call
        // return without asking again; the first tick does that.
        self->countDown();
        self->schedule(&LLegendGodView::countDown, TICK_SECONDS);
        self->reloadData();
    });
    // Only a network error is taken over here, with a retry that sends the whole request again.
    // Other errors are not marked as handled. The timer is started by a successful answer alone,
    // so after a failure no tick repeats the request.
    request->onError([self = Ref(this)](LHttpResponse& reply) {
        if (reply.returnCode() != RC_NETWORK_ERROR) return;
        reply.isErrorHandled(true);
        LAlertView::ShowAlert(tr("网络错误，请重试！"), "", tr("重试"), "",
                              [self](const std::string&) { self->getLegendStatus(); });
    });
    request->send();
}

/// A phase that has ended is asked for again on the next tick of the timer, never more than once at a time: an answer
/// whose end has passed as well would otherwise be asked for again at once, and again.
void LLegendGodView::countDown() {
    // The signed result lets an end in the past come out negative: an end of 1000 at server time
    // 1003 gives -3, which counts as over.
    const long remaining = static_cast<long>(phaseEnd) - memory()->serverTime();
    if (remaining < 1) {
        if (asking.isHeld() || !isScheduled(&LLegendGodView::countDown)) return;
        // The timer stops before the request goes out; the success handler schedules it anew.
        unschedule(&LLegendGodView::countDown);
        return getLegendStatus();
    }
    (phase == QUALIFYING ? lblTimeElct : lblCountDown)
        ->setText(lutils::get_simple_count_down(static_cast<unsigned>(remaining)));
}

// Hides everything that belongs to a phase first and then reveals what the current one needs, so
// nothing is left over from the phase before. Visibility has to be settled before placeButtons
// runs, because that method spaces only the visible buttons. A phase outside the three known
// values gets the challenge panel with an empty heading and neither cheer nor fight.
void LLegendGodView::reloadData() {
    layerElect->setVisible(false);
    layerChallenge->setVisible(false);
    layerBtn->setVisible(true);
    btnCheer->setVisible(false);
    btnCheer->setEnabled(true);
    for (engine::Node* part : std::initializer_list<engine::Node*>{btnFight, lblAwait, btnRanks, btnRanksNext})
        part->setVisible(false);

    abilityLayer->tooltip(LIconTooltipView::create(tr("玩家的战斗力。"), "icon_battle_ability.png"));
    badgeLayer->tooltip(LIconTooltipView::create(tr("本周期在挑战中获得的总勋章数。"), "icon_badge.png"));
    cheerLayer->tooltip(LIconTooltipView::create(tr("助威数量越多，享受的血量加成越高。"), "icon_flower.png"));

    // The qualification has no challenger to show, so the rest of the method, which fills the
    // challenge panel, is skipped.
    if (phase == QUALIFYING) {
        layerElect->setVisible(true);
        btnRanks->setVisible(true);
        return placeButtons();
    }
    layerChallenge->setVisible(true);
    btnRanksNext->setVisible(true);

    // Without a challenger from this answer or an earlier one the panel stays blank.
    const LOtherUser* player = challenger();
    cardPlayer->userCard(player ? player->captain() : nullptr);
    lblName->setText(player ? player->nickname() : "");
    lutils::set_legend_name_color(lblName, "", player && player->isLegend());
    lblLevel->setText(player ? "(" + mlib::trf("Lv%u", player->level()) + ")" : "");
    lblAbility->setText(player ? std::to_string(player->ability()) : "");
    lblBadge->setText(cRank() ? std::to_string(cRank()->challengeBadge()) : "");
    lblCheer->setText(cRank() ? std::to_string(cRank()->cheers()) : "");
    lblHP->setText(bonusText(hpBonus));
    // Comes after the texts are set, since the rows are placed by the widths of their labels.
    placeRows();

    std::string heading;
    if (phase == CHEERING) {
        heading = tr("助威结束倒计时：");
        btnCheer->setVisible(true);
        // One cheer per player: the button stays visible but dead once the server or onCheerTapped
        // has recorded it.
        btnCheer->setEnabled(!hasCheered);
    } else if (phase == DUEL) {
        heading = tr("挑战结束倒计时：");
        const LUser* self = memory()->hostProfile();
        // Only the challenger may fight, and he is recognised by the user id in the rank, not by
        // challenger(). Without a rank or a host profile nobody counts as the challenger, and the
        // waiting label shows instead of the button.
        const bool isChallenger = cRank() && self && cRank()->userId() == self->userId();
        btnFight->setVisible(isChallenger);
        lblAwait->setVisible(!isChallenger);
    }
    lblTimeDes->setText(heading);
    placeButtons();
}

/// The buttons that a phase shows share the foot evenly, so that two of them do not leave a gap where a third stood.
void LLegendGodView::placeButtons() {
    std::vector<engine::Node*> shown;
    for (engine::Node* button :
         std::initializer_list<engine::Node*>{btnRanks, btnRanksNext, btnRecords, btnCheer, btnFight})
        if (button->isVisible()) shown.push_back(button);
    // Each button gets an equal share and sits at the middle of it. With a width of 640 and two
    // buttons the share is (640 - 32) / 2 = 304, which puts them at 168 and 472. With no visible
    // button the loop does not run and the quotient goes unused.
    const float share = (layerBtn->width() - 2 * BUTTONS_MARGIN) / static_cast<float>(shown.size());
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->setPositionX(BUTTONS_MARGIN + share * (static_cast<float>(i) + 0.5f));
}

/// The name and level make one row about the middle, and so do the cheers with their icon and the bonus.
void LLegendGodView::placeRows() {
    const float middle = layerChallenge->width() / 2;
    // The name ends at nameX and the level starts LEVEL_GAP after it. With the middle at 320, a
    // name 120 wide and a level 60 wide, nameX is 350: the name covers 230 to 350 and the level
    // 355 to 415. The gap is left out of the centring.
    const float nameX = middle + (lblName->width() - lblLevel->width()) / 2;
    lblName->setAnchorPoint({1, 0.5f});
    lblName->setPositionX(nameX);
    lblLevel->setAnchorPoint({0, 0.5f});
    lblLevel->setPositionX(nameX + LEVEL_GAP);

    // Only a third of the icon's width counts when the row is centred.
    const float flower = spriteFlower->width() / 3;
    const float cheers = lblCheer->width();
    const float bonus = lblHP->width();
    spriteFlower->setAnchorPoint({1, 0.5f});
    // The icon ends where the number of cheers begins. With the middle at 320, a counted icon
    // width of 30, cheers 40 wide and a bonus 100 wide, the icon ends at 285, the number covers
    // 285 to 325 and the bonus 325 to 425.
    spriteFlower->setPositionX(middle - (cheers + bonus - flower) / 2 + CHEER_ROW_SHIFT);
    // The bonus begins where the number of cheers ends.
    const float split = middle + (flower + cheers - bonus) / 2 + CHEER_ROW_SHIFT;
    lblCheer->setAnchorPoint({1, 0.5f});
    lblCheer->setPositionX(split);
    lblHP->setAnchorPoint({0, 0.5f});
    lblHP->setPositionX(split);
}

// ---- Cheering and fighting ----

void LLegendGodView::onCheerTapped() {
    auto* request = LMessageCenter::SharedInstance()->cheerForChallenger();
    // The button is tied to the request, which guards against a second cheer while the first is
    // under way.
    request->lock(btnCheer.get());
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        // The answer brings the new bonus but no new count, so the count is raised locally once
        // the animation is halfway.
        self->hpBonus = reply["fake_mod"].asDouble();
        self->hasCheered = true;
        self->btnCheer->setEnabled(!self->hasCheered);
        engine::Node* flight = self->nodeCheerAni;
        flight->setVisible(true);
        flight->runAction(moveTo(CHEER_FLIGHT_SECONDS, self->lblCheer->position()));
        lutils::fade_in_out_for_all_children(flight, true, CHEER_FADE_SECONDS);
        // Waits out the fade-in, then starts the fade-out and changes the numbers at the same
        // moment, so they jump when the flower is halfway through its flight.
        self->runAction(sequence(delay(CHEER_FADE_SECONDS), call([self] {
                                     lutils::fade_in_out_for_all_children(self->nodeCheerAni, false,
                                                                          CHEER_FADE_SECONDS);
                                     // The stored rank keeps its count until the next answer brings the true one.
                                     const unsigned cheers = self->cRank() ? self->cRank()->cheers() : 0;
                                     // A stored count of 41 shows as 42; without a rank the label
                                     // shows 1.
                                     self->showBonus(cheers + 1);
                                 })));
    });
    request->send();
}

// The row is not placed again. The anchors from placeRows make the count grow to the left and the
// bonus to the right of their common edge, so the two labels do not run into each other.
void LLegendGodView::showBonus(unsigned cheers) {
    lblCheer->setText(std::to_string(cheers));
    lblHP->setText(bonusText(hpBonus));
}

void LLegendGodView::onFightTapped() {
    // Checked at the moment of the tap against the end time in memory, not against phaseEnd,
    // because the button may still be visible when the time runs out.
    if (static_cast<long>(memory()->legendEndTime()) - memory()->serverTime() <= 0) {
        LAlertView::ShowAlertTextWithHighestPriority(tr("挑战时间结束，Vashtari已经回归异次元了。"),
                                                     [](const std::string&) {});
        return;
    }
    // The band view is told only the kind of fight, so the stage, number 1 of the legend campaign,
    // has to be in the shared memory before it opens.
    memory()->curStage(LStageConfigSpec::getStage(LEGEND_CAMPAIGN, 1));
    LBandAdjustmentView::open(FIGHT_CAMPAIGN);
}

// ---- The other buttons ----

void LLegendGodView::onCloseTapped() {
    // Undoes the change of music made by the constructor.
    LAudio::playMusic(AudioMusic_t::Main);
    MainScene::switchTab(TAB_HOME, nullptr, true);
}

void LLegendGodView::onTipsTapped() {
    LFusionTipsView::showFusionTipsView(tr(
        "单挑封神活动分为三个环节：\n\n        资格争夺环节：周五00:00到下周四24:00。\n        "
        "在这个时间段内，在挑战中获得勋章数量最多的一名玩家将被选出，代表本服所有玩家向Vashtari及其手下宣战。\n\n     "
        "   助威环节：周五00:00到周六24:00。\n        "
        "在这个时间段内，所有玩家均可以为参与单挑的那名玩家助威。助威人数越多，参与单挑的玩家享受的血量加成就越高。\n\n "
        "       单挑封神环节：周日00:00到周日24:00。\n        "
        "在这个时间段内，被选出参与单挑的玩家可以随时开始挑战。挑战一共有三关，战胜对手可以获得超强卡牌的分身，并且为所"
        "有助威过的玩家赢得金币奖励；三关全部通过之后，该玩家将加冕封神。"));
}

void LLegendGodView::onRanksTapped() {
    MainScene::pushTab(TAB_LEGEND_RANKS, nullptr, true);
}

void LLegendGodView::onRecordTapped() {
    MainScene::switchTab(TAB_LEGEND_RECORDS, nullptr, true);
}
