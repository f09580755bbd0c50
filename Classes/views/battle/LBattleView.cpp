/*
 * Sets up the battle field and keeps it in order around the playback: it binds the layout, builds
 * the lower side's units, seats both sides' troops, shows round and speed, and clears up after a
 * fight. `onLoaded` has to run before `onEnter`, because seating starts from the slot positions
 * recorded there. `gridSeparator` doubles as the sign that the units exist, so `reloadTroops`
 * returns early without it. Both endings pass through `clearField` before they post
 * `events::FIGHT_ENDED`.
 */
#include "Classes/views/battle/LBattleView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/LBattleCryBanner.h"
#include "Classes/views/battle/LBattleViewLayerRed.h"
#include "Classes/views/battle/SheetEffect.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Prefetch.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"

using namespace battle;
using namespace engine;
using namespace engine::actions;

const LayoutLoader<LBattleView> LBattleViewLoader;

namespace {

constexpr int RED_LAYER_Z = 999;
/// How far a double-sized defender in the middle column pushes its neighbours aside.
constexpr float DOUBLE_SIZE_ELBOW = 38;

void fillGrid(mlib::MGrid* grid, Array<Node> nodes, float gapX, float gapY) {
    grid->padding(0);
    grid->gapHorizontal(gapX);
    grid->gapVertical(gapY);
    grid->nodes(nodes);
}

// An empty slot counts as size 0, so `seatDefenders` can compare sizes without first asking
// whether a troop is there.
unsigned sizeOf(const LBattleCardView* unit) {
    return unit->isOccupied() ? unit->troop()->size() : 0;
}

}  // namespace

// ---- Life cycle ----

void LBattleView::bind(Bindings& layout) {
    // Only the defenders come from the layout. The attackers stay null until `createAttackers`
    // builds them on the first entry.
    layout.members("defender", defenders);
    layout.member("layerSpeedAndRound", layerSpeedAndRound);
    layout.member("layerRound", layerRound);
    layout.member("lblRound", lblRound);
    layout.member("lblRoundPre", lblRoundPre);
    layout.member("gridAttackers", gridAttackers);
    layout.member("layerGridSeparatorHolder", layerGridSeparatorHolder);
    layout.member("viewDefenders", viewDefenders);
    layout.member("viewAttackers", viewAttackers);
    layout.member("placeholderDefenders", placeholderDefenders);
    layout.member("viewDefenderBottom", viewDefenderBottom);
    layout.member("lblWave", lblWave);
    layout.member("nodeFight", nodeFight);
    layout.member("layerShake", layerShake);
    layout.member("layerMaskUp", layerMaskUp);
    layout.member("layerMaskBottom", layerMaskBottom);
    layout.member("layerMaskAll", layerMaskAll);
    layout.member("layerMaskRed1", layerMaskRed1);
    layout.member("layerMaskRed", layerMaskRed);
    layout.member("layerSkillOnCardBack", layerSkillOnCardBack);
    layout.member("spriteBg", spriteBg);
    layout.member("spriteSpeed", spriteSpeed);
    layout.member("spriteBoss", spriteBoss);
    layout.member("spriteWave", spriteWave);
    layout.member("btnSpeed", btnSpeed);
    layout.member("viewSpiritSelf", viewSpiritSelf);
    layout.member("viewSpiritOppo", viewSpiritOppo);
    layout.member("spiritAtk", spiritAtk);
    layout.member("spiritDef", spiritDef);
    layout.member("layerResult", layerResult);
    layout.member("spriteResult", spriteResult);
    furySelf.bind(layout, "Self");
    furyOppo.bind(layout, "Oppo");
    layout.tap("onSpeedTapped", this, &LBattleView::onSpeedTapped);
}

void LBattleView::preloadOpening() {
    // The troops dash in with their streaks, and show their health.
    for (const char* sheet : {"eff_battle_cry", "eff_partner_action", "eff_psychic_surgery_disappear"})
        SheetEffect::preload(sheet);
    for (const char* image : {"battle_wave_band.png", "battle_boss_title.png", "2card/card_vavud_jump_to_left.png",
                              "2card/card_vavud_jump_to_right.png", "pb_hp.png"})
        engine::prefetch::request(engine::TextureCache::shared().load(image));
    if (const auto* font = engine::BitmapFont::named("font_battle_wave.fnt"))
        engine::prefetch::request(&font->texture());
}

