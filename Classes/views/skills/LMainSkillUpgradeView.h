#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LInfluenceView;
class LSkillUpgradeView;
class LTabButton;

/// The skills page of the altar: captain skills and skill training under their buttons. Until skill training opens
/// only the captain skills show.
class LMainSkillUpgradeView : public InLayout<LMainSkillUpgradeView>,
                              public LMainSceneTab,
                              public mlib::MEventDispatcher {
public:
    /// 0 captain skills, 1 skill training.
    Property<unsigned> skillMod;
    Property<Ref<LInfluenceView>> viewInfluence;
    Property<Ref<LSkillUpgradeView>> viewSkillUpgrade;
    Property<Ref<LTabButton>> btnCaptainSkill;
    Property<Ref<LTabButton>> btnSkillUpgrade;

    void reloadData() override;
    void onTabShown() override;
    void onTabHidden() override {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
};
