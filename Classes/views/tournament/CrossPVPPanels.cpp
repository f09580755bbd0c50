/*
 * Shows the stages of a cross-server tournament: signing up, the entered team, the rounds and the
 * champion. For the rounds and the champion, setParams stores the server's JSON and reloadData
 * then draws it, so they are called in that order. The countDown methods measure against the
 * server's clock and change the labels only when called. LPVPDetailView feeds the team board and
 * the fight cell inside it, and hears from the board when the team was sent anew. The views share
 * the sign-up, the present flag and the read records through memory().
 */
#include "Classes/views/tournament/CrossPVPPanels.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LPVPRecord.h"
#include "Classes/module/LPVPSignUp.h"
#include "Classes/module/LUserCard.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/CardLooks.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Nodes.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/battle/CrossPVPScene.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LUserCardViewMedium.h"
#include "Classes/views/team/TeamBoard.h"
#include "Classes/views/tournament/PVPCells.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/c++/MEvent.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MScrollView.h"

using mlib::tr;
using namespace engine::actions;

const LayoutLoader<LSignUpView> LSignUpViewLoader;
const LayoutLoader<LPVPBandView> LPVPBandViewLoader;
const LayoutLoader<LPVPDetailView> LPVPDetailViewLoader;
const LayoutLoader<LPVPChampionView> LPVPChampionViewLoader;

namespace {

// The reply code on which the player is told that sign-ups have reached their limit.
constexpr unsigned FULL = 22704;
constexpr float TOOLTIP_SECONDS = 1.5f;
constexpr long FORMATION_LOCK_SECONDS = 300;
constexpr float ARROW_BLINK_SECONDS = 0.7f;
constexpr float FLOWER_FLIGHT_SECONDS = 0.6f;
constexpr float FLOWER_FADE_SECONDS = 0.3f;
constexpr float NAME_GAP = 10;

// The statuses that LPVPDetailView tells apart. Any other value leaves the phase line blank and is
// drawn in record mode.
enum : unsigned { SIGNED_UP = 2, BETWEEN_ROUNDS = 5, FIGHT_COMING = 7 };

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Signed, so a moment already past gives a negative count: 100 against a server time of 130 is
// -30. Callers must test or clamp the result before casting it to unsigned, or a past time would
// turn into a huge one.
long secondsUntil(unsigned time) {
    return static_cast<long>(time) - memory().serverTime();
}

/// A lost connection offers to try again by hand: the alert only closes.
void tellLostConnection(LHttpResponse& reply) {
    if (reply.returnCode() != RC_NETWORK_ERROR) return;
    LAlertView::ShowAlert(tr("网络错误，请重试！"), "", tr("重试"), "");
    reply.isErrorHandled(true);
}

// Compares the two collections whole, so a single id found in only one of them is enough.
// markRecordRead brings them together by adding the id of the record shown.
bool recordsUnread() {
    return memory().readPVPRecords() != memory().curPVPRecords();
}

}  // namespace

// ---- The sign-up ----

void LSignUpView::bind(engine::Bindings& layout) {
    layout.member("layerTips", layerTips);
    layout.member("spriteBg", spriteBg);
    layout.member("lblTitle", lblTitle);
    layout.member("layerCountDown", layerCountDown);
    layout.member("lblTime", lblTime);
    layout.member("spriteSeperate", spriteSeperate);
    layout.member("lblDes", lblDes);
    layout.tap("onSignUpTapped", this, &LSignUpView::onSignUpTapped);
}

void LSignUpView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    lblDes->setText(tr("尊敬的zu，在这里您将与来自IOS和安卓所有服务器的玩家进行1V1的战斗，决出最强的zu，赶快报名吧！"));
    // The inner block is arranged first because the next call takes layerCountDown as one of its
    // own rows. The description is set before both, since its length affects the height to
    // arrange.
    lutils::set_auto_prefer_vertical(layerCountDown, nullptr, lblTime, spriteSeperate, nullptr, 0, 0, 10, 0);
    lutils::set_auto_prefer_vertical(layerTips, spriteBg, lblTitle, layerCountDown, lblDes, 24, 50, 8, 20);
}

// Once the time is up the label keeps its last text; the check also keeps a negative count away
// from the unsigned cast.
void LSignUpView::countDown() {
    const long left = secondsUntil(signUpEnds);
    if (left <= 0) return;
    lblTime->setText(lutils::get_full_count_down(static_cast<unsigned>(left)));
}

