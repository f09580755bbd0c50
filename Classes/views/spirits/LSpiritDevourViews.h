#pragma once

#include <array>
#include <vector>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LSpiritListView;
class LSpiritSpec;
class LTabTop;
class LTabTopForList;
class LUserSpirit;
namespace mlib {
class MEvent;
}

/// One kind on the devour board: open, with a plus to choose a spirit, or devoured, with the attack it gave.
class LSpiritDevourElementView : public InLayout<LSpiritDevourElementView>, public mlib::MEventDispatcher {
public:
    enum ESTATE : unsigned { STATE_OPEN = 0, STATE_DEVOURED = 2 };
    static constexpr const char* EVENT_DEVOURED_SPIRIT_SELECTED = "event_devoured_spirit_selected";
    static constexpr const char* EVENT_DEVOURED_EFFECT_FINISH = "event_devoured_effect_finish";

    Property<Ref<LSpiritSpec>> spiritSpec;
    void setState(ESTATE state) { state_ = state; }
    ESTATE state() const { return state_; }
    void reloadData(bool animated = false);
    void playDevouredEffect();
    void onEnter() override;

    Property<Ref<LCardViewSmall>> viewSpirit;
    Property<Ref<engine::Sprite>> spriteAdd;
    Property<Ref<engine::Sprite>> spriteAtk;
    Property<Ref<engine::Label>> lblAttr;
    Property<Ref<engine::Sprite>> LayerSpiritColor;
    Property<Ref<engine::Button>> btnSelect;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    ESTATE state_ = STATE_OPEN;
};

/// The board of the nine kinds inside the devour tab. It opens the candidates of a kind and sends the devour.
class LSpiritDevourView : public InLayout<LSpiritDevourView>, public mlib::MEventDispatcher {
public:
    /// The kinds, slot by slot.
    static const std::vector<unsigned> SPIRIT_IDS;

    Property<Ref<LUserSpirit>> uSpirit;
    Property<Array<LUserSpirit>> shownSpirits;

    void reloadData();
    void onTabShown() { reloadData(); }
    void onSpiritViewTapped(LSpiritDevourElementView* slot);
    void playSpiritDevourEffect(LSpiritDevourElementView* slot);
    LSpiritDevourElementView* slot(size_t index) const { return slots[index].get(); }

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void reloadChildrenData();
    void onBackTapped();
    void devour(LUserSpirit* eaten, LSpiritDevourElementView* slot);

    Ref<engine::Label> lblEquipName;
    std::array<Ref<LSpiritDevourElementView>, 9> slots;
};

/// Tab 49: a capped five-star spirit devours one spirit of each kind.
class LSpiritDevourSelectView : public FromLayout<LSpiritDevourSelectView, "SpiritDevourSelectView.ccbi">,
                                public LMainSceneTab {
public:
    Property<Ref<LUserSpirit>> uSpirit;
    Property<Ref<LSpiritDevourView>> spiritDevourView;
    Property<Ref<LTabTop>> tabTop;

    void onTabShown() override {}
    void onTabWillHide() override {}
    void reloadData() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBackTapped();
    void onHelpTapped();
};

/// The bar with the devour button, while a candidate is chosen.
class LInfoBarForSpiritDevour : public FromLayout<LInfoBarForSpiritDevour, "InfoBarForSpiritDevour.ccbi">,
                                public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_SPIRIT_DEVOUR_TAPPED = "event_spirit_devour_tapped";

    Property<Set<LUserSpirit>> selectedCards;
    Property<Ref<engine::Button>> btnDevour;
    void reloadData();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
};

/// Tab 50: the spirits at their top level that may be devoured into one kind's slot.
class LSpiritDevourListView : public FromLayout<LSpiritDevourListView, "SpiritDevourListView.ccbi">,
                              public LMainSceneTab,
                              public mlib::MEventDispatcher {
public:
    /// Its context is the spirit to devour.
    static constexpr const char* EVENT_DEVOUR_BTN_TAPPED = "event_devour_btn_tapped";

    Property<Array<LUserSpirit>> spiritCards;
    /// The kind; reloads whenever one is given.
    void spiritSpec(LSpiritSpec* row);
    LSpiritSpec* spiritSpec() const { return spec_.get(); }
    LSpiritListView* tableView() const { return tableView_; }
    LInfoBarForSpiritDevour* viewInfoBar() const { return viewInfoBar_.get(); }

    void onChangeTapped(mlib::MEvent* event);
    void showViewInFoBarTab();
    void closeViewInfoBar();
    void onDevourTapped();
    void doDevour();
    void showSelectAction() {}

    void onTabShown() override { reloadData(); }
    void onTabWillHide() override {}
    void reloadData() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBackTapped();
    void onHelpTapped();

    Ref<engine::Layer> tableViewContent;
    Ref<engine::Layer> emptyLayer;
    Ref<engine::Scale9Sprite> spriteStageLabelBg;
    Ref<engine::Label> lblPropEmpty;
    Ref<LTabTopForList> tabTop;
    LSpiritListView* tableView_ = nullptr;
    Ref<LSpiritSpec> spec_;
    Ref<LInfoBarForSpiritDevour> viewInfoBar_;
};
