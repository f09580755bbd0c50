#pragma once

#include <string>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/controls/TableView.h"

class LBannerView;
class LIAPProductSpec;

/// The deposit shop: the store's cash packs for real money, the balances, and the first-deposit offers. Its user object
/// is the `LSwitchTabParam` it was opened with, which says where its back button leads.
class LDepositView : public FromLayout<LDepositView, "DepositView.ccbi">,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate,
                     public LMainSceneTab {
public:
    Property<Array<LIAPProductSpec>> products;
    Property<Ref<engine::TableView>> tableView;
    Property<Ref<LBannerView>> bannerView;

    void reloadData() override;
    void onTabShown() override {}
    static std::string getRewardDescription();
    /// Puts the product's row at the top of the list; a product that is not listed counts as the first.
    void setOffsetToProduct(LIAPProductSpec* product);
    void showEffect();

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBackTapped();
    void listen();
    void showBalances();

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

    Ref<engine::Node> tableViewContent, placeholder;
    Ref<engine::Label> lblGemCash, lblCoin, lblRewardDes, lblRewardDesTmp;
    Ref<engine::Layer> propagandaLayer, layerFirstPay, layerFirstPayDouble;
    bool listening = false;
};
