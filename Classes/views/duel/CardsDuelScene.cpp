/*
 * Runs a card duel from the line-up to the rewards, the player's row against a hidden row of
 * defenders. The status in the client's duel record decides where the scene begins, so a duel left
 * halfway is taken up again. A round draws a random unplayed defender, lets the player choose a
 * card while a countdown runs, sends both slots to the server, plays the returned report and moves
 * the cards home. The record then leads either to the next round or to the commit that brings the
 * rewards. A countdown flag kept in the client's memory tells an open choice from a fought round.
 */
#include "Classes/views/duel/CardsDuelScene.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserCardsDuel.h"
#include "Classes/module/NewbieFlag.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/Nodes.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/cards/LCardDetailView.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/duel/DuelRules.h"
#include "Classes/views/duel/LDuelRcvRwdView.h"
#include "Classes/views/duel/LDuelRewardView.h"
#include "Classes/views/duel/NetworkRetry.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;
using mlib::trf;

const LayoutLoader<CardsDuelScene> CardsDuelSceneLoader;

namespace {

constexpr const char* COUNT_DOWN = "duel_count_down";
constexpr float ROW_MARGIN = 30;
constexpr float ROW_SECONDS = 1.0f;
constexpr float CARD_SECONDS = 0.3f;
constexpr float RAISE_SECONDS = 0.1f;
constexpr float RAISE_HEIGHT = 60;
// Must stay longer than CARD_SECONDS: the defender arrives after 0.3 seconds and sets defIndex,
// and at 0.4 the board is unlocked. With a shorter lock the player could send a fight before the
// defender's slot is known.
constexpr float ROUND_LOCK_SECONDS = 0.4f;
constexpr float FLIP_SECONDS = 0.15f;
constexpr float BLINK_SECONDS = 1.0f;
/// The cards of the rows are drawn smaller than the fighters, so that five fit across.
constexpr float ROW_CARD_SCALE = 0.45f;
constexpr unsigned GUIDE_CARD = 2;
constexpr unsigned BACKGROUND_STEP = 1;

// The guide's conversations, in the order in which they come.
constexpr unsigned FIRST_LOOK = 68, CLOSE_DETAIL = 69, START = 70, ANSWER = 71, FIGHT = 72;

LUserCardsDuel* record() {
    return LMemory::SharedInstance()->userCardsDuel();
}

// A missing record counts as NoDuel, for which actByStatus does nothing.
unsigned statusOf() {
    return record() ? record()->status() : LUserCardsDuel::NoDuel;
}

// In these two states no further round is played; the scene goes on to commitDuelResult.
bool isDecided(unsigned status) {
    return status == 3 || status == 4;
}

// A list shorter than the row gives 0 for the slots it lacks, so callers can loop over the whole
// row.
unsigned cardAt(const std::vector<unsigned>& cards, unsigned slot) {
    return slot < cards.size() ? cards[slot] : 0;
}

// A node's position is given in its parent's space, so it goes through world space to be usable in
// another node; without a parent it is taken as a world position already.
Point inSpaceOf(const Node* node, const Node* space) {
    const Point world = node->parent() ? node->parent()->convertToWorldSpace(node->position()) : node->position();
    return space->convertToNodeSpace(world);
}

}  // namespace

Scene* CardsDuelScene::scene() {
    return Scene::create(createWithCCB(winSize()));
}

CardsDuelScene::CardsDuelScene() {
    LAudio::playMusic(AudioMusic_t::CardsDuel);
}

