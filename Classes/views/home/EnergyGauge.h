#pragma once

#include "engine/base/Prelude.h"

namespace engine {
class Bindings;
class Label;
class ProgressTimer;
}  // namespace engine

/// The player's energy on a panel: the bar "progStamina", the amount "lblStamina" and the count-down "lblStaminaCd".
class EnergyGauge {
public:
    void bind(engine::Bindings& layout);
    /// Gives the bar its picture, once the layout is loaded.
    void dress(const std::string& image = "pb_green.png");
    void refresh();
    void refreshCountDown();

private:
    Ref<engine::ProgressTimer> progStamina;
    Ref<engine::Label> lblStamina;
    Ref<engine::Label> lblStaminaCd;
};
