/*
 * Plays a stored battle and then moves on to the story. Once the entering transition is over, the
 * record is read, its campaign and troops go into LMemory, and the base scene takes the report and
 * enters the field. Events from viewBattle drive the rest: a conversation holds the battle before
 * the wave title, and BATTLE_ACTION_STOP sets off the finishing blow with its white flash. The
 * blow, an unreadable record and a regular end of the fight all finish in leave().
 */
#include "Classes/views/battle/LFirstBattleScene.h"

#include <json/value.h>

#include <algorithm>

#include "Classes/android/ReyunTracker.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/battle/SheetEffect.h"
#include "Classes/views/boot/LGameBeginningAnimationView.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/files/Files.h"
#include "engine/files/Inflate.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"

using namespace engine;
using namespace engine::actions;

const LayoutLoader<LFirstBattleScene> LFirstBattleSceneLoader;

namespace {

constexpr const char* RECORD_FILE = "first_battle_log";
constexpr unsigned OPENING_CONVERSATION = 1;
constexpr float READING_SECONDS = 2;
constexpr unsigned FINISHING_SKILL = 27;
constexpr unsigned HERO_POSITION = 2;
constexpr unsigned BOSS_POSITION = 5;
constexpr float FLASH_SECONDS = 0.5f;
constexpr int FLASH_Z = 1000;

/// The file is Base64 of compressed JSON.
bool readRecord(Json::Value& record) {
    // A missing file is treated as empty text, and a result that is empty after inflating is
    // refused before the JSON parser sees it.
    const std::string text = inflate(mlib::base64_decode(files::read(RECORD_FILE).value_or("")));
    return !text.empty() && mlib::parse_json(text, record);
}

LSkillSpec::Step firstOf(const LSkillSpec::Timeline& entries) {
    // An empty timeline gives a default Step, because front() on an empty container is undefined.
    return entries.empty() ? LSkillSpec::Step{} : entries.front();
}

SheetEffect effectOf(const LSkillSpec::Step& entry, float scale, Node* parent, Point world) {
    // The two scales multiply on top of the one SheetEffect has already applied: a fixedScale of
    // 1.5 with a scale of 2 enlarges the sprite three times more.
    return SheetEffect(entry.name).anchored(entry.anchor).scaledBy(entry.fixedScale * scale).addAtWorld(parent, world);
}

}  // namespace

Scene* LFirstBattleScene::scene() {
    return Scene::create(createWithCCB(winSize()));
}

void LFirstBattleScene::bind(Bindings& layout) {
    layout.member("viewBattle", viewBattle);
}

void LFirstBattleScene::onLoaded() {
    viewBattle()->addEventListener(events::FIGHT_ENDED, this, &LFirstBattleScene::onFightEnded);
    viewBattle()->addEventListener(events::BATTLE_ACTION_STOP, this, &LFirstBattleScene::playWhiteEffect);
    viewBattle()->addEventListener(events::BEFORE_SHOW_WAVE_TITLE, this, &LFirstBattleScene::showConverPreBoss);
}

void LFirstBattleScene::onEnterTransitionFinished() {
    BattleHostScene::onEnterTransitionFinished();
    reloadData();
    showMap("6");
    fight();
}

void LFirstBattleScene::reloadData() {
    viewBattle()->spriteSpeed()->setVisible(false);
    viewBattle()->btnSpeed()->setVisible(false);
}

void LFirstBattleScene::fight() {
    Json::Value root;
    if (!readRecord(root)) {
        mlib::logError("The record %s cannot be read", RECORD_FILE);
        return leave();
    }
    const JsonView record = root;
    auto* memory = LMemory::SharedInstance();
    memory->ongoingCampaign(LUserOngoingCampaign::createWithJson(record["campaign"]));
    memory->parseSimulateTroops(record["battle"]);
    takeReport(LBattleReport::createWithJson(record["battle"]["log"]), BATTLE_FIRST);
    battleMoveTo();
}