void CardsDuelScene::bind(Bindings& layout) {
    layout.member("viewBattle", viewBattle);
    layout.member("layerAtks", layerAtks);
    layout.member("layerDefs", layerDefs);
    // Fills the whole row in slot order; onEnter and reloadData index both rows up to CARDS.
    layout.members("atkCard", atkCards);
    layout.members("defCard", defCards);
    layout.member("lblDetail", lblDetail);
    layout.member("btnStart", btnStart);
    layout.member("layerShow", layerShow);
    layout.member("btnLeave", btnLeave);
    layout.member("btnShowDetail", btnShowDetail);
    layout.member("btnDisableAll", btnDisableAll);
    layout.member("btnFight", btnFight);
    layout.member("lblLeftTime", lblLeftTime);
    layout.member("spriteAtkHolder", spriteAtkHolder);
    layout.member("spriteDefHolder", spriteDefHolder);
    layout.tap("onStartTapped", this, &CardsDuelScene::onStartTapped);
    layout.tap("onShowDetailTapped", this, &CardsDuelScene::onShowDetailTapped);
    layout.tap("onLeaveTapped", this, &CardsDuelScene::onLeaveTapped);
    layout.tap("onFightTapped", this, &CardsDuelScene::onFightTapped);
}

void CardsDuelScene::onLoaded() {
    // One pulse takes two seconds, one to fade in and one to fade out, and repeats for as long as
    // the label runs actions.
    lblDetail()->runAction(repeatForever(sequence(fadeIn(BLINK_SECONDS), fadeOut(BLINK_SECONDS))));
    for (Node* node : std::initializer_list<Node*>{btnDisableAll(), layerShow(), viewBattle()->btnSpeed(),
                                                   viewBattle()->spriteSpeed(), btnFight(), lblLeftTime(),
                                                   spriteAtkHolder(), spriteDefHolder()})
        node->setVisible(false);
    for (const Row* row : {&atkCards, &defCards})
        for (LBattleCardView* card : *row) card->setScale(ROW_CARD_SCALE);
}

void CardsDuelScene::onEnter() {
    FromLayout::onEnter();
    viewBattle()->addEventListener(events::FIGHT_ENDED, this, &CardsDuelScene::onFightEnded);
    reloadData();

    // The setting is a comma-separated list of map names, one of which is drawn at random. The
    // upper bound is size - 1 because the range includes both ends: three names give 0 to 2.
    const auto maps = mlib::split_string(LConfig::sharedInstance()->cardsDuelMap(), ",");
    if (!maps.empty()) {
        viewBattle()->spriteBg()->setImage("campaign/" + maps[mlib::rand_in_range(0, maps.size() - 1)] + ".jpg");
        viewBattle()->spriteBg()->setPosition(getBgPosition(BACKGROUND_STEP));
    }

    // Cleared first, as a second entry would otherwise append behind the old places. The places
    // are recorded before actByStatus runs, since that may already move cards to the fight.
    atkHomePositions.clear();
    defHomePositions.clear();
    for (unsigned slot = 0; slot < CARDS; ++slot) {
        LBattleCardView* card = atkCards[slot];
        card->addEventListener(
            mlib::MControl::EVENT_TOUCH_BEGAN, [] { LAudio::playEffect(AudioEffect_t::ButtonDown); }, this);
        card->addEventListener(
            mlib::MControl::EVENT_DROPPED, [this, card] { onCardDropped(card); }, this);
        card->addEventListener(
            mlib::MControl::EVENT_TAPPED, [this, card] { onCardTapped(card); }, this);
        card->addEventListener(
            mlib::MControl::EVENT_MOVED, [this, card] { onCardMoved(card); }, this);
        // The slot travels with the card, so the handlers can tell from the view alone which one
        // was chosen.
        card->duelPos(slot);
        atkHomePositions.push_back(card->location());
    }
    for (unsigned slot = 0; slot < CARDS; ++slot) {
        defCards[slot]->duelPos(slot);
        // The defender's face stays hidden until flipEnemyCard turns the card over.
        defCards[slot]->cardView()->setVisible(false);
        defHomePositions.push_back(defCards[slot]->location());
    }
    // The duel uses the second place of each side of the battle view. setHolderPos and getFightPos
    // read these two views, so they must be set before the calls below.
    atkFightView = viewBattle()->attackerViews()[1];
    defFightView = viewBattle()->defenderViews()[1];
    setHolderPos();
    actByStatus();
}

