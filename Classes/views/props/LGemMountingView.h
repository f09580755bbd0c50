#pragma once

#include <map>
#include <string>

#include "Classes/views/common/View.h"
#include "Classes/views/props/InputBlocker.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MEvent;
class MSprite;
}  // namespace mlib
class LCardViewSmall;
class LSceneContext;
class LUserEquipCard;
class LUserProp;

/// One equipment and the gem slots of its layout, which drill, set and take out its gems. The owner sets the
/// equipment and calls `reloadData`.
class LGemMountingView : public FromLayout<LGemMountingView, "GemMountingView.ccbi">, public mlib::MEventDispatcher {
public:
    Property<Ref<LUserEquipCard>> currentEquip;
    Property<unsigned> type;
    Property<int> tappedGemPos{-1};
    Property<bool> newBieEquipCard;
    Property<bool> clearGemListCellPos;

    void reloadData();
    void onTabShown() { reloadData(); }
    /// For an owner that does not choose: the equipment last worked on, or else the first that a hero wears and that
    /// has a slot.
    static LUserEquipCard* defaultEquipment();
    LSceneContext* saveSceneContext() const;
    void loadSceneContext(const LSceneContext* context);

    LGemMountingView();
    ~LGemMountingView() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void refreshSlots();
    void showEquipDetail(mlib::MEvent* event);
    void onBackTapped();

    Ref<engine::Label> lblEquipName;
    Ref<engine::Label> lblEquipLv;
    Ref<engine::Label> lblAttr;
    Ref<LCardViewSmall> viewEquip;
    Ref<engine::Sprite> spriteHp;
    Ref<engine::Sprite> spriteAtk;
    Ref<engine::Sprite> spriteDefend;
    Ref<engine::Node> equipLayer;
    Ref<engine::Node> layerEquipProperty;
    Ref<engine::Node> layerGem;
    /// Bound for the layouts; the screen does not use them.
    std::map<std::string, Ref<engine::Node>> unused;
};

/// A table cell of one equipment with the looping frame of a selection. No screen fills one yet; layouts may name it.
class LGemMountingCellView : public FromLayout<LGemMountingCellView, "GemMountingCellView.ccbi", engine::TableViewCell>,
                             public mlib::MEventDispatcher {
public:
    LUserEquipCard* card() const { return equip; }
    void card(LUserEquipCard* newEquip);
    void reloadData();
    void showSelectEffect();
    void updateHighlightByEffect();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<LCardViewSmall> equipView;
    Ref<engine::Sprite> spriteHighlight;
    Ref<engine::Sprite> spriteSelect;
    Ref<LUserEquipCard> equip;
};

class LEquipmentDrillingView;

/// One gem slot of the equipment on the mounting screen; its tag in the layout is its position. It shows the slot as
/// locked, closed, opened or holding a gem, and drills, fills and empties it.
class LGemAtomicMountView : public InLayout<LGemAtomicMountView>, public mlib::MEventDispatcher {
public:
    engine::Weak<LGemMountingView> delegateView;
    Property<Ref<LUserEquipCard>> currentEquip;
    Property<Ref<LUserProp>> gem;

    int getGemSlotPositionByTag() const { return tag(); }
    void reloadData(bool unused = false);
    void onDrillTapped();
    void onUnmountTapped();
    void onMountTapped() {}
    void onGemList(mlib::MEvent* event);
    void onMount(mlib::MEvent* event);
    void onDrilBack(mlib::MEvent* event);
    void doUnmount();
    void showMountEffects();
    void showDrillEffects();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onIconTapped(mlib::MEvent* event);
    /// Whether the equipment has an unlocked slot at this view's position.
    bool hasSlot() const;
    Point effectPoint() const;
    void tellPosition();

    Ref<LCardViewSmall> viewGem;
    Ref<engine::Node> gemInformation;
    Ref<engine::Label> lblGemName;
    Ref<engine::Label> lblGemDescription;
    Ref<engine::Button> btnDrill;
    Ref<engine::Button> btnUnMount;
    Ref<engine::Sprite> spriteAdd;
    Ref<engine::Sprite> spriteUnDrill;
    Ref<engine::Sprite> spriteLock;
    Ref<engine::Node> layerDrill;
    Ref<engine::Node> layerMount;
    Ref<engine::Node> layerGemInformation;
    Ref<engine::Node> LayerGemColor;
    Ref<engine::Scale9Sprite> gemInformationBg;
    InputBlocker disEnabelLayer;
};

/// The popup that opens a closed gem slot with a drill prop, or buys one. It posts EVENT_DRILL_BACK when it is done,
/// and whoever opened it closes it.
class LEquipmentDrillingView : public FromLayout<LEquipmentDrillingView, "EquipmentDrillingView.ccbi">,
                               public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_DRILL_BACK = "event_drill_event";
    static constexpr unsigned DRILLFAMILY = 30;

    static LEquipmentDrillingView* showEquipmentDrillingView(LUserEquipCard* equip);

    Property<unsigned> pos;
    Property<Ref<LUserProp>> drill;
    Property<Ref<LUserEquipCard>> userCard;
    bool isUse() const { return used; }
    engine::Button* btUse() const { return useButton; }
    /// The drill request's cover, which the slot takes over after a drilling.
    InputBlocker& blocker() { return cover; }

    void reloadData();
    void onUseTapped();
    void onBuyTapped();

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LCardViewSmall> viewCard;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblTheme;
    Ref<engine::Label> lblNumberTips;
    Ref<engine::Label> lblNumber;
    Ref<engine::Label> lblCostTitle;
    Ref<engine::Sprite> spriteCostIcon;
    Ref<engine::Label> lblCost;
    Ref<engine::Button> useButton;
    InputBlocker cover;
    bool used = false;
};
