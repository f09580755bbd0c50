#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"

class LMainSpec;
namespace mlib {
class MEvent;
}

/// The bonds tab of a character card: a row for each group of heroes that it belongs to.
class LPartnersView : public InLayout<LPartnersView>, public engine::TableViewDataSource {
public:
    /// Shows with the next `reloadData`.
    Property<Ref<LMainSpec>> card;

    void reloadData();
    bool isPartnersEmpty() const { return partnerCount() == 0; }

    size_t tableCellCount(engine::TableView*) override { return partnerCount(); }
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onPartnerSmallViewTapped(mlib::MEvent* event);
    size_t partnerCount() const;

    Ref<engine::Layer> tableViewContent;
    Ref<engine::TableView> tableView;
    Ref<engine::Layer> layerEmpty;
    Ref<engine::Scale9Sprite> spriteEmptyBG;
    Ref<engine::Label> lblEmpty;
};
