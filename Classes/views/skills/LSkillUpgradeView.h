#pragma once

#include <array>
#include <vector>

#include "Classes/network/LHttpRequest.h"
#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LCardViewSmall;
class LSkillUpgradeCellView;
class LUserCard;
class LUserSkill;
class MScrollView;

/// The skill-training page of the altar: one card's skills as the pages of a scroll view, what the next level of the
/// current one adds, its training scroll and the chances of the three outcomes. The server decides every gain; the
/// page replays them on its copy of the skill.
class LSkillUpgradeView : public InLayout<LSkillUpgradeView>, public LMainSceneTab, public mlib::MEventDispatcher {
public:
    static constexpr size_t PAGES = 3;

    Property<Ref<LUserCard>> userCard;
    Property<LUserSkill*> userSkill;

    void reloadData() override;
    void onTabShown() override { reloadData(); }
    void initCard(LUserCard* card);
    void updatePageInfo();
    void updateBtnState();
    void updateSkillDesc();
    void doEnhance();
    /// Answers after how long the finishing step runs.
    float showEnhancedEffects(const std::vector<unsigned>& gains);

    void onExit() override;

private:
    struct DescLine {
        Ref<engine::Layer> layer;
        Ref<engine::Label> text, now, next;
        Ref<engine::Sprite> arrow;
    };

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void resetPage();
    unsigned pageCount() const;
    bool isAtTop() const;
    void onTraining(bool toMax);
    void offerShop();
    void finish(unsigned levelBefore);
    void onViewScrolled();
    void turnTo(unsigned page);

    Ref<LCardViewMedium> viewMainCard;
    std::array<DescLine, 2> lines;
    Ref<engine::Label> lblSelectCard, lblPropAmount;
    Ref<engine::Layer> layerProBg, layerDirection, viewFunctions;
    Ref<engine::Sprite> spriteLeft, spriteRight;
    Ref<engine::Button> btnLeft, btnRight, btnTrainingMax, btnTraining, btnTrainingMaxd, btnTrainingd;
    std::array<Ref<engine::Sprite>, PAGES> radios;
    Ref<LCardViewSmall> viewProp;
    std::array<Ref<engine::Label>, 3> expRateLabels, expValueLabels;
    Ref<MScrollView> scrollView;
    std::array<Ref<LSkillUpgradeCellView>, PAGES> cellViews;
    Ref<engine::Node> nodeEffect;

    bool isTrainingMax = false;
    /// Held by the training under way.
    RequestLock training;
    unsigned currentPage = 1;
};
