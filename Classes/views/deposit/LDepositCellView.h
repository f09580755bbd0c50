#pragma once

#include <vector>

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LIAPProductSpec;
namespace mlib {
class MIAPTask;
}  // namespace mlib

/// A row of the deposit shop: one store product, with its cash, price, bonus and first-purchase double, and its buy
/// button. A row without a product is invisible.
class LDepositCellView : public FromLayout<LDepositCellView, "DepositCellView.ccbi", engine::TableViewCell>,
                         public mlib::MEventDispatcher {
public:
    ~LDepositCellView() override;

    LIAPProductSpec* product() const { return product_; }
    /// Redraws the row, also for the product it shows already.
    void product(LIAPProductSpec* spec);
    void reloadData();
    void showEffectHot();
    void setSelected(bool) {}

    Property<Ref<engine::Sprite>> hotSprite;
    Property<Ref<engine::Sprite>> spriteHotText;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBuyTapped();
    void removeHot();
    void showBonus();

    Ref<LIAPProductSpec> product_;
    std::vector<mlib::MIAPTask*> iapTasks;
    Ref<engine::Label> lblCash, lblCost, lblBonus, lblAdd, lblExtra, lblFirstPayDouble, lblVIPDays, lblVIP;
    Ref<engine::Sprite> spriteContent, spriteVIP;
    Ref<engine::Node> placeHoderNode;
    Ref<engine::Layer> layerVip;
};
