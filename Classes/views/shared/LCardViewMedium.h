#pragma once

#include <string>
#include <vector>

#include "Classes/views/shared/CardMarks.h"
#include "Classes/views/shared/CardShine.h"
#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"

class LLabelStrokeYellow;
class LMountSpec;
class LProfessionView;
class LPropSpec;
class LReward;
class LUserCard;
class LUserEquipCard;
class LUserMount;

/// The portrait, 240 by 320, of a card, an item, a spirit, a mount or a currency. It takes no touches. Layouts scale
/// it:
/// `<LCardViewMedium name="viewCard" scale="0.7"/>`.
class LCardViewMedium : public FromLayout<LCardViewMedium, "CardViewMedium.ccbi"> {
public:
    Property<Ref<mlib::MSprite>> spriteBG;
    Property<Ref<mlib::MRemoteSprite>> spriteCard;       ///< characters, spirits and currencies
    Property<Ref<mlib::MRemoteSprite>> spriteCardOther;  ///< equipment, props and mounts
    Property<Ref<mlib::MSprite>> spriteCardDefault;
    Property<Ref<mlib::MSprite>> spriteFragmentMask;
    Property<Ref<mlib::MSprite>> spriteBoxMask;
    Property<Ref<engine::Layer>> layerForm;
    Property<Ref<engine::Layer>> layerFormPro;  ///< holds the form marks and the profession, for hosts to hide
    Property<Ref<engine::Node>> nodeFormMain;
    Property<Ref<engine::Node>> nodeFormEquip;
    Property<Ref<LProfessionView>> professionView;
    Property<Ref<LLabelStrokeYellow>> lblNum;

    Property<bool> isShowNum;       ///< currencies show their amount
    Property<Ref<LReward>> reward;  ///< the last one given to `reloadFromReward`

    // The view shows one thing: each setter forgets the other kinds and draws. Null shows nothing.
    LUserCard* userCard() const { return card; }
    void userCard(LUserCard* newCard);
    LUserEquipCard* userEquipCard() const { return equip; }
    void userEquipCard(LUserEquipCard* newEquip);
    LUserMount* userMount() const { return mount; }
    void userMount(LUserMount* newMount);
    LMountSpec* mountSpec() const { return mountRow; }
    void mountSpec(LMountSpec* newRow);
    void reloadFromReward(LReward* newReward);
    /// What the swipe viewer needs for the reward: the row of a prop or a mount, else the context itself.
    engine::Object* getRwdContextForCardScoll() const;

    void reloadForUserCard();
    void reloadForUserEquipCard();
    void reloadForMount();
    void reloadForm();
    void reloadEquipForm();
    void updateFormBySpec(unsigned form, unsigned maxForm);
    void changeBG(const std::string& image);
    void hideAll();
    /// Takes effect with the next drawing.
    void setGray(bool gray);
    bool isShining() const { return shine.isOn(); }

    Color3 color() const override;
    void setColor(Color3 color) override;
    uint8_t opacity() const override;
    void setOpacity(uint8_t opacity) override;
    void draw(engine::Renderer& renderer) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void forgetItem();
    void startDrawing();
    void showCharacter(LUserCard* character);
    void showProp(LPropSpec* prop);
    void showItemOf(LReward* itemReward);
    void showCurrency(LReward* currency);
    void showPicture(mlib::MRemoteSprite* node, const std::string& source, unsigned star);
    std::vector<mlib::MSprite*> plainSprites() const;
    std::vector<engine::Node*> paintedParts() const;

    Ref<LUserCard> card;
    Ref<LUserEquipCard> equip;
    Ref<LUserMount> mount;
    Ref<LMountSpec> mountRow;
    Ref<mlib::MSprite> spriteStars;
    FormMarks spriteForms;
    CardShine shine;
};
