/*
 * Parses a mail and works out its sender, subject, body and whether it is still shown. Free text
 * is shown as stored and an expired gift pack has a fixed body; for other types the stored body is
 * a JSON object of parameters, which getBodyMessage parses and composeBody sets into a localized
 * template. Rewards are parsed only while the mail is unclaimed, and shouldShow relies on them to
 * keep old mail visible. Sender, subject, body and notice flag each test the type separately, so a
 * new type has to be considered in all four.
 */
#include "Classes/module/LMail.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/DisplayName.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LCrossPVPSpec.h"
#include "Classes/specs/LWorldBossSpec.h"
#include "Classes/utils/Names.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"

#include <json/value.h>
#include <optional>

using mlib::tr;
using mlib::trf;

namespace {

constexpr long SHOWN_FOR_SECONDS = 7 * LMemory::SECONDS_PER_DAY;

std::string opponentName(JsonView params) {
    return displayName(params["opponent"].asString());
}

// An id without a spec gives an empty name, so the sentence is still built.
std::string worldBossName(unsigned bossId) {
    auto* boss = LWorldBossSpec::getBossById(bossId);
    return boss ? boss->name() : "";
}

/// What the challenger reads after the fight against the legend.
std::string legendResult(JsonView params) {
    auto* config = LConfig::sharedInstance();
    auto* player = LMemory::SharedInstance()->hostProfile();
    const unsigned cheers = params["cheers"].asUInt();
    // The rewards add up over the rounds. With settings of 10, 20 and 30, each supporter gets 10
    // after one round won, 30 after two and 60 after three. The templates take cheers twice, as
    // the number of players and as the factor in a text such as "5x30".
    const unsigned firstCash = config->becomeGod1stCash();
    const unsigned secondCash = firstCash + config->becomeGod2ndCash();
    const unsigned thirdCash = secondCash + config->becomeGod3rdCash();

    // The number of rounds won picks the letter: 0 is a defeat at the start and 3 the final
    // victory. Other values give an empty text.
    switch (params["won_round"].asUInt()) {
        case 0:
            return tr(
                "    在和Vashtari的战斗中，您并没有取得预期中的胜利，但是您的英勇表现将被世人铭记。请再接再厉，在后来的战斗中提升自己的实力，为所有zu村人民的幸福和安逸生活继续战斗。");
        case 1:
            return trf(
                "    在和Vashtari的战斗中，您成功地通过了第一关的考验。虽然没有取得最终的胜利，但是您的英勇表现将被世人铭记。请再接再厉，为所有zu村人民的幸福和安逸生活继续努力。同时您也为所有为您助威的 %u 名玩家赢得了合计 %ux%u 金币的奖励。",
                cheers, cheers, firstCash);
        case 2:
            return trf(
                "    在和Vashtari的战斗中，您几乎就要取得最终的胜利了，我相信所有玩家都会铭记您的英勇表现。请继续提升自己的战斗力和装备水平，为所有zu村人民的幸福和安逸生活再次出征，挑战Vashtari。同时您也为所有为您助威的 %u 名玩家赢得了合计 %ux%u 金币的奖励。",
                cheers, cheers, secondCash);
        case 3:
            return trf(
                "全知全能的 %s ：\n    您已经手刃了Vashtari，经历了战斗的洗礼，在世人的见证下，成为了万人尊崇的zu之神。人民将歌颂您的功绩，孩童将传唱关于您伟大事迹的歌谣，您的石像将被雕刻在圣山之巅。此外您还为 %u 名为您助威的玩家获得了合计 %ux%u 金币的奖励。\n    愿和平长存，战乱不再。",
                player ? player->nickname() : "", cheers, cheers, thirdCash);
        default: return "";
    }
}

/// What those who cheered read after it.
std::string cheerReward(JsonView params) {
    const std::string name = params["name"].asString();
    const unsigned cash = params["cash"].asUInt();

    // A round outside 1 to 3, including 0, gives an empty text. The cash comes ready from the mail
    // here, whereas legendResult adds it up from the config.
    switch (params["won_round"].asUInt()) {
        case 1:
            return trf(
                "    您所支持的 %s，在和Vashtari的战斗中，成功通过了第一关。您也因此而获得了 %u 金币的奖励，可以通过本邮件领取。",
                name, cash);
        case 2:
            return trf(
                "    您所支持的 %s，在和Vashtari的战斗中，成功通过了第二关。您也因此而获得了 %u 金币的奖励，可以通过本邮件领取。",
                name, cash);
        case 3:
            return trf(
                "    %s 已经手刃了Vashtari，经历了战斗的洗礼，在世人的见证下，成为了万人尊崇的zu之神。您也因此而获得了 %u 金币的奖励，可以通过本邮件领取。但是和平的征程还未结束，下一界的挑战将在下周继续。加油吧，zu们！",
                name, cash);
        default: return "";
    }
}

std::string peakArenaDaily(JsonView params) {
    // The time is one number with the hours in front of the last two digits: 2105 gives 21 and
    // "05", 900 gives 9 and "00". The minutes are formatted separately to keep their leading zero,
    // which is why the template takes them as %s.
    const unsigned hhmm = params["time"].asUInt();
    return trf("由于您在巅峰竞技的出色表现，截止至今日%u:%s，您的巅峰竞技排名为%u，恭喜您获得如下奖励：", hhmm / 100,
               mlib::format_text("%02u", hhmm % 100), params["rank"].asUInt());
}

/// Nothing for a type without a template.
std::optional<std::string> composeBody(unsigned type, JsonView params) {
    // An empty string is a real answer and differs from nullopt: mail in this range shows no text
    // and is not reported as an unknown type.
    if (type >= LMail::BLANK_FIRST && type <= LMail::BLANK_LAST) return "";
    const std::string name = params["name"].asString();
    // Only the four activity rankings further down use rank_place; the arena and boss mails carry
    // their place under rank.
    const unsigned place = params["rank_place"].asUInt();

    switch (type) {
        case LMail::ARENA_DEFENDED: return trf("您击退了 %s 的挑战。", opponentName(params));
        case LMail::ARENA_LOST: return trf("你在挑战中被 %s 击败了。", opponentName(params));
        case LMail::ARENA_RANK_LOST:
            return trf("你在挑战中被 %s 击败，排名掉落到第 %u 名。", opponentName(params), params["rank"].asUInt());
        case LMail::GUILD_EXPELLED:
            return trf("你被 %s 从 %s zu村中驱逐了。您的zu村科技将暂时失去效果，直到重新加入新的zu村。",
                       params["kicker"].asString(), params["guild"].asString());
        case LMail::WORLD_BOSS_KILLED:
            return trf("    在大家的共同努力下，%s 已被击杀，请在附件中领取您应得的奖励。",
                       worldBossName(params["bossid"].asUInt()));
        case LMail::WORLD_BOSS_CONTRIBUTION:
            return trf("    在本次对抗“Noxwal”组织的活动中，您的贡献值排名第 %u，请在附件中领取您的奖励。",
                       params["rank"].asUInt());
        case LMail::LEGEND_ELECTED:
            return tr(
                "    您本周在挑战中获得的勋章数量为全服第一。作为最强的zu，您将代表本服所有玩家挑战传说级zu——Vashtari。战斗将在周日进行，请您届时准时参加。");
        case LMail::LEGEND_CHEERED:
            return trf(
                "    非常感谢您为 %s 助威，他将带着你的期盼和意志去勇敢地作战。为了对您这种正义行为进行表彰，您获得了 %u 金币的助威奖励，可以通过本邮件领取。",
                name, params["cash"].asUInt());
        case LMail::LEGEND_BATTLE_DAY:
            return tr(
                "    决战之日已到，今日任何时候您都可以带着全服玩家的助威和期待去和Vashtari决战。若今日之内，您没有进行战斗则视为放弃此次机会。您可以通过本邮件即刻开始战斗。");
        case LMail::LEGEND_RESULT: return legendResult(params);
        case LMail::LEGEND_CHEER_REWARD: return cheerReward(params);
        case LMail::LEGEND_CHALLENGER_LOST:
            return trf(
                "    在和Vashtari的战斗中，%s 并没有取得预期中的胜利，但是也请您记住他的英勇表现。我们的征程还未结束，下一界的挑战将在下周继续。加油吧，zu们！",
                name);
        case LMail::LEGEND_MISSED:
            return tr(
                "    由于您没有在规定时间内和Vashtari战斗，她将继续在各个zu村捕捉Gorrath，继续他邪恶的计划。那些追随您的人也没有获得任何收益，他们期待着下一位最强zu的诞生，来终结世界的噩梦。");
        case LMail::LEGEND_CHALLENGER_MISSED:
            return trf(
                "    由于 %s 没有在规定时间和Vashtari战斗，她将继续在各个zu村捕捉Gorrath，继续她邪恶的计划，直到下一位最强zu出现。",
                name);
        // Both types share one letter: leave_day is how long the leader has been away and
        // limit_day when the post passes on, for example 3 and 7.
        case LMail::LEADER_AWAY:
        case LMail::LEADER_STILL_AWAY:
            return trf(
                "尊敬的“Sheveth”，您已经连续 %d 天没有登录游戏了。为了贵zu村全体成员的利益，希望您能勤于zu村管理。如果连续 %d 日不登陆游戏，您“Sheveth”的职务将被转交给其他玩家。",
                params["leave_day"].asInt(), params["limit_day"].asInt());
        case LMail::LEADER_REPLACED:
            return trf(
                "由于本zu村原“Sheveth”已经连续 %d 天没有登录游戏了，现在由除原“Sheveth”外贡献最高的活跃玩家—— %s 接任“Sheveth”的职务。",
                params["leave_day"].asInt(), params["new_founder_name"].asString());
        case LMail::CAMPAIGN_RANKING:
            return trf("     恭喜您在历练进度排名活动中，获得了第%u名，奖励随本邮件发送，请查收。", place);
        case LMail::BADGE_RANKING:
            return trf("     恭喜您在勋章数排名活动中，获得了第%u名，奖励随本邮件发送，请查收。", place);
        case LMail::LEVEL_RANKING:
            return trf("     恭喜您在等级排名活动中，获得了第%u名，奖励随本邮件发送，请查收。", place);
        case LMail::DEPOSIT_RANKING:
            return trf("     恭喜您在充值排名活动中，获得了第%u名，奖励随本邮件发送，请查收。", place);
        case LMail::TOURNAMENT_ENTRY:
            return trf("您在Vorlash War中，参与了%s，奖励在附件中领取。",
                       lutils::get_pvp_round_name(params["round"].asUInt()));
        // The text comes from the spec row that record_id names. A missing row gives an empty
        // body, but the type still counts as known.
        case LMail::TOURNAMENT_RESULT: {
            auto* row = LCrossPVPSpec::getSpecById(params["record_id"].asUInt());
            return row ? row->content() : "";
        }
        // The 100 gold is part of the sentence itself and not a parameter, so another amount would
        // need a new text.
        case LMail::TOURNAMENT_FLOWERS:
            return trf("感谢您为Vorlash War冠军%s献花，获得了100金币奖励。通过本邮件附件领取。", name);
        case LMail::PEAK_ARENA_DAILY: return peakArenaDaily(params);
        case LMail::PEAK_ARENA_WEEKLY:
            return trf("由于您在巅峰竞技的出色表现，您上周共获得%u巅峰勋章，恭喜您获得如下奖励：",
                       params["last_week_reward_count"].asUInt());
        // The boss name goes through tr because it is a text to translate; where name stands for a
        // player, the other cases insert it as it came.
        case LMail::GUILD_BOSS_KILLED:
            return trf("恭喜！您所在的zu村成功击杀了%s（级别：%d）。请在附件中领取奖励。", tr(name),
                       params["level"].asInt());
        case LMail::GUILD_BOSS_RANKING:
            return trf("恭喜！在本次对%s（级别：%d）的攻击中，您的伤害排名第%d。请在附件中领取奖励。", tr(name),
                       params["level"].asInt(), params["rank"].asInt());
        // Tells getBodyMessage that there is no template, so it logs the type and falls back to
        // the stored body.
        default: return std::nullopt;
    }
}

}  // namespace

