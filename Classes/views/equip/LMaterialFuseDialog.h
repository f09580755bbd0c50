#pragma once

#include <array>
#include <map>
#include <string>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LEquipMaterialCellViewForStage;
class LPropSpec;
class LReward;
class LSceneContext;
class LStageConfigSpec;
class LUserProp;
namespace mlib {
class MEvent;
}

/// The popup that helps to get an evolution's materials. Beside the evolving item stands a chain of up to three
/// props: a tapped material, a lower prop of it, and one lower still. For the current item it shows the evolution's
/// materials, the lower props that fuse the current prop, or the stages where that prop drops. The equipment and the
/// card evolutions configure it (LEquipMaterialFuseDialog, LEvolveMaterialFuseDialog).
class LMaterialFuseDialog : public engine::Layer,
                            public engine::LayoutClient,
                            public LMainSceneTab,
                            public engine::TableViewDataSource,
                            public mlib::MEventDispatcher {
public:
    /// Posted on the dialog on every way it closes.
    static constexpr const char* EVENT_DIALOG_CLOSE = "dialog_close";
    static constexpr size_t SLOTS = 5;
    static constexpr size_t CHAIN = 3;

    /// Adds a prop to the chain after the current entry and makes it current.
    void popUpSubPropView(LPropSpec* prop);
    /// Makes the evolving item or a chain entry current.
    void setSelectView(LCardViewSmall* view);

    void reloadData() override;
    void onTabShown() override { reloadData(); }

    LSceneContext* saveSceneContext() const;
    void loadSceneContext(const LSceneContext* context);

    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;
    void onExit() override;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

protected:
    // What the two evolutions tell apart.
    virtual bool hasItem() const = 0;
    virtual std::string itemName() const = 0;
    virtual LReward* itemReward() const = 0;
    virtual std::map<unsigned, unsigned> itemNeeds() const = 0;
    /// The evolution's props in their order; null when there is no list.
    virtual Array<LUserProp> evolutionProps() const = 0;
    /// The coins of the evolution; false keeps the cost text as it was.
    virtual bool evolutionCost(unsigned& coins) const = 0;
    virtual bool isItem(engine::Object* context) const = 0;
    virtual void pickStage() = 0;
    virtual bool canAttack() const = 0;
    virtual void evolve() = 0;
    /// Where the current item is marked; the card's dialog marks nothing.
    virtual void markCurrent(Point) {}
    virtual void hideMarks() {}

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void close();
    bool isAllS(const LStageConfigSpec* stage) const;
    bool isRecommended(const LStageConfigSpec* stage) const;
    bool hasStages() const;
    LPropSpec* currentRow() const;

    Ref<LCardViewSmall> viewCard;
    Ref<LUserProp> userProp;
    Array<LStageConfigSpec> propDropStages;
    Ref<LStageConfigSpec> selectedStage;

private:
    struct Geometry {
        Size nameBg, panelBg, table, origin;
        Point collect, fuse, tablePosition, originPosition;
    };

    void hideAll();
    void adjustByName(const std::string& name);
    void reloadTableview();
    void showChain();
    void reloadDataEvolution();
    void reloadDataFuse();
    void reloadDataCollect();
    void updateTableOffset();
    void fillSlot(size_t slot, LPropSpec* prop, unsigned owned, unsigned needed);
    void emptySlot(size_t slot);
    void arrangeCost();
    void showFuseEffect(engine::Node* node);
    void onMaterialTapped(mlib::MEvent* event);
    void onSelectTapped(mlib::MEvent* event);
    void onStageTapped(mlib::MEvent* event);
    void onFuseTapped();
    void onAttackTapped();
    void onDropTapped();

    Ref<engine::Label> lblName, lblCostCoinHide, lblCost, lblOriginDesc;
    Ref<engine::Scale9Sprite> spritePanelBg, spriteNameBg;
    Ref<engine::Layer> layerFuse, layerFuseBtm, layerCost, layerCollect, layerCollectBtm;
    Ref<engine::Sprite> spriteHideCost;
    Ref<engine::Button> btnFuse, btnEvolve, btnAtk, btnDrop;
    Ref<engine::Node> tableViewContent;
    std::array<Ref<engine::Layer>, CHAIN> chainLayers;
    std::array<Ref<LCardViewSmall>, CHAIN> chainIcons;
    std::array<Ref<engine::Label>, CHAIN> chainCounts;
    std::array<Ref<engine::Node>, SLOTS> placeholders;
    std::array<Ref<LCardViewSmall>, SLOTS> materialViews;
    std::array<Ref<engine::Label>, SLOTS> materialCounts;
    std::array<Ref<engine::Sprite>, SLOTS> frames;
    Ref<engine::TableView> tableView;
    Geometry geometry;
    unsigned selectCount = 0;
    bool pickStageNext = false;
    std::map<unsigned, std::map<unsigned, unsigned>> fuseCache;

    static inline int mopUpSound = -1;
};
