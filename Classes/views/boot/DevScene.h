#pragma once

#include <array>

#include "Classes/views/shared/LScene.h"
#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"

namespace engine {
class Button;
class EditBox;
class Scene;
}  // namespace engine

/// A developer's start screen: picks the address of the remote configuration, or erases the saved client state.
class DevScene : public FromLayout<DevScene, "DevScene.ccbi", LScene> {
public:
    static engine::Scene* scene();

private:
    /// Production, then the development and test machines.
    static constexpr size_t SERVER_COUNT = 15;

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void setServerUrlForOnline();
    void setServerUrlForDevAndTest();
    void loadServerUrl();
    void onServerTapped(engine::Control* sender);
    void onGoTapped();
    void onClearTapped();

    std::array<std::string, SERVER_COUNT> serverUrls;
    std::array<Ref<engine::Button>, SERVER_COUNT> serverButtons;
    Ref<engine::EditBox> editCfgUrl;
};