void LBattleView::preloadCommonPictures() {
    for (const char* sheet : {"eff_special_skill_next_round", "hit_2", "eff_fury_max", "eff_psychic_surgery_smog"})
        SheetEffect::preload(sheet);
    for (const char* image :
         {"misc_miss.png", "misc_critical.png", "kill2.png", "kill3.png", "battle_tomb.png",
          "2bg/bg_battle_spirit_psychic_surgery.png", "2misc/misc_psychic_surgery.png",
          "2misc/battle_drop_box_lock.png", "2misc/battle_drop_box_open.png", "2misc/battle_drop_prop.png"})
        engine::prefetch::request(engine::TextureCache::shared().load(image));
    for (const char* file : {"font_red.fnt", "font_green.fnt", "font_critical.fnt"}) {
        if (const auto* font = engine::BitmapFont::named(file)) engine::prefetch::request(&font->texture());
    }
    // The sparks that fly to the fury bars.
    for (const char* file : {"fury.plist", "particle_texture_hong.plist", "particle_texture_lan.plist"}) {
        // Only the settings file knows which image its particles use, so it is read here. An empty
        // name means there is no image file to ask for.
        const std::string image = engine::ParticleSettings::load(file).image;
        if (!image.empty()) engine::prefetch::request(engine::TextureCache::shared().load(image));
    }
}

void LBattleView::onLoaded() {
    // These are recorded before anything is seated. `seatDefenders` moves the same nodes and works
    // from these values each time, so its shifts do not add up from one wave to the next.
    defenderBottomPos = viewDefenderBottom()->position();
    defenderSlot1X = defenders[0]->positionX();
    defenderSlot3X = defenders[2]->positionX();
    gridAttackers()->setVisible(false);
    spriteWave->setVisible(false);
    if (LMemory::SharedInstance()->language() == "zh-cn") lblRoundPre->setPositionX(lblRoundPre->positionX() + 15);
    furySelf.addEffects();
    // While the fight is fetched: its first frame would wait for them, and its start for the lists of sheets.
    preloadOpening();
    preloadCommonPictures();
}

void LBattleView::onEnter() {
    Layer::onEnter();
    // Null on the first entry only. Entering again must not build a second set of units or
    // register the unit listeners twice; what follows this block is reset on every entry.
    if (!gridSeparator) {
        createAttackers();
        createSeparators();
        listenToUnits();
        bannerAhead = LBattleCryBanner::createWithCCB(winSize());
    }
    layerRound()->setVisible(false);
    viewDefenders()->setVisible(false);
    setUpMasks();
    showSpeed(lutils::change_speed_if_vip_expire(LMemory::SharedInstance()->speedForBattle()));
    // Needs the units and separators made above, and the spirits are not part of it: they are set
    // up separately below.
    reloadTroops();
    furySelf.area->setVisible(false);
    furyOppo.area->setVisible(false);
    for (LBattleCardView* spirit : {spiritAtk(), spiritDef()}) {
        spirit->isAttacker(spirit == spiritAtk());
        spirit->position(SPIRIT_POSITION);
        spirit->setVisible(false);
    }
    // The field, its background above all, and the scene's controls around it are decoded meanwhile, rather than in
    // the first frame that shows them.
    Node* scene = this;
    while (scene->parent()) scene = scene->parent();
    engine::prefetch::requestTree(scene);
}

void LBattleView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    Layer::onExit();
}

// Done in the destructor rather than in `onExit`, so a view that merely leaves the scene does not
// yet revive the attackers or reset the defenders.
LBattleView::~LBattleView() {
    // The next fight starts from living troops.
    auto* memory = LMemory::SharedInstance();
    for (LTroop* troop : memory->atkTroops()) troop->isDead(false);
    memory->resetDefTroops();
}

void LBattleView::createAttackers() {
    auto nodes = Array<Node>::create();
    // Taken by reference, so that the new unit lands in the `attackers` array itself and not in a
    // copy. The health stays hidden until `showAtksHp` shows it.
    for (Ref<LBattleCardView>& unit : attackers) {
        unit = LBattleCardView::createWithCCB(winSize());
        unit->viewHp()->setVisible(false);
        nodes.add(unit);
    }
    fillGrid(gridAttackers(), nodes, 30, 20);
}

