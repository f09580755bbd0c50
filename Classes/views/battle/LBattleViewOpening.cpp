// From the defenders' appearance to the first action: the wave's title, the battle cries and the partner effects.
// Each effect closes the gate `isContinue` while it plays; the last to finish opens it and starts the battle.

#include "Classes/views/battle/LBattleView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUserFairyland.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPartnerSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/LBattleCryBanner.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr unsigned PEAK_ARENA_ROUNDS = 3;

/// Null outside a campaign.
const LUserOngoingCampaign* campaignRun() {
    // A run whose campaign is 0 counts as none, so callers need just one null check.
    const auto* run = LMemory::SharedInstance()->ongoingCampaign();
    return run && run->campaign() != 0 ? run : nullptr;
}

bool isFirstWave() {
    // The enemy index counts from 0. Outside a campaign there is a single wave, which is the
    // first.
    return !campaignRun() || campaignRun()->enemy() == 0;
}

/// "FIGHT" slamming down from twice its size; `then` is what it does afterwards.
void addFightSign(Node* holder, float wait, Action* then) {
    // The sign is invisible until `wait` is over, then fades in and shrinks to its resting size
    // within 0.2 s.
    const float scale = director().contentScaleFactor();
    Sprite* sign = Sprite::create("fight.png");
    sign->setScale(2 * scale);
    sign->setOpacity(0);
    holder->addChild(sign);
    sign->runAction(sequence(delay(wait), parallel(fadeTo(0.2f, 255), scaleTo(0.2f, scale)), then));
}

}  // namespace

// Opens the gate and brings in the defenders, with their health bars hidden until the title
// starts. In duels and mount battles they stand there at once; otherwise the title waits out their
// fade of one second.
void LBattleView::enterBattle() {
    isContinue(true);
    const bool isAtOnce = battleType() == BATTLE_CARDS_DUEL || battleType() == BATTLE_MOUNT;
    const float fadeSeconds = isAtOnce ? 0 : 1;
    for (LBattleCardView* unit : defenders) {
        unit->viewHp()->setVisible(false);
        unit->setOpacity(isAtOnce ? 255 : 0);
        if (!isAtOnce) unit->runAction(fadeIn(fadeSeconds));
    }
    viewDefenders()->setVisible(true);
    furySelf.showIfOn();
    furyOppo.showIfOn();
    showRound(true);
    scheduleOnce(&LBattleView::showWaveTitle, fadeSeconds);
}

// ---- Titles ----

void LBattleView::showWaveTitle() {
    showAtksHp(true);
    for (LBattleCardView* unit : defenders) unit->viewHp()->setVisible(true);

    const auto* memory = LMemory::SharedInstance();
    const auto* run = campaignRun();
    const bool inCampaign = run != nullptr;
    // The enemy index counts from 0 and the title from 1: index 2 in a stage of 3 legions is wave
    // 3 of 3, the last. Without a stage the count falls back to 1.
    const unsigned wave = run ? run->enemy() + 1 : 1;
    const unsigned waves = run && run->getStage() ? run->getStage()->legionCount() : 1;
    // Without the campaign check, every other battle would count as 1 of 1 and get the boss title.
    const bool isLastWave = inCampaign && wave == waves;
    const bool isWorldBoss = battleType() == BATTLE_WORLD_BOSS;
    dispatchEvent(events::BEFORE_SHOW_WAVE_TITLE);

    // This test comes first, so a campaign's last wave shows the boss and not its number. The boss
    // title brings the cries and partner effects itself only when no earlier wave has done so: for
    // wave 1 of 1 yes, for wave 3 of 3 no.
    if (isLastWave || isWorldBoss)
        showBossTitle((isLastWave && wave == 1) || (isWorldBoss && !isEncounterWorldBossInCamp()));
    else if (battleType() == BATTLE_FIRST)
        startBattle();
    else if (battleType() == BATTLE_CARDS_DUEL)
        showFightTitle(inCampaign);
    else if (battleType() == BATTLE_MOUNT)
        return;  // Its host starts it.
    else if (memory->isInPeakArena())
        showWaveNumber(memory->curPeakArenaRound(), PEAK_ARENA_ROUNDS, inCampaign);
    else
        showWaveNumber(wave, waves, inCampaign);
}

