#pragma once

#include "Classes/views/cards/DetailSheet.h"
#include "mlib/c++/MEventDispatcher.h"

class LSpiritThumbnailView;
class LUserSpirit;

/// One battle cry of the detail: its name and value.
class LSpiritBattleCryCellView : public FromLayout<LSpiritBattleCryCellView, "SpiritBattleCryCellView.ccbi">,
                                 public mlib::MEventDispatcher {
public:
    void setContent(const std::string& text);
    /// As high as its text, and a little more.
    void adjust();
    engine::Label* lblContent() const { return lblContent_.get(); }

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Label> lblContent_;
};

/// A spirit read-only: picture, stars, name, level, attack, special skill, battle cries and the kinds it devoured.
/// Openers make it at the window's size, give it the spirit and pop it up; the card swipe hides its close button.
class LSpiritCardDetailView : public FromLayout<LSpiritCardDetailView, "SpiritCardDetailView.ccbi", DetailSheet> {
public:
    /// Draws it, also for the same spirit again.
    void userSpirit(LUserSpirit* spirit);
    LUserSpirit* userSpirit() const { return spirit_.get(); }
    void reloadData();

    Property<Ref<engine::Button>> btnClose;
    Property<Ref<LSpiritThumbnailView>> viewDevouredSpirits;
    Property<Ref<engine::Layer>> layerDevouredSpirits;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCloseTapped();
    /// Both answer their block's height.
    float showSkill();
    float showBattleCries();

    Ref<LUserSpirit> spirit_;
    Ref<engine::Layer> layerContentRoot;
    Ref<mlib::MControl> layerAttack;
    Ref<engine::Label> lblAttack;
    Ref<engine::Layer> layerSpecialSkillContent;
    Ref<engine::Layer> layerSpecialSkillTitle;
    Ref<engine::Layer> layerSpecialSkillName;
    Ref<engine::Scale9Sprite> spriteSpecialSkillNameBG;
    Ref<engine::Label> lblSpecialSkillName;
    Ref<engine::Label> lblSpecialSkillDesc;
    Ref<engine::Sprite> spriteSpecialSkillIcon;
    Ref<engine::Layer> layerBattleCryContent;
    Ref<engine::Label> lblBattleCryTitle;
    Ref<engine::Label> lblBattleCryHint;
    Ref<engine::Layer> layerBattleCryContainerRoot;
    Ref<engine::Scale9Sprite> spriteBattleCryBG;
    Ref<engine::Node> nodeBattleCryContainer;
};