void LBattleView::createSeparators() {
    gridSeparator = mlib::MGrid::create();
    // The grid is added to the holder's parent, not to the holder, so it has to copy the holder's
    // anchor, size and position to cover the same place. Its z-order is one below that of the
    // attackers' grid.
    gridSeparator->setIgnoresAnchorForPosition(layerGridSeparatorHolder->ignoresAnchorForPosition());
    gridSeparator->setAnchorPoint(layerGridSeparatorHolder->anchorPoint());
    gridSeparator->setContentSize(layerGridSeparatorHolder->contentSize());
    gridSeparator->setPosition(layerGridSeparatorHolder->position());
    gridSeparator->setVisible(false);
    layerGridSeparatorHolder->parent()->addChild(gridSeparator, gridAttackers()->zOrder() - 1);

    auto separators = Array<Node>::create();
    while (separators.size() < SIDE_SIZE) separators.add(Sprite::create("formation_separator.png"));
    fillGrid(gridSeparator, separators, 8, -12);
    // Each separator pulses for as long as it exists, one second out and one second in; visibility
    // is switched on the grid as a whole.
    for (Node* separator : separators) separator->runAction(repeatForever(sequence(fadeOut(1), fadeIn(1))));
}

void LBattleView::listenToUnits() {
    // Positions count from 1, so slot 0 becomes position 1. The two sides report different things:
    // attackers report drops and taps, defenders report deaths, world boss hits and renown, and
    // both report the end of a partner animation.
    for (unsigned slot = 0; slot < SIDE_SIZE; ++slot) {
        LBattleCardView* attacker = attackers[slot];
        attacker->isAttacker(true);
        attacker->position(slot + 1);
        attacker->addEventListener(mlib::MControl::EVENT_DROPPED, this, &LBattleView::onTroopChanged);
        attacker->addEventListener(mlib::MControl::EVENT_TAPPED, this, &LBattleView::onResurrectTapped);
        attacker->addEventListener(LBattleCardView::EVENT_PARTNER_ANI_DONE, this, &LBattleView::partnerAniDone);

        LBattleCardView* defender = defenders[slot];
        defender->isAttacker(false);
        defender->position(slot + 1);
        defender->addEventListener(LBattleCardView::EVENT_UNIT_DIED, this, &LBattleView::onUnitDied);
        defender->addEventListener(LBattleCardView::EVENT_HIT_WORLDBOSS, this, &LBattleView::onWorldBossHit);
        defender->addEventListener(LBattleCardView::EVENT_PARTNER_ANI_DONE, this, &LBattleView::partnerAniDone);
        defender->addEventListener(LBattleCardView::EVENT_DROP_RENOWN, this, &LBattleView::onRenownDroped);
    }
}

void LBattleView::setUpMasks() {
    for (LayerColor* mask : {layerMaskUp(), layerMaskBottom(), layerMaskAll(), layerMaskRed1()})
        mask->setVisible(false);
    layerMaskRed1()->setColor({255, 0, 0});
    // Multiplying by pure red keeps the red channel and removes green and blue: at full opacity a
    // pixel of (200, 100, 50) turns into (200, 0, 0).
    layerMaskRed1()->setBlend(Blend::multiply());
    layerMaskRed()->setVisible(false);
    layerMaskRed()->setZOrder(RED_LAYER_Z);
}

// ---- The field ----

LBattleView::Units LBattleView::allUnits() const {
    auto units = Units::create();
    for (const Side* side : {&attackers, &defenders}) {
        for (LBattleCardView* unit : *side) {
            // The attackers' entries are null before the first entry into the scene, so callers
            // get a shorter list then, but no null unit.
            if (unit) units.add(unit);
        }
    }
    return units;
}

// Position 1 reads entry 0. The slot check has to come first, since subtracting 1 from an unsigned
// 0 would wrap around to a huge index.
LBattleCardView* LBattleView::getBattleCardView(bool attacking, unsigned position) const {
    return isSlot(position) ? sideViews(attacking)[position - 1].get() : nullptr;
}

// The report speaks of attacker and defender, the field of the player's side and the other. When
// the player defends, `isPlayerFirst` is false, and a log whose attacker flag is also false is the
// player's: false == false.
bool LBattleView::isPlayer(const LBattleUnitLog* unitLog) const {
    return unitLog->isAttacker() == isPlayerFirst();
}

// Translates the report's side into the field's in the same way as `isPlayer`. If the player
// defends, an effect on the report's attackers therefore lands on the upper side.
LBattleCardView* LBattleView::targetOf(const LEffectLog* effect) const {
    return getBattleCardView(effect->isAttacker() == isPlayerFirst(), effect->target());
}

void LBattleView::initAtksPos() {
    viewAttackers()->setPositionY(30);
}

void LBattleView::showAtksHp(bool shown) {
    for (LBattleCardView* unit : attackers) {
        // Hiding reaches all the attackers, while showing passes over the dead, whose bars stay as
        // they were.
        if (!shown || unit->isAlive()) unit->viewHp()->setVisible(shown);
    }
}

