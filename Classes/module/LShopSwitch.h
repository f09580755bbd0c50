#pragma once

#include "Classes/module/LData.h"

#include <ctime>
#include <string>

/// A timed sale, which overrides a shop item's window and prices.
class LShopSwitch : public LData<LShopSwitch> {
public:
    static constexpr int TYPE_ITEM_SALE = 1;

    void parseJson(JsonView json);
    /// Reads YYYYMMDDhhmm; "0" writes nothing.
    static void parseTime(const std::string& text, std::tm* out);

    /// A switch whose two times are equal is always on.
    bool isOnSale() const;

    // On the server's wall clock; all zero when not given.
    const std::tm& getStartTime() const { return startTime; }
    const std::tm& getEndTime() const { return endTime; }
    int getType() const { return type; }
    int getShopId() const { return shopId; }
    /// The regular price, shown beside the one charged.
    int getParam1() const { return param1; }
    /// The price charged.
    int getParam2() const { return param2; }

private:
    unsigned id = 0;
    std::tm startTime{};
    std::tm endTime{};
    int type = 0;
    int shopId = 0;
    int param1 = 0;
    int param2 = 0;
};
