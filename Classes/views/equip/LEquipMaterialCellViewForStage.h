#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LStageCellViewSmall;

/// A row of the material dialogs' stage table: two drop stages side by side.
class LEquipMaterialCellViewForStage
    : public FromLayout<LEquipMaterialCellViewForStage, "EquipMaterialCellViewForStage.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher {
public:
    Property<Ref<LStageCellViewSmall>> stage1;
    Property<Ref<LStageCellViewSmall>> stage2;

    /// The stages' buttons take touches before the table when given its priority less one.
    void fixForwardTouchPriority(int priority);
    void reloadData();

private:
    void bind(engine::Bindings& layout) override;
};