void CardsDuelScene::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    lutils::clear_cache();
}

void CardsDuelScene::onExit() {
    // Keeps the timer from starting a fight after the scene has gone.
    stopCountDown();
    FromLayout::onExit();
}

// ---- The board ----

void CardsDuelScene::reloadData() {
    const LUserCardsDuel* duel = record();
    if (!duel) return;
    for (unsigned slot = 0; slot < CARDS; ++slot) {
        atkCards[slot]->reloadDuelCard(cardAt(duel->attackers(), slot), duel->atkResults()[slot], true);
        defCards[slot]->reloadDuelCard(cardAt(duel->defenders(), slot), duel->defResults()[slot], false);
    }
}

void CardsDuelScene::actByStatus() {
    // Saved by keepCountDownFlag: true from the start of a round until the server has answered its
    // fight, so it survives leaving the scene in between.
    const bool isCountingDown = LMemory::SharedInstance()->isDuelCountDown();
    switch (const unsigned status = statusOf()) {
        case LUserCardsDuel::Preparing:
            if (isGuidePending()) {
                // The guide runs at normal battle speed; restoreBattleSpeed brings the player's
                // own speed back when its last conversation closes.
                lutils::set_campaign_battle_speed(1.0f);
                converse(FIRST_LOOK, atkCards[GUIDE_CARD]);
            } else if (isCountingDown) {
                initBeforeRound();
                showEffBeforeRound();
            }
            return;
        case 2:
        case 3:
        case 4: {
            initBeforeRound();
            const LUserCardsDuel* duel = record();
            // A round that was being chosen starts again; one that was fought is fought again, to be seen.
            if (isCountingDown || duel->atkLegion() >= CARDS || duel->defLegion() >= CARDS) {
                if (isDecided(status)) return commitDuelResult();
                return showEffBeforeRound();
            }
            // Both legions name a slot of the fought round. With legions 2 and 1, attacker 2 and
            // defender 1 are put straight on the fight spots and the same pair is sent again;
            // false tells fight that no card has to walk there.
            atkIndex(duel->atkLegion());
            defIndex(duel->defLegion());
            atkCards[atkIndex()]->setPosition(getFightPos(true));
            defCards[defIndex()]->setPosition(getFightPos(false));
            layerAtks()->setVisible(false);
            layerDefs()->setVisible(false);
            return fight(false);
        }
        case LUserCardsDuel::RewardWaiting:
            mlib::MScreenManager::popup(LDuelRcvRwdView::createWithCCB(winSize()));
            return;
        default: return;
    }
}

// Puts the rows at once where showStartEff would slide them, for a duel that is resumed and needs
// no opening.
void CardsDuelScene::initBeforeRound() {
    btnStart()->setVisible(false);
    lblDetail()->setVisible(false);
    layerAtks()->setPosition(layerAtks()->positionX(), ROW_MARGIN);
    layerDefs()->setPosition(layerDefs()->positionX(), height() - ROW_MARGIN);
}

void CardsDuelScene::onStartTapped() {
    showStartEff();
}

void CardsDuelScene::showStartEff() {
    btnDisableAll()->setVisible(true);
    btnStart()->setVisible(false);
    lblDetail()->setVisible(false);
    // Taps on cards are ignored while this is set, so no detail view opens over the moving rows.
    isStartEffectRunning = true;
    layerAtks()->runAction(moveTo(ROW_SECONDS, {layerAtks()->positionX(), ROW_MARGIN}));
    layerDefs()->runAction(moveTo(ROW_SECONDS, {layerDefs()->positionX(), height() - ROW_MARGIN}));
    // The rows slide for 1.0 second and the round begins after 1.1, so they are at rest by then.
    // That matters because getFightPos is given in the space of the rows.
    runAction(sequence(delay(ROW_SECONDS + 0.1f), call([this] { showEffBeforeRound(); })));
}

