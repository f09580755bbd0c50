#pragma once

#include <array>

#include "Classes/views/cards/DetailSheet.h"
#include "Classes/views/cards/PropertyBlocks.h"

class LMainSpec;
class LProfessionView;
class LUserCard;

/// The properties of a character card: its figures in the header, and its skills, suit bonuses and story below.
class LMainCardDetailViewProperty : public InLayout<LMainCardDetailViewProperty, DetailSheet> {
public:
    /// Shows with the next `reloadData`.
    Property<Ref<LUserCard>> userCard;
    /// Around attack and health, for the guide to point at.
    Property<Ref<engine::Layer>> layerHPAtkForNewbiew;

    void reloadData();
    void reloadData_BaseInfo();
    void reloadData_DetailInfo();

private:
    void bind(engine::Bindings& layout) override;
    void bindBlocks(engine::Bindings& layout);
    void onLoaded() override;

    /// Null without a character card.
    LMainSpec* row() const;
    void showProfession();
    void showAttackAndHealth();
    unsigned skillLevel(unsigned skillRecordId) const;
    /// Answers the block's height.
    float showText(cards::TextBlock& block, const std::string& text);

    Ref<mlib::MControl> layerProfession;
    Ref<LProfessionView> professionView;
    Ref<engine::Label> lblProfession;
    Ref<mlib::MControl> layerAttack;
    Ref<engine::Label> lblAttack;
    Ref<mlib::MControl> layerHP;
    Ref<engine::Label> lblHP;
    Ref<mlib::MControl> layerSupply;
    Ref<engine::Label> lblSupply;

    cards::SkillBlock normalSkill;
    cards::SkillBlock specialSkill;
    cards::SkillBlock secondSpecialSkill;
    cards::SkillBlock influenceSkill;
    cards::TextBlock description;
    cards::SuitBlock suit;
    cards::TextBlock origin;
};
