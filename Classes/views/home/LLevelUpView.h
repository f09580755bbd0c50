#pragma once

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

/// Announces a new player level with the capacities before and after. A result screen holds it in its layout as
/// `<LLevelUpView name="viewLevelUp"/>`, sets `level`, calls `reloadData` and decides how it is dismissed.
class LLevelUpView : public FromLayout<LLevelUpView, "LevelUpView.ccbi">, public mlib::MEventDispatcher {
public:
    void reloadData();

    Property<unsigned> level;
    /// Has no handler of its own.
    Property<Ref<engine::Button>> btnClose;
    Property<Ref<engine::Node>> viewContent;
    Property<Ref<engine::Sprite>> spriteHalo;
    Property<Ref<engine::Sprite>> spriteLevelUp;

private:
    /// A line of the table: the value at the level left and at the level reached.
    struct Row {
        Ref<engine::Label> before;
        Ref<engine::Label> after;

        void show(long long oldValue, long long newValue);
    };
    /// A line that shows its arrow and its new value only when that differs.
    struct CapacityRow : Row {
        Ref<engine::Label> textIndicator;
        Ref<engine::Sprite> arrow;

        void show(int oldValue, int newValue);
    };

    void bind(engine::Bindings& layout) override;

    Row energyRow;
    Row levelRow;
    Row supplyRow;
    CapacityRow cardsRow;
    CapacityRow friendsRow;
};
