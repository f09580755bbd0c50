#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LProfessionViewSmall;
class LUserCard;
class LUserCardViewSmall;

/// The base of card rows outside the card table: icon, profession and name, without states or a selection.
class LCardCellBaseView : public engine::TableViewCell, public engine::LayoutClient, public mlib::MEventDispatcher {
public:
    /// The icon was tapped and the detail is about to open.
    static constexpr const char* EVENT_TOUCHED = "event_touched";

    /// The buttons that the detail offers.
    enum Flag : unsigned { DETAIL_LOCK = 0x1, DETAIL_ENHANCE_OR_EVOLVE = 0x2 };

    Property<unsigned> flags;
    Property<Ref<LUserCardViewSmall>> viewCard;
    Property<Ref<LProfessionViewSmall>> viewProfession;
    Property<Ref<engine::Label>> lblName;

    LUserCard* card() const { return shownCard; }
    /// Draws the card; null hides the row.
    void card(LUserCard* card);
    virtual void reloadData();

protected:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

private:
    void onDetailTapped();

    Ref<LUserCard> shownCard;
};