void LBattleView::isAdjustable(bool adjustable) {
    // Stored before the early return, so that a value set before the units exist still reaches
    // `showsDead` when `reloadTroops` runs on entry.
    isAdjustable_ = adjustable;
    if (!gridSeparator) return;
    for (LBattleCardView* unit : attackers) unit->isDragable(adjustable);
    // Switching adjustment off again does not bring the bars back; that takes a call of
    // `showAtksHp(true)`.
    if (adjustable) showAtksHp(false);
    gridSeparator->setVisible(adjustable);
    reloadTroops();
}

void LBattleView::reloadTroops() {
    if (!gridSeparator) return;
    const auto* memory = LMemory::SharedInstance();
    // The client state keeps troops by the report's roles, but the lower side is always the
    // player's, so the two lists change places when the player is the defender.
    const auto own = isPlayerFirst() ? memory->atkTroops() : memory->defTroops();
    const auto opposing = isPlayerFirst() ? memory->defTroops() : memory->atkTroops();
    for (unsigned slot = 0; slot < SIDE_SIZE; ++slot) {
        attackers[slot]->showsDead(isAdjustable_);
        // A null entry is skipped, so the unit keeps whatever troop it had before.
        if (own.at(slot)) attackers[slot]->troop(own[slot]);
        if (opposing.at(slot)) defenders[slot]->troop(opposing[slot]);
    }
    gridAttackers()->reloadData();
    // Comes after the troops are handed out, because the seating depends on the size of each
    // defender's troop.
    seatDefenders();
    // The cards fade in after the dash, all in one frame.
    for (LBattleCardView* unit : allUnits()) engine::prefetch::requestTree(unit);
}

void LBattleView::seatDefenders() {
    bool rowsCollide = false;
    bool columnsCollide = false;
    for (unsigned slot = 0; slot < SIDE_SIZE; ++slot) {
        LBattleCardView* unit = defenders[slot];
        if (sizeOf(unit) == SIZE_DOUBLE) {
            // Looks at the same column in the other row. With two rows of three, slot 1 checks
            // slot 4, and slot 4 wraps round to slot 1 (7 % 6).
            rowsCollide |= defenders[(slot + ROW_LENGTH) % SIDE_SIZE]->isOccupied();
            columnsCollide |= slot % ROW_LENGTH == 1;
        } else if (sizeOf(unit) == SIZE_GUILD_BOSS) {
            unit->spineName(guildBossSpineName());
            unit->reloadGuildBoss();
        }
    }
    // The whole lower row holder moves when a double-sized unit has a neighbour in its column, and
    // returns to its recorded place when none has.
    viewDefenderBottom()->setPosition(rowsCollide ? placeholderDefenders->position() : defenderBottomPos);

    const float elbow = columnsCollide ? DOUBLE_SIZE_ELBOW : 0;
    // Both rows spread even if only one holds the large unit, which keeps the columns straight.
    // With a recorded left x of 100, the left units stand at 62; without a collision the elbow is
    // 0 and they return to 100.
    for (const unsigned left : {0u, ROW_LENGTH}) {
        defenders[left]->setPositionX(defenderSlot1X - elbow);
        // Brings the middle unit back to the height of its row, which a huge unit seated earlier
        // had left.
        defenders[left + 1]->setPositionY(defenders[left]->positionY());
        defenders[left + 2]->setPositionX(defenderSlot3X + elbow);
    }

    // A huge unit of the middle column stands between the rows.
    const Point between = (defenders[1]->getCenterPoint() + defenders[4]->getCenterPoint()) / 2;
    // `between` is worked out after the rows are restored and before either unit moves. Computed
    // inside the loop, it would shift once the first unit had been moved.
    for (LBattleCardView* unit : {defenders[1].get(), defenders[4].get()}) {
        if (sizeOf(unit) == SIZE_HUGE) unit->setPosition(unit->convertToMyParentPosition(between));
    }
}

// ---- The end of a fight ----

void LBattleView::clearField() {
    ++hitEpoch;
    clearCardBuffer();
    removeAllCardEff();
    showRound(false);
    unscheduleAll();
    furySelf.area->setVisible(false);
    furyOppo.area->setVisible(false);
}

void LBattleView::endFight() {
    clearField();
    viewDefenders()->setVisible(false);
    LAudio::stopAllEffect();
    // The event goes out from an action instead of directly from this method, together with the
    // clearing of the kill counts, which therefore comes before the host hears of the end.
    runAction(call([this] {
        clearAllKillAmount();
        dispatchEvent(events::FIGHT_ENDED);
    }));
    isCreateFinishAction(false);
}

