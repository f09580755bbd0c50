#pragma once

#include <functional>
#include <utility>

#include "engine/base/Object.h"

/// What the peak arena's card picker does when it is left, in place of popping itself. The opener hands it over as
/// the picker's context; being an object, it is freed with the tab whether or not it ever ran.
class PeakRetFun : public engine::Object {
public:
    explicit PeakRetFun(std::function<void()> action) : action(std::move(action)) {}
    static PeakRetFun* create(std::function<void()> action) { return engine::make<PeakRetFun>(std::move(action)); }

    /// Runs the action once; later calls do nothing.
    void ret() {
        if (auto run = std::exchange(action, nullptr)) run();
    }

private:
    std::function<void()> action;
};
