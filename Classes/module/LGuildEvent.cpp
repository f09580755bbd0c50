/*
 * Parses entries of the guild log and turns each into one localized sentence. What param1 to
 * param5 mean depends on the type, so parsing keeps them as text and getFormattedMessage converts
 * the numeric ones where a template needs it. An update replaces the whole log held by LMemory.
 */
#include "Classes/module/LGuildEvent.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/DisplayName.h"
#include "Classes/module/GuildRole.h"
#include "Classes/specs/LGuildBossSpec.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

using mlib::tr;
using mlib::trf;

namespace {

unsigned number(const std::string& text) {
    return mlib::value_from_string<unsigned>(text);
}

// Covers just the roles listed; another role gives an empty text, which leaves the quotes in the
// appointment sentence empty.
std::string appointedRoleName(unsigned role) {
    switch (role) {
        case GUILD_ROLE_MEMBER: return tr("成员");
        case GUILD_ROLE_ELITE: return tr("精英");
        case GUILD_ROLE_CONSULTANT: return tr("顾问");
        default: return "";
    }
}

// For the boss events param1 is the family and param2 the level. A pair without a spec gives an
// empty name, so the sentence can still be built.
std::string bossName(const LGuildEvent& event) {
    auto* boss = LGuildBossSpec::GetBoss(number(event.param1()), number(event.param2()));
    return boss ? boss->name() : "";
}

}  // namespace

void LGuildEvent::parseJson(JsonView json) {
    recordId(json["record_id"].asUInt());
    guildId(json["guild_id"].asUInt());
    timestamp(json["timestamp"].asUInt());
    type(json["type"].asUInt());
    param1(json["param1"].asString());
    param2(json["param2"].asString());
    param3(json["param3"].asString());
    param4(json["param4"].asString());
    param5(json["param5"].asString());
}

void LGuildEvent::updateDatas(JsonView list) {
    if (list) LMemory::SharedInstance()->guildEvents(list.objects<LGuildEvent>());
}

std::string LGuildEvent::getFormattedMessage() const {
    switch (type()) {
        case FOUNDED: return trf("%s 创建了新的zu村。", inlineName(param1()));
        case JOINED: return trf("%s 加入了zu村。", inlineName(param1()));
        case LEFT: return trf("%s 退出了zu村。", inlineName(param1()));
        case LEFT_WITH_SUCCESSOR:
            return trf("%s 退出了zu村，%s 接替了他的位置。", inlineName(param1()), inlineName(param2()));
        case GUILD_UPGRADED: return trf("zu村等级提升到 %s 级。", param1());
        case SHOP_UPGRADED: return trf("zu村商店提升到 %s 级。", param1());
        // Both types share one sentence, and the params go in reversed: param2 is the days already
        // away, param1 the limit. With "7" in param1 and "3" in param2 it speaks of 3 days away
        // and a change at 7.
        case LEADER_AWAY:
        case LEADER_STILL_AWAY:
            return trf("本zu村的“Sheveth”已经 %s 日没有登录游戏了，当“Sheveth”离线时间达到 %s 日后将进行更换。",
                       param2(), param1());
        case LEADER_REPLACED:
            return trf(
                "由于本zu村原“Sheveth”已经连续 %s 天没有登录游戏了，现在由除原“Sheveth”外贡献最高的活跃玩家—— %s 接任“Sheveth”的职务。",
                param2(), inlineName(param3()));
        // param3 is the rise in the member limit. It is compared as text, so exactly "0" drops
        // that clause and other values keep it.
        case BADGE_BOUGHT:
            if (param3() == "0") return trf("%s 为zu村购买了 %s", inlineName(param2()), param1());
            return trf("%s 为zu村购买了 %s，zu村人数上限增加 %s。", inlineName(param2()), param1(), param3());
        case BADGE_UNLOCKED:
            return trf("%s 已经解锁，点击zu村首页上的zu村徽章可以查看本zu村拥有的所有徽章。", param1());
        case BADGES_OPENED: return tr("zu村徽章功能已经开放，点击zu村首页上的zu村徽章可查看本zu村拥有的所有徽章。");
        case APPOINTED:
            return trf("%s 被“Sheveth”任命为“%s”。希望他可以再接再厉，为zu村做出更多的贡献。", inlineName(param1()),
                       appointedRoleName(number(param2())));
        // The %u in this template needs an unsigned, so the text is converted first; the guild and
        // shop levels above go into %s as they came.
        case SHRINE_UPGRADED: return trf("zu村圣地提升到 %u 级。", number(param1()));
        case RESEARCH_UPGRADED: return trf("zu村研究所提升到 %u 级。", number(param1()));
        case ALTAR_OPENED:
            return trf("圣地中的祭坛已经开启, %s 即将被召唤，请全体成员前往提供开启材料。", bossName(*this));
        case BOSS_SUMMONED: return trf("%s 已经被召唤，请全体成员前往击杀。", bossName(*this));
        case BOSS_KILLED: return trf("%s 已经被成功击杀。奖励已发放。", bossName(*this));
        case BOSS_ESCAPED: return trf("%s 未击杀成功。", bossName(*this));
        case TRANSFERRED: return trf("%s将zu村转让给%s。", inlineName(param1()), inlineName(param2()));
        default: return "N/A";
    }
}
