#pragma once

#include <array>

#include "Classes/views/cards/DetailSheet.h"

class LCardViewSmall;
class LEquipSpec;
class LUserEquipCard;

/// The page of a piece of equipment: its attributes in the header, and its gems and description below.
class LEquipCardDetailView : public FromLayout<LEquipCardDetailView, "EquipCardDetailView.ccbi", DetailSheet> {
public:
    LUserEquipCard* userEquipCard() const { return equip; }
    /// Draws it; null leaves the page as it is.
    void userEquipCard(LUserEquipCard* newEquip);

    void reloadData();
    void reloadData_BaseInfo();
    void reloadData_DetailInfo();

private:
    struct SubAttribute {
        Ref<mlib::MControl> area;
        Ref<engine::Sprite> icon;
        Ref<engine::Label> caption;
        Ref<engine::Label> value;
    };
    struct GemPlace {
        Ref<engine::Layer> place;
        Ref<LCardViewSmall> gem;
        Ref<engine::Sprite> socket;
        Ref<engine::Sprite> frame;
        Ref<engine::Sprite> addSign;
    };

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    /// Null without equipment.
    LEquipSpec* row() const;
    void showMainAttribute();
    void showSubAttributes();
    // Both answer their block's height.
    float showGems();
    float showDescriptions();

    Ref<LUserEquipCard> equip;
    Ref<engine::Layer> layerContentRoot;
    Ref<mlib::MControl> layerEquipAttr;
    Ref<engine::Sprite> spriteHp;
    Ref<engine::Sprite> spriteAtk;
    Ref<engine::Sprite> spriteArmor;
    Ref<engine::Label> lblEquipAttr;
    std::array<SubAttribute, 2> subAttributes;

    Ref<engine::Layer> layerGemContent;
    Ref<engine::Layer> layerGemTitle;
    Ref<engine::Layer> layerGem;
    Ref<engine::Scale9Sprite> spriteGemBG;
    Ref<engine::Label> lblNoGems;
    std::array<GemPlace, 4> gemPlaces;
    float gemAreaHeight = 0;  ///< As the layout has it.

    Ref<engine::Layer> layerDescContent;
    Ref<engine::Layer> layerDescTitle;
    Ref<engine::Layer> layerDesc;
    Ref<engine::Scale9Sprite> spriteDescBG;
    Ref<engine::Label> lblDesc;
    Ref<engine::Label> lblDesc2;
};
