/*
 * Shows the starter cards as a carousel that is turned by swipes or by taps on the names. Two
 * portraits take turns: the spare one gets the new picture and slides in while the other leaves.
 * Four name plates move through the places in step with them, each keeping its place and role in
 * its button's tag. curIndex is the role in the middle, and isSwitching holds off further turns
 * until the running one is over. The positions must be read from the layout before reset() first
 * moves anything.
 */
#include "Classes/views/boot/LFirstCardDisplay.h"

#include <numbers>

#include "Classes/specs/LConfig.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

using namespace engine::actions;

namespace {

const LayoutLoader<LFirstCardDisplay> LFirstCardDisplayLoader;

constexpr int TAGS_PER_PLACE = 100;
constexpr float SWITCH_SECONDS = 0.5f;
constexpr float SHORTEST_SWIPE = 10;
constexpr float ROLE_REACH = 768;
constexpr float SLIDER_REACH = 850;
constexpr float CENTRE_SCALE = 0.8f;
constexpr float SIDE_SCALE = 0.5f;

void showStarter(engine::Sprite* sprite, const char* prefix, int index, const char* suffix) {
    // A card id of 0 means that no starters are configured; the sprite then keeps the picture it
    // has.
    if (const unsigned cardId = LFirstCardDisplay::getCardIDForIndex(static_cast<unsigned>(index)))
        sprite->setImage(prefix + std::to_string(cardId) + suffix);
}

}  // namespace

void LFirstCardDisplay::Portrait::show(int index) const {
    showStarter(background, "first_card/fc_role_bg_", index, ".jpg");
    showStarter(role, "first_card/fc_role_", index, ".png");
}

void LFirstCardDisplay::NamePlate::assign(int place, int index) const {
    // Place 2 with role 1 gives the tag 201; dividing by 100 returns the place and the remainder
    // the role. This holds while role indexes stay below 100.
    button->setTag(place * TAGS_PER_PLACE + index);
    showStarter(name, "loc/fc_role_name_", index, ".png");
}

unsigned LFirstCardDisplay::getCardIDForIndex(unsigned index) {
    const auto& starters = LConfig::sharedInstance()->userFirstCards();
    // An index past the end falls back to the first starter: with three cards, index 5 gives the
    // first one.
    return starters.empty() ? 0 : starters[index < starters.size() ? index : 0];
}

int LFirstCardDisplay::getSwitchRoleIndex(bool next, int index) {
    // Adding ROLE_COUNT - 1 is a step back without a negative operand, so going back from 0 gives
    // the last role.
    return (index + (next ? 1 : ROLE_COUNT - 1)) % ROLE_COUNT;
}

int LFirstCardDisplay::getSwitchPosition(bool next, int position) {
    return (position + (next ? 1 : PLACE_COUNT - 1)) % PLACE_COUNT;
}

void LFirstCardDisplay::bind(engine::Bindings& layout) {
    layout.member("spriteRoleBG0", shown.background);
    layout.member("spriteRole0", shown.role);
    layout.member("spriteRoleBG1", spare.background);
    layout.member("spriteRole1", spare.role);
    layout.member("spriteSlider", spriteSlider);
    layout.member("nodeNamePreHolder", nodeNamePreHolder);
    for (size_t i = 0; i < plates.size(); ++i) {
        layout.member("layerName" + std::to_string(i), plates[i].layer);
        layout.member("btnName" + std::to_string(i), plates[i].button);
        layout.member("spriteName" + std::to_string(i), plates[i].name);
    }
    layout.tap("onNameTapped", this, &LFirstCardDisplay::onNameTapped);
}

void LFirstCardDisplay::onLoaded() {
    setTouchEnabled(true);
    initValuesForSwitchRole();
    reset();
}

void LFirstCardDisplay::initValuesForSwitchRole() {
    // The tracks follow the slider's tilt. At 10 degrees the slant is about 0.176, so the role's
    // 768 sideways go with about 135 in height.
    const float slant = std::abs(std::tan(spriteSlider->rotation() * std::numbers::pi_v<float> / 180));
    roleTrack = {shown.role->position(), {ROLE_REACH, ROLE_REACH * slant}};
    sliderTrack = {spriteSlider->position(), {SLIDER_REACH, SLIDER_REACH * slant}};
    // Indexed by NamePlace, from OUTER_NEXT over NEXT, CENTRE and PREVIOUS to OUTER_PREVIOUS. A
    // turn to the next role moves a plate one entry on.
    namePositions = {plates[3].layer->position(), plates[1].layer->position(), plates[0].layer->position(),
                     plates[2].layer->position(), nodeNamePreHolder->position()};
}

