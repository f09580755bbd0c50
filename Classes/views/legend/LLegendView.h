#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "Classes/views/shared/LTableView.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MRemoteSprite;
}
class LCardViewSmall;
class LLegendCardSpec;
class LReward;

/// A legendary card or spirit in the strip of the summoning entry.
class LLegendCardCellView : public FromLayout<LLegendCardCellView, "LegendCardCellView.ccbi", engine::TableViewCell>,
                            public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_SELECTION_CHANGED = "event_legendcardselection_changed";

    Property<Ref<LCardViewSmall>> viewCardSmall;
    Property<Ref<engine::Sprite>> spriteHighlight;

    LLegendCardSpec* legendCard() const { return spec_.get(); }
    void legendCard(LLegendCardSpec* spec);
    void showSelectEffect();
    void hideSelectEffect();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LLegendCardSpec> spec_;
    Ref<engine::Sprite> spriteSelect;
};

/// The strip of every legendary card and spirit, one selected.
class LLegendCardsListView : public LTableView, public engine::TableViewDataSource {
public:
    static LLegendCardsListView* create(Size size) { return make<LLegendCardsListView>(size); }
    explicit LLegendCardsListView(Size size);

    Property<Array<LLegendCardSpec>> legendCards;
    Property<unsigned> curSelectId;  ///< the selected entry's card id; 0 for none

    /// Selects the cell of that index, scrolling it in at the right edge.
    void tableCellTouchedByIndex(unsigned index);

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    void select(LLegendCardCellView* cell, unsigned index);
};

/// Tab 77: the legendary cards and spirits that can be summoned, the chosen one large, and the way to its summoning.
class LLegendView : public FromLayout<LLegendView, "LegendView.ccbi">, public LMainSceneTab {
public:
    LLegendView();
    ~LLegendView() override;

    Property<Ref<LLegendCardsListView>> tableView;

    void reloadData() override;
    void onTabShown() override {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBackTapped();
    void onSummonTapped();

    Ref<engine::Layer> tableViewContent;
    Ref<mlib::MRemoteSprite> cardSprite;
    Ref<engine::Button> btnSummon;
    Ref<engine::Node> nodeMainHolder, nodeSpiritHolder;
};

/// One material place of a summoning: the material the player would give up, and why it cannot be used.
class LLegendCardMaterialView : public InLayout<LLegendCardMaterialView>, public mlib::MEventDispatcher {
public:
    Property<Ref<LCardViewSmall>> viewCardSmall;
    Property<Ref<engine::Label>> lblMaterial;
    Property<Ref<engine::Sprite>> spriteInBand;
    Property<Ref<engine::Sprite>> spriteLock;

    void setData(LReward* reward, unsigned levelReq);
    LReward* data() const { return data_.get(); }
    unsigned levelReq() const { return levelReq_; }
    bool isNeed() const { return data_; }
    bool isValid() const;
    void onlyShowSlot(bool on);
    void reloadData();

    void onEnterTransitionFinished() override;

private:
    enum class State { Valid, Missing, LevelLow, InTeam, Locked };
    State state() const;
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void hideSigns();

    Ref<LReward> data_;
    unsigned levelReq_ = 0;
};
