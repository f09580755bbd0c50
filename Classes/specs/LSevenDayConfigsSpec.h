#pragma once

#include "Classes/specs/SpecTable.h"

/// The pack of one day of the seven-day login event.
class LSevenDayConfigsSpec : public SpecTable<LSevenDayConfigsSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "seven_day_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> day{this, "day"};
    TranslatedColumn name{this, "name"};
    TranslatedColumn desc{this, "desc"};
    Column<std::string> image{this, "image"};
    Column<unsigned> reward{this, "reward"};
    Column<std::string> reward_preview{this, "reward_preview"};

    /// The record list itself, sorted by day.
    static Array<LSevenDayConfigsSpec> getAllSevenDayConfigs();
    /// Whether a pack waits to be claimed.
    static bool isCanReceivePacks();
    static bool isReceiveAllPacks();

    bool isCanReceive() const;
    bool isReceive() const;
};

/// Day ascending.
int comparePack(const LSevenDayConfigsSpec* a, const LSevenDayConfigsSpec* b);