void LSignUpView::onSignUpTapped() {
    auto* request = LMessageCenter::SharedInstance()->signUpCrossPVP();
    // The Ref in the capture keeps the view alive until the reply arrives, even if the screen has
    // been left by then.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        LTextTooltipView::show(tr("报名成功"), TOOLTIP_SECONDS);
        self->setVisible(false);
        // Set before the event goes out, so listeners that ask memory() already find the new
        // status.
        memory().pvpStatus(SIGNED_UP);
        // The event carries a pointer to this local value, so a listener has to read or copy it
        // while the event is being dispatched.
        Json::Value body = reply.jsonValue();
        self->dispatchEvent(mlib::MEvent(EVENT_PVP_HAS_SIGN_UP, &body));
    });
    request->onError([](LHttpResponse& reply) {
        if (reply.returnCode() == FULL) {
            LTextTooltipView::show(tr("报名人数已达上限65536，请下周再来！"), TOOLTIP_SECONDS);
            reply.isErrorHandled(true);
        }
        // Runs for each error but acts on RC_NETWORK_ERROR alone, so it can follow the check above
        // without an else.
        tellLostConnection(reply);
    });
    request->send();
}

// ---- The entry's team ----

void LPVPBandView::bind(engine::Bindings& layout) {
    layout.member("gridBand", gridBand);
    layout.member("gridBandBg", gridBandBg);
    layout.member("lblAbility", lblAbility);
    layout.member("btnChange", btnChange);
    layout.tap("onChangeTapped", this, &LPVPBandView::onChangeTapped);
}

void LPVPBandView::onLoaded() {
    team::buildHolders(gridBandBg, 1);
    // Relies on the order in which buildHolders adds children: the last one in each holder is
    // hidden, and each holder needs at least one. A change to that order has to be matched here.
    for (engine::Node* holder : gridBandBg->nodes()) holder->children().back()->setVisible(false);
}

// Builds the views afresh from `positions`, where a place is a card id and a level. For example
// {512, 30} shows card 512 at level 30, an id of 0 gives an empty view whose plate is painted
// further down, and a place with fewer than two values leaves its view as created. The view is
// added in each case, because its index is its slot.
void LPVPBandView::reloadData() {
    Array<engine::Node> views;
    std::vector<LUserCardViewMedium*> empty;
    for (const Place& place : positions) {
        auto* view = LUserCardViewMedium::createWithCCB(engine::winSize());
        view->isDisabled(false);
        view->setSelectCardHintVisible(false);
        view->setSlotVisible(false);
        if (place.size() >= 2) {
            if (place[0] != 0) {
                // Made from the spec and the entered level, not looked up among the player's
                // cards, so the board shows the team as it was entered, even if the card has since
                // grown.
                LUserCard* card = LUserCard::create(LMainSpec::getCardById(place[0]));
                if (card) card->level(place[1]);
                view->card(card);
                view->setVisible(true);
            } else {
                empty.push_back(view);
            }
        }
        views.add(view);
    }
    team::layOut(gridBand, views);
    for (LUserCardViewMedium* view : empty) lutils::change_s9sprite_for_card_lv(view->spriteLvBG(), 0, 2);
    // Enabled on each reload, whatever the time left. LPVPDetailView therefore calls countDown
    // after reloading this view, which locks the button again shortly before a fight.
    btnChange->setEnabled(true);
    lblAbility->setText(std::to_string(shownAbility));
}

void LPVPBandView::canChangeFormation(bool can) {
    btnChange->setEnabled(can);
}

void LPVPBandView::onChangeTapped() {
    auto* request = LMessageCenter::SharedInstance()->changePVPFormation();
    request->onSuccess([self = Ref(this)] {
        LTextTooltipView::show(tr("同步成功。截止到开始战斗前5分钟，您均可以将您的最新阵型同步到Vorlash War服务器。"),
                               TOOLTIP_SECONDS);
        // LPVPDetailView answers this by reading memory().userSignUp(), so the new entry has to be
        // in place there before the event is sent.
        self->dispatchEvent(EVENT_PVP_CHANGE_FORMATION);
    });
    request->onError(tellLostConnection);
    request->send();
}

// ---- The rounds ----

