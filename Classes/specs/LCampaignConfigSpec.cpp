/*
 * Answers which campaigns the map shows and in what order. Most lookups filter the loaded records
 * by page, by type or by both. The lookup for a map page then goes one of two ways: for activity
 * campaigns it drops those whose zone is closed and renumbers the rest, for other kinds it can pad
 * a short page with placeholders. The dreamland kinds are first gathered into one list, from which
 * their pages and their last page are read.
 */
#include "Classes/specs/LCampaignConfigSpec.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOperationalActivity.h"
#include "Classes/specs/CampaignProgress.h"
#include "Classes/specs/SpecHelpers.h"
#include "mlib/c++/MLocalizationManager.h"

#include <algorithm>

namespace {

constexpr unsigned CAMPAIGNS_PER_PAGE = 4;

// A zone is open from its start up to but not including its end, by server time: one from 100 to
// 200 is open at 199 and closed at 200.
bool isZoneOpen(unsigned campaignId) {
    auto* memory = LMemory::SharedInstance();
    const std::time_t now = memory->serverTime();
    return memory->openSpecifiedInstanceZones().find([&](auto* zone) {
        return zone->expect() == campaignId && zone->startTime() <= now && now < zone->endTime();
    }) != nullptr;
}

/// Closes the gaps that hidden campaigns leave on a page.
void renumber(Array<LCampaignConfigSpec> campaigns) {
    // Sorting first keeps the campaigns in their order: places 1, 3 and 4 become 1, 2 and 3.
    campaigns.sort([](auto* a, auto* b) { return a->page_sequence() < b->page_sequence(); });
    unsigned sequence = 0;
    for (auto* campaign : campaigns) campaign->page_sequence(++sequence);
}

void padWithPlaceholders(Array<LCampaignConfigSpec> campaigns, unsigned page, unsigned type) {
    // Fills from the last place down, so the real campaigns are expected to hold the first places:
    // with two of them, placeholders go to 4 and then 3. A page with four or more gets none.
    for (unsigned sequence = CAMPAIGNS_PER_PAGE; campaigns.size() < CAMPAIGNS_PER_PAGE; --sequence) {
        auto* placeholder = LCampaignConfigSpec::create();
        placeholder->type(type);
        placeholder->page(page);
        placeholder->page_sequence(sequence);
        placeholder->name(mlib::tr("暂未开放"));
        campaigns.add(placeholder);
    }
}

// An empty list gives 0, which no real page has.
unsigned highestPage(Array<LCampaignConfigSpec> campaigns) {
    unsigned page = 0;
    for (auto* campaign : campaigns) page = std::max(page, campaign->page());
    return page;
}

/// Kind by kind, each in row order.
Array<LCampaignConfigSpec> dreamlandCampaigns() {
    auto campaigns = Array<LCampaignConfigSpec>::create();
    // The outer loop over the types sets the order, so a row of type 7 follows all rows of type 6
    // even when it stands earlier in the table.
    for (unsigned type = CAMPAIGN_DREAMLAND_FIRST; type <= CAMPAIGN_DREAMLAND_LAST; ++type) {
        for (auto* campaign : LCampaignConfigSpec::getRecords()) {
            if (campaign->type() == type) campaigns.add(campaign);
        }
    }
    return campaigns;
}

}  // namespace

int compareCampaign(const LCampaignConfigSpec* a, const LCampaignConfigSpec* b) {
    // The arguments are swapped to put the highest id first; getMaxCampaignId relies on this when
    // it takes first().
    return specs::order(b->campaign_id(), a->campaign_id());
}

void LCampaignConfigSpec::parseRow(const LSpecsResultSet&) {
    // Marks rows read from the table; placeholders are made without this step.
    isOpen(true);
}

LCampaignConfigSpec* LCampaignConfigSpec::getCampaignById(unsigned id) {
    return findBy(&LCampaignConfigSpec::campaign_id, id);
}

Array<LCampaignConfigSpec> LCampaignConfigSpec::getCampaignsByPage(unsigned page) {
    return selectBy(&LCampaignConfigSpec::page, page);
}

LCampaignConfigSpec* LCampaignConfigSpec::getCampaignsByPageAndPagesequence(unsigned page, unsigned sequence) {
    return find([&](auto* campaign) { return campaign->page() == page && campaign->page_sequence() == sequence; });
}

Array<LCampaignConfigSpec> LCampaignConfigSpec::getCampaignsByType(unsigned type) {
    return specs::sorted(selectBy(&LCampaignConfigSpec::type, type), compareCampaign);
}

Array<LCampaignConfigSpec> LCampaignConfigSpec::getCampaignsByPageAndType(unsigned page, unsigned type, bool fill) {
    auto campaigns = select([&](auto* campaign) { return campaign->page() == page && campaign->type() == type; });
    if (type == CAMPAIGN_ACTIVITY) {
        // Only campaigns flagged is_activity depend on a zone; others of this type stay.
        campaigns.removeIf(
            [](auto* campaign) { return campaign->is_activity() && !isZoneOpen(campaign->campaign_id()); });
        renumber(campaigns);
    } else if (fill) {
        padWithPlaceholders(campaigns, page, type);
    }
    return campaigns;
}

unsigned LCampaignConfigSpec::getMaxPage() {
    return highestPage(getRecords());
}

unsigned LCampaignConfigSpec::getMaxPageByType(unsigned type) {
    return highestPage(getCampaignsByType(type));
}

unsigned LCampaignConfigSpec::getMaxCampaignId() {
    const auto* firstRow = getRecords().first();
    const auto* lastNormal = getCampaignsByType(CAMPAIGN_NORMAL).first();
    return std::max(firstRow ? firstRow->campaign_id() : 0, lastNormal ? lastNormal->campaign_id() : 0);
}

unsigned LCampaignConfigSpec::getDreamlandMaxPage() {
    const auto* last = dreamlandCampaigns().last();
    return last ? last->page() : 0;
}

std::map<unsigned, Array<LCampaignConfigSpec>> LCampaignConfigSpec::getDreamlandPages() {
    std::map<unsigned, Array<LCampaignConfigSpec>> pages;
    // The map keeps the pages in ascending order, and within a page the campaigns stay ordered by
    // type.
    for (auto* campaign : dreamlandCampaigns()) pages[campaign->page()].add(campaign);
    return pages;
}

bool LCampaignConfigSpec::isNew() const {
    // For types other than normal, elite and hero the progress is all zero, so the answer is
    // false. With campaign 5 reached and 4 cleared, only 5 is new.
    return CampaignProgress::ofPlayer(type()).isPlaying(campaign_id());
}
