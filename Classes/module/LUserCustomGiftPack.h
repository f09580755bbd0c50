#pragma once

#include "Classes/module/LData.h"

#include <string>

class LIAPProductSpec;
class LReward;

/// A gift pack that the server triggers for this player and offers for a limited time.
class LUserCustomGiftPack : public LData<LUserCustomGiftPack> {
public:
    /// What getRemainVisibleTime answers while the server time is unknown.
    static constexpr unsigned UNKNOWN_TIME = 0xffffffff;

    void parseJson(JsonView json);
    /// Merges a pushed pack into the client state's and posts there whether it was triggered, bought or just updated.
    static LUserCustomGiftPack* UpdateWithJson(JsonView json);

    bool isTriggered() const { return trigger_time() != 0; }
    bool isBought() const { return buy_time() != 0; }
    unsigned getRemainVisibleTime() const;
    /// The store product that buys it.
    LIAPProductSpec* getProductSpec() const;

    Property<unsigned> user_id;
    Property<unsigned> trigger_id;
    Property<unsigned> generate_rule;  ///< Selects the price.
    Property<unsigned> trigger_time;
    Property<unsigned> last_trigger_time;
    Property<unsigned> buy_time;
    Property<std::string> gift_pack;
    Property<unsigned> profit;  ///< The advertised advantage, in percent.
    Property<Array<LReward>> rewards;
    Property<bool> shouldOpenTriggerView;
};
