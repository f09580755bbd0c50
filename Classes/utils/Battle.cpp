/*
 * Turns the stored battle speed into a time scale for the director, and supplies helpers for
 * effects, skill sounds and health bars. The stored value is a step from 1 to 3, while the setters
 * take the factor that get_campaign_speed makes of it. change_speed_if_vip_expire corrects and
 * saves the step without applying it; restore_battle_speed applies what is stored.
 */
#include "Classes/utils/Battle.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/ScreenHooks.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace lutils {
namespace {

// The container is found again by this tag, so no other child of the same parent may use it.
constexpr int EFFECT_CONTAINER_TAG = -9999;
constexpr int EFFECT_CONTAINER_Z = 9999;
constexpr float LEAST_HP_PERCENTAGE = 5;

}  // namespace

float get_campaign_speed(unsigned speed) {
    switch (speed) {
        case BATTLE_SPEED_FAST: return 1.5f;
        case BATTLE_SPEED_VIP: return 2;
        default: return 1;
    }
}

float get_campaign_battle_card_walk_speed(unsigned speed) {
    return get_campaign_speed(speed);
}

void set_game_speed(float factor) {
    engine::director().setTimeScale(factor);
}

void set_campaign_battle_speed(float factor) {
    set_game_speed(factor);
}

void restore_battle_speed() {
    set_game_speed(get_campaign_speed(LMemory::SharedInstance()->speedForBattle()));
}

unsigned change_speed_if_vip_expire(unsigned speed) {
    auto* memory = LMemory::SharedInstance();
    const LUser* player = memory->hostProfile();
    // Without a profile the speed is returned as it came, and nothing is stored.
    if (!player) return speed;
    if (!memory->isVip()) {
        // A player who is not a VIP drops from step 3 to 2 once the level is reached, and to 1
        // below it. Step 1 stays 1 in both cases.
        const bool mayGoFast = player->level() >= static_cast<unsigned>(LConfig::sharedInstance()->battleSpeed2Level());
        speed = mayGoFast ? std::min<unsigned>(speed, BATTLE_SPEED_FAST) : BATTLE_SPEED_NORMAL;
    }
    memory->speedForBattle(speed);
    memory->save();
    return speed;
}

engine::Node* get_effect_container_for_battle(engine::Node* node) {
    while (node && !screens::isBattleView(node)) node = node->parent();
    if (!node) return nullptr;
    // The container goes beside the battle view, in its parent, and inside the view only when that
    // has no parent.
    return create_effect_container_for_battle(node->parent() ? node->parent() : node);
}

engine::Node* create_effect_container_for_battle(engine::Node* parent) {
    if (!parent->childByTag(EFFECT_CONTAINER_TAG))
        parent->addChild(engine::Node::create(), EFFECT_CONTAINER_Z, EFFECT_CONTAINER_TAG);
    return parent->childByTag(EFFECT_CONTAINER_TAG);
}

engine::Action* get_callback_for_skill_audio(const std::string& name) {
    // The name is copied into the action, which runs later than this call.
    return engine::actions::call([name] { LAudio::playSkillEffect(name); });
}

float get_fixed_hp_percentage(float percentage) {
    // 0 and 3 both become 5, while 40 stays 40; there is no upper limit here.
    return std::max(percentage, LEAST_HP_PERCENTAGE);
}

}  // namespace lutils