// ---- A round ----

void CardsDuelScene::showEffBeforeRound() {
    // Raised before anything is shown: if the scene is left during the choice, the next entry
    // offers the round again and does not replay an old one.
    keepCountDownFlag(true);
    btnDisableAll()->setVisible(true);
    layerShow()->setVisible(true);
    // There is no raised card yet to show; popupCard enables the button.
    btnShowDetail()->setEnabled(false);
    phase(CHOOSING);
    spriteAtkHolder()->setVisible(true);
    spriteDefHolder()->setVisible(true);

    LBattleCardView* defender = getRdmCard();
    if (!defender) {
        // The record asks for a round although every defender has fought: only the server can settle it.
        keepCountDownFlag(false);
        btnDisableAll()->setVisible(false);
        layerShow()->setVisible(false);
        spriteAtkHolder()->setVisible(false);
        spriteDefHolder()->setVisible(false);
        isStartEffectRunning = false;
        return commitDuelResult();
    }
    const bool isGuided = isGuidePending();
    // defIndex is set on arrival and not at the draw. In a guided round the conversation also
    // waits for that moment, and the countdown waits for the conversation.
    defender->runAction(sequence(moveTo(CARD_SECONDS, getFightPos(false)), call([this, defender, isGuided] {
                                     defIndex(defender->duelPos());
                                     if (isGuided) showDlgAfterOppoReady();
                                 })));
    runAction(sequence(delay(ROUND_LOCK_SECONDS), call([this, isGuided] {
                           btnDisableAll()->setVisible(false);
                           isStartEffectRunning = false;
                           if (!isGuided) startCountDown();
                       })));
}

void CardsDuelScene::startCountDown() {
    lblLeftTime()->setVisible(true);
    // The start is taken from the server's clock, the same one that countDown compares with.
    roundStartTime = LMemory::SharedInstance()->serverTime();
    // Called once by hand, because the scheduled call comes a second later and the label would be
    // empty or stale until then.
    countDown();
    schedule(
        COUNT_DOWN, [this] { countDown(); }, 1.0f);
    // Dragging is allowed from here on, so a card cannot be dropped into the fight before the
    // countdown has begun.
    setDragableCards();
}

void CardsDuelScene::stopCountDown() {
    unschedule(COUNT_DOWN);
}

// Chains two conversations and then starts the countdown, so reading them costs the player no
// time.
void CardsDuelScene::showDlgAfterOppoReady() {
    converse(ANSWER, atkCards[GUIDE_CARD], [self = Ref(this)] {
        LDialogView* dialog = LDialogView::showConversation(FIGHT, nullptr, nullptr, true, self->btnFight(), false);
        const auto goOn = [self] {
            self->restoreBattleSpeed();
            self->startCountDown();
        };
        // Without a dialog there is no close event to wait for, so the round goes on directly.
        if (!dialog) return goOn();
        dialog->addEventListener(LDialogView::EVENT_CLOSED, goOn, self.get());
    });
}

// Runs next when the dialog closes, or at once if none was shown, so that a skipped conversation
// does not stop the guide.
void CardsDuelScene::converse(unsigned conversation, Node* target, std::function<void()> next) {
    LDialogView* dialog = LDialogView::showConversation(conversation, target);
    if (!next) return;
    if (!dialog) return next();
    dialog->addEventListener(LDialogView::EVENT_CLOSED, std::move(next), this);
}

// Without achievements the guide counts as not pending, and the duel runs as an ordinary one.
bool CardsDuelScene::isGuidePending() const {
    const LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
    return achievements && (achievements->newbieFlag() & NEWBIE_DUEL) == 0;
}

