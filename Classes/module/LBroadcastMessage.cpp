/*
 * Turns a broadcast record, a type number with five text parameters, into one line of rich-text
 * markup. getMessage picks the colour of the name, fills in a default for some nameless players,
 * shortens and colours the name, and passes it to a switch that builds the translated sentence.
 * What a parameter means depends on the type: the second is a thing's name in one sentence and a
 * count or an id in another. Small helpers translate, escape and colour the parameters, so the
 * sentences mostly just put finished pieces in order.
 */
#include "Classes/module/LBroadcastMessage.h"

#include "Classes/memory/LMemory.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Colors.h"
#include "Classes/utils/Names.h"
#include "engine/base/Text.h"
#include "engine/text/Emoji.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MRichText.h"

using mlib::tr;
using mlib::trf;

namespace {

using Message = LBroadcastMessage;

constexpr Color3 NAME_COLOR{100, 255, 118};
// Marks a name found among the legends, and also the level reached in a breakthrough.
constexpr Color3 LEGEND_COLOR{255, 166, 51};
constexpr Color3 HONOURED_COLOR{220, 125, 35};
constexpr Color3 ITEM_COLOR{35, 221, 233};
constexpr Color3 TALENT_COLOR{138, 248, 255};
constexpr Color3 SERVER_COLOR{0, 255, 0};
constexpr Color3 SKILL_COLOR{255, 229, 39};

/// Longer names of players, guilds and servers are cut to this many characters and end in an ellipsis: the line
/// crosses the strip at one strip's width in 8 seconds, and a name of thousands of characters would hold the ticker for
/// many minutes.
constexpr std::size_t LONGEST_SHOWN_NAME = 24;

/// An emoji joined from several characters counts as one, and is kept whole.
std::string shownName(const std::string& name) {
    // Decoding comes first so that the count and the cut go by characters. A cut in the UTF-8
    // bytes could split a character, since a Chinese one usually takes three bytes.
    std::u32string characters = engine::utf8::decode(name);
    engine::emoji::join(characters);
    // A name of exactly 24 comes back whole; one of 25 keeps its first 24 and gains the ellipsis.
    if (characters.size() <= LONGEST_SHOWN_NAME) return name;
    characters.resize(LONGEST_SHOWN_NAME);
    // Joined emoji stand as single elements up to here and must be spelled out again before
    // encoding.
    return engine::utf8::encode(engine::emoji::spelled(characters)) + "…";
}

unsigned number(const std::string& text) {
    return mlib::value_from_string<unsigned>(text);
}

// The text must come in unescaped, since markup signs in it are escaped here. A finished piece
// must not go through again, or its own tags would be shown as text.
std::string piece(const std::string& text, Color3 color) {
    return "<text c=\"" + lutils::get_color_string(color) + "\">" + mlib::escape_markup(text) + "</text>";
}

std::string item(const std::string& text) {
    return piece(text, ITEM_COLOR);
}

/// A thing's translated name in the colour of its star grade.
std::string starred(const std::string& name, const std::string& star) {
    // Translation comes before the wrapping because the bare name is what gets looked up.
    return piece(tr(name), lutils::get_color_by_star(number(star)));
}

// Unlike starred, this takes the text as it stands, so the caller translates it, and it colours by
// a level instead of a star.
std::string graded(const std::string& text, const std::string& level) {
    return piece(text, lutils::get_color_by_num(number(level)));
}

// The ranges rest on the enum's numbers: 5 to 8 and 10 to 40, with 3, 43 and 44 named singly.
// Among those left out are 1, whose first parameter is a whole line, and 41 and 42, where it is a
// guild's name. A new type has to be weighed against these ranges.
bool namesNamelessPlayer(unsigned type) {
    return type == Message::BOUGHT || (type >= Message::WON_IN_CAMPAIGN && type <= Message::FUSED_CARD) ||
           (type >= Message::SUMMONED && type <= Message::RAISED_SKILL) || type == Message::SUIT_6 ||
           type == Message::BREAKTHROUGH;
}

Color3 nameColor(const Message& message) {
    const bool isTournament =
        message.type() == Message::TOURNAMENT_ADVANCED || message.type() == Message::TOURNAMENT_CHAMPION;
    // The type is checked first because the third parameter means other things elsewhere; in a
    // stage record, "1" is a chapter. In the two tournament sentences this colour takes precedence
    // over the legend colour.
    if (isTournament && message.param3() == "1") return HONOURED_COLOR;
    return LMemory::SharedInstance()->getLegendByName(message.param1()) ? LEGEND_COLOR : NAME_COLOR;
}

bool takesOneInteger(const std::string& format) {
    const auto conversion = mlib::Conversion::find(format, 0);
    // Exactly one conversion is allowed, because the caller passes a single number: "%u coins" is
    // accepted, "%u of %u" is refused.
    if (!conversion || mlib::Conversion::find(format, conversion->end())) return false;
    // The last character of a conversion is the letter that tells its argument type, so "%s" is
    // turned down here.
    const char letter = format[conversion->end() - 1];
    return letter == 'u' || letter == 'd' || letter == 'i';
}

/// Either a text, or "<format>;<count>". The format comes from the server, so it is checked first.
std::string purchaseName(const std::string& purchase) {
    const auto parts = mlib::split_string(purchase, ";");
    // A purchase that doesn't split into exactly two parts is translated whole. "%u coins;50" does
    // split, and 50 is filled into the translated format.
    if (parts.size() != 2) return tr(purchase);
    // A format that fails the check is translated without being formatted, so no argument is read
    // for it.
    return takesOneInteger(parts[0]) ? trf(parts[0], number(parts[1])) : tr(parts[0]);
}

// The 10 is fixed in the text and only the chapter varies: chapter 3 shows as "3-10". An unlisted
// kind leaves the place empty.
std::string stageName(unsigned kind, unsigned chapter) {
    switch (kind) {
        case CAMPAIGN_NORMAL: return trf("普通副本(%u-10)", chapter);
        case CAMPAIGN_ELITE: return trf("精英副本(%u-10)", chapter);
        case CAMPAIGN_HERO: return trf("英雄历练第(%u)章", chapter);
        default: return "";
    }
}

std::string cardPiece(unsigned cardId) {
    if (auto* card = LMainSpec::getCardById(cardId))
        return piece(card->name(), lutils::get_color_by_star(card->star()));
    // The sentence still goes out without its spec row, with an empty piece where the card's name
    // would stand.
    mlib::logError("main spec not found for card %u", cardId);
    return item("");
}

std::string buildingName(unsigned building) {
    switch (building) {
        case LGuildConfigSpec::GREAT_HALL: return tr("中心");
        case LGuildConfigSpec::SHOP: return tr("商店");
        case LGuildConfigSpec::SHRINE: return tr("圣地");
        case LGuildConfigSpec::RESEARCH: return tr("研究所");
        default: return "";
    }
}

// Only the listed round sizes have a sentence; any other number, such as 128, makes the whole line
// empty.
std::string advanceSentence(const std::string& name, unsigned playersLeft) {
    switch (playersLeft) {
        case 64: return trf("热烈祝贺本服玩家%s在Vorlash War中顺利晋级64强！", name);
        case 32: return trf("热烈祝贺本服玩家%s在Vorlash War中顺利晋级32强！", name);
        case 16: return trf("热烈祝贺本服玩家%s在Vorlash War中顺利晋级16强！", name);
        case 8: return trf("热烈祝贺本服玩家%s在Vorlash War中顺利晋级8强！", name);
        case 4: return trf("热烈祝贺本服玩家%s在Vorlash War中顺利杀入半决赛！", name);
        case 2: return trf("热烈祝贺本服玩家%s在Vorlash War中顺利杀入总决赛！", name);
        default: return "";
    }
}

std::string breakthroughSentence(const std::string& name, const std::string& mount, const std::string& level) {
    const unsigned reached = number(level);
    // The message carries only the new level, so the old one is worked out: level 3 gives "+2"
    // before and "+3" after. Levels 0 and 1 show the bare mount name, which also keeps the
    // unsigned subtraction from wrapping below zero.
    const std::string before = reached < 2
                                   ? piece(mount, lutils::get_color_by_star(5))
                                   : piece(mount + "+" + std::to_string(reached - 1), lutils::get_color_by_star(6));
    return trf("经过%s的不懈努力，将%s成功突破到了%s", name, before, piece(mount + "+" + level, LEGEND_COLOR));
}

// The name comes in as a finished coloured piece and must not be escaped again, while the
// parameters read here are raw. The arguments of each trf call have to match its %s marks in
// number and order.
std::string sentence(const Message& message, const std::string& name) {
    const std::string& p1 = message.param1();
    const std::string& p2 = message.param2();
    const std::string& p3 = message.param3();
    const std::string& p4 = message.param4();
    const std::string& p5 = message.param5();

    switch (message.type()) {
        // This text is a line of markup already, so it is neither escaped nor shortened.
        case Message::TEXT: return p1;
        case Message::JOINED_GAME: return trf("%s 进入游戏，开始了TA的冒险。", name);
        case Message::BOUGHT: return trf("%s 购买了 %s ，获得 %s。", name, item(purchaseName(p2)), starred(p3, p4));
        case Message::WON_IN_CAMPAIGN: return trf("%s 在 %s 中，获得了 %s。", name, item(tr(p2)), starred(p3, p4));
        // The two names come first and their stars after them: p2 goes with p4, and p3 with p5.
        case Message::EVOLVED: return trf("%s 把 %s 进阶成了 %s。", name, starred(p2, p4), starred(p3, p5));
        case Message::LEVELLED_CARD: return trf("%s 把 %s 升级到了 %s 级。", name, starred(p2, p4), item(p3));
        case Message::FUSED_CARD:
        case Message::FUSED_GEM:
        case Message::FUSED_ITEM: return trf("%s 成功合成了 %s。", name, starred(p2, p3));
        case Message::FUSED_GEMS:
            // The count is joined on before the colouring, so "×3" takes the star's colour along
            // with the name.
            return trf("%s 成功合成了 %s。", name, piece(tr(p2) + "×" + p4, lutils::get_color_by_star(number(p3))));
        case Message::SUMMONED: return trf("%s 集齐了召唤卷轴，召唤出了 %s。", name, starred(p2, p3));
        case Message::REPELLED_WORLD_BOSS: return trf("%s 击退了“Noxwal”的入侵，获得 %s 银币。", name, item(p2));
        case Message::LEVY_CRITICAL: return trf("摇钱树十倍暴击！%s 获得了 %s 银币！", name, item(p2));
        case Message::STAGE_RECORD:
            return trf("%s 通关了 %s，创造了最快记录，欢迎大家挑战。", name, item(stageName(number(p2), number(p3))));
        case Message::PROTECTED_DAIMYO:
        case Message::PROTECTED_DAIMYO_AGAIN: return trf("%s 连续3天成功保护大名，获得了 %s。", name, item(tr(p2)));
        case Message::LEARNED_SKILL:
            // The second parameter is a card id here, so the name and star come from the spec row.
            return trf("经过 %s 的不懈努力，%s 成功学会了 %s。", name, cardPiece(number(p2)), starred(p3, p4));
        case Message::DUEL_WINS: return trf("%s 在五牌对决中胜利 %s 次了，真是赌神在世啊。", name, item(p2));
        case Message::LEGEND_ELECTED: return trf("%s 将代表本服全体玩家挑战Vashtari，为他助威吧！", name);
        case Message::LEGEND_FIRST_ROUND: return trf("%s 正在挑战Vashtari，已经通过了第一关！", name);
        case Message::LEGEND_SECOND_ROUND: return trf("%s 正在挑战Vashtari，已经通过了第二关！", name);
        case Message::LEGEND_WON: return trf("%s 成功击败了Vashtari！他已经成为了万人尊崇的zu之神！", name);
        case Message::LEGEND_REWARD: return trf("%s 击败了Vashtari，获得了 %s。", name, starred(p3, p4));
        case Message::TRAINED_MOUNT: return trf("经过坚持不懈的培养，%s 成功培养出了 %s。", name, starred(p2, p3));
        case Message::FAIRYLAND_MOUNT:
            // These values are shown without a colour of their own and don't pass through piece,
            // so they are escaped here.
            return trf("%s 成功通过了秘境第 %s 关，并获得了资质为 %s 的稀有召唤兽 %s。", name, mlib::escape_markup(p2),
                       mlib::escape_markup(p3), mlib::escape_markup(tr(p4)));
        case Message::RARE_MOUNT:
            return trf("%s 获得了资质为 %s 的稀有召唤兽 %s。", name, piece(p2, TALENT_COLOR), starred(p3, p4));
        case Message::OBTAINED: return trf("%s 获得了 %s。", name, starred(p2, p3));
        case Message::WON_IN_SHOP:
            return trf("%s 在 %s 中，获得了 %s。", name, item(lutils::get_game_store_name(number(p2))),
                       starred(p3, p4));
        case Message::VIP_BARGAIN: return trf("%s 在VIP商城中半价购买了 %s。", name, starred(p2, p3));
        case Message::TOURNAMENT_ADVANCED: return advanceSentence(name, number(p2));
        case Message::TOURNAMENT_CHAMPION:
            // The second parameter is a server's name and is cut to the same length as a player's.
            return trf("热烈祝贺%s的玩家%s在本届Vorlash War中夺得冠军！尽显王者风范！",
                       piece(shownName(p2), SERVER_COLOR), name);
        case Message::SUIT_5_PLUS_1: return trf("%s 为 %s 激活了5星+1套装加成。", name, starred(p2, p3));
        case Message::SUIT_5_PLUS_2: return trf("%s 为 %s 激活了5星+2套装加成。", name, starred(p2, p3));
        case Message::SUIT_5_PLUS_3: return trf("%s 为 %s 激活了5星+3套装加成。", name, starred(p2, p3));
        case Message::SUIT_6: return trf("%s 为 %s 激活了6星套装加成。", name, starred(p2, p3));
        case Message::DEVOURED:
            return trf("%s 的 %s 成功吞噬了 %s，实力进一步提升了。", name, starred(p2, p3), starred(p4, p5));
        case Message::RAISED_SKILL:
            return trf("%s 将 %s 的 %s 提升到了 %s 级。", name, starred(p2, p3), piece(tr(p4), SKILL_COLOR),
                       piece(p5, SKILL_COLOR));
        case Message::GUILD_KILLED_BOSS:
            // The first parameter is a guild here, so it gets the plain name colour and the
            // prepared player piece goes unused.
            return trf("zu村- %s 的成员齐心协力，击杀了 %s，获得了丰厚的奖励。", piece(shownName(p1), NAME_COLOR),
                       graded(tr(p2), p3));
        case Message::GUILD_UPGRADED:
            // The level serves both as the text shown and as the number that picks the colour.
            return trf("%s 的成员齐心协力，将 %s 升级到了 %s 级。", piece(shownName(p1), NAME_COLOR),
                       graded(buildingName(number(p2)), p3), graded(p3, p3));
        case Message::BREAKTHROUGH: return breakthroughSentence(name, tr(p2), p3);
        default: return "";
    }
}

}  // namespace

LBroadcastMessage* LBroadcastMessage::createWithString(const std::string& markup) {
    auto* message = create();
    message->param1(markup);
    message->type(TEXT);
    return message;
}

void LBroadcastMessage::parseJson(JsonView json) {
    recordId(json["record_id"].asUInt());
    type(json["type"].asUInt());
    param1(json["param1"].asString());
    param2(json["param2"].asString());
    param3(json["param3"].asString());
    param4(json["param4"].asString());
    param5(json["param5"].asString());
}

std::string LBroadcastMessage::getMessage() {
    // The colour goes by the name as it was sent.
    const Color3 color = nameColor(*this);
    // The default is stored and not just shown, so later readers of the first parameter find it
    // too.
    if (param1().empty() && namesNamelessPlayer(type())) param1(tr("zu"));
    // The name is shortened before it is wrapped, since a cut through the finished piece would
    // count its tags and could lose the closing one.
    return sentence(*this, piece(shownName(param1()), color));
}
