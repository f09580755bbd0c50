/*
 * Fills one page of the map, four cells over a world picture. setPage numbers the cells' pictures,
 * while configs picks the world and hands each cell its campaign. The cells redraw themselves from
 * what they are given, and their events are passed up through this page.
 */
#include "Classes/views/campaign/LCampaignMapPageView.h"

#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/campaign/LCampaignMapCellView.h"

const LayoutLoader<LCampaignMapPageView> LCampaignMapPageViewLoader;

namespace {

const char* worldOf(unsigned campaignType) {
    switch (campaignType) {
        case CAMPAIGN_ELITE: return "bg_campaign_world_night.jpg";
        case CAMPAIGN_HERO: return "bg_campaign_world_volcano.jpg";
        case CAMPAIGN_ACTIVITY: return "bg_campaign_world_autumn.jpg";
        default: return "bg_campaign_world_meadow.jpg";
    }
}

}  // namespace

void LCampaignMapPageView::bind(engine::Bindings& layout) {
    layout.member("spriteWorld", spriteWorld);
    layout.members("mapCellView", cells);
}

void LCampaignMapPageView::onLoaded() {
    for (LCampaignMapCellView* cell : cells) cell->parentDispatcher(this);
}

void LCampaignMapPageView::setPage(unsigned page) {
    // Page 1 gives pictures 1 to 4 and page 3 gives 9 to 12. The page must be at least 1, as the
    // subtraction is unsigned.
    unsigned picture = (page - 1) * CELL_COUNT;
    for (LCampaignMapCellView* cell : cells) cell->bgID(++picture);
}

void LCampaignMapPageView::configs(const Array<LCampaignConfigSpec>& rows) {
    if (const LCampaignConfigSpec* first = rows.first()) spriteWorld->setImage(worldOf(first->type()));
    for (unsigned index = 0; index < std::min<size_t>(rows.size(), CELL_COUNT); ++index) {
        // A row's place comes from its page_sequence, not from its position in the array: sequence
        // 1 belongs to cell 0.
        auto* row = rows.find([=](auto* candidate) { return candidate->page_sequence() == index + 1; });
        if (!row) continue;
        if (row->is_activity() == 0 || campaign::isZoneOpen(row->campaign_id())) {
            cells[index]->config(row);
        } else if (row->is_activity() == 1) {
            // An activity whose zone is closed clears the config, which hides the cell at its next
            // redraw.
            cells[index]->config(nullptr);
        }
    }
}

LCampaignMapCellView* LCampaignMapPageView::getMapCellView(unsigned index) const {
    return index < CELL_COUNT ? cells[index].get() : nullptr;
}

LCampaignMapCellView* LCampaignMapPageView::getMapCellById(unsigned campaignId) const {
    for (LCampaignMapCellView* cell : cells) {
        if (cell->config() && cell->config()->campaign_id() == campaignId) return cell;
    }
    return nullptr;
}