void LBattleView::showBossTitle(bool opensFight) {
    // Read before the sprite is shifted; the slide ends exactly here, so the next boss title
    // starts from the same place.
    const Point rest = spriteBoss->position();
    // With a view 640 wide and a sprite 200 wide, the start lies 420 to the right of the resting
    // place.
    spriteBoss->setPositionX(rest.x + width() / 2 + spriteBoss->boundingBox().size.width / 2);
    spriteBoss->setOpacity(255);
    spriteBoss->setVisible(true);
    Action* goOn = call([this, opensFight] {
        dispatchEvent(events::PRE_BOSS);
        if (opensFight) {
            showBattleCryEffect();
            showPartnerEffIfNeed();
        }
        // Called even if a cry or partner effect has just closed the gate; when the last effect
        // ends, it is called again with the gate open.
        startBattle();
    });
    spriteBoss->runAction(sequence(moveTo(0.3f, rest), easeIn(fadeOut(0.7f), 4), hide(), goOn));
}

void LBattleView::showFightTitle(bool inCampaign) {
    const float scale = director().contentScaleFactor();
    // The main sign alone carries the next step, so that step runs once. It holds for 0.8 s and
    // then fades while stretching to twice its width.
    addFightSign(nodeFight, 0,
                 sequence(delay(0.8f), parallel(fadeTo(0.2f, 0), scaleTo(0.2f, 2 * scale, scale)), removeSelf(),
                          call([this, inCampaign] { nextStepAfterRoundAnimFinish(inCampaign); })));
    // The echoes start 0.1 and 0.2 s later and vanish as soon as they have landed.
    for (const float echoLag : {0.1f, 0.2f}) addFightSign(nodeFight, echoLag, removeSelf());
}

void LBattleView::showWaveNumber(unsigned wave, unsigned waves, bool inCampaign) {
    // Both are hidden first, since the title may use either one and the other must not linger from
    // an earlier wave.
    spriteWave->setVisible(false);
    lblWave->setVisible(false);
    Node* title = lblWave;
    const auto* fairyland = LMemory::SharedInstance()->userFairyland();
    // The fairyland shows a picture named after its legion in place of the numbers; without
    // fairyland data the label is used.
    if (battleType() == BATTLE_FAIRYLAND && fairyland) {
        spriteWave->setImage("fairyland_wave" + std::to_string(fairyland->legion()) + ".png");
        title = spriteWave;
    } else {
        lblWave->setText(std::to_string(wave) + "/" + std::to_string(waves));
    }
    title->setOpacity(0);
    title->setVisible(true);
    title->runAction(sequence(fadeIn(0.5f), delay(0.5f), fadeOut(0.5f), hide(),
                              call([this, inCampaign] { nextStepAfterRoundAnimFinish(inCampaign); })));
}

void LBattleView::nextStepAfterRoundAnimFinish(bool inCampaign) {
    dispatchEvent(events::AFTER_SHOW_WAVE_TITLE);
    if (!inCampaign || isFirstWave()) {
        // The order matters: a cry closes the gate, which makes showPartnerEffIfNeed return at
        // once. onBattleCryEnded then calls it again, so cries and partner effects follow one
        // another instead of overlapping.
        showBattleCryEffect();
        showPartnerEffIfNeed();
    }
    startBattle();
}

// ---- Battle cries ----

bool LBattleView::isAgainstPlayer() const {
    return battleType() == BATTLE_ARENA || battleType() == BATTLE_CROSS_SERVER || battleType() == BATTLE_BRAVE_ARENA ||
           battleType() == BATTLE_PEAK_ARENA;
}

void LBattleView::showBattleCryEffect() {
    // Does nothing while another effect holds the gate; otherwise the gate closes exactly when a
    // cry has started.
    if (isContinue()) isContinue(!startBattleCry());
}

/// Answers whether there is one.
bool LBattleView::startBattleCry() {
    // A spirit cries only if its fury bar is on.
    LUserSpirit* own = selfFuryBarOn() ? spiritSelf() : nullptr;
    if (isAgainstPlayer()) {
        LUserSpirit* opposing = oppoFuryBarOn() ? spiritOppo() : nullptr;
        if (!own && !opposing) return false;
        LMemory::SharedInstance()->topBattleSpirit(own);
        // With two spirits the player's own cries first and the other waits as `next`; with one,
        // that one cries alone.
        battleCryAni(own ? own : opposing, own ? opposing : nullptr);
        return true;
    }

    const bool criesOnce = battleType() == BATTLE_WORLD_BOSS || battleType() == BATTLE_FAIRYLAND;
    // A campaign goes by its wave, while the other two types go by the flag. In any remaining type
    // without an opposing player there is no cry.
    const bool isDue = battleType() == BATTLE_CAMPAIGN ? isFirstWave() : criesOnce && !battleCryShown;
    if (!own || !isDue) return false;
    if (battleType() == BATTLE_FAIRYLAND || (battleType() == BATTLE_CAMPAIGN && campaignRun())) battleCryShown = true;
    battleCryAni(own, nullptr);
    return true;
}