void LMail::parseJson(JsonView json) {
    mailId(json["mail_id"].asUInt());
    status(json["status"].asUInt());
    userId(json["user_id"].asUInt());
    fromId(json["from_id"].asUInt());
    from(json["from"].asString());
    type(json["type"].asUInt());
    claimed(json["claimed"].asBool());
    timestamp(json["timestamp"].asUInt());
    subject(json["subject"].asString());
    body(json["body"].asString());
    // This relies on claimed having been set above. A mail that is claimed, or comes without
    // attachments, also drops the rewards an earlier parse left on it.
    if (json["attachments"] && !claimed()) {
        parseAttachementsRewards(json["attachments"]);
    } else {
        attachementsRewards(nullptr);
    }
}

LReward* LMail::handleRewards(JsonView json) const {
    return LReward::createWithJson(json);
}

// Takes either an array of rewards or a single reward object, which is wrapped in a list of one so
// that the same loop serves both. An empty array sets nothing.
void LMail::parseAttachementsRewards(JsonView json) {
    auto rewards = Array<LReward>::create();
    for (auto entry : json.isArray() ? json.values() : std::vector{json}) rewards.add(handleRewards(entry));
    if (!rewards.empty()) attachementsRewards(rewards);
}

// Mail that the player sent counts as read whatever its status. The status is tested as a bit
// mask, so other bits in it do not disturb the result.
bool LMail::isRead() const {
    auto* player = LMemory::SharedInstance()->hostProfile();
    return (player && fromId() == player->userId()) || (status() & STATUS_READ);
}

