#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"

class LDepositGiftPackSpec;

/// The packs that the deposits' total earns, the first-purchase pack on top while it waits, with a strip of the total
/// that slides in beside the page.
class LTotalDepositView : public FromLayout<LTotalDepositView, "TotalDepositView.ccbi">,
                          public engine::TableViewDataSource {
public:
    Property<Ref<engine::TableView>> tableView;
    Property<Array<LDepositGiftPackSpec>> giftpacks;
    Property<Ref<engine::Node>> inforbar;

    engine::Node* tableViewContent() const { return tableViewContent_; }
    void reloadData();
    void refreshData();

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void closeInforBar();
    static Array<LDepositGiftPackSpec> rowOrder();

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    Size tableCellSizeAt(engine::TableView* table, size_t index) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

    Ref<engine::Node> tableViewContent_;
};
