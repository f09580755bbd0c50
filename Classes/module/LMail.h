#pragma once

#include "Classes/module/LData.h"

#include <string>

class LOtherUser;
class LReward;

/// One mail. Its sender, subject and body are composed here from its type and the parameters in its body.
class LMail : public LData<LMail> {
public:
    enum Type : unsigned {
        FREE_TEXT = 1,
        ARENA_DEFENDED = 10,
        ARENA_LOST = 11,
        ARENA_RANK_LOST = 12,
        GUILD_EXPELLED = 22,
        WORLD_BOSS_KILLED = 23,
        WORLD_BOSS_CONTRIBUTION = 24,
        FRIEND_MESSAGE = 30,
        LEGEND_ELECTED = 40,
        LEGEND_CHEERED = 41,
        LEGEND_BATTLE_DAY = 42,
        LEGEND_RESULT = 43,
        LEGEND_CHEER_REWARD = 45,
        LEGEND_CHALLENGER_LOST = 46,
        LEGEND_MISSED = 47,
        LEGEND_CHALLENGER_MISSED = 48,
        LEADER_AWAY = 49,
        LEADER_STILL_AWAY = 50,
        LEADER_REPLACED = 51,
        CAMPAIGN_RANKING = 52,
        BADGE_RANKING = 53,
        LEVEL_RANKING = 54,
        TOURNAMENT_ENTRY = 55,
        TOURNAMENT_RESULT = 56,
        TOURNAMENT_FLOWERS = 57,
        BLANK_FIRST = 58,  ///< The types up to BLANK_LAST have neither subject nor body.
        BLANK_LAST = 61,
        DEPOSIT_RANKING = 62,
        PEAK_ARENA_DAILY = 63,
        PEAK_ARENA_WEEKLY = 64,
        GUILD_BOSS_KILLED = 65,
        GUILD_BOSS_RANKING = 66,
        GIFT_PACK_EXPIRED = 100,
    };
    static constexpr unsigned STATUS_READ = 2;

    void parseJson(JsonView json);
    LReward* handleRewards(JsonView json) const;
    /// Takes a list or a single reward; an empty list keeps the attachments held.
    void parseAttachementsRewards(JsonView json);

    bool isRead() const;
    bool isNotice() const;
    /// Mail is shown for a week, or until its attachments are claimed.
    bool shouldShow() const;
    std::string getFrom() const;
    std::string getSubjectMessage() const;
    std::string getBodyMessage() const;

    Property<unsigned> mailId;
    Property<unsigned> status;  ///< Bits; see STATUS_READ.
    Property<unsigned> userId;  ///< The receiver.
    Property<unsigned> fromId;
    Property<std::string> from;
    Property<unsigned> type;  ///< A Type.
    Property<bool> claimed;
    Property<unsigned> timestamp;
    Property<std::string> subject;
    Property<std::string> body;
    Property<Array<LReward>> attachementsRewards;  ///< Null when there is nothing to claim.
    Property<Ref<LOtherUser>> otherUser;           ///< The friend, on a friend's message.
};