void CardsDuelScene::restoreBattleSpeed() {
    lutils::set_campaign_battle_speed(lutils::get_campaign_speed(LMemory::SharedInstance()->speedForBattle()));
}

// Saves the client's memory right away, so that the flag is still there when the scene is opened
// anew.
void CardsDuelScene::keepCountDownFlag(bool running) {
    LMemory::SharedInstance()->isDuelCountDown(running);
    LMemory::SharedInstance()->save();
}

void CardsDuelScene::countDown() {
    // Worked out from the clock at each tick rather than counted down, so a late or dropped tick
    // does not lengthen the choice.
    const long left = duel::secondsLeft(roundStartTime, LConfig::sharedInstance()->cardsDuelCdPlay(),
                                        LMemory::SharedInstance()->serverTime());
    if (left > 0) {
        lblLeftTime()->setText(trf("%d 秒", static_cast<int>(left)));
        return;
    }
    // Time is up: the server is told that no card was chosen, and fight then takes the attacker's
    // slot from the updated record.
    atkIndex(NO_CHOICE);
    record()->curRound() += 1;
    // A card's detail may still be open; it would otherwise cover the fight that starts now.
    mlib::MScreenManager::closeAllPopups();
    LMemory::SharedInstance()->curPartnerDetailView(nullptr);
    fight(true);
}

void CardsDuelScene::setDragableCards() {
    for (LBattleCardView* card : atkCards) {
        // Cards that have already fought are no longer face down and stay fixed.
        if (card->duelStatus() == LBattleCardView::DUEL_FACE_DOWN) card->isDragable(true);
    }
}

LBattleCardView* CardsDuelScene::getRdmCard() const {
    std::vector<LBattleCardView*> unplayed;
    for (LBattleCardView* card : defCards) {
        if (card->duelStatus() == LBattleCardView::DUEL_FACE_DOWN) unplayed.push_back(card);
    }
    if (unplayed.empty()) return nullptr;
    // Both ends are included: one card left gives the range 0 to 0. The empty case returned above,
    // as size - 1 would wrap round there.
    return unplayed[mlib::rand_in_range(0, static_cast<unsigned>(unplayed.size() - 1))];
}

// ---- The player's choice ----

LBattleCardView* CardsDuelScene::raisedCard() const {
    // An index outside the row, such as NO_CARD, means that no card is raised.
    return raisedIndex() < CARDS ? atkCards[raisedIndex()].get() : nullptr;
}

// The phase gives the tap its meaning: before the first round it opens the card's details, during
// the choice it raises an unplayed card, and in a fight it does nothing.
void CardsDuelScene::onCardTapped(LBattleCardView* card) {
    if (isStartEffectRunning) return;
    if (phase() == BEFORE_FIRST_ROUND) {
        showCardDetail(card);
    } else if (phase() == CHOOSING && card->duelStatus() == LBattleCardView::DUEL_FACE_DOWN) {
        popupCard(card->duelPos());
    }
}

void CardsDuelScene::showCardDetail(LBattleCardView* card) {
    auto* detail = LCardDetailView::createWithCCB(winSize());
    detail->userCard(card->cardView()->userCard());
    mlib::MScreenManager::popup(detail);
    // The guide's next two conversations belong to the first look alone; details opened later with
    // the button skip them.
    if (phase() != BEFORE_FIRST_ROUND || !isGuidePending()) return;
    converse(CLOSE_DETAIL, detail->btnClose(), [self = Ref(this)] { self->converse(START, self->btnStart()); });
}

void CardsDuelScene::popupCard(unsigned slot) {
    // Tapping the raised card again must not lift it a second time, since the lift is relative:
    // two taps would put it 120 above its place.
    if (raisedIndex() == slot || slot >= CARDS) return;
    btnDisableAll()->setVisible(true);
    // Must come before raisedIndex is changed, because it lowers whichever card that index names.
    popDownCard();
    LBattleCardView* card = atkCards[slot];
    card->runAction(sequence(moveBy(RAISE_SECONDS, {0, RAISE_HEIGHT}), call([this] {
                                 btnDisableAll()->setVisible(false);
                                 btnShowDetail()->setEnabled(true);
                             })));
    raisedIndex(slot);
    setFightBtn(card);
}

