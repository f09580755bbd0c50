#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LTableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LUserMount;

/// A row of a mount list: the icon, whose tap opens the mount's detail, the name, the marks of a rider, and a part
/// that the mode chooses: speed and talent, or what breaking it down yields.
class LMountCellView : public FromLayout<LMountCellView, "MountCellView.ccbi", engine::TableViewCell>,
                       public mlib::MEventDispatcher {
public:
    enum Mode : unsigned { ModeNormal = 0, ModeDecompose = 1 };
    static constexpr const char* EVENT_CARDVIEW_TAPPED = "event_mount_cell_cardview_tapped";

    LUserMount* userMount() const { return mount; }
    /// Redraws, also for the same mount.
    void userMount(LUserMount* newMount);
    bool isUserMountValid() const { return mount != nullptr; }
    Mode mode() const { return mode_; }
    void setMode(const Mode& newMode, bool force);
    /// Shows with the next drawing.
    Property<bool> isSelected;

    void reloadData();
    void createPropertyNode();
    engine::Node* getPropertyNode();
    void onDetailTapped();
    void onEnterTransitionFinished() override;

    Property<Ref<LCardViewSmall>> viewCard;
    Property<Ref<engine::Label>> lblName;
    Property<Ref<engine::Sprite>> spriteBG;
    Property<Ref<engine::Layer>> layerProperty;
    Property<Ref<engine::Sprite>> spriteInBand;
    Property<Ref<engine::Sprite>> spriteEquip;

private:
    void bind(engine::Bindings& layout) override;

    Ref<LUserMount> mount;
    Mode mode_ = ModeNormal;
    Ref<engine::Node> propertyNode;
    Ref<engine::Layer> layerInBand, layerEquip;
    Ref<engine::Sprite> spriteInBandGray, spriteEquipGray;
};

/// The part of a row that shows its mount's speed and talent; hidden without a mount.
class MountFiguresPart : public engine::Layer, public engine::LayoutClient {
public:
    LUserMount* userMount() const { return mount; }
    void userMount(LUserMount* newMount);
    bool isUserMountValid() const { return mount != nullptr; }
    virtual void reloadData();

    Property<Ref<engine::Label>> lblSpeed;
    Property<Ref<engine::Label>> lblTalent;

protected:
    void bind(engine::Bindings& layout) override;

    Ref<LUserMount> mount;
    Ref<engine::Sprite> spriteSpeed, spriteTalent;
};

/// The speed and the talent of a row's mount.
class LMountCellViewNormal : public FromLayout<LMountCellViewNormal, "MountCellViewNormal.ccbi", MountFiguresPart> {};

/// The same on the break-down page, with the stones that the mount yields and whether it is chosen.
class LMountCellViewDecompose
    : public FromLayout<LMountCellViewDecompose, "MountCellViewDecompose.ccbi", MountFiguresPart> {
public:
    /// Shows with the next mount.
    Property<bool> isSelected;
    void reloadData() override;

    Property<Ref<engine::Label>> lblStone;
    Property<Ref<engine::Sprite>> spriteUnselected;
    Property<Ref<engine::Sprite>> spriteSelected;

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Sprite> spriteStone;
};

/// The list of mounts that four screens share. A tap on a row posts EVENT_MOUNT_CELL_TAPPED from the row, which
/// bubbles here; unless a listener cancels it, the row's mount joins or leaves the selection.
class LMountListView : public LTableView, public engine::TableViewDataSource {
public:
    static constexpr const char* EVENT_MOUNT_CELL_TAPPED = "event_mount_cell_tapped";
    static constexpr const char* EVENT_MOUNT_SELECTION_CHANGED = "event_mount_selection_changed";
    static constexpr const char* EVENT_MOUNT_CELL_AT_INDEX = "event_mount_cell_at_index";

    static LMountListView* create(Size size);
    /// A list that fills the area, centred in it, and is added to it.
    static LMountListView* createIn(engine::Node* area);
    explicit LMountListView(Size size);

    LMountCellView::Mode mode() const { return mode_; }
    void setMode(const LMountCellView::Mode& newMode, bool force);
    /// Owners reload the table after setting it.
    Property<Array<LUserMount>> mounts;
    Property<Set<LUserMount>> selectedMounts{Set<LUserMount>::create()};
    /// Whether a tap redraws the row and posts the selection's change.
    Property<bool> isShowSelect;
    /// Set by a tap on a row's icon, so that the row's own tap is ignored once.
    Property<bool> shouldCancelTouch;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    LMountCellView::Mode mode_ = LMountCellView::ModeNormal;
};
