#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LUserCard;

/// The bar under the list of enhance materials: the experience that the picked cards give, and its cost.
class LInfoBarForEnhanceMaterials : public FromLayout<LInfoBarForEnhanceMaterials, "InfoBarForEnhanceMaterials.ccbi">,
                                    public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_OK_TAPPED = "event_ok";

    /// The table's own selection, not a copy. Shows with the next `reloadData`.
    Property<Array<LUserCard>> selectedCards;

    Property<Ref<engine::Label>> lblCost;
    Property<Ref<engine::Label>> lblExp;
    Property<Ref<engine::Label>> lblCostTheme;
    Property<Ref<engine::Sprite>> spriteCost;
    Property<Ref<engine::Button>> btnOK;

    void reloadData();
    void onOKTapped();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
};
