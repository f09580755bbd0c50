#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LCardViewMedium;
class LCardViewSmallRichDisplay;
class LUserCard;
class LUserEquipCard;
class LUserMount;
class MScrollView;
namespace mlib {
class MEvent;
}

/// The equipment page of the team tab: one main card with its twelve attributes, its four slots and its suits. From
/// here the player opens the growth of a worn piece, the mount list, the card's own growth and the attribute help.
class LEquipView : public InLayout<LEquipView>, public LMainSceneTab {
public:
    /// Always reloads, also for the card that is shown.
    void userCard(LUserCard* card);
    LUserCard* userCard() const { return shownCard; }

    void reloadData() override;
    /// Runs this page's guide steps, then reloads.
    void onTabShown() override;

    Property<Ref<engine::Button>> btnSelectCard;
    Property<Ref<engine::Button>> btWeapon;

    void onEnter() override;
    void onExit() override;

private:
    /// A row of the suit panel: the three five-star levels, then the six-star suit.
    struct SuitRow {
        Ref<engine::Layer> item;
        Ref<engine::Label> lblStarName, lblSuitName, lblDesc;
        Ref<engine::Sprite> spriteStar, spriteIcon, spriteTitleIcon;
    };
    static constexpr size_t SUIT_ROWS = 4;

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void setScrollView();
    void clear();
    void prepareGrowth();
    void showNameAndLevel();
    void showPieces();
    void showAttributes();
    void reloadSuits();
    void showSuitRow(SuitRow& row, unsigned bonusType, int bonusValue, bool active, bool sixStars);
    void tappedSwitch(LCardViewSmallRichDisplay* icon, unsigned slot);
    void openGrowth(LUserEquipCard* piece, unsigned slot);
    void onSelectCardTapped();
    void onTakeOffTapped();
    void onHelpTapped();
    void onEnhanceTapped();
    void onEvolveTapped();
    void onCardSelected(mlib::MEvent* event);

    Ref<LCardViewMedium> viewMainCard;
    Ref<engine::Label> lblSelectCard;
    Ref<engine::Layer> layerInfo;
    Ref<engine::Label> lblName, lblLevel;
    Ref<engine::Label> lblHp, lblDefBreak, lblArmor, lblPDef, lblHit, lblCrit, lblDamage, lblSpeed, lblHeal, lblDex,
        lblTough, lblReduceDamage;
    Ref<LCardViewSmallRichDisplay> cardWeapon, cardArmor, cardNecklace, cardMount;
    Ref<engine::Layer> layerHolder;
    Ref<MScrollView> scrollView;
    Ref<engine::Layer> layerControlView;

    Ref<engine::Button> btnEquipSuitUnfold, btnEquipSuitFold;
    Ref<engine::Layer> layerEquipSuit, layerEquipSuitView, layerEquipSuitInfo;
    Ref<engine::Scale9Sprite> spriteEquipSuitBg;
    Ref<engine::Label> lblEquipSuitTitle;
    std::array<SuitRow, SUIT_ROWS> suitRows;

    Ref<LUserCard> shownCard;
    Ref<LUserEquipCard> weaponCard, armorCard, necklaceCard;
    Ref<LUserMount> mountCard;
    bool isMaxLevel = false;
    bool cannotEvolve = false;
};
