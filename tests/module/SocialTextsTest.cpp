/*
 * Checks the sentences that players read in broadcasts, mail and the guild log, mostly in Chinese
 * and at the end in Russian. Small helpers build a record from a type and its parameters, and
 * shown turns the marked-up line into plain text with the colours spelled out, so wording and
 * colour are compared together. Many cases feed in what a server or another player could send:
 * markup in names, odd formats, endless names, unknown ids and bodies that are not JSON. The last
 * test loads another language and then sweeps through all types up to 100.
 */
#include "Classes/module/LBroadcastMessage.h"
#include "Classes/module/LGuildEvent.h"
#include "Classes/module/LLegendRecord.h"
#include "Classes/module/LMail.h"
#include "Classes/utils/Colors.h"
#include "Classes/utils/Names.h"
#include "mlib/ccext/MRichText.h"
#include "tests/support/ClientStateTest.h"

namespace {

using testing::HasSubstr;

class SocialTexts : public support::ClientStateTest {
protected:
    // Parameters are numbered from 1 in the record: {"N", "2", "7"} becomes param1 "N", param2 "2"
    // and param3 "7". Those not given are left out of the record altogether.
    static LBroadcastMessage* broadcast(unsigned type, const std::vector<std::string>& params) {
        Json::Value record;
        record["type"] = type;
        for (std::size_t i = 0; i < params.size(); ++i) record["param" + std::to_string(i + 1)] = params[i];
        return LBroadcastMessage::createWithJson(record);
    }
    /// The ticker's line, with each coloured run as "[text|r,g,b]".
    static std::string shown(LBroadcastMessage* message) {
        // This colour serves as a marker: a run that still has it was given no colour of its own.
        // A sentence that used 1,2,3 itself would lose its brackets here.
        const mlib::MRichTextStyle plain{.color = {1, 2, 3}};
        std::string line;
        for (const auto& run : mlib::parse_markup(message->getMessage(), plain)) {
            line += run.style.color == plain.color
                        ? run.text
                        : "[" + run.text + "|" + lutils::get_color_string(run.style.color) + "]";
        }
        return line;
    }
    // The fields are set directly instead of through JSON, so a body can be any text, even a
    // broken one.
    static LMail* mail(unsigned type, const std::string& body) {
        auto* mail = LMail::create();
        mail->type(type);
        mail->body(body);
        return mail;
    }
};

TEST_F(SocialTexts, BroadcastsColourTheirPieces) {
    // Type 1 is shown with its own markup working, while in type 2 the player's name appears
    // literally, tags included. Type 44 names the step before and the step reached: "3" reads m+2
    // to m+3, and "1" reads m to m+1, as no +0 is written. An empty line is the expected result
    // for types 18 and 45, and for type 34 with round 128.
    const std::tuple<unsigned, std::vector<std::string>, const char*> cases[] = {
        {1, {R"(<text c="9,9,9">a</text>)"}, "[a|9,9,9]"},
        {2, {"</text><b>&"}, "[</text><b>&|100,255,118] 进入游戏，开始了TA的冒险。"},
        {6, {"", "a", "b", "4", "5"}, "[zu|100,255,118] 把 [a|138,248,255] 进阶成了 [b|225,107,255]。"},
        {13, {"N", "2", "7"}, "[N|100,255,118] 通关了 [精英副本(7-10)|35,221,233]，创造了最快记录，欢迎大家挑战。"},
        {26, {"N", "g", "x", "3"}, "[N|100,255,118] 成功合成了 [g×3|255,255,255]。"},
        {28, {"N", "<1", "2", "m"}, "[N|100,255,118] 成功通过了秘境第 <1 关，并获得了资质为 2 的稀有召唤兽 m。"},
        {34, {"N", "4", "1"}, "热烈祝贺本服玩家[N|220,125,35]在Vorlash War中顺利杀入半决赛！"},
        {34, {"N", "128"}, ""},
        {42, {"G", "3", "7"}, "[G|100,255,118] 的成员齐心协力，将 [圣地|225,107,255] 升级到了 [7|225,107,255] 级。"},
        {44, {"N", "m", "1"}, "经过[N|100,255,118]的不懈努力，将[m|225,107,255]成功突破到了[m+1|255,166,51]"},
        {44, {"N", "m", "3"}, "经过[N|100,255,118]的不懈努力，将[m+2|255,166,51]成功突破到了[m+3|255,166,51]"},
        {18, {"N"}, ""},
        {45, {"N"}, ""},
    };
    for (const auto& [type, params, line] : cases) EXPECT_EQ(shown(broadcast(type, params)), line) << type;

    // Card 404 has no row. The sentence must still come out with the player's name, and the log
    // tells which card was not found.
    memory.legendRecords(parseAll<LLegendRecord>(R"([{"name": "N"}])"));
    EXPECT_THAT(shown(broadcast(16, {"N", "404"})), HasSubstr("[N|255,166,51]"));
    EXPECT_THAT(log.text(), HasSubstr("main spec not found for card 404"));
}

TEST_F(SocialTexts, ABroadcastCutsLongNamesOfPlayersGuildsAndServers) {
    // The limit is 24 characters, not bytes: the Cyrillic name is cut after its 24th letter
    // although each letter takes two bytes in UTF-8.
    const std::string endless(10000, 'x'), cut = std::string(24, 'x') + "…";
    const std::string cyrillic = "Бесконечно длинное имя игрока", cyrillicCut = "Бесконечно длинное имя и…";
    // A joined emoji counts as one character and is kept whole.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    // A name of exactly 24 characters stays uncut. With 23 letters and two family emoji there are
    // 25, so the first emoji, itself five code points, fills the last place and the second gives
    // way to the ellipsis.
    const std::tuple<unsigned, std::vector<std::string>, std::string> cases[] = {
        {2, {endless}, "[" + cut + "|100,255,118] 进入游戏，开始了TA的冒险。"},
        {2, {cyrillic}, "[" + cyrillicCut + "|100,255,118] 进入游戏，开始了TA的冒险。"},
        {2, {std::string(24, 'x')}, "[" + std::string(24, 'x') + "|100,255,118] 进入游戏，开始了TA的冒险。"},
        {2,
         {std::string(23, 'x') + family + family},
         "[" + std::string(23, 'x') + family + "…|100,255,118] 进入游戏，开始了TA的冒险。"},
        {35,
         {"N", endless},
         "热烈祝贺[" + cut + "|0,255,0]的玩家[N|100,255,118]在本届Vorlash War中夺得冠军！尽显王者风范！"},
        {42,
         {endless, "3", "7"},
         "[" + cut + "|100,255,118] 的成员齐心协力，将 [圣地|225,107,255] 升级到了 [7|225,107,255] 级。"},
    };
    for (const auto& [type, params, line] : cases) EXPECT_EQ(shown(broadcast(type, params)), line) << type;
    EXPECT_EQ(broadcast(2, {endless})->param1(), endless) << "the record keeps the name";
}

TEST_F(SocialTexts, AFormatFromTheServerIsFilledOnlyWhenItTakesOneInteger) {
    // The purchase text is a format, a semicolon and a number, so "x%u;30" reads x30. Formatting
    // an integer with %s or %n would treat it as a pointer, and a second %u would have no
    // argument, so such formats are shown as they came. A text with two semicolons is kept whole.
    const std::pair<const char*, const char*> cases[] = {
        {"x%u;30", "[x30|"}, {"%s%n;30", "[%s%n|"}, {"%u%u;30", "[%u%u|"}, {"a;1;2", "[a;1;2|"}};
    for (const auto& [purchase, piece] : cases) EXPECT_THAT(shown(broadcast(3, {"N", purchase})), HasSubstr(piece));
}

TEST_F(SocialTexts, MailBodiesAreComposedFromTheirParameters) {
    // These two settings add up to the 30 in the "4x30" expected for won_round 2.
    config.becomeGod1stCash(10);
    config.becomeGod2ndCash(20);
    // A time of 905 stands for 9:05, hours in the hundreds, and not for 905 minutes, which would
    // read 15:05. The unknown boss 404 leaves a gap in its sentence. A body that cannot be parsed
    // and a mail of unknown type both come back unchanged.
    const std::tuple<unsigned, const char*, const char*> cases[] = {
        {12, R"({"rank": 9})", "被 zu 击败，排名掉落到第 9 名"},
        {43, R"({"won_round": 2, "cheers": 4})", "的 4 名玩家赢得了合计 4x30 金币"},
        {55, R"({"round": 15})", "参与了半决赛"},
        {63, R"({"time": 905, "rank": 3})", "今日9:05，您的巅峰竞技排名为3"},
        {23, R"({"bossid": 404})", "下， 已被击杀"},
        {10, "not JSON %s", "not JSON %s"},
        {44, "[1]", "[1]"},
    };
    for (const auto& [type, body, text] : cases) EXPECT_THAT(mail(type, body)->getBodyMessage(), HasSubstr(text));
    EXPECT_THAT(log.text(), HasSubstr("Error parsing mail: not JSON %s"));
    EXPECT_THAT(log.text(), HasSubstr("Unkown mail type: 44"));
    for (unsigned type : {45, 56, 60}) EXPECT_EQ(mail(type, "{}")->getBodyMessage(), "");

    // An empty subject gives the title alone, without the hyphen that would join the two.
    auto* expired = mail(100, "");
    EXPECT_EQ(expired->getSubjectMessage(), "超值礼包");
    expired->subject("x");
    EXPECT_EQ(expired->getSubjectMessage(), "超值礼包-x");
    EXPECT_EQ(mail(66, "")->getFrom(), "系统");
    EXPECT_EQ(mail(44, "")->getFrom(), "");
}

TEST_F(SocialTexts, OldMailStaysWhileItHasAttachments) {
    Json::Value record = json(R"({"status": 1, "from_id": 8, "attachments": {"type": 11, "value": 5}})");
    // The mail is exactly seven days old, so what keeps it on show is the attachment it still
    // carries.
    record["timestamp"] = static_cast<int>(NOW - 7 * DAY);
    auto* mail = LMail::createWithJson(record);
    EXPECT_EQ(mail->attachementsRewards().size(), 1u);
    EXPECT_TRUE(mail->shouldShow());
    EXPECT_FALSE(mail->isRead());

    record["claimed"] = true;
    record["status"] = 3;
    // The same object is parsed again, so attachments read the first time must give way once the
    // record says they were claimed.
    mail->parseJson(record);
    EXPECT_FALSE(mail->attachementsRewards() || mail->shouldShow());
    EXPECT_TRUE(mail->isRead());
}

TEST_F(SocialTexts, GuildLogSentences) {
    // Parameters do not appear in the order of their numbers: type 7 puts param2, the 3 days,
    // before param1. In type 4 every line-break character becomes one space, so \n leaves one and
    // \r\n leaves two.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": 7, "param1": "7", "param2": "3"})", "已经 3 日没有登录游戏了，当“Sheveth”离线时间达到 7 日"},
        {R"({"type": 10, "param1": "b", "param2": "N", "param3": "5"})", "N 为zu村购买了 b，zu村人数上限增加 5。"},
        {R"({"type": 13, "param2": "1"})", "任命为“精英”"},
        {R"({"type": 19, "param1": "404"})", " 未击杀成功。"},
        {R"({"type": 21})", "N/A"},
        {R"({"type": 4, "param1": "a\nb", "param2": "c\r\nd"})", "a b 退出了zu村，c  d 接替了他的位置。"},
    };
    for (const auto& [record, text] : cases)
        EXPECT_THAT(parse<LGuildEvent>(record)->getFormattedMessage(), HasSubstr(text));
}

