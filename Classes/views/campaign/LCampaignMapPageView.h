#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCampaignConfigSpec;
class LCampaignMapCellView;

/// A page of the campaign map. The events of its four cells bubble up to it.
class LCampaignMapPageView : public FromLayout<LCampaignMapPageView, "CampaignMapPageView.ccbi">,
                             public mlib::MEventDispatcher {
public:
    static constexpr unsigned CELL_COUNT = 4;

    /// Counted from 1; it decides the cells' pictures.
    void setPage(unsigned page);
    /// Gives each cell the campaign of its place.
    void configs(const Array<LCampaignConfigSpec>& rows);

    // Both answer null when there is no such cell.
    LCampaignMapCellView* getMapCellView(unsigned index) const;
    LCampaignMapCellView* getMapCellById(unsigned campaignId) const;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Sprite> spriteWorld;
    std::array<Ref<LCampaignMapCellView>, CELL_COUNT> cells;
};
