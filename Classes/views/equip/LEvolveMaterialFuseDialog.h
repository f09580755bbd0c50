#pragma once

#include "Classes/views/equip/LMaterialFuseDialog.h"

class LEvolveEntryView;
class LUserCard;

/// The material dialog of a card evolution. It marks nothing, and its evolve button hands over to the evolution page
/// and closes the dialog at once.
class LEvolveMaterialFuseDialog
    : public FromLayout<LEvolveMaterialFuseDialog, "EvolveMaterialFuseDialog.ccbi", LMaterialFuseDialog> {
public:
    Property<Ref<LUserCard>> userCard;
    /// The page that opened the dialog; it forgets the dialog on EVENT_DIALOG_CLOSE.
    Property<LEvolveEntryView*> evolveView;

protected:
    bool hasItem() const override;
    std::string itemName() const override;
    LReward* itemReward() const override;
    std::map<unsigned, unsigned> itemNeeds() const override;
    Array<LUserProp> evolutionProps() const override;
    bool evolutionCost(unsigned& coins) const override;
    bool isItem(engine::Object* context) const override;
    void pickStage() override;
    bool canAttack() const override;
    void evolve() override;
};