void LFirstCardDisplay::reset() {
    curIndex = 0;
    // stopAllActions() also drops the delayed call that would have cleared this flag, so it is
    // cleared by hand.
    isSwitching = false;
    stopAllActions();
    for (engine::Sprite* sprite : {shown.background, shown.role, spare.background, spare.role, spriteSlider})
        sprite->stopAllActions();

    shown.show(curIndex);
    shown.background->setOpacity(255);
    shown.role->setPosition(roleTrack.home);
    spare.background->setOpacity(0);
    spare.role->setPosition(roleTrack.entry(true));
    spriteSlider->setPosition(sliderTrack.entry(true));

    constexpr std::pair<NamePlace, int> START[] = {{CENTRE, 0}, {NEXT, 1}, {PREVIOUS, 2}, {OUTER_NEXT, 2}};
    for (size_t i = 0; i < plates.size(); ++i) {
        const auto [place, index] = START[i];
        // A plate that moved on would put another name in the middle than that of the card to be sent.
        plates[i].layer->stopAllActions();
        plates[i].layer->setPosition(namePositions[place]);
        plates[i].layer->setScale(place == CENTRE ? CENTRE_SCALE : SIDE_SCALE);
        plates[i].assign(place, index);
    }
}

void LFirstCardDisplay::switchRole(bool next, float duration) {
    // Sets the flag and tests its former value in one go; a swipe or tap during a turn is ignored,
    // not queued.
    if (std::exchange(isSwitching, true)) return;
    curIndex = getSwitchRoleIndex(next, curIndex);
    switchRole_Role(next, duration, curIndex);
    switchRole_Name(next, duration, curIndex);
    runAction(sequence(delay(duration), call([this] { isSwitching = false; })));
}

void LFirstCardDisplay::switchRole_Role(bool next, float duration, int index) {
    // After the swap, shown is the portrait that was hidden and spare the one on its way out.
    std::swap(shown, spare);
    shown.show(index);
    // The last turn may have left this portrait at the other end, so it is placed anew for the
    // present direction.
    shown.role->setPosition(roleTrack.entry(next));
    spriteSlider->setPosition(sliderTrack.entry(next));

    shown.background->runAction(fadeTo(duration, 255));
    spare.background->runAction(fadeTo(duration, 0));
    shown.role->runAction(moveTo(duration, roleTrack.home));
    spare.role->runAction(moveTo(duration, roleTrack.exit(next)));
    // The slider runs the whole track in one pass, while the role stops at its home position.
    spriteSlider->runAction(moveTo(duration, sliderTrack.exit(next)));
}

void LFirstCardDisplay::switchRole_Name(bool next, float duration, int index) {
    for (const NamePlate& plate : plates) {
        int place = plate.button->tag() / TAGS_PER_PLACE;
        int role = plate.button->tag() % TAGS_PER_PLACE;
        // The one outer plate is reused for the incoming side. Turning from role 0 to 1, it jumps
        // to OUTER_NEXT, takes role 2 and moves to NEXT, while role 1 goes to the centre and role
        // 0 to PREVIOUS.
        if (place == OUTER_NEXT || place == OUTER_PREVIOUS) {
            place = next ? OUTER_NEXT : OUTER_PREVIOUS;
            role = getSwitchRoleIndex(next, index);
            plate.layer->setPosition(namePositions[place]);
        }
        place = getSwitchPosition(next, place);
        plate.assign(place, role);
        plate.layer->runAction(parallel(moveTo(duration, namePositions[place]),
                                        scaleTo(duration, role == index ? CENTRE_SCALE : SIDE_SCALE)));
    }
}

void LFirstCardDisplay::fixTouchPriority(int priority) {
    setTouchPriority(priority);
    // The buttons stay one below the layer's own value: -128 for the layer gives -129 for them.
    for (const NamePlate& plate : plates) plate.button->setTouchPriority(priority - 1);
}

void LFirstCardDisplay::onNameTapped(engine::Control* sender) {
    const int place = sender->tag() / TAGS_PER_PLACE;
    // Taps on the middle plate or the outer one do nothing.
    if (place == NEXT || place == PREVIOUS) switchRole(place == NEXT, SWITCH_SECONDS);
}

bool LFirstCardDisplay::touchBegan(const engine::Touch& touch) {
    touchBeganPos = touch.location;
    return true;
}

void LFirstCardDisplay::touchEnded(const engine::Touch& touch) {
    const float swipe = touch.location.x - touchBeganPos.x;
    // A move to the left brings the next role: from 300 to 260 is -40 and turns, from 300 to 295
    // is too short.
    if (std::abs(swipe) >= SHORTEST_SWIPE) switchRole(swipe < 0, SWITCH_SECONDS);
}

void LFirstCardDisplay::touchCancelled(const engine::Touch&) {
    // A cancelled touch returns the display to the first starter, whichever role was in the
    // middle.
    reset();
}
