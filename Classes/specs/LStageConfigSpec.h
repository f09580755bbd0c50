#pragma once

#include "Classes/specs/LCampaignConfigSpec.h"

#include <array>

class LReward;

/// One stage of a campaign.
class LStageConfigSpec : public SpecTable<LStageConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "stage_configs"};
    using SpecTable::SpecTable;

    enum ConversationSlot { PRE_STAGE, PRE_BOSS, POST_BOSS, DEFEAT };
    /// A conversation id per ConversationSlot; 0 is none.
    using Conversations = std::array<unsigned, 4>;
    enum BossCardType : unsigned { BOSS_CARD = 1, BOSS_EQUIP = 2 };

    Column<unsigned> campaign{this, "campaign"};
    Column<unsigned> stage{this, "stage"};  ///< counted from 1
    Column<unsigned> energy{this, "energy"};
    Column<unsigned> limit{this, "limit"};  ///< fights a day; 0 is no limit
    Column<unsigned> map{this, "map"};
    TranslatedColumn name{this, "name"};
    TranslatedColumn info{this, "info"};
    Column<unsigned> exp{this, "exp"};
    Column<unsigned> type{this, "type"};  ///< a CampaignType
    Column<unsigned> is_boss{this, "is_boss"};
    Column<unsigned> boss_card_type{this, "boss_card_type"};
    Column<unsigned> boss_card_id{this, "boss_card_id"};
    Column<std::string> image{this, "image"};
    Column<std::string> pre_stage{this, "pre_stage"};
    Column<std::string> pre_boss{this, "pre_boss"};
    Column<std::string> post_boss{this, "post_boss"};
    Column<std::string> defeat{this, "defeat"};
    Column<unsigned> is_vip{this, "is_vip"};
    Property<unsigned> legionCount;
    Property<Conversations> firstPlayConversations;
    Property<Conversations> replayConversations;
    Property<Array<LReward>> rewards;
    Property<std::vector<std::vector<int>>> buffs;  ///< each holds two numbers: type and value

    static LStageConfigSpec* getStage(unsigned campaign, unsigned stage);
    static LStageConfigSpec* getStage(unsigned campaign, unsigned stage, unsigned type);
    /// Last stage first.
    static Array<LStageConfigSpec> getStages(unsigned campaign);
    static Array<LStageConfigSpec> getStages(unsigned campaign, unsigned type);
    static LStageConfigSpec* getHeroStage(unsigned campaign, unsigned type);
    static LStageConfigSpec* getFirstStage(unsigned type);
    /// The highest stage number minus one; 0 when there are no stages.
    static unsigned getLastStageIndex(unsigned campaign, unsigned type);

    void setConversations();
    LCampaignConfigSpec* getCampaign() const;
    /// Whether the stage lies ahead of the player in the campaign being played.
    bool isNew() const;
    /// Whether it is the very stage that the player has to clear next.
    bool isOpenNotPass() const;
    bool isActivityPass() const;
    bool isFirstStage(unsigned type) const;
    /// Today's limit, which some activities double.
    unsigned getRealLimit() const;
    /// Fights left today; 1 for a stage without a limit.
    unsigned getLeftTimes() const;
    std::string getMap() const;
    /// An LMainSpec or LEquipSpec row, or null.
    LSpecsBase* getBossCardSpec() const;

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};

/// Stage number descending.
int compareStage(const LStageConfigSpec* a, const LStageConfigSpec* b);
