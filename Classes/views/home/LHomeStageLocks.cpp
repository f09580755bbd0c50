// The home stage's locked features, and the effects that open them.

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/home/Entrances.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/LHomeStage.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MFrameAnimation.h"

using namespace engine;
using namespace engine::actions;
using lutils::checkOpenConditions;

namespace {

constexpr Color3 OPEN_INK{0, 0, 0};
constexpr Color3 LOCKED_INK{70, 70, 70};
// Given to btnDisableAll, which is visible while a feature is being revealed; far below the 10 and
// 12 that the stage and its children get.
constexpr int BLOCKER_PRIORITY = -150;

const LConfig& config() {
    return *LConfig::sharedInstance();
}

/// Plays the effect once in `parent`, then `done`, and blocks the screen meanwhile.
void playUnlockEffect(const std::string& name, Node* parent, Point position, Point anchor, int zOrder, Action* done) {
    LAudio::playEffect(AudioEffect_t::NavUnlock);
    Action* frames = animate(MFrameAnimation::createAnimation(lutils::get_animation_filename(name), 8));
    Sprite* effect = lutils::get_sprite_for_animation(name, 2, 0);
    effect->setAnchorPoint(anchor);
    effect->setPosition(position);
    parent->addChild(effect, zOrder);
    // `done` runs when the frames have ended and before the effect removes itself.
    effect->runAction(sequence(frames, done, removeSelf()));
    // The block lasts exactly as long as the frames. An animation without length asks for none.
    if (frames->duration() > 0) lutils::disable_fullscreen(frames->duration());
}

// A node's position is given in its parent's space, so the parent converts it to world space
// first; the node must have a parent. Without scaling, a node at (20, 10) in a parent at (100, 50)
// is at (120, 60) in the world, and at (100, 50) for a space whose origin is (20, 10).
Point positionIn(const Node* space, const Node* node) {
    return space->convertToNodeSpace(node->parent()->convertToWorldSpace(node->position()));
}

}  // namespace

// The name "Equip" gives btnEquip, btnEquipDisable and lblEquip. The layer's name is passed
// separately because it does not always follow the pattern, as layerMountRoot shows.
void LHomeStage::Feature::bind(Bindings& layout, const std::string& layerName, const std::string& name) {
    layout.member(layerName, layer);
    layout.member("btn" + name, button);
    layout.member("btn" + name + "Disable", twin);
    layout.member("lbl" + name, label);
}

// Keeps exactly one of button and twin visible. The label only changes colour here, so after
// hide() it has to be shown separately.
void LHomeStage::Feature::setOpen(bool open) {
    button->setVisible(open);
    twin->setVisible(!open);
    label->setFillColor(open ? OPEN_INK : LOCKED_INK);
}

void LHomeStage::Feature::hide() {
    button->setVisible(false);
    twin->setVisible(false);
    label->setVisible(false);
}

void LHomeStage::Feature::restack(Sprite* dot) {
    button->setZOrder(0);
    twin->setZOrder(1);
    label->setZOrder(2);
    dot->setZOrder(10);
}

void LHomeStage::bindLocks(Bindings& layout) {
    equip.bind(layout, "layerEquip", "Equip");
    guild.bind(layout, "layerGuild", "Guild");
    friends.bind(layout, "layerFriend", "Friend");
    dreamland.bind(layout, "layerDreamland", "Dreamland");
    spirit.bind(layout, "layerSpirit", "Spirit");
    mount.bind(layout, "layerMountRoot", "Mount");
    layout.member("btnDisableAll", btnDisableAll);
    layout.member("arenaLayer", arenaLayer);
    layout.member("arenaDisableLayer", arenaDisableLayer);
    layout.member("btnArena", btnArena);
    layout.member("spriteArenaLock", spriteArenaLock);

    // A tap on a grey twin runs the feature's check and drops the result; it opens no screen from
    // here.
    layout.tap("onEquipDisableTapped", [] { lutils::checkOpenConditionsForEquip(true); });
    layout.tap("onSpiritDisableTapped", [] { lutils::checkOpenConditionsForSpirit(true); });
    layout.tap("onMountDisableTapped", [] { lutils::checkOpenConditionsForMount(true); });
    layout.tap("onDreamlandDisableTapped", [] { lutils::checkOpenConditionsForDreamland(true); });
    layout.tap("onFriendDisableTapped", [] { lutils::checkOpenConditionsForFriend(true); });
    layout.tap("onGuildDisableTapped", [] { checkGuildOpen(); });
}

