#pragma once

#include <vector>

#include "Classes/views/cards/EquipCell.h"
#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

/// A row of the attribute help: an attribute's icon, name and description, as tall as its text.
class LEquipHelpCellView : public FromLayout<LEquipHelpCellView, "EquipHelpCellView.ccbi", engine::TableViewCell>,
                           public mlib::MEventDispatcher {
public:
    /// Points into the help's list; null shows two empty labels.
    Property<const EQUIPCELL*> cellEquip;

    void reloadData();
    void adjust();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Layer> layerTitle;
    Ref<engine::Label> lblAbbAndFullname;
    Ref<engine::Sprite> spriteIcon;
    Ref<engine::Label> lblText;
};

/// The popup that explains the twelve attributes of the equipment page; the main scene also shows it as a tab.
class LEquipHelpView : public FromLayout<LEquipHelpView, "EquipHelpView.ccbi">,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate {
public:
    /// The twelve attributes, the bottom row first.
    static std::vector<EQUIPCELL> introduceContent();

    void initIntroduceContent();
    void reloadData();
    void onEnterTransitionFinished() override;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSizeAt(engine::TableView* table, size_t index) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Node> placeholderList;
    Ref<engine::TableView> tableView;
    Ref<LEquipHelpCellView> sizingCell;
    std::vector<EQUIPCELL> cells;
};

/// The record of a sub-attribute for the level-up page's tooltips; left as it is for other types.
using ENHANCEEQUIPCELL = EQUIPCELL;
void _get_ENHANCEEQUIPCELL_byType(EquipSubAttrType_t type, ENHANCEEQUIPCELL& cell);
