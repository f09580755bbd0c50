#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LUserSpirit;

/// One spirit in a spirit list: icon, name, level, attack, what a break-down gives, the captain's badge and the ticks.
class LSpiritSelectCellView
    : public FromLayout<LSpiritSelectCellView, "SpiritSelectCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher {
public:
    /// Posted on the row when its icon is tapped; the icon opens the spirit's detail as well.
    static constexpr const char* EVENT_SPIRIT_SELECT_CELL_TAPPED = "event_spirit_select_cell_tapped";

    /// Without a spirit the row hides itself.
    void spiritCard(LUserSpirit* spirit);
    LUserSpirit* spiritCard() const { return spiritCard_.get(); }
    void reloadData();
    /// A disabled row has a darker plate and takes no touch.
    void isEnable(bool enabled);
    bool isEnable() const { return isEnable_; }

    // These are only stored; the next `reloadData` shows them.
    Property<bool> isShowSelect;
    Property<bool> isSelect;
    Property<bool> isRedioType;

    Property<Ref<LCardViewSmall>> viewCard;
    Property<Ref<engine::Label>> lblName;
    Property<Ref<engine::Label>> lblLv;
    Property<Ref<engine::Label>> lblBattle;
    Property<Ref<engine::Label>> lblBreakSoul;
    Property<Ref<engine::Scale9Sprite>> spriteBG;
    Property<Ref<engine::Layer>> viewSelect;
    Property<Ref<engine::Layer>> viewRedioSelect;
    Property<Ref<engine::Layer>> layerBreakSoul;
    Property<Ref<engine::Sprite>> spriteSelected;
    Property<Ref<engine::Sprite>> spriteUnselected;
    Property<Ref<engine::Sprite>> spriteRedioSelected;
    Property<Ref<engine::Sprite>> spriteRedioUnselected;
    Property<Ref<engine::Sprite>> spriteInBandGray;
    Property<Ref<engine::Sprite>> spriteInBand;

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showTicks(engine::Layer* holder, engine::Sprite* on, engine::Sprite* off);
    void onIconTapped();

    Ref<LUserSpirit> spiritCard_;
    bool isEnable_ = true;
};

/// The one list of the player's spirits. The screen hands it the spirits and listens to it; the list decides how a row
/// looks for its kind and what a tap selects.
class LSpiritListView : public engine::TableView,
                        public engine::TableViewDelegate,
                        public engine::TableViewDataSource,
                        public mlib::MEventDispatcher {
public:
    enum Type : unsigned {
        TypeSelect = 0,     ///< choosing one to show or to lead
        TypeBreakDown = 1,  ///< the captain's row is disabled
        TypeDevour = 2,     ///< rows leave out the break-down yield
    };

    /// Posted on the list whenever a tap toggles a spirit while ticks are shown.
    static constexpr const char* EVENT_SPIRIT_SELECTION_CHANGED = "event_spirit_selection_changed";
    /// Posted on the tapped row, and heard on the list; its target is the row. Cancelling it keeps the selection.
    static constexpr const char* EVENT_SPIRIT_CELL_TAPPED = "event_spirit_cell_tapped";

    static LSpiritListView* create(Size size, Type type) { return make<LSpiritListView>(size, type); }
    LSpiritListView(Size size, Type type);

    /// Not copied nor sorted, and not shown before the screen reloads the table.
    Property<Array<LUserSpirit>> spirits;
    /// The screens read and change it directly.
    Property<Set<LUserSpirit>> selectedSpirits{Set<LUserSpirit>::create()};
    Property<Ref<LUserSpirit>> lastSelectSpirit;
    Property<bool> shouldCancelTouch;
    Property<bool> isShowSelect;
    Property<bool> isSingleSelect;
    Property<Type> type;

    /// Picks every level-1 spirit but the captain; posts nothing.
    void selectAllLevel1Cards();
    /// Drops the level-1 spirits from the picks; those above level 1 stay. Posts nothing.
    void unselectAlCards();

    /// The row's size, measured once for every spirit list.
    static Size rowSize(Size listSize);

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    LSpiritSelectCellView* spareOrNewRow();
    LSpiritSelectCellView* _getSpiritSelectCellViewFromTable(const LUserSpirit* spirit) const;
    void redrawHeldRows();
    void followSingleSelection(LSpiritSelectCellView* row);
};