/// A feature that the guide is about to reveal is not there at all until then.
void LHomeStage::applyLocks() {
    btnDisableAll->setTouchPriority(BLOCKER_PRIORITY);
    // Only spirit and mount can be held back in this method. The other features get their usual
    // look, and runActiveNewFunctionAction hides them when their reveal begins.
    openEquip();
    openGuild();
    openFriend();
    openDreamland();
    if (guide::isSpiritStepDue())
        spirit.hide();
    else
        openSpirit();
    if (guide::isAt(guide::MOUNT_BUTTON))
        mount.hide();
    else
        openMount();
}

void LHomeStage::openEquip() {
    // setOpen does not touch the label's visibility, so a label hidden earlier is brought back
    // here.
    equip.label->setVisible(true);
    equip.setOpen(checkOpenConditions(config().openStageEquip()));
}

void LHomeStage::openGuild() {
    guild.label->setVisible(true);
    guild.setOpen(checkOpenConditions(config().openStageGuild()));
}

void LHomeStage::openFriend() {
    friends.label->setVisible(true);
    friends.setOpen(checkOpenConditions(config().openStageFriend()));
}

void LHomeStage::openDreamland() {
    dreamland.label->setVisible(true);
    dreamland.setOpen(checkOpenConditions(config().openDreamland()));
}

// Leaves the label's visibility as it is, unlike openEquip and its like.
void LHomeStage::openSpirit() {
    spirit.setOpen(checkOpenConditions(config().spiritOpen()));
}

void LHomeStage::spiritActionHide() {
    spirit.setOpen(false);
    spirit.label->setVisible(false);
}

void LHomeStage::openMount() {
    mount.setOpen(checkOpenConditions(config().openMount()));
}

// Open and closed looks are two separate layers, of which one is shown. The button is enabled when
// the arena is open and left untouched otherwise.
void LHomeStage::openArena() {
    const bool open = checkOpenConditions(config().openStageArena());
    if (open) btnArena->setEnabled(true);
    arenaLayer->setVisible(open);
    arenaDisableLayer->setVisible(!open);
}

// Hides the feature, lets a plate land in its place, then fades in the caption and calls `done`:
// 0.67 + 0.33 = 1 second in all. btnDisableAll is visible throughout.
void LHomeStage::runActiveNewFunctionAction(std::function<void()> done, Feature& feature) {
    constexpr float LANDING = 0.67f, CAPTION = 0.33f;
    btnDisableAll->setVisible(true);
    feature.hide();

    // Holds the feature by reference and runs after this method has returned, so callers must pass
    // a member of the stage and not a temporary.
    auto showFeature = [this, &feature, done] {
        feature.button->setVisible(true);
        feature.label->setVisible(true);
        feature.label->setOpacity(0);
        // setOpen is not called on this path, so the label would otherwise keep the grey ink it
        // got while locked.
        feature.label->setFillColor(OPEN_INK);
        feature.label->runAction(sequence(fadeTo(CAPTION, 255), call([this, done] {
                                              // The blocker goes before `done` runs, so the
                                              // conversation that `done` opens is not caught under
                                              // it.
                                              btnDisableAll->setVisible(false);
                                              done();
                                          })));
    };
    auto* plate = Sprite::create("btn_menu_style.png");
    plate->setPosition(positionIn(this, feature.layer));
    plate->setScale(2);
    plate->setOpacity(0);
    addChild(plate);
    // The plate shrinks from double size while it becomes opaque, both in the same 0.67 seconds.
    // The real button appears just before the plate removes itself, which leaves no gap between
    // them.
    plate->runAction(sequence(parallel(scaleTo(LANDING, 1), fadeTo(LANDING, 255)), call(showFeature), removeSelf()));
}

// The effect joins the lock's own parent, one step beneath it in z-order, so no conversion of the
// position is needed. The lock vanishes as the effect starts, not when it ends.
void LHomeStage::runNavArenaUnlockAction(Action* done, Sprite* lock) {
    playUnlockEffect("eff_arena_unlock", lock->parent(), lock->position(), lock->anchorPoint(), lock->zOrder() - 1,
                     done);
    lock->setVisible(false);
}

// The effect is added to the stage and not to the sprite's parent, so the position is converted.
// The sprite itself is only read, never changed.
void LHomeStage::runUnlockAction(Action* done, Sprite* sprite) {
    playUnlockEffect("eff_construction_unlock", this, positionIn(this, sprite), sprite->anchorPoint(), 0, done);
}