void LBattleView::battleCryAni(LUserSpirit* spirit, LUserSpirit* next) {
    // The banner is made once and reused for later cries, taking the one prepared in advance if
    // there is one. It hangs on the running scene, not on this view. `bannerAhead` lets go only
    // after the scene has taken the banner as a child.
    if (!battleCryBanner) {
        battleCryBanner = bannerAhead ? bannerAhead.get() : LBattleCryBanner::createWithCCB(winSize());
        battleCryBanner->battleView(this);
        director().runningScene()->addChild(battleCryBanner);
        bannerAhead = nullptr;
    }
    battleCryBanner->playBattleCry(spirit, next);
}

void LBattleView::onBattleCryEnded(LUserSpirit* next) {
    auto* memory = LMemory::SharedInstance();
    lutils::set_campaign_battle_speed(lutils::get_campaign_speed(memory->speedForBattle()));
    // The second cry starts with the gate still closed; its own end comes back here with no
    // `next`.
    if (next) return battleCryAni(next, nullptr);
    memory->topBattleSpirit(nullptr);
    // The gate must open before the partner effects are tried, because they give up at a closed
    // one. They may close it again at once.
    isContinue(true);
    showPartnerEffIfNeed();
    startBattle();
}

// ---- Partners ----

void LBattleView::showPartnerEffIfNeed() {
    if (!isContinue()) return;
    const Units own = getPartnerEffTroops(true);
    const Units opposing = isAgainstPlayer() ? getPartnerEffTroops(false) : Units();
    // Both counters and the gate are set before the first card plays, so an effect that ends
    // immediately is still counted. Two own cards and one opposing make 3 expected; with none the
    // gate stays open.
    partnerAnimsDone = 0;
    partnerAnimsExpected = static_cast<int>(own.size() + opposing.size());
    isContinue(partnerAnimsExpected == 0);
    for (LBattleCardView* unit : own) unit->playPartnerEff(false);
    for (LBattleCardView* unit : opposing) unit->playPartnerEff(!own.empty());
}

LBattleView::Units LBattleView::getPartnerEffTroops(bool ownSide) const {
    const auto isComplete = [&](LPartnerSpec* group) {
        // A family of 0 is an empty place and needs no card: places 3, 0, 7 ask for families 3 and
        // 7. A group without places counts as complete.
        return std::all_of(group->places().begin(), group->places().end(),
                           [&](unsigned family) { return family == 0 || hasCard(family, ownSide); });
    };
    auto units = Units::create();
    for (LBattleCardView* unit : sideViews(ownSide)) {
        const LMainSpec* card = unit->troop() ? LMainSpec::getCardById(unit->troop()->cardId()) : nullptr;
        // One complete group is enough, and a card is added once however many it completes. Units
        // without a troop or a known card are passed over.
        if (card && card->partners().find(isComplete)) units.add(unit);
    }
    return units;
}

bool LBattleView::hasCard(unsigned familyId, bool ownSide) const {
    // Like the units themselves, so that it also holds when the player is the report's defender.
    const auto* memory = LMemory::SharedInstance();
    // When the player comes first, the own side is the attackers; when not, the comparison flips
    // and the own side is the defenders.
    const auto troops = ownSide == isPlayerFirst() ? memory->atkTroops() : memory->defTroops();
    return troops.find([familyId](LTroop* troop) {
        const LMainSpec* card = LMainSpec::getCardById(troop->cardId());
        return card && card->familyId() == familyId;
    });
}

// Relies on one call from each card told to play. With 3 expected, the first two calls return and
// the third opens the gate; a missing call would leave it closed.
void LBattleView::partnerAniDone() {
    if (++partnerAnimsDone < partnerAnimsExpected) return;
    isContinue(true);
    startBattle();
}
