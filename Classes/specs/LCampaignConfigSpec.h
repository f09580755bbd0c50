#pragma once

#include "Classes/specs/SpecTable.h"

#include <map>

/// The kinds of campaign and of stage.
enum CampaignType : unsigned {
    CAMPAIGN_NORMAL = 1,
    CAMPAIGN_ELITE = 2,
    CAMPAIGN_ACTIVITY = 3,
    CAMPAIGN_OPENING = 4,
    CAMPAIGN_LEGEND = 5,
    CAMPAIGN_DREAMLAND_FIRST = 6,
    CAMPAIGN_DREAMLAND_LAST = 9,
    CAMPAIGN_HERO = 10,
};

/// A campaign and its place on the campaign map.
class LCampaignConfigSpec : public SpecTable<LCampaignConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "campaign_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> campaign_id{this, "campaign_id"};
    Column<unsigned> type{this, "type"};  ///< a CampaignType
    TranslatedColumn name{this, "name"};
    Column<unsigned> min_level{this, "min_level"};
    Column<unsigned> page{this, "page"};  ///< counted from 1
    Column<unsigned> map{this, "map"};
    Column<unsigned> page_sequence{this, "page_sequence"};  ///< place on the page, counted from 1
    TranslatedColumn info{this, "info"};
    Column<unsigned> reward_cash{this, "reward_cash"};
    Column<unsigned> reward_energy{this, "reward_energy"};
    Column<unsigned> is_activity{this, "is_activity"};  ///< non-zero: shown only while an instance zone opens it
    Property<bool> isOpen;                              ///< false on the placeholders that pad a page

    static LCampaignConfigSpec* getCampaignById(unsigned id);
    static Array<LCampaignConfigSpec> getCampaignsByPage(unsigned page);
    static LCampaignConfigSpec* getCampaignsByPageAndPagesequence(unsigned page, unsigned sequence);
    /// Highest id first.
    static Array<LCampaignConfigSpec> getCampaignsByType(unsigned type);
    /// What a page of the map shows. Activity campaigns are renumbered from 1; other pages are padded when `fill`.
    static Array<LCampaignConfigSpec> getCampaignsByPageAndType(unsigned page, unsigned type, bool fill);
    static unsigned getMaxPage();
    static unsigned getMaxPageByType(unsigned type);
    static unsigned getMaxCampaignId();
    /// The page of the last campaign of the last dreamland kind.
    static unsigned getDreamlandMaxPage();
    static std::map<unsigned, Array<LCampaignConfigSpec>> getDreamlandPages();

    /// Whether this is the campaign that the player has reached and not yet cleared.
    bool isNew() const;

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};

/// Id descending.
int compareCampaign(const LCampaignConfigSpec* a, const LCampaignConfigSpec* b);