void LBattleView::endPeakArenaFight() {
    clearField();
    // Shared by both ways out. The defenders are hidden only here, so they stay on the field while
    // the result picture is shown.
    const auto finish = [this] {
        viewDefenders()->setVisible(false);
        clearAllKillAmount();
        isCreateFinishAction(false);
        dispatchEvent(events::FIGHT_ENDED);
    };
    const auto* memory = LMemory::SharedInstance();
    // Round 3 of 3 finishes at once, without a picture; round 2 of 3 first shows its own result.
    if (memory->curPeakArenaRound() >= memory->maxPeakArenaRound()) return finish();

    // Without a report the round is shown as lost. The picture starts at the layer's right edge,
    // slides to x 0 in 0.3 seconds and stays for one more, so the end is posted after about 1.3
    // seconds.
    spriteResult->setImage(report() && report()->won() ? "misc_duel_victory.png" : "misc_pvp_fail.png");
    spriteResult->setPositionX(layerResult->width());
    spriteResult->runAction(
        sequence(show(), moveTo(0.3f, {0, spriteResult->positionY()}), delay(1), hide(), call(finish)));
}

void LBattleView::clearCardBuffer() {
    for (LBattleCardView* unit : allUnits()) {
        if (unit->isAlive()) unit->clearExtraEff(true);
    }
}

void LBattleView::removeAllCardEff() {
    for (LBattleCardView* unit : allUnits()) {
        unit->spriteSpecialSkillEff()->setVisible(false);
        if (unit->spriteVertigo()) unit->spriteVertigo()->removeFromParent();
        // The unit must forget the removed sprite, so that a second call finds null and does not
        // try to remove it again.
        unit->spriteVertigo(nullptr);
    }
}

void LBattleView::clearAllKillAmount() {
    for (LBattleCardView* unit : allUnits()) unit->clearKillsCount();
}

// ---- Round and speed ----

void LBattleView::showRound(bool shown) {
    const Point rest(layerSpeedAndRound()->width(), 0);
    const Point aside = rest + Point(300, 0);
    // A slide still under way would go on moving the layer against the new one. Hiding only parks
    // the layer 300 points to the right: with a width of 640 it slides from 640 to 940 and stays
    // visible.
    layerRound()->stopAllActions();
    layerRound()->setVisible(true);
    layerRound()->setPosition(shown ? aside : rest);
    layerRound()->runAction(easeElasticOut(moveTo(1, shown ? rest : aside), 1));
    if (shown) showRoundNumber(1);
}

void LBattleView::showRoundNumber(unsigned round) {
    lblRound->setText(std::to_string(round) + "/" + std::to_string(LConfig::sharedInstance()->battleMaxRound()));
}

void LBattleView::onSpeedTapped() {
    auto* memory = LMemory::SharedInstance();
    const unsigned levelNeeded = LConfig::sharedInstance()->battleSpeed2Level();
    // Without a host profile the level counts as 0, so a player who is not VIP gets the level hint
    // unless the level needed is 0 too.
    const unsigned level = memory->hostProfile() ? memory->hostProfile()->level() : 0;

    unsigned speed = memory->speedForBattle() + 1;
    // The order of the branches matters: too low a level falls back to normal speed before any
    // other limit is looked at. If level 20 is needed, a player at 19 stays at normal, while one
    // at 20 steps up to the fast speed and then wraps round with the VIP hint. VIPs wrap without a
    // hint after their top speed.
    if (!memory->isVip() && level < levelNeeded) {
        speed = lutils::BATTLE_SPEED_NORMAL;
        LTextTooltipView::show(mlib::trf("%u 级可开启×2倍速，开通VIP立即可用×3倍速。", levelNeeded));
    } else if (!memory->isVip() && speed > lutils::BATTLE_SPEED_FAST) {
        speed = lutils::BATTLE_SPEED_NORMAL;
        LTextTooltipView::show(mlib::tr("开通VIP立即可用×3倍速。"));
    } else if (speed > lutils::BATTLE_SPEED_VIP) {
        speed = lutils::BATTLE_SPEED_NORMAL;
    }
    memory->speedForBattle(speed);
    memory->save();
    showSpeed(speed);
}

void LBattleView::showSpeed(unsigned speed) {
    // During a move the time scale is left alone and only the button's picture changes. A speed
    // outside the known range shows the picture of the normal one.
    if (!isMoving) director().setTimeScale(lutils::get_campaign_speed(speed));
    const bool isKnown = speed >= lutils::BATTLE_SPEED_NORMAL && speed <= lutils::BATTLE_SPEED_VIP;
    spriteSpeed()->setImage("btn_battle_x" + std::to_string(isKnown ? speed : lutils::BATTLE_SPEED_NORMAL) + ".png");
}