void LPVPDetailView::bind(engine::Bindings& layout) {
    layout.member("layerInfo", layerInfo);
    layout.member("viewScroll", viewScroll);
    layout.member("viewPVPBand", viewPVPBand);
    layout.member("viewPVPCell", viewPVPCell);
    layout.member("lblDes", lblDes);
    layout.member("lblTime", lblTime);
    layout.member("spriteLeft", spriteLeft);
    layout.member("spriteRight", spriteRight);
    layout.member("btnLeft", btnLeft);
    layout.member("btnRight", btnRight);
    layout.member("spriteNotify", spriteNotify);
    layout.tap("onLeftTapped", this, &LPVPDetailView::onLeftTapped);
    layout.tap("onRightTapped", this, &LPVPDetailView::onRightTapped);
    layout.tap("onRecordTapped", this, &LPVPDetailView::onRecordTapped);
}

void LPVPDetailView::onLoaded() {
    viewScroll->setViewSize(viewScroll->contentSize());
    viewScroll->setDirection(MScrollView::Direction::Horizontal);
    // A page is exactly as wide as the visible area, so one step of the scroll shows one whole
    // page.
    viewScroll->setPageSize(viewScroll->contentSize());
    viewScroll->addEventListener(
        MScrollView::EVENT_PAGE_CHANGED, [this] { onScrolled(); }, this);
    // The local Ref holds the layer while it has no parent, between removeFromParent and
    // setContainer.
    const Ref<engine::Layer> pages = layerInfo;
    pages->removeFromParent();
    viewScroll->setContainer(pages);
    viewScroll->setBounces(false);
    viewScroll->setScroll(true);
    viewPVPBand->addEventListener(LPVPBandView::EVENT_PVP_CHANGE_FORMATION, [this] { onChangeFormation(); });
}

void LPVPDetailView::onEnter() {
    Layer::onEnter();
    // The arrows start out as for page 1, with only the way right open; onScrolled changes them
    // from then on.
    spriteLeft->setVisible(false);
    btnLeft->setVisible(false);
    spriteRight->setVisible(true);
    showArrowEff(spriteRight);
    btnRight->setVisible(true);
    spriteNotify->setVisible(false);
    lutils::run_notify_lantern_animate(spriteNotify);
}

// Only stores values, and reads from the JSON just the fields that belong to the status. What a
// status doesn't mention keeps its earlier value, such as the opponent between rounds.
void LPVPDetailView::setParams(unsigned newStatus, unsigned newPhaseEnd, const Json::Value& json) {
    const JsonView context(json);
    status = newStatus;
    phaseEnd = newPhaseEnd;
    // The label counts to the end of the phase unless the next round has a time of its own, which
    // replaces this value below. phaseEnd itself stays and decides when the countdown stops.
    nextTime(newPhaseEnd);
    if (status == BETWEEN_ROUNDS) {
        round(context["round"].asUInt());
        infoSelf(LPVPSignUp::createWithJson(context["self"]));
        nextTime(context["next_round_time"].asUInt());
        pvpRecord(LPVPRecord::createWithJson(context["pvp_record"]));
    } else if (status == FIGHT_COMING) {
        round(context["round"].asUInt());
        infoSelf(LPVPSignUp::createWithJson(context["self"]));
        // With no opponent in the JSON the field isn't an object, and null is passed on to the
        // cell.
        infoOppo(context["oppo"].isObject() ? LPVPSignUp::createWithJson(context["oppo"]) : nullptr);
    } else if (status == SIGNED_UP) {
        infoSelf(LPVPSignUp::createWithJson(context["self"]));
        infoOppo(nullptr);
    }
}

void LPVPDetailView::reloadData() {
    const char* phase = status == SIGNED_UP        ? "准备阶段"
                        : status == BETWEEN_ROUNDS ? "下一轮开始"
                        : status == FIGHT_COMING   ? "本轮开始"
                                                   : "";
    // True between rounds and for statuses unknown here: the cell is then told to use the fight
    // record.
    const bool recordMode = status != SIGNED_UP && status != FIGHT_COMING;
    lblDes->setText(*phase ? tr(phase) : "");

    std::array<LPVPBandView::Place, 6> places;
    // band() is read at six indexes, so an entry must hold that many places. Without an entry the
    // places keep their default value and the ability shows as 0.
    if (const LPVPSignUp* self = infoSelf()) {
        for (size_t slot = 0; slot < places.size(); ++slot)
            places[slot] = {self->band()[slot].cardId, self->band()[slot].level};
    }
    viewPVPBand->band(places);
    viewPVPBand->battleAbility(infoSelf() ? infoSelf()->battleAbility() : 0);
    viewPVPBand->reloadData();

    viewPVPCell->infoTop(infoSelf());
    viewPVPCell->selfId(infoSelf() ? infoSelf()->recordId() : 0);
    viewPVPCell->infoBtm(infoOppo());
    viewPVPCell->isUseRecord(recordMode);
    viewPVPCell->pvpRecord(pvpRecord());
    viewPVPCell->status(status);
    viewPVPCell->round(round());
    viewPVPCell->reloadData();

    // Has to follow the board's reload, which enabled the change button, so that the lock before a
    // fight is applied again.
    countDown();
    // If the second page is already open when new data arrives, its record counts as read at once.
    if (status == BETWEEN_ROUNDS && viewScroll->getCurrentPage() == 2) markRecordRead();
}