void CardsDuelScene::popDownCard() {
    // Undoes the lift by the same 60, so the card ends where it started; raisedIndex is left for
    // the caller to change.
    if (LBattleCardView* card = raisedCard()) card->runAction(moveBy(RAISE_SECONDS, {0, -RAISE_HEIGHT}));
}

void CardsDuelScene::setFightBtn(LBattleCardView* card) {
    btnFight()->setVisible(true);
    btnFight()->setPositionX(card->positionX());
}

void CardsDuelScene::onShowDetailTapped() {
    if (LBattleCardView* card = raisedCard()) showCardDetail(card);
}

void CardsDuelScene::onFightTapped() {
    LBattleCardView* card = raisedCard();
    if (!card) return;
    // Callers of fight set atkIndex and count the round themselves; fight does neither before
    // sending.
    atkIndex(card->duelPos());
    record()->curRound() += 1;
    fight(true);
}

void CardsDuelScene::onCardMoved(LBattleCardView* card) {
    // Move events come all through a drag, but the raised card must be lowered just once;
    // onCardDropped arms this again.
    if (!isFirstMove) return;
    isFirstMove = false;
    // If the raised card is the one being dragged, it follows the finger and must not be moved
    // down as well.
    if (card != raisedCard()) popDownCard();
    raisedIndex(NO_CARD);
    btnFight()->setVisible(false);
}

void CardsDuelScene::onCardDropped(LBattleCardView* card) {
    isFirstMove = true;
    // The card's centre decides: inside the fight spot the drop is the choice, elsewhere the card
    // returns to its home place.
    if (lutils::is_center_in_view(card, atkFightView)) {
        card->setPosition(getFightPos(true));
        atkIndex(card->duelPos());
        record()->curRound() += 1;
        // The card already lies on the fight spot, so it need not be moved there.
        fight(false);
    } else if (card->duelPos() < atkHomePositions.size()) {
        card->setPosition(atkHomePositions[card->duelPos()]);
    }
}

// ---- The fight ----

