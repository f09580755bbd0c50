#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LUserCardViewSmall;
class LUserEquipCard;
class LUserMount;

/// A row of the equipment selection: the piece with its main attribute, gem and wearer, or the profession that it
/// needs. A tap on its icon opens the piece's detail and posts EVENT_CANCEL_CELL_TOUCHED, so that the list ignores
/// the row tap of the same touch.
class LEquipSelectCellView : public FromLayout<LEquipSelectCellView, "EquipSelectCellView.ccbi", engine::TableViewCell>,
                             public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CANCEL_CELL_TOUCHED = "EVENT_CANCEL_CELL_TOUCHED";

    /// Null hides the row.
    void card(LUserEquipCard* piece);
    LUserEquipCard* card() const { return piece; }
    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onDetailTapped();
    void showWearer();

    Ref<LUserEquipCard> piece;
    Ref<LUserCardViewSmall> viewCard;
    Ref<engine::Label> lblName, lblAttr1, lblEquippedTo, lblProfWarning;
    Ref<engine::Sprite> iconAttr1, spriteSelected, spriteInBand, spriteEquipIcon, spriteGemDrilled, spriteDisable;
    Ref<LCardViewSmall> mountGemViewL;
    Ref<engine::Layer> viewEquipInfo, equipIconLayer;
};

/// A row of the mount list: the mount with its speed, talent and rider. A tap on its icon opens the mount's detail and
/// posts EVENT_CANCEL_MOUNTCELL_TOUCHED.
class LEquipMountSelectCellView
    : public FromLayout<LEquipMountSelectCellView, "EquipMountSelectCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CANCEL_MOUNTCELL_TOUCHED = "EVENT_CANCEL_MOUNTCELL_TOUCHED";

    /// Always redraws; null hides the row.
    void userMount(LUserMount* mount);
    LUserMount* userMount() const { return mount; }
    bool isUserMountValid() const { return mount != nullptr; }
    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onDetailTapped();

    Ref<LUserMount> mount;
    Ref<LCardViewSmall> viewCard;
    Ref<engine::Label> lblName, lblSpeed, lblTalent, lblEquipHint;
    Ref<engine::Layer> layerEquipTo;
    Ref<engine::Sprite> spriteSelected, spriteStatusInBandOn, spriteStatusEquipOn;
};
