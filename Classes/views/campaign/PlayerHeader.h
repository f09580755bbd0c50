#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/home/EnergyGauge.h"

namespace engine {
class BitmapLabel;
class ProgressTimer;
}  // namespace engine

/// The player's name, level, experience and energy over a map: the members of the layout "campaign/PlayerHeader".
class PlayerHeader {
public:
    void bind(engine::Bindings& layout);
    void refresh();
    void refreshCountDown() { energy.refreshCountDown(); }
    /// Gold for a legend.
    void colorName();

private:
    Ref<engine::Label> lblName;
    Ref<engine::BitmapLabel> lblLv;
    Ref<engine::ProgressTimer> progExp;
    EnergyGauge energy;
};
