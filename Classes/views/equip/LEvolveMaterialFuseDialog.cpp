/*
 * Fits the material fusing dialog to a card: name, reward, needed props and coin price all come
 * from userCard(). The card must be set before these are asked for, which hasItem tests, since the
 * others use it unchecked. Evolving itself is handed to the view in evolveView().
 */
#include "Classes/views/equip/LEvolveMaterialFuseDialog.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LCardEvolveSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/growth/LEvolveEntryView.h"

const LayoutLoader<LEvolveMaterialFuseDialog> LEvolveMaterialFuseDialogLoader;

bool LEvolveMaterialFuseDialog::hasItem() const {
    return userCard() != nullptr;
}

std::string LEvolveMaterialFuseDialog::itemName() const {
    return userCard()->mainSpec() ? userCard()->mainSpec()->name() : "";
}

LReward* LEvolveMaterialFuseDialog::itemReward() const {
    return LReward::create(userCard());
}

std::map<unsigned, unsigned> LEvolveMaterialFuseDialog::itemNeeds() const {
    return userCard()->getFusePropsMap();
}

/// The material cards of the list take no slot.
Array<LUserProp> LEvolveMaterialFuseDialog::evolutionProps() const {
    // Without a stored material list the result is a default Array, not a created empty one.
    const Array<engine::Object> materials = LMemory::SharedInstance()->evolveMaterials();
    if (!materials) return {};
    auto props = Array<LUserProp>::create();
    for (engine::Object* material : materials)
        if (auto* prop = cast<LUserProp>(material)) props.add(prop);
    return props;
}

bool LEvolveMaterialFuseDialog::evolutionCost(unsigned& coins) const {
    const LCardEvolveSpec* price = LCardEvolveSpec::getSpec(userCard()->star(), userCard()->form());
    // With no price for this star and form the result is false and coins keeps its old value.
    if (!price) return false;
    coins = price->cost();
    return true;
}

bool LEvolveMaterialFuseDialog::isItem(engine::Object* context) const {
    return cast<LUserCard>(context) != nullptr;
}

void LEvolveMaterialFuseDialog::pickStage() {
    // Takes the first drop stage, so the list must not be empty; canAttack relies on this choice.
    selectedStage = propDropStages.at(0);
}

/// A stage is open to attack once the player's campaign has gone past it.
bool LEvolveMaterialFuseDialog::canAttack() const {
    return lutils::checkOpenConditions(selectedStage->campaign(), selectedStage->stage());
}

void LEvolveMaterialFuseDialog::evolve() {
    // Without a view the dialog just closes.
    if (evolveView()) evolveView()->onEvolveTapped();
    close();
}
