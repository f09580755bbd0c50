#pragma once

#include "Classes/views/equip/LMaterialFuseDialog.h"

class LEquipEvolveView;
class LUserEquipCard;

/// The material dialog of an equipment evolution. It marks the current item, and its evolve button leaves it open
/// until the evolution has been applied.
class LEquipMaterialFuseDialog
    : public FromLayout<LEquipMaterialFuseDialog, "EquipMaterialFuseDialog.ccbi", LMaterialFuseDialog> {
public:
    Property<Ref<LUserEquipCard>> userEquipCard;
    /// The page that opened the dialog; it forgets the dialog on EVENT_DIALOG_CLOSE.
    Property<LEquipEvolveView*> evolveView;

protected:
    void onLoaded() override;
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
    void markCurrent(Point at) override;
    void hideMarks() override;

private:
    Ref<engine::Sprite> frameMark, spriteMark;
};