void LFirstBattleScene::showConverPreBoss() {
    LDialogView* dialog = LDialogView::showConversation(OPENING_CONVERSATION);
    // Without a dialog there is nothing to wait for, so the battle may go on by itself. With one,
    // isContinue stays false until the closing listener below sets it.
    viewBattle()->isContinue(dialog == nullptr);
    if (!dialog) return;

    dialog->addEventListener(LDialogView::EVENT_SHOW_ALL, [dialog] {
        dialog->runAction(sequence(delay(READING_SECONDS), call([dialog] { dialog->close(); })));
    });
    const auto startFight = [this, dialog] {
        // Drops the timed close that may still be pending if the dialog was closed before
        // READING_SECONDS ran out.
        dialog->stopAllActions();
        viewBattle()->isContinue(true);
        viewBattle()->startBattle();
    };
    dialog->addEventListener(LDialogView::EVENT_CLOSED, startFight, this);
}

void LFirstBattleScene::showDeadEffect() {
    // The flash and the departure are both timed from the blow. With a strike at 1.2 s the flash
    // starts at 1.2 s, and leave() runs at 1.2 + 0.5 = 1.7 s, when the screen is fully white.
    const float strike = playFinishingSkill();
    LayerColor* flash = LayerColor::create({255, 255, 255, 0}, contentSize());
    flash->setVisible(false);
    addChild(flash, FLASH_Z);
    flash->runAction(sequence(delay(strike), show(), easeIn(fadeTo(FLASH_SECONDS, 255), 0.5f)));
    runAction(sequence(delay(strike + FLASH_SECONDS), call([this] {
                           ReyunTracker::sharedInstance()->setEvent("kaijuzhandouend");
                           leave();
                       })));
}

float LFirstBattleScene::playFinishingSkill() {
    const LSkillSpec* skill = LSkillSpec::getSkillById(FINISHING_SKILL);
    // A strike at 0 lets the flash start at once, so the scene still moves on when the skill has
    // no row.
    if (!skill) return 0;
    LBattleCardView* hero = viewBattle()->getBattleCardView(true, HERO_POSITION);
    const LBattleCardView* boss = viewBattle()->getBattleCardView(false, BOSS_POSITION);
    const Point from = hero->getCenterPoint();
    const Point to = boss->getCenterPoint();
    const auto charge = firstOf(skill->prepare()), cast = firstOf(skill->castSpell()), hit = firstOf(skill->hit());

    // The hero's pose and the charge end together.
    const float poseLead = hero->getAnimationDurationInCCB(skill->actionCcb()) - skill->getDurationOfPrepare(0);
    // Whichever is shorter waits. A pose of 1.0 s with a charge of 0.6 s gives a poseLead of 0.4:
    // the pose starts at once and the charge after 0.4 s. A pose of 0.5 s with a charge of 0.8 s
    // gives -0.3, so the pose waits 0.3 s instead.
    hero->runAnimationInCCB(skill->actionCcb(), std::max(-poseLead, 0.f));
    const float launch =
        effectOf(charge, battle::UNIT_SCALE, this, from).playAfter(std::max(poseLead, 0.f), charge.sound);
    // playAfter answers its delay plus the playing time, which chains the effects. A launch at 1.0
    // s and a cast of 0.5 s put the strike at 1.5 s, when the hit begins.
    const float strike = effectOf(cast, 1, this, from).aimed(from, to).flyingTo(to).playAfter(launch, cast.sound);
    effectOf(hit, 2, this, to).playAfter(strike, hit.sound);

    hero->raise();
    // The hero sets off with the cast and travels for strike - launch seconds, so that both arrive
    // together.
    hero->runAction(
        sequence(delay(launch), moveTo(strike - launch, hero->convertToMyParentPosition(boss->getFrontPoint()))));
    return strike;
}

// The scripted blow should have cut the battle short before this event, hence the error. The story
// follows all the same.
void LFirstBattleScene::onFightEnded() {
    mlib::logError("The record %s ends before its last round", RECORD_FILE);
    leave();
}

void LFirstBattleScene::leave() {
    // The time scale belongs to the director, not to this scene, and would carry over into the
    // next one.
    director().setTimeScale(1);
    director().replaceScene(LGameBeginningAnimationView::scene());
}