TEST_F(SocialTexts, EverySentenceHasItsRussian) {
    for (const auto& file : std::filesystem::directory_iterator(support::fixture("../assets/lang/ru-ru"))) {
        mlib::MLocalizationManager::sharedInstance()->loadFile(file.path().string());
    }
    // Cyrillic letters start with the bytes d0 to d3 in UTF-8, and continuation bytes end at bf,
    // so a Russian text cannot hit the searched range by accident. A hit means a sentence was left
    // in Chinese.
    std::vector<std::string> texts;
    for (unsigned type = 0; type <= 100; ++type) {
        // The number often picks the wording, as a round of 4 reads as a semifinal, so one value
        // per type would leave sentences untried. Eleven variants for 101 types give 1111 passes
        // with three texts each.
        for (unsigned variant : {0, 1, 2, 3, 4, 8, 10, 11, 16, 32, 64}) {
            const std::string number = std::to_string(variant);
            texts.push_back(broadcast(type, {"", number, number})->getMessage());
            auto* letter = mail(type, mlib::format_text(R"({"won_round": %u})", variant));
            texts.push_back(letter->getFrom() + letter->getSubjectMessage() + letter->getBodyMessage());
            auto* event = parse<LGuildEvent>(
                mlib::format_text(R"({"type": %u, "param2": "%s", "param3": "%s"})", type, number, number));
            texts.push_back(event->getFormattedMessage());
        }
        // A round's name depends on the number alone, so it is taken once per type outside the
        // inner loop.
        texts.push_back(lutils::get_pvp_round_name(type));
    }
    // In UTF-8 every Chinese character starts with one of these bytes.
    for (const auto& text : texts)
        EXPECT_EQ(text.find_first_of("\xe4\xe5\xe6\xe7\xe8\xe9*"), std::string::npos) << text;
    // The Russian sentence names the player before the server, the reverse of the Chinese one. The
    // colours have to move with their pieces: 0,255,0 stays on the server.
    EXPECT_EQ(
        shown(broadcast(35, {"N", "S"})),
        "Поздравляем! [N|100,255,118] с сервера [S|0,255,0] — чемпион Турнира миров! Поистине королевская победа!");
}

}  // namespace