// Does nothing once the phase is over. While a fight is coming, 300 seconds left still allow a
// change of team and 299 do not. The button is only ever disabled here; the board's reloadData
// enables it.
void LPVPDetailView::countDown() {
    if (secondsUntil(phaseEnd) <= 0) return;
    // The team may not change in the last five minutes before a fight.
    if (status == FIGHT_COMING && secondsUntil(phaseEnd) < FORMATION_LOCK_SECONDS)
        viewPVPBand->canChangeFormation(false);
    // The next round's time can pass before the phase ends, so the count is held at zero to keep a
    // negative one out of the cast.
    lblTime->setText(lutils::get_full_count_down(static_cast<unsigned>(std::max(0L, secondsUntil(nextTime())))));
    spriteNotify->setVisible(recordsUnread());
}

void LPVPDetailView::markRecordRead() {
    if (!pvpRecord()) return;
    memory().readPVPRecords().insert(pvpRecord()->recordId());
    memory().save();
}

// Pages count from 1, so `later` means the second page, where only the left arrow shows. Both
// blinks restart as needed after the switch.
void LPVPDetailView::onScrolled() {
    const bool later = viewScroll->getCurrentPage() > 1;
    spriteLeft->setVisible(later);
    btnLeft->setVisible(later);
    spriteRight->setVisible(!later);
    btnRight->setVisible(!later);
    showArrowEff(spriteLeft);
    if (spriteRight->isVisible()) showArrowEff(spriteRight);
}

void LPVPDetailView::onLeftTapped() {
    if (!viewScroll->isScrolling()) viewScroll->switchPage(1, true);
}

void LPVPDetailView::onRightTapped() {
    // Taps during a scroll are dropped, so a switch under way isn't overtaken by another.
    if (viewScroll->isScrolling()) return;
    viewScroll->switchPage(2, true);
    // The tap itself counts as reading the record, without waiting for the page to arrive.
    if (status == BETWEEN_ROUNDS) markRecordRead();
}

void LPVPDetailView::showArrowEff(engine::Sprite* arrow) {
    // Earlier blinks are stopped first, since this runs again on page changes and they would
    // otherwise pile up on the arrow. One blink takes 1.4 seconds, 0.7 out and 0.7 in.
    arrow->stopAllActions();
    arrow->runAction(repeatForever(sequence(fadeOut(ARROW_BLINK_SECONDS), fadeIn(ARROW_BLINK_SECONDS))));
}

void LPVPDetailView::onChangeFormation() {
    // Takes the entry from memory() and redraws the whole panel, so the board, its ability and the
    // fight cell all show the same team.
    infoSelf(memory().userSignUp());
    reloadData();
}

void LPVPDetailView::onRecordTapped() {
    MainScene::switchTab(TAB_CROSS_PVP_RECORDS);
}

// ---- The champion ----

void LPVPChampionView::bind(engine::Bindings& layout) {
    layout.member("lblName", lblName);
    layout.member("lblLevel", lblLevel);
    layout.member("lblServer", lblServer);
    layout.member("lblAbility", lblAbility);
    layout.member("lblFlowers", lblFlowers);
    layout.member("viewCard", viewCard);
    layout.member("btnPresent", btnPresent);
    layout.member("nodeFlower", nodeFlower);
    layout.member("nodeFly", nodeFly);
    layout.member("spritePresentNotify", spritePresentNotify);
    layout.member("spriteRecordNotify", spriteRecordNotify);
    layout.member("layerRecord", layerRecord);
    layout.member("btnPlay", btnPlay);
    layout.tap("onPlayTapped", this, &LPVPChampionView::onPlayTapped);
    layout.tap("onPresentTapped", this, &LPVPChampionView::onPresentTapped);
    layout.tap("onRecordTapped", this, &LPVPChampionView::onRecordTapped);
}

