#pragma once

// The rows from which a card is picked to evolve, to train its skills or to learn a captain skill.

#include "Classes/views/cardlist/LCardCellViewBase.h"
#include "Classes/views/cardlist/RowParts.h"

/// Says whether the card can evolve or what it lacks. It sets its own state: dark, but selectable, when it cannot.
class LCardCellViewForVavudEvolve
    : public FromLayout<
          LCardCellViewForVavudEvolve, "CardCellViewForVavudEvolve.ccbi",
          cardlist::WithParts<LCardCellViewBase, cardlist::TotalsPart, cardlist::BandPart, cardlist::GearPart>> {
public:
    Property<Ref<engine::Label>> lblHint;

private:
    void bind(engine::Bindings& layout) override;
    void showCard(LUserCard* card) override;
};

/// The card's two or three skills, a line each.
class LCardCellViewForSkillUpgrade
    : public FromLayout<LCardCellViewForSkillUpgrade, "CardCellViewForSkillUpgrade.ccbi",
                        cardlist::WithParts<LCardCellViewBase, cardlist::BandPart, cardlist::GearPart>> {
public:
    Property<Ref<engine::Layer>> layerNormalSkill;
    Property<Ref<engine::Layer>> layerActiveSkill;
    Property<Ref<engine::Layer>> layerSpecialSkill;
    Property<Ref<engine::Sprite>> spriteNormalSkillIcon;
    Property<Ref<engine::Sprite>> spriteActiveSkillIcon;
    Property<Ref<engine::Sprite>> spriteSpecialSkillIcon;
    Property<Ref<engine::Label>> lblNormalSkillName;
    Property<Ref<engine::Label>> lblActiveSkillName;
    Property<Ref<engine::Label>> lblSpecialSkillName;

private:
    void bind(engine::Bindings& layout) override;
    void showCard(LUserCard* card) override;
};

class LCardCellViewForCaptainSkill
    : public FromLayout<
          LCardCellViewForCaptainSkill, "CardCellViewForCaptainSkill.ccbi",
          cardlist::WithParts<LCardCellViewBase, cardlist::TotalsPart, cardlist::BandPart, cardlist::GearPart>> {
public:
    Property<Ref<engine::Label>> lblSkillName;

private:
    void bind(engine::Bindings& layout) override;
    void showCard(LUserCard* card) override;
};
