/*
 * Declares the cells, the list and the tab from which the player picks a copy of a material to
 * give up. LLegendMaterialsListView is its own data source and delegate, so it supplies its rows
 * and receives their taps itself. It announces a choice through EVENT_SELECTION_CHANGED, and
 * LLegendMaterialsView has onSelectionChanged to take such an event. Cards and spirits have
 * separate cell classes, with similar state for selection, level and band.
 */
#pragma once

#include "Classes/views/cardlist/LCardCellBaseView.h"
#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LUserSpirit;

/// A card that could be given up for a legend: its figures and equipment, and why it cannot be, if so.
class LLegendMaterialSelectCellView
    : public FromLayout<LLegendMaterialSelectCellView, "LegendMaterialSelectCellView.ccbi", LCardCellBaseView> {
public:
    Property<bool> isSelected;
    // These flags have no public setter and start false, so a cell that has not been loaded yet
    // reports none of them.
    bool isLevelNotReached() const { return isLevelLow_; }
    bool isInBand() const { return isInBand_; }
    bool isLocked() const { return isLocked_; }
    bool isSelectable() const;
    void reloadData() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Label> lblAttr1, lblAttr2, lblInfo;
    Ref<engine::Sprite> spriteDisable, spriteRadioSelected, spriteRadioUnselected, spriteLock, spriteInBand;
    Ref<engine::Sprite> spriteWeaponIcon, spriteArmorIcon, spriteNecklaceIcon;
    Ref<engine::Sprite> spriteStatusWeaponBorder, spriteStatusArmorBorder, spriteStatusNecklaceBorder;
    std::string infoText;
    bool isLevelLow_ = false, isInBand_ = false, isLocked_ = false;
};

/// A spirit that could be given up for a legend.
class LSpiritLegendMaterialCellView
    : public FromLayout<LSpiritLegendMaterialCellView, "SpiritLegendMaterialCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_TAPPED = "event_spirit_select_cell_tapped";

    Property<bool> isSelected;
    // Lends a plain pointer; the cell's own Ref keeps the spirit alive, so a caller that holds on
    // to it needs a Ref too.
    LUserSpirit* spiritCard() const { return spirit_.get(); }
    void spiritCard(LUserSpirit* spirit);
    bool isLevelNotReached() const { return isLevelLow_; }
    bool isInBand() const { return isInBand_; }
    bool isSelectable() const;
    void reloadData();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onDetailTapped();

    Ref<LUserSpirit> spirit_;
    Ref<LCardViewSmall> viewCard;
    Ref<engine::Label> lblName, lblLv, lblBattle, lblInfo;
    Ref<engine::Sprite> spriteDisable, spriteRadioSelected, spriteRadioUnselected, spriteInBandGray, spriteInBand;
    std::string infoText;
    bool isLevelLow_ = false, isInBand_ = false;
};

/// The copies of one material that the player owns, best first.
class LLegendMaterialsListView : public engine::TableView,
                                 public engine::TableViewDataSource,
                                 public engine::TableViewDelegate,
                                 public mlib::MEventDispatcher {
public:
    /// Its context is the chosen copy, as an LReward.
    static constexpr const char* EVENT_SELECTION_CHANGED = "event_selection_changed";

    static LLegendMaterialsListView* create(Size size) { return make<LLegendMaterialsListView>(size); }
    explicit LLegendMaterialsListView(Size size);

    // Typed as engine::Object rather than as one model class, so the same list can carry cards or
    // spirits.
    Property<Array<engine::Object>> materials;
    Property<bool> shouldCancelTouch;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
};

/// Tab 80: the choice of the material for one place of the summoning.
class LLegendMaterialsView : public FromLayout<LLegendMaterialsView, "LegendMaterialsView.ccbi"> {
public:
    // The number of a place. LLegendSummonView counts places from 0 and passes the number as a
    // string when it opens this tab, so its third place is sent as 2.
    Property<unsigned> index;
    Property<Ref<LLegendMaterialsListView>> tableView;

    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onSelectionChanged(mlib::MEvent* event);

    Ref<engine::Layer> tableViewContent;
    Ref<engine::Scale9Sprite> spriteTipsBg;
    Ref<engine::Label> lblTipsNoMaterial;
};
