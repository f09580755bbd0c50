/*
 * Wraps a small card icon and adds the level and a bobbing arrow for equipment that the player can
 * pay to improve. A new reward and the end of the entering transition both lead to reloadData,
 * which clears the extras, has showProgressOf rebuild them for equipment with a spec row, and
 * passes the reward on to the icon.
 */
#include "Classes/views/shared/LCardViewSmallRichDisplay.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LEquipUpgradeSpec.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

const LayoutLoader<LCardViewSmallRichDisplay> LCardViewSmallRichDisplayLoader;

namespace {

constexpr Point ARROW_BOB{0, 13};
constexpr float ARROW_BOB_SECONDS = 0.6f;

/// The arrow for the next step of an item that the player can pay for; else null.
const char* arrowFor(LUserEquipCard* equip) {
    auto* memory = LMemory::SharedInstance();
    // Without a host profile the player counts as having no coins, so any step with a price shows
    // no arrow.
    const int64_t coins = memory->hostProfile() ? memory->hostProfile()->coin() : 0;
    if (equip->canEvolve()) {
        bool hasMaterials = false;
        memory->getEvolveMaterials(equip, hasMaterials);
        // Evolving takes precedence: if materials or coins are short, the result is no arrow, not
        // a look at enhancing.
        return hasMaterials && coins >= equip->cardSpec()->evolve_coin() ? "btn_arrow_2.png" : nullptr;
    }
    if (!equip->canEnhance()) return nullptr;
    const auto* upgrade = LEquipUpgradeSpec::getSpec(equip->star(), equip->form(), equip->level());
    // A missing upgrade row for this star, form and level also means no arrow.
    return upgrade && coins >= upgrade->cost() ? "btn_arrow_1.png" : nullptr;
}

}  // namespace

void LCardViewSmallRichDisplay::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("spriteLvBg", spriteLvBg);
    layout.member("spriteArrow", spriteArrow);
    layout.member("layerLv", layerLv);
    layout.member("lblLevel", lblLevel);
}

void LCardViewSmallRichDisplay::onLoaded() {
    // The position from the layout, remembered before any action moves the arrow.
    arrowHome = spriteArrow()->position();
}

void LCardViewSmallRichDisplay::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LCardViewSmallRichDisplay::reward(LReward* newReward) {
    shownReward = newReward;
    reloadData();
}

void LCardViewSmallRichDisplay::reloadData() {
    layerLv()->setVisible(false);
    spriteArrow()->setVisible(false);
    spriteArrow()->stopAllActions();
    // Stopping can catch the arrow in mid-bob. Since moveBy is relative, an arrow left 7 up would
    // next swing between 7 and 20 instead of 0 and 13.
    spriteArrow()->setPosition(arrowHome);
    auto* equip = shownReward && shownReward->type() == LReward::Equip ? shownReward->equipItem() : nullptr;
    if (equip && equip->cardSpec()) showProgressOf(equip);
    viewCard()->data(shownReward);
}

void LCardViewSmallRichDisplay::showProgressOf(LUserEquipCard* equip) {
    using namespace engine::actions;
    layerLv()->setVisible(true);
    spriteLvBg()->setImage("tbg_black_round.png");
    lblLevel()->setText(std::to_string(equip->level()));

    const char* arrow = arrowFor(equip);
    if (!arrow) return;
    spriteArrow()->setVisible(true);
    spriteArrow()->setImage(arrow);
    spriteArrow()->runAction(
        repeatForever(sequence(moveBy(ARROW_BOB_SECONDS, ARROW_BOB), moveBy(ARROW_BOB_SECONDS, -ARROW_BOB))));
}
