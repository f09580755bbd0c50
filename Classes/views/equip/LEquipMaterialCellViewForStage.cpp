/*
 * Binds a row's two stage cells from its layout and passes touch priority and reloads on to both.
 */
#include "Classes/views/equip/LEquipMaterialCellViewForStage.h"

#include "Classes/views/stages/LStageCellViewSmall.h"

const LayoutLoader<LEquipMaterialCellViewForStage> LEquipMaterialCellViewForStageLoader;

void LEquipMaterialCellViewForStage::bind(engine::Bindings& layout) {
    layout.member("stage1", stage1);
    layout.member("stage2", stage2);
}

// Both stages must be bound before this runs, as their buttons are reached directly.
void LEquipMaterialCellViewForStage::fixForwardTouchPriority(int priority) {
    for (LStageCellViewSmall* cell : {stage1(), stage2()}) cell->btnSelect()->setTouchPriority(priority);
}

void LEquipMaterialCellViewForStage::reloadData() {
    stage1()->reloadData();
    stage2()->reloadData();
}
