#pragma once

#include "Classes/module/LData.h"

#include <string>

/// One line of the broadcast ticker: a type, which selects a sentence, and the parameters that fill it.
class LBroadcastMessage : public LData<LBroadcastMessage> {
public:
    enum Type : unsigned {
        TEXT = 1,
        JOINED_GAME = 2,
        BOUGHT = 3,
        WON_IN_CAMPAIGN = 5,
        EVOLVED = 6,
        LEVELLED_CARD = 7,
        FUSED_CARD = 8,
        SUMMONED = 10,
        REPELLED_WORLD_BOSS = 11,
        LEVY_CRITICAL = 12,
        STAGE_RECORD = 13,
        PROTECTED_DAIMYO = 14,
        PROTECTED_DAIMYO_AGAIN = 15,
        LEARNED_SKILL = 16,
        DUEL_WINS = 17,
        LEGEND_CARD = 18,
        LEGEND_SPIRIT = 19,
        LEGEND_ELECTED = 20,
        LEGEND_FIRST_ROUND = 21,
        LEGEND_SECOND_ROUND = 22,
        LEGEND_WON = 23,
        LEGEND_REWARD = 24,
        FUSED_GEM = 25,
        FUSED_GEMS = 26,
        TRAINED_MOUNT = 27,
        FAIRYLAND_MOUNT = 28,
        RARE_MOUNT = 29,
        OBTAINED = 30,
        FUSED_ITEM = 31,
        WON_IN_SHOP = 32,
        VIP_BARGAIN = 33,
        TOURNAMENT_ADVANCED = 34,
        TOURNAMENT_CHAMPION = 35,
        SUIT_5_PLUS_1 = 36,
        SUIT_5_PLUS_2 = 37,
        SUIT_5_PLUS_3 = 38,
        DEVOURED = 39,
        RAISED_SKILL = 40,
        GUILD_KILLED_BOSS = 41,
        GUILD_UPGRADED = 42,
        SUIT_6 = 43,
        BREAKTHROUGH = 44,
    };

    void parseJson(JsonView json);
    static LBroadcastMessage* createWithString(const std::string& markup);

    /// The line as rich-text markup; empty for a type without a sentence. Gives a nameless player the default name.
    std::string getMessage();

    Property<unsigned> recordId;   ///< 0 for a message made on the client.
    Property<unsigned> type;       ///< A Type.
    Property<std::string> param1;  ///< Mostly the player's name.
    Property<std::string> param2;
    Property<std::string> param3;
    Property<std::string> param4;
    Property<std::string> param5;
};
