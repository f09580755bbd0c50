/*
 * Fills a chat line from JSON; the writer link in user has no key here and is left untouched.
 */
#include "Classes/module/LGuildChatInfo.h"

void LGuildChatInfo::parseJson(JsonView json) {
    chatId(json["chat_id"].asUInt());
    userId(json["user_id"].asUInt());
    timestamp(json["timestamp"].asUInt());
    message(json["message"].asString());
    guildId(json["guild_id"].asUInt());
    nickname(json["nickname"].asString());
    isVip(json["is_vip"].asBool());
    randomId(json["random_id"].asUInt());
}
