#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LScene.h"

namespace engine {
class Scene;
}
class LCampaignConfigSpec;

/// The time-limited campaigns in a scene of their own: the first six, each with the time until it opens or closes.
class LActivityScene : public FromLayout<LActivityScene, "ActivityScene.ccbi", LScene> {
public:
    /// Posted on the client state when the campaigns' windows have come.
    static constexpr const char* EVENT_RELOAD = "EVENT_ACTIVITY_SCENE_RELOAD";

    static engine::Scene* scene();
    /// Replaces the running scene with it.
    static void open();

    /// Highest id first.
    Property<Array<LCampaignConfigSpec>> data;
    void reloadData();

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    static constexpr size_t SLOT_COUNT = 6;
    struct Slot {
        Ref<engine::Button> button;
        Ref<engine::Label> name, time;
        Ref<engine::Scale9Sprite> background;
        Ref<engine::Sprite> emblem;

        void setVisible(bool visible) const;
    };

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    LCampaignConfigSpec* campaignIn(size_t slot) const;
    void onCampaignTapped(engine::Control* sender);

    std::array<Slot, SLOT_COUNT> slots;
};