// Membership is by explicit list, so a type not named here is no notice; LEGEND_ELECTED and
// LEGEND_RESULT, for instance, are not.
bool LMail::isNotice() const {
    switch (type()) {
        case ARENA_DEFENDED:
        case ARENA_LOST:
        case ARENA_RANK_LOST:
        case GUILD_EXPELLED:
        case WORLD_BOSS_KILLED:
        case WORLD_BOSS_CONTRIBUTION:
        case LEGEND_CHEERED:
        case LEGEND_CHEER_REWARD:
        case LEGEND_CHALLENGER_LOST:
        case LEGEND_CHALLENGER_MISSED:
        case TOURNAMENT_FLOWERS:
        case PEAK_ARENA_DAILY:
        case PEAK_ARENA_WEEKLY:
        case GUILD_BOSS_KILLED:
        case GUILD_BOSS_RANKING: return true;
        default: return false;
    }
}

bool LMail::shouldShow() const {
    // Seven days is the limit for ordinary mail. Older mail stays visible while it holds unclaimed
    // rewards, since hiding it would put them out of the player's sight.
    const bool isRecent = timestamp() > LMemory::SharedInstance()->serverTime() - SHOWN_FOR_SECONDS;
    return isRecent || (!attachementsRewards().empty() && !claimed());
}

