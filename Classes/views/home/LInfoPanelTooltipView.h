#pragma once

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The card shown while a finger rests on the information panel: level, experience and the server's clock.
class LInfoPanelTooltipView : public FromLayout<LInfoPanelTooltipView, "InfoPanelTooltipView.ccbi"> {
public:
    void reloadData();

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void adjust();
    /// Centres an icon and its text, both anchored at their left edge.
    void adjust(engine::Sprite* icon, engine::Label* text);

    Ref<engine::Label> lblLevel;
    Ref<engine::Sprite> spriteLevel;
    Ref<engine::Label> lblExp;
    Ref<engine::Sprite> spriteExp;
    Ref<engine::Label> lblServerTime;
    Ref<engine::Sprite> spriteServerTime;
};
