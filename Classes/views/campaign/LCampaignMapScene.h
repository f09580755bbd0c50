#pragma once

#include "Classes/views/campaign/PlayerHeader.h"
#include "Classes/views/shared/LScene.h"

namespace engine {
class Scene;
}
class MScrollView;

/// The campaigns as places on a chart, in a scene of its own. It keeps only the page on show and its neighbours.
class LCampaignMapScene : public FromLayout<LCampaignMapScene, "CampaignMapScene.ccbi", LScene> {
public:
    static engine::Scene* scene();
    /// Replaces the running scene with the chart at that page.
    static void open(unsigned page);

    LCampaignMapScene();
    ~LCampaignMapScene() override;

    void reloadData(unsigned page);

    void onEnter() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showstamina();
    void turnPage(int step);
    void onPageChanged();

    Ref<MScrollView> scrollView;
    Ref<engine::Button> btnLeft, btnRight;
    PlayerHeader header;

    unsigned curPage = 0;
    /// The place of `curPage` among the pages that are built, from 1.
    unsigned curPageIndex = 0;
    /// What the guide points at.
    Weak<engine::Node> nodeNewbie;
};
