#pragma once

#include <array>
#include <functional>

#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardFilter;

/// The popup that narrows a card list by star, and the sale list by coin cards too. Only Apply writes to the filter.
///
///     LCardFilterView::open(filter, 0x1E, this, [this] { reloadData(); });
class LCardFilterView : public FromLayout<LCardFilterView, "CardFilterView.ccbi">,
                        public LMainSceneTab,
                        public mlib::MEventDispatcher {
public:
    /// Posted with the filter already changed, before the popup closes.
    static constexpr const char* EVENT_POPUP_APPLY = events::POPUP_APPLY;

    /// The kinds have no toggles, so their bits change nothing.
    enum Flag : unsigned {
        FLAG_CHARACTER = 0x01,
        FLAG_MONSTER = 0x02,
        FLAG_WEAPON = 0x04,
        FLAG_ARMOR = 0x08,
        FLAG_NECKLACE = 0x10,
        FLAG_STAR1 = 0x20,
        FLAG_STAR3 = 0x40,
        FLAG_STAR4 = 0x80,
        FLAG_STAR5 = 0x100,
        FLAG_STAR6 = 0x200,
        FLAG_FROG = 0x400,  ///< the coin cards
        FLAG_EQUIPMENT = FLAG_WEAPON | FLAG_ARMOR | FLAG_NECKLACE,
    };

    /// Shows the popup on `filter` after `setFlagEnable(flags, false)`. `onApply` runs only while `owner` lives.
    static LCardFilterView* open(LCardFilter* filter, unsigned flags, engine::Object* owner,
                                 std::function<void()> onApply);

    /// Set it before the popup is shown.
    Property<Ref<LCardFilter>> filter;

    /// Enables or disables the star toggles named. FLAG_FROG shows the coin-card toggle, whatever `enable` says.
    void setFlagEnable(unsigned flags, bool enable);
    void reloadData() override;

    void onEnterTransitionFinished() override;

private:
    struct Toggle {
        Ref<engine::Button> button;
        Ref<engine::Sprite> background;
    };
    static constexpr size_t TOGGLE_COUNT = 6;

    void bind(engine::Bindings& layout) override;
    void onApplyTapped();
    void showToggle(size_t index, bool enabled);
    static void changeSpriteBG(engine::Sprite* sprite, bool enabled);

    std::array<Toggle, TOGGLE_COUNT> toggles;
    Ref<engine::Layer> layerStar;
    Ref<engine::Layer> layerStar6;
    Ref<engine::Layer> layerFrog;
};
