#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LBattlecryUnit;
class LCardViewMedium;
class LSpiritThumbnailView;
class LUserSpirit;
namespace mlib {
class MControl;
}

/// The hub's spirit page: one spirit with its level, attack, skill and battle cries. From here it is upgraded, made
/// captain, given new battle cries, exchanged for another, and, capped at five stars, sent to devour. Without a spirit
/// it shows the captain, or asks for one.
class LSpiritView : public FromLayout<LSpiritView, "SpiritView.ccbi">,
                    public mlib::MEventDispatcher,
                    public LMainSceneTab {
public:
    /// Posted when the spirit changed: upgraded, made captain or grown by devouring.
    static constexpr const char* EVENT_SPIRITVIEW_REFRESH_VIEW = "event_spiritview_refresh_view";

    /// True while a spirit page is on screen.
    static bool _is_valid;

    /// Draws a spirit; null only forgets the spirit.
    void userSpirit(LUserSpirit* spirit);
    LUserSpirit* userSpirit() const { return spirit_.get(); }

    void reloadData() override;
    void onTabShown() override;
    void adjustCost();
    void reloadBattlecry();
    void playActivateSpiritDevouring();

    Property<Ref<LCardViewMedium>> viewSpiritCard;
    Property<Ref<engine::Button>> btnCaptain;
    Property<Ref<engine::Button>> btnUpgrade;
    Property<Ref<engine::Button>> btnUpgradeDisable;
    Property<Ref<engine::Button>> btnUpgradeClear;
    Property<Ref<engine::Button>> btnRefresh;
    Property<Ref<engine::Button>> btnClear;
    Property<Ref<engine::Button>> btnDevour;
    Property<Ref<LBattlecryUnit>> battlecryUnit;
    Property<Ref<engine::Layer>> layerSketch;
    Property<Ref<engine::Layer>> layerCost;
    Property<Ref<engine::Label>> lblSpiritSoulNum;
    Property<Ref<engine::Label>> lblSelectCard;

    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showSpirit();
    void showEmpty();
    void onUpgradeTapped();
    void onUpgradeDisableTapped();
    void onUpgradeClearTapped();
    void onCaptainTapped();
    void onSelectCardTapped();
    void onRefreshTapped();
    void onClearTapped();
    void onDevourTapped();
    void onDevourFinished();

    Ref<LUserSpirit> spirit_;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblLevel;
    Ref<engine::Sprite> refreshNotify;
    Ref<engine::Label> lblBattle;
    Ref<engine::Label> lblSkillName;
    Ref<engine::Label> lblUpgradeTips;
    Ref<mlib::MControl> layerTip;
    Ref<engine::Sprite> spriteSkill;
    Ref<engine::Sprite> spritSpiritSoul;
    Ref<mlib::MControl> layerSkilTip;
    Ref<LSpiritThumbnailView> viewDevouredSpirits;
    Ref<engine::Scale9Sprite> spriteBottomBg;
};
