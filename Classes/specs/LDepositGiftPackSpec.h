#pragma once

#include "Classes/specs/SpecTable.h"

/// A gift pack that cumulative deposits unlock, or the first-purchase pack.
class LDepositGiftPackSpec : public SpecTable<LDepositGiftPackSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "deposit_giftpack_configs"};
    using SpecTable::SpecTable;

    struct Previews {
        std::vector<unsigned> cards, equips, props, cash, coins, energy;
    };

    Column<unsigned> id{this, "id"};
    TranslatedColumn name{this, "name"};
    Column<int> expected{this, "expected"};  ///< total deposits it requires
    Column<std::string> image{this, "image"};
    Column<std::string> preview{this, "preview"};
    Column<bool> is_first_pay{this, "is_first_pay"};
    Property<unsigned> reward_id;
    Property<Previews> previews;  ///< filled only by parsePreviews

    static LDepositGiftPackSpec* getGiftPackById(unsigned id);
    static LDepositGiftPackSpec* getGiftPackByRewardId(unsigned rewardId);
    static LDepositGiftPackSpec* getFirstPayGiftPack();
    /// Every pack but the first-purchase one.
    static Array<LDepositGiftPackSpec> getGiftPacksSorted();
    /// Whether some pack is still to be earned or received.
    static bool isAvailable();
    /// Whether the player has earned a pack, and received all that are earned.
    static bool isReceiveAllGiftPack();
    static bool isReceiveFirstPayGiftPack();

    bool isReceiveGiftPack() const;
    bool isCanReceive() const;
    /// Reads "kind,value;..."; a piece without a value is skipped.
    void parsePreviews(const std::string& text);

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};

/// Packs not yet received first, then the cheapest.
int compareGiftPack(const LDepositGiftPackSpec* a, const LDepositGiftPackSpec* b);
