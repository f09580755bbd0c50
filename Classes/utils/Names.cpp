/*
 * Turns numbers into display texts through fixed tables. Consecutive numbers go through
 * nameInList, where the position in the list is the meaning; scattered ones go through pick,
 * mostly wrapped in translated. The Chinese literals are the keys handed to mlib::tr, so editing
 * one changes what is looked up. No state is kept, and the functions can be called in any order.
 */
#include "Classes/utils/Names.h"

#include "Classes/module/LReward.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Table.h"
#include "mlib/c++/MLocalizationManager.h"

namespace lutils {
namespace {

// Both the last battlecry type and the only one whose value is a percentage. It has to match the
// length of the list in get_battlecry_name.
constexpr unsigned BATTLECRY_COIN_DROP = 12;

// Keeps the empty result for an unlisted number away from the translation lookup.
std::string translated(const std::string& source) {
    return source.empty() ? "" : mlib::tr(source);
}

/// The translated name of `number`, in a list that begins with the name of `first`.
std::string nameInList(unsigned number, unsigned first, std::initializer_list<const char*> names) {
    // A number below `first` wraps round to a huge index, so the single comparison below rejects
    // both ends: month 0 becomes 4294967295 and month 13 becomes 12, and both give an empty
    // string.
    const unsigned index = number - first;
    return index < names.size() ? mlib::tr(names.begin()[index]) : "";
}

}  // namespace

std::string get_game_store_name(unsigned shelf) {
    switch (shelf) {
        case LShopConfigSpec::SHELF_ARENA: return mlib::tr("挑战商店");
        case LShopConfigSpec::SHELF_GUILD: return mlib::tr("zu村商店");
        case LShopConfigSpec::SHELF_FRIENDSHIP: return mlib::tr("友情商店");
        default: return mlib::tr("商城");
    }
}

// Ten numbered knockout rounds come first, so 11 is the round from 64 to 32 and 16 the final. An
// entry put in the middle would rename all later rounds.
std::string get_pvp_round_name(unsigned round) {
    return nameInList(
        round, 1,
        {"淘汰赛第一轮", "淘汰赛第二轮", "淘汰赛第三轮", "淘汰赛第四轮", "淘汰赛第五轮", "淘汰赛第六轮", "淘汰赛第七轮",
         "淘汰赛第八轮", "淘汰赛第九轮", "淘汰赛第十轮", "64进32", "32进16", "16进8", "8进4", "半决赛", "总决赛"});
}

std::string get_month_string(unsigned month) {
    return nameInList(
        month, 1, {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"});
}

// Counts from 0, unlike the rounds and months, and has to keep the order of EventSlot.
std::string get_event_name(unsigned event) {
    return nameInList(
        event, 0,
        {"活跃宝箱", "每日登录", "签到", "Hollin noodles", "保护大名", "五牌对决", "zu任务", "任务", "摇钱树"});
}

// The position is the activity's index, 0 to 22, so a new name belongs at the end, or wherever its
// index falls in ActivityIdx_t.
std::string get_activity_name(unsigned activity) {
    return nameInList(activity, 0,
                      {"活动期间首充",
                       "活动期间累计充值",
                       "活动期间连续每日充值",
                       "活动期间累计消费",
                       "活动期间每日消费",
                       "活动期间购买指定物品",
                       "历练进度排名",
                       "勋章数量排名",
                       "玩家等级排名",
                       "神秘宝箱",
                       "冲级活动",
                       "物品兑换活动",
                       "成长基金",
                       "月卡",
                       "累计充值",
                       "邀请好友",
                       "输邀请码",
                       "每日累计充值",
                       "充值特惠",
                       "每日累计消费",
                       "福利",
                       "充值排名",
                       "分享到facebook"});
}

// `star` is the star count of a card but the level of a prop. The number is filled in through trf,
// so one key serves all values.
std::string get_questionmark_name_by_star(unsigned kind, unsigned star) {
    switch (kind) {
        case LReward::Card: return mlib::trf("随机%u星zu", star);
        case LReward::Prop: return mlib::trf("随机%u级符石", star);
        default: return "";
    }
}

// The numbers are single bits, but a combination is not taken apart: 3 has no entry and gives an
// empty name. The tooltips below use the same four keys.
std::string get_profession_name(unsigned profession) {
    return translated(pick(profession, {{1, "攻击型"}, {2, "防守型"}, {4, "治疗型"}, {8, "平衡型"}}));
}

std::string get_profession_tooltip(unsigned profession) {
    return translated(pick(profession, {
                                           {1, "攻击型：他们具有强大的输出能力。"},
                                           {2, "防守型：擅长防御，坚实地保护着身后的队友。"},
                                           {4, "治疗型：他们是擅长治愈创伤的zu。"},
                                           {8, "平衡型：他们是兼备输出与防御的综合型zu。"},
                                       }));
}

// There are no entries for 2 and 4. The suffix "(缩写)" is part of the key and sets these names
// apart from the plain ones in get_battlecry_name.
std::string get_passive_skill_name(unsigned type) {
    return translated(pick(type, {
                                     {1, "破甲(缩写)"},
                                     {3, "护甲(缩写)"},
                                     {5, "生命(缩写)"},
                                     {6, "闪避(缩写)"},
                                     {7, "暴击(缩写)"},
                                     {8, "被治疗(缩写)"},
                                     {9, "银币"},
                                     {10, "经验"},
                                     {11, "命中(缩写)"},
                                     {12, "韧性(缩写)"},
                                     {13, "防御(缩写)"},
                                 }));
}

// Has the same numbers as get_passive_skill_name. The caller fills the placeholder: type 10 with
// the power of level 3, "中量", reads "吞噬获得中量经验。".
std::string get_passive_skill_tips(unsigned type) {
    return pick(type, {
                          {1, "***EXTENT***增加卡牌的破甲属性。"},
                          {3, "***EXTENT***增加卡牌的护甲属性。"},
                          {5, "***EXTENT***增加卡牌的生命值。"},
                          {6, "***EXTENT***增加卡牌的闪避几率。"},
                          {7, "***EXTENT***增加卡牌的暴击几率。"},
                          {8, "***EXTENT***增加卡牌被治疗时的效果。"},
                          {9, "卖出获得***EXTENT***银币"},
                          {10, "吞噬获得***EXTENT***经验。"},
                          {11, "***EXTENT***增加卡牌的命中几率。"},
                          {12, "***EXTENT***增加卡牌的韧性（降低对方的暴击几率）。"},
                          {13, "***EXTENT***增加卡牌的防御力。"},
                      });
}

std::string get_skill_power(unsigned level) {
    return pick(level, {{1, "微量"}, {2, "少量"}, {3, "中量"}, {4, "大量"}, {5, "巨量"}});
}

// Types 3, 4 and 5 share one name, so the name alone does not tell the type.
std::string get_battlecry_name(unsigned type) {
    return nameInList(
        type, 1, {"破甲", "护甲", "命中", "命中", "命中", "闪避", "暴击", "韧性", "攻击", "防御", "生命", "银币掉落"});
}

std::string get_battlecry_value(unsigned type, unsigned value) {
    if (type == 0 || type > BATTLECRY_COIN_DROP) return "";
    // The coin bonus comes in hundredths of a percent: 2500 gives "+25.00%". The other types show
    // the plain number.
    if (type == BATTLECRY_COIN_DROP) return engine::format("+%.2f%%", value / 100.0);
    return "+" + std::to_string(value);
}

// PlainGem and HpGem have the same text.
std::string get_gem_family_des(unsigned family) {
    return translated(pick(family, {
                                       {LUserProp::AttackGem, "成比例增加卡牌的攻击力。卡牌的攻击越高，效果越明显。"},
                                       {LUserProp::DefenceGem, "成比例降低敌方卡牌的攻击力，与破甲对应。"},
                                       {LUserProp::PlainGem, "增加卡牌的生命值。"},
                                       {LUserProp::HpGem, "增加卡牌的生命值。"},
                                       {LUserProp::CriticalGem, "增加卡牌的暴击几率。"},
                                       {LUserProp::DodgeGem, "增加卡牌的闪避几率。"},
                                       {LUserProp::ToughnessGem, "降低敌方卡牌的暴击几率，与暴击对应。"},
                                       {LUserProp::HitGem, "降低敌方卡牌的闪避几率，与闪避对应。"},
                                   }));
}

std::string get_property_title_by_mount_promote_type(unsigned type) {
    return nameInList(type, 1, {"减伤(缩写)", "命中(缩写)", "韧性(缩写)"});
}

std::string get_equip_attr_string(int value) {
    // %+g writes the sign and drops trailing zeros: 1250 gives "+12.5%", -500 gives "-5%" and 0
    // gives "+0%". Dividing by 100.0 rather than 100 keeps the fraction.
    return engine::format("%+g%%", value / 100.0);
}

}  // namespace lutils