// These stay hidden until there is a reason for them: the flower until one is given, the lanterns
// and the play button until reloadData has the data to decide.
void LPVPChampionView::onLoaded() {
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{nodeFlower, spritePresentNotify, spriteRecordNotify, btnPlay})
        node->setVisible(false);
}

void LPVPChampionView::onEnter() {
    Layer::onEnter();
    lutils::run_notify_lantern_animate(spritePresentNotify);
    lutils::run_notify_lantern_animate(spriteRecordNotify);
    layerRecord->setVisible(false);
}

// The status and the phase's end go unnamed because this view uses neither. The record's id is
// also put into memory(), where it outlasts the view.
void LPVPChampionView::setParams(unsigned, unsigned, const Json::Value& json) {
    const JsonView context(json);
    totalSignUp = context["total_signup"].asUInt();
    winner = LPVPSignUp::createWithJson(context["champion"]);
    flowerCount = context["flowers"].asUInt();
    hasPresent = context["has_present"].asBool();
    finalRecord = context["pvp_rid"].asUInt();
    hasSignUp = context["has_signup"].asBool();
    memory().pvpRecordId(finalRecord);
}

void LPVPChampionView::reloadData() {
    // A final needs two entrants, so with a single sign-up there is no battle to play.
    btnPlay->setVisible(totalSignUp > 1);
    // Without a champion the card and the text lines are left as they are, while the flowers and
    // lanterns below are still brought up to date.
    if (winner) {
        viewCard->layerLevel()->setVisible(false);
        viewCard->card(LUserCard::create(LMainSpec::getCardById(winner->captainCard())));
        viewCard->reloadData();
        lblName->setText(winner->name());
        lutils::set_legend_name_color(lblName, "", winner->isLegend());
        lblLevel->setText("(" + mlib::trf("Lv%u", winner->level()) + ")");
        // The name and its level make one row, centred under the captain as the lines below are.
        const float row = lutils::arrange_nodes_Horizontal(lblName, {{NAME_GAP, lblLevel}});
        // The first arrangement served to measure the row. In a view 640 wide, a row of 200 puts
        // the name at 220.
        lblName->setPositionX((width() - row) / 2);
        // Arranged again because only the name was moved, and the level has to follow it.
        lutils::arrange_nodes_Horizontal(lblName, {{NAME_GAP, lblLevel}});
        lblServer->setText(winner->serverName());
        lblAbility->setText(std::to_string(winner->battleAbility()));
    }
    lblFlowers->setText(std::to_string(flowerCount));
    btnPresent->setEnabled(!hasPresent);
    spritePresentNotify->setVisible(!hasPresent);
    layerRecord->setVisible(hasSignUp);
    spriteRecordNotify->setVisible(recordsUnread());
}

void LPVPChampionView::onPlayTapped() {
    // CrossPVPScene::scene() takes no arguments, so the choice of the champion's battle travels
    // through memory() and must be set before the scene is made.
    memory().isPVPChampionBattle(true);
    mlib::MScreenManager::closeAllPopups();
    engine::director().replaceScene(CrossPVPScene::scene());
}

void LPVPChampionView::onPresentTapped() {
    auto* request = LMessageCenter::SharedInstance()->presentFlower();
    request->lock(btnPresent.get());
    request->onSuccess([self = Ref(this)] {
        // Recorded in the view as well as in memory(), so a later reloadData of this view keeps
        // the button disabled and its lantern hidden.
        self->hasPresent = true;
        self->btnPresent->setEnabled(false);
        self->spritePresentNotify->setVisible(false);
        memory().pvpHasPresent(true);
        self->nodeFlower->setVisible(true);
        self->nodeFlower->runAction(moveTo(FLOWER_FLIGHT_SECONDS, self->nodeFly->position()));
        lutils::fade_in_out_for_all_children(self->nodeFlower, true, FLOWER_FADE_SECONDS);
        // The flight lasts 0.6 seconds and each fade 0.3. The second fade starts halfway, together
        // with the new count on the label, and ends just as the flower arrives.
        self->runAction(sequence(delay(FLOWER_FADE_SECONDS), call([self] {
                                     lutils::fade_in_out_for_all_children(self->nodeFlower, false, FLOWER_FADE_SECONDS);
                                     self->lblFlowers->setText(std::to_string(self->flowerCount + 1));
                                 })));
    });
    request->send();
}

void LPVPChampionView::onRecordTapped() {
    MainScene::switchTab(TAB_CROSS_PVP_RECORDS);
}
