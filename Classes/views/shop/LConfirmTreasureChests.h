#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LShopConfigSpec;

/// The popup that asks whether to buy one chest or three.
class LConfirmTreasureChests : public FromLayout<LConfirmTreasureChests, "ConfirmTreasureChests.ccbi">,
                               public mlib::MEventDispatcher {
public:
    /// Set it before the popup is shown.
    Property<Ref<LShopConfigSpec>> item;

    void reloadData();
    void onEnterTransitionFinished() override;

private:
    struct PriceRow {
        Ref<engine::Label> caption;
        Ref<engine::Sprite> icon;
        Ref<engine::Label> price;

        void show(long long sum) const;
    };

    void bind(engine::Bindings& layout) override;
    void buy(unsigned count);

    Ref<engine::Label> lblText;
    PriceRow one;
    PriceRow three;
};
