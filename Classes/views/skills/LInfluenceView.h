#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LUserCard;

/// The captain-skill page of the altar: the chosen card's captain skill, the one on offer, a refresh that is free once
/// a day, and the teaching of the offer to the card.
class LInfluenceView : public InLayout<LInfluenceView>, public LMainSceneTab, public mlib::MEventDispatcher {
public:
    /// Posted when the player asks for a refresh; the hosts hide their red dots.
    static constexpr const char* EVENT_NOTIFY_DISAPPEAR = "notify_disappear";

    Property<Ref<LUserCard>> userCard;

    void reloadData() override;
    void onTabShown() override { reloadData(); }
    bool canStudy() const;
    bool isFirstResetToday() const;

    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onResetTapped();
    void onStudyTapped();
    void onClearStudyTapped();
    void playRefresh();
    void playStudy();

    Ref<LCardViewMedium> viewMainCard;
    Ref<engine::Label> lblCash, lblSelectCard, lblCurSkill, lblCurDes, lblSkillTip, lblSkill, lblDes, lblTip, lblCost,
        lblCostTips;
    Ref<engine::Layer> layerSkill, layerCost;
    Ref<engine::Node> placeholder;
    Ref<engine::Button> btnStudy, btnClearS, btnDisableAll;
    Ref<engine::Sprite> spriteCost;
};
