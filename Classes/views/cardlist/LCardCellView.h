#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MGrid;
}
class LCardViewSmall;
class LProfessionViewSmall;
class LUserCard;
class LUserCardViewSmall;

/// The row of `LCardsListView`: one class for characters and equipment in any role, its parts switched on by flags.
class LCardCellView : public FromLayout<LCardCellView, "CardCellView.ccbi", engine::TableViewCell>,
                      public mlib::MEventDispatcher {
public:
    /// The icon was tapped and the detail is about to open.
    static constexpr const char* EVENT_TOUCHED = "event_touched";

    enum DetailFlag : unsigned {
        SHOW_STARS = 0x1,
        SHOW_PRICE = 0x2,
        SHOW_CHECK_BOX = 0x4,
        SHOW_LOCK = 0x8,
        SHOW_IN_BAND = 0x10,
        CHECK_SUPPLY = 0x20,  ///< shows it too
        DETAIL_LOCK = 0x40,
        SHOW_WEARER = 0x80,
        MODE_EVOLVE = 0x100,
        SHOW_MATERIAL_EXP = 0x200,
        MODE_EQUIP = 0x400,  ///< checks equipment against the character that is being equipped
        SHOW_LEVEL = 0x800,
        SHOW_EQUIP_LEVEL = 0x1000,
        SHOW_WORN = 0x2000,
        SHOW_RADIO_BUTTON = 0x4000,
        SHOW_GEAR = 0x8000,  ///< hides the wearer of equipment
        MODE_BREAK_DOWN = 0x10000,
        MODE_TEAM = 0x20000,  ///< the line-up sign marks the selection, and the detail offers growth
        SHOW_SUPPLY = 0x40000,
        LIST_CHECKS_SUPPLY = 0x80000,  ///< read by the list only
        SHOW_CAPTAIN_SKILL = 0x100000,
    };

    // None of these redraws; set the card last.
    Property<unsigned> detailFlags;
    Property<bool> isSelected;
    Property<bool> canSelect{true};
    /// What the host's selected cards take already.
    Property<unsigned> supply;

    Property<Ref<LUserCardViewSmall>> viewCard;
    Property<Ref<LProfessionViewSmall>> viewProfession;
    Property<Ref<LCardViewSmall>> mountGemView, mountGemViewL;
    Property<Ref<mlib::MGrid>> gridBgStars, gridStars;
    Property<Ref<engine::Label>> lblName, lblAttr1, lblAttr2, lblPrice, lblSupply, lblProfWarning, lblEquippedTo,
        lblEvolve, lblEnhanceExp, lblEquipLv, lblCurLv, lblMaxLv, lblBreakDownWarning, lblBreakPropNum,
        lblBreakPropTips, lblCaptianSkill;
    Property<Ref<engine::Layer>> viewStar, viewPrice, viewSelect, viewRadioSelect, layerInBandIcon, layerEquipIcon,
        layerWeapon, layerArmor, layerNecklace, layerMount, layerLockIcon, layerGem, viewSupply, viewEquipInfo,
        viewAttr2, viewEvolve, viewEnhance, viewEquipAttr, viewLv, viewBreakDown;
    Property<Ref<engine::Sprite>> spriteLock, spriteSelected, spriteUnselected, spriteRadioSelected,
        spriteRadioUnselected, spriteWeaponIcon, spriteArmorIcon, spriteNecklaceIcon, spriteMountIcon, spriteInBand,
        spriteEquipIcon, spriteGemDrilled, iconAttr1, iconAttr2, spriteCaptain;
    Property<Ref<engine::Node>> spriteDisabled, viewInfluence;

    LUserCard* card() const { return shownCard; }
    /// Draws the card, if there is one.
    void card(LUserCard* card);
    void reloadData();
    /// Colours the supply: red when the card cannot be selected, or when `isRefused`.
    void updateStatus(bool isRefused);
    /// Has no effect unless `canSelect`.
    void enableSelection();
    void disableSelection();
    void onDetailTapped();

    void onEnter() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    bool has(unsigned flags) const { return (detailFlags() & flags) != 0; }

    void showGreyed(bool isGreyed);
    void switchParts();
    void showCommon();
    void showCaptainSkill();
    void showCharacter();
    void checkSupply();
    void showEvolveStatus();
    void showEquipment();
    void checkWearer();
    void showBreakDown();
    void showStarsAndGem();

    Ref<LUserCard> shownCard;
    std::array<Ref<engine::Sprite>, 6> stars;
    Point lockIconPosition;
    Point inBandIconPosition;
};
