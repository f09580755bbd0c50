#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/controls/TableView.h"

class LCardFilter;
class LCardViewSmall;
class LEquipMountSelectCellView;
class LEquipSelectCellView;
class LTabTopForList;
class LUserEquipCard;
class LUserMount;

/// What can go into one slot of the chosen main card (`LMemory::mainCardCurSel`): a tap puts an item on, takes it
/// off, or moves it over from another card after a question. Its slot code is 4, 8, 16 or 64 for the mount.
class LEquipSelectView : public FromLayout<LEquipSelectView, "EquipSelectView.ccbi">,
                         public LMainSceneTab,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
public:
    /// Opening on a slot also chooses its kind in the filter, which starts with none.
    void selectType(unsigned slot);
    unsigned selectType() const { return slot; }
    bool isEquipMountCell() const;

    void reloadData() override;
    void mountReloadData();
    void reloadEquipShow();

    void takeOnEquip(LUserEquipCard* piece);
    void takeOffEquip(LUserEquipCard* piece);
    void showWarning(LUserEquipCard* piece);
    void takeOnEquipMount(LUserMount* mount);
    void takeOffEquipMount(LUserMount* mount);
    void showMountWarning(LUserMount* mount);

    void onEnterTransitionFinished() override;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void switchSlot(unsigned newSlot);
    void showEmptyText(const std::string& text);
    void showSelectEffect();
    /// Rows are reused as the list scrolls, so a change redraws every row in sight.
    void reloadVisibleRows();
    void onFilterTapped();
    void onBackTapped();

    Ref<LCardFilter> filter;
    Array<LUserEquipCard> equipCards;
    Array<LUserMount> mountCards;
    Ref<LUserEquipCard> weaponCard, armorCard, necklaceCard;
    Ref<LUserMount> mountCard;
    Ref<engine::TableView> tableView;
    Ref<engine::Sprite> selectEffect;

    Ref<LTabTopForList> tabTop;
    Ref<engine::Scale9Sprite> spriteStageLabelBg;
    Ref<engine::Label> lblPropEmpty;
    Ref<engine::Layer> tableViewContent;
    Ref<engine::Sprite> spriteHighlight;
    Ref<LCardViewSmall> cardWeapon, cardArmor, cardNecklace, cardMount;
    Ref<engine::Button> btnBack;

    unsigned slot = 0;
    bool shouldCancelTouch = false;
};