void CardsDuelScene::fight(bool moveCard) {
    btnFight()->setVisible(false);
    lblLeftTime()->setVisible(false);
    // The timer must stop before the request goes out, or it could run out during the wait and
    // send a second fight.
    stopCountDown();
    for (LBattleCardView* card : atkCards) card->isDragable(false);

    auto* request = LMessageCenter::SharedInstance()->duel(atkIndex(), defIndex());
    request->onSuccess([self = Ref(this), moveCard](LHttpResponse& reply) {
        // The round is fought now, so an entry from here on replays it from the record.
        self->keepCountDownFlag(false);
        self->phase(FIGHTING);
        LBattleView* battle = self->viewBattle();
        battle->report(reply.context<LBattleReport>());
        battle->isPlayerFirst(reply["battle"]["isPlayerFirst"].asBool());
        battle->isAdjustable(false);
        // The fighters stay hidden until the enemy card has been turned over.
        battle->gridAttackers()->setVisible(false);
        battle->battleType(reply["battle"]["type"].asUInt());

        const LUserCardsDuel* duel = record();
        // The record has the last word on the attacker. After a timeout atkIndex is NO_CHOICE, and
        // this line replaces it with the slot that was really played, provided it lies within the
        // row.
        if (duel->atkLegion() < CARDS) self->atkIndex(duel->atkLegion());
        // The clamp keeps an index outside the row from reading past its end; the last card is
        // taken then.
        LBattleCardView* defender = self->defCards[std::min(self->defIndex(), CARDS - 1)];
        // The defender's identity is filled in while its face is still hidden, so that the flip
        // has something to show.
        LMainSpec* row = LMainSpec::getCardById(cardAt(duel->defenders(), self->defIndex()));
        defender->cardView()->userCard(row ? LUserCard::create(row) : nullptr);

        if (!moveCard) {
            self->layerShow()->setVisible(false);
            self->spriteAtkHolder()->setVisible(false);
            self->spriteDefHolder()->setVisible(false);
            return self->flipEnemyCard();
        }
        self->btnDisableAll()->setVisible(true);
        // After a timeout the server may have played another card than the raised one, which then
        // has to go down again.
        if (self->atkIndex() != self->raisedIndex()) self->popDownCard();
        LBattleCardView* attacker = self->atkCards[std::min(self->atkIndex(), CARDS - 1)];
        attacker->runAction(sequence(moveTo(CARD_SECONDS, self->getFightPos(true)), call([self] {
                                         self->btnDisableAll()->setVisible(false);
                                         self->layerShow()->setVisible(false);
                                         self->spriteAtkHolder()->setVisible(false);
                                         self->spriteDefHolder()->setVisible(false);
                                         // Cleared for the next round; otherwise popupCard would
                                         // ignore a tap on this slot and popDownCard would shift a
                                         // card that is no longer raised.
                                         self->raisedIndex(NO_CARD);
                                         self->flipEnemyCard();
                                     })));
    });
    request->onError([self = Ref(this), moveCard](LHttpResponse& reply) {
        // The repeat calls fight with the same indices and does not go through the callers again,
        // so the round is not counted twice.
        duel::retryOnNetworkError(reply, [self, moveCard] { self->fight(moveCard); });
    });
    request->send();
}

void CardsDuelScene::flipEnemyCard() {
    LBattleCardView* card = defCards[std::min(defIndex(), CARDS - 1)];
    // The two orbits add up to 180 degrees, which would leave the face mirrored. Negating the
    // scale beforehand, for example from 0.45 to -0.45, cancels this, so the face reads the right
    // way round at the end.
    card->setScaleX(-card->scaleX());
    // Back and face are exchanged at 90 degrees, when the card stands edge-on and the change
    // cannot be seen.
    card->runAction(sequence(orbit(FLIP_SECONDS, 0, 90), call([card] {
                                 card->spriteBack()->setVisible(false);
                                 card->cardView()->setVisible(true);
                             }),
                             orbit(FLIP_SECONDS, 90, 90), call([this] {
                                 layerAtks()->setVisible(false);
                                 layerDefs()->setVisible(false);
                                 viewBattle()->gridAttackers()->setVisible(true);
                                 // Comes after the rows are hidden and the fighters shown, so the
                                 // battle starts on a clear board.
                                 viewBattle()->enterBattle();
                             })));
}

void CardsDuelScene::onFightEnded() {
    showEffAfterRound();
}

void CardsDuelScene::showEffAfterRound() {
    btnDisableAll()->setVisible(true);
    atkFightView->setVisible(false);
    defFightView->setVisible(false);
    layerAtks()->setVisible(true);
    layerDefs()->setVisible(true);

    const LUserCardsDuel* duel = record();
    // Both indices are clamped once here, as they select the card, its result and its home place.
    const unsigned attackerSlot = std::min(atkIndex(), CARDS - 1), defenderSlot = std::min(defIndex(), CARDS - 1);
    LBattleCardView* attacker = atkCards[attackerSlot];
    LBattleCardView* defender = defCards[defenderSlot];
    attacker->updateDuelCardVisible(duel->atkResults()[attackerSlot]);
    defender->updateDuelCardVisible(duel->defResults()[defenderSlot]);
    for (LBattleCardView* card : {attacker, defender}) card->cardView()->userCard(card->cardView()->userCard());

    attacker->runAction(sequence(moveTo(CARD_SECONDS, atkHomePositions[attackerSlot]), call([this] {
                                     btnDisableAll()->setVisible(false);
                                     // The record is drawn after the attacker is home, so the row
                                     // does not change during the walk. The status is read next,
                                     // and it decides between the commit and another round.
                                     reloadData();
                                     if (isDecided(statusOf()))
                                         commitDuelResult();
                                     else
                                         showEffBeforeRound();
                                 })));
    // Takes the same 0.3 seconds as the attacker, whose callback carries on for both.
    defender->runAction(moveTo(CARD_SECONDS, defHomePositions[defenderSlot]));
}

