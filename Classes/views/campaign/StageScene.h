/*
 * Keeps a campaign and the view of its stages, both set while the layout loads, beside a player
 * header.
 */
#pragma once

#include "Classes/views/campaign/PlayerHeader.h"
#include "Classes/views/shared/LScene.h"

namespace engine {
class Scene;
}
class LCampaignConfigSpec;
class LStageMapView;

/// The stages of `LMemory::currentCampaignSpec` on their land's map, in a scene of its own.
class StageScene : public FromLayout<StageScene, "StageScene.ccbi", LScene> {
public:
    static engine::Scene* scene();

    Property<Ref<LCampaignConfigSpec>> campaign;
    // Weak because the container owns the map as its child; null when no map was made.
    Property<Weak<LStageMapView>> stageMapView;
    // Renews the header only, not the stages.
    void reloadData();

    void onEnter() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBackTapped();

    Ref<engine::Button> btnActivity, btnBack, btnMain;
    Ref<engine::Layer> stageViewContainer;
    PlayerHeader header;
};
