/*
 * Picks advice that suits the player's team and supplies the longer texts that explain the game.
 * checkMeetConditions adds some texts only when their condition holds and ends with three that
 * need none, so get_fighting_fail_tips has something to choose from. Texts given to tr serve as
 * their own translation keys, so editing one also means updating its translations.
 */
#include "Classes/utils/Advice.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/ScreenHooks.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

namespace lutils {
namespace {

using mlib::tr;

// The comparison is strict, so the advice starts at level 11.
constexpr unsigned LAST_LEVEL_WITHOUT_EQUIPMENT_ADVICE = 10;
constexpr unsigned STAR_OF_FIRST_GEM_SLOT = 3;

bool canLevelUp(const LUserCard* card) {
    return card->level() < card->maxLevel();
}

// Reads mainSpec without a test, so the caller must have checked it, as anyInTeam does. One card
// cannot pass both this and canLevelUp, but two cards of a team can bring up both texts.
bool canEvolve(const LUserCard* card) {
    return card->mainSpec()->evolveTo() != 0 && card->level() == card->maxLevel();
}

// False when there is no formation. A slot of 0 holds no card, and cards that are not found or
// have no mainSpec are skipped, so the predicates get usable cards only.
bool anyInTeam(bool (*matches)(const LUserCard*)) {
    const auto* memory = LMemory::SharedInstance();
    if (!memory->formation()) return false;
    for (unsigned recordId : memory->formation()->slots()) {
        const LUserCard* card = recordId != 0 ? memory->getUserCard(recordId) : nullptr;
        if (card && card->mainSpec() && matches(card)) return true;
    }
    return false;
}

std::string oneOf(const std::vector<std::string>& texts) {
    // The list must not be empty, because size() - 1 would wrap round to a huge index.
    return texts[mlib::rand_in_range(0, texts.size() - 1)];
}

/// The indents and line feeds are part of the text's key.
std::string paragraphs(const std::string& indent, std::initializer_list<const char*> texts) {
    std::string joined;
    // Line feeds go between the texts, not after the last: "a" and "b" with the indent "  " become
    // "  a\n  b".
    for (const char* text : texts) joined += (joined.empty() ? "" : "\n") + indent + text;
    return joined;
}

}  // namespace

std::vector<std::string> checkMeetConditions() {
    const auto* memory = LMemory::SharedInstance();
    const LUser* player = memory->hostProfile();
    std::vector<std::string> advice;
    if (anyInTeam(canLevelUp)) advice.push_back(tr("您可以升级您的zu卡牌，提高战斗力。"));
    if (anyInTeam(canEvolve)) advice.push_back(tr("您可以进阶您的zu卡牌，提高战斗力。"));
    if (player && player->level() > LAST_LEVEL_WITHOUT_EQUIPMENT_ADVICE)
        advice.push_back(tr("您可以尝试给阵容中的卡牌升级装备来提升战斗力。"));
    if (memory->hasEquipOverStar(STAR_OF_FIRST_GEM_SLOT))
        advice.push_back(tr("您可以给正在使用的装备镶嵌更好的符石，来提升战斗力。"));
    advice.push_back(tr("您可以尝试更换小队中的zu卡牌或调整阵型位置，来克制对手。"));
    advice.push_back(tr("您可以尝试选用队长技能更强力的zu，提高战斗力。"));
    advice.push_back(tr("您可以尝试在商城中抽卡，将更强大的zu加入您的小队。"));
    return advice;
}

std::string get_fighting_fail_tips() {
    return oneOf(checkMeetConditions());
}

std::string get_invit_friend_message_random() {
    // The texts open with a comma because they continue a sentence.
    return oneOf({
        "，真是有趣的游戏，快来和我一起体验吧，输入邀请码还有大奖哦。",
        "，画面很精美游戏，快来和我一起探索吧，输入邀请码还有大奖哦。",
        "，“Noxwal”组织正在破坏这个世界，快来和我一起拯救世界吧，输入邀请码还有大奖哦。",
        "，一起来玩这个游戏吧，输入邀请码还有大奖哦。",
    });
}

std::string get_vip_desc() {
    return tr(
        "1.直接开启战斗3倍速功能。\n"
        "2.历练获得经验+20%。\n"
        "3.历练获得银币+20%。\n"
        "4.历练活动副本独享的VIP关卡。\n"
        "5.羁绊成长速度翻倍。\n"
        "6.可在VIP商城购买折扣商品。\n"
        "7.尊贵的VIP标志。");
}

void show_fuse_tips_view() {
    // The indent is one plain space and six no-break spaces. Swapping them for plain ones looks
    // alike but changes the key.
    const std::string rules =
        paragraphs(" \u00a0\u00a0\u00a0\u00a0\u00a0\u00a0",
                   {
                       "1、在精英历练中击败Boss，有几率获得该Boss的分身，可以用来合成相应的zu卡牌。",
                       "2、zu分身数量不足时，可以用万能分身替代，但最多只能替代所需分身的50%。",
                       "3、分解4★以上的zu卡牌可以获得万能分身。",
                       "4、镶嵌符石的卡牌被分解后符石将放入包裹。",
                   });
    screens::showFusionRules(tr(rules));
}

void show_mount_tips_view() {
    // Some rules are written as several adjacent literals that form one string; a comma between
    // them would split the rule into two paragraphs.
    const std::string rules = paragraphs(
        "        ",
        {
            "1、在秘境中冒险可以获得召唤兽和兽灵石。",
            "2、召唤兽可以装备给zu，使zu获得速度属性。",
            "3、召唤兽有两种属性：速度和资质。资质越高，召唤兽培养成功后增加的速度就越高。",
            "4、速度属性决定玩家在进行对战时的出手顺序。战斗开始后，敌我双方处于相同位置的zu需先比较速度属性的大小，"
            "速度大的一方先出手；如果双方速度一致，则攻方先出手。",
            "5、召唤兽培养需要消耗兽灵石，每次培养有50%的概率成功，根据资质增加速度属性。"
            "当召唤兽的速度被培养到一定值后，该召唤兽的星级会自动提升。",
            "6、召唤兽的能力是可以传承的。传承召唤兽会随着能力的转移而消失，"
            "而被传承召唤兽将会获得相应的属性和突破等级。您可以放心培养那些资质低的召唤兽，"
            "传承系统的存在使得您的兽灵石和突破石不会有任何浪费。",
            "7、资质≥10的召唤兽培养到紫色后，可以突破到橙色。召唤兽最高可以突破到+10，"
            "每次突破将增加减伤百分比、闪避加成百分比或韧性加成百分比，召唤兽资质越高突破增加的属性就越高。"
            "召唤兽突破需要消耗突破石，可以通过秘境和商城获得突破石。",
        });
    screens::showMountRules(tr(rules));
}

void show_out_of_supply_alert_view() {
    screens::showAlert(tr("领导力超出上限，请重新调整阵容。"), nullptr);
}

}  // namespace lutils