// ---- The end ----

void CardsDuelScene::commitDuelResult() {
    auto* request = LMessageCenter::SharedInstance()->commitDuelResult();
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) { self->showRewards(reply.contextArray<LReward>()); });
    request->onError([self = Ref(this)](LHttpResponse& reply) {
        duel::retryOnNetworkError(reply, [self] { self->commitDuelResult(); });
    });
    request->send();
}

void CardsDuelScene::showRewards(Array<LReward> rewards) {
    // The battle may have run at another speed; the result is shown at normal speed.
    director().setTimeScale(1);
    layerAtks()->setVisible(false);
    layerDefs()->setVisible(false);
    auto* result = LDuelRewardView::createWithCCB(winSize());
    // RewardWaiting after the reply means a win; any other status shows the defeat and plays its
    // sound.
    const bool won = statusOf() == LUserCardsDuel::RewardWaiting;
    LAudio::playEffect(won ? AudioEffect_t::BattleWin : AudioEffect_t::BattleLose);
    result->won(won);
    result->rewards(rewards);
    mlib::MScreenManager::popup(result);
}

void CardsDuelScene::onLeaveTapped() {
    LAlertView::ShowAlert(tr("离开将视为放弃本次游戏，是否确认放弃？"), "", tr("取消"), tr("确定(OK)"),
                          [self = Ref(this)](const std::string& answer) {
                              // Every answer other than BUTTON1 gives the duel up, which ends it
                              // for good.
                              if (answer != LAlertView::BUTTON1) self->leaveDuel();
                          });
}

void CardsDuelScene::leaveDuel() {
    auto* request = LMessageCenter::SharedInstance()->leaveDuel();
    // The board is cleared on success alone. Until the reply comes the countdown runs on, and a
    // failed request leaves the duel as it was.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->layerShow()->setVisible(false);
        self->spriteAtkHolder()->setVisible(false);
        self->spriteDefHolder()->setVisible(false);
        self->stopCountDown();
        // Without this the saved flag would still claim an open choice at the next entry.
        self->keepCountDownFlag(false);
        self->showRewards(reply.contextArray<LReward>());
    });
    request->send();
}

// ---- Places ----

Point CardsDuelScene::getFightPos(bool isAttacker) const {
    const LBattleCardView* spot = isAttacker ? atkFightView.get() : defFightView.get();
    return inSpaceOf(spot, isAttacker ? layerAtks() : layerDefs());
}

Point CardsDuelScene::getBgPosition(unsigned step) const {
    const Sprite* background = viewBattle()->spriteBg();
    const float surplus = background->height() * background->scaleY() - winSize().height;
    // Moves the picture down by thirds of what it has more than the window. With a scaled height
    // of 1200 and a window of 900 the surplus is 300, so step 1 gives -(100 * 2) = -200.
    return {background->positionX(), -(surplus / 3 * static_cast<float>(step + 1))};
}

void CardsDuelScene::setHolderPos() {
    const auto place = [](Sprite* holder, const LBattleCardView* spot) {
        // The centre of the spot is converted by way of world space, because holder and fighter
        // have different parents.
        const Point world = spot->convertToWorldSpace(spot->contentCenter());
        holder->setPosition(holder->parent()->convertToNodeSpace(world));
    };
    place(spriteAtkHolder(), atkFightView);
    place(spriteDefHolder(), defFightView);
}