std::string LMail::getFrom() const {
    switch (type()) {
        case FREE_TEXT:
        case WORLD_BOSS_KILLED:
        case WORLD_BOSS_CONTRIBUTION:
        case GIFT_PACK_EXPIRED: return tr("系统");
        case ARENA_DEFENDED:
        case ARENA_LOST:
        case ARENA_RANK_LOST: return tr("挑战管理员");
        case GUILD_EXPELLED: return tr("zu村");
        default: break;
    }
    // These ranges lean on the numeric order of the types. A new type numbered inside one of them
    // gets the system as its sender without a case of its own, and one outside them gets an empty
    // sender.
    const bool isFromSystem = (type() >= LEGEND_ELECTED && type() <= LEGEND_RESULT) ||
                              (type() >= LEGEND_CHEER_REWARD && type() <= GUILD_BOSS_RANKING);
    return isFromSystem ? tr("系统") : "";
}

std::string LMail::getSubjectMessage() const {
    switch (type()) {
        case FREE_TEXT: return subject();
        case ARENA_DEFENDED: return tr("挑战胜利");
        case ARENA_LOST:
        case ARENA_RANK_LOST: return tr("挑战失败");
        case GUILD_EXPELLED: return tr("驱逐通知");
        case WORLD_BOSS_KILLED:
        case GUILD_BOSS_KILLED: return tr("击杀奖励");
        case WORLD_BOSS_CONTRIBUTION: return tr("贡献奖励");
        case LEGEND_ELECTED: return tr("参战提醒");
        case LEGEND_CHEERED:
        case LEGEND_CHEER_REWARD: return tr("助威奖励");
        case LEGEND_BATTLE_DAY: return tr("开战提醒");
        case LEGEND_RESULT:
        case LEGEND_MISSED: return tr("战斗结果");
        case LEGEND_CHALLENGER_LOST:
        case LEGEND_CHALLENGER_MISSED: return tr("系统通知");
        case LEADER_AWAY:
        case LEADER_STILL_AWAY: return tr("zu村提醒");
        case LEADER_REPLACED: return tr("“Sheveth”更换");
        case CAMPAIGN_RANKING:
        case BADGE_RANKING:
        case LEVEL_RANKING:
        case DEPOSIT_RANKING: return tr("活动奖励");
        case TOURNAMENT_ENTRY: return tr("参与奖");
        // The stored subject is a row id here, not a title: "12" shows the subject of row 12, and
        // an unknown id shows nothing. The body finds its row through record_id instead.
        case TOURNAMENT_RESULT: {
            auto* row = LCrossPVPSpec::getSpecById(mlib::value_from_string<unsigned>(subject()));
            return row ? row->subject() : "";
        }
        case TOURNAMENT_FLOWERS: return tr("献花奖励");
        case PEAK_ARENA_DAILY: return tr("每日奖励");
        case PEAK_ARENA_WEEKLY: return tr("每周奖励");
        case GUILD_BOSS_RANKING: return tr("伤害排名奖励");
        // The pack's name is added after a hyphen only if there is one, so an empty subject leaves
        // no trailing hyphen.
        case GIFT_PACK_EXPIRED: return tr("超值礼包") + (subject().empty() ? "" : "-" + subject());
        default: return "";
    }
}

std::string LMail::getBodyMessage() const {
    // These two types must be answered before the parsing below: free text is not expected to be
    // JSON, and the gift pack letter does not use the stored body.
    if (type() == FREE_TEXT) return body();
    if (type() == GIFT_PACK_EXPIRED)
        return tr("亲爱的玩家，您购买的超值礼包已经过期，礼包内未领取的物品已被添加到此邮件的附件中，请查收。");

    Json::Value params;
    // If the body cannot be parsed, the raw text is returned, so the player still sees something
    // and the log keeps the body.
    if (!mlib::parse_json(body(), params)) {
        mlib::logError("Error parsing mail: " + body());
        return body();
    }
    // The test asks whether there is a text at all, not whether it is empty, so blank mail returns
    // here and only types without a template reach the log.
    if (auto text = composeBody(type(), params)) return *text;
    mlib::logError("Unkown mail type: %u", type());
    return body();
}
