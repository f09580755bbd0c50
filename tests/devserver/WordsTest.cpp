/*
 * Checks the rules for text that players write, first on `checkedWords` itself and then on the
 * eleven requests that take such text. The first test pairs sample texts with rules and expects
 * either the same text back or a refusal. The second sends bad texts built from each request's own
 * rule, watches that the stored state stays as it was, and then sends one that fits. That way a
 * request that skips the check or uses a wrong limit is found by name.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

// The count is of characters and not of bytes: a Cyrillic letter takes two bytes in UTF-8, so 20
// of them make a string of 40 bytes.
std::string times(int count, const std::string& character) {
    std::string text;
    for (int i = 0; i < count; ++i) text += character;
    return text;
}

TEST(CheckedWords, TakeTextOfAnyKindButControlsBrokenBytesAndExcess) {
    // After the longest length come two permissions, to be blank and to break lines. A name has
    // neither, a chat message may break lines, and a bulletin may do both.
    const WordsRule name{20}, chat{150, false, true}, bulletin{999, true, true};
    // The length limit counts characters, so 20 Cyrillic letters fit a name of 20 and the 21st is
    // too many. Markup, format signs and paths count as ordinary text and are taken.
    const struct {
        std::string text;
        WordsRule rule;
        bool isTaken;
    } cases[] = {
        {"Лис", name, true},
        {times(20, "я"), name, true},
        {times(21, "я"), name, false},
        {"%s%n<b>жирный</b></html> ../../etc/passwd", chat, true},
        {"שלום\xe2\x80\x8f", name, true},
        {"\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7", name, true},
        {"", name, false},
        {"  \n ", chat, false},
        {"", bulletin, true},
        {"две\nстроки", name, false},
        {"две\nстроки", chat, true},
        {"\x1b[31mкрасный", chat, false},
        {"таб\tуляция", chat, false},
        {"возврат\r\n", chat, false},
        {"\x7f", chat, false},
        {"\xc2\x85", chat, false},
        {"\xe2\x80\xae"
         "desrever",
         chat, false},
        {"\xe2\x81\xa6изоляция", chat, false},
        {"\xe2\x80\xa8", bulletin, false},
        {"\xff\xfe", chat, false},
        {"\xc3\x28", chat, false},
        {"обрыв \xe2\x82", chat, false},
        {"\xc0\xaf", chat, false},
        {"\xed\xa0\x80", chat, false},
        {"\xf4\x90\x80\x80", chat, false},
    };
    for (const auto& [text, rule, isTaken] : cases) {
        if (isTaken) {
            // The text must come back unchanged, so nothing is trimmed, escaped or replaced on the
            // way.
            EXPECT_EQ(checkedWords(text, rule), text);
        } else {
            EXPECT_THROW(checkedWords(text, rule), Refusal) << testing::PrintToString(text);
        }
    }
}

constexpr int FRIEND = 5;

/// Every request in which a player's words come in, to be read by others or to look for them.
class Words : public ServerTest {
protected:
    // The order matters: the login gives the user id and signature, the guild can be founded only
    // by a signed request, and its id can be read only once it exists.
    Words() {
        logIn("veteran");
        send("guild.create", object({{"n", "Лисья нора"}, {"t", 1}}));
        guildId = api::control("get", object({{"state", "guild_info"}}))["value"]["guild_id"].asInt();
        api::control("befriend", object({{"user_id", userId}, {"from", FRIEND}}));
    }
    // Reads the guild from the store on every call, so the checks compare what was kept and not
    // what a reply said.
    const Value& guild() { return store::document("guild", guildId); }

    int guildId = 0;
};

TEST_F(Words, EveryPlaceWhereWordsComeInChecksThemAlike) {
    api::control("guild_offer_rename", object());
    const auto profileNickname = [&] { return profile()["nickname"]; };
    const auto guildName = [&] { return guild()["name"]; };
    const auto bulletin = [&] { return guild()["bulletin"]; };
    const auto introduction = [&] { return guild()["introduction"]; };
    // Chat and mails are compared by their number, as a message that is taken adds one and a
    // refused one must not.
    const auto chat = [&] { return Value(guild()["chat"].size()); };
    const auto mails = [&] { return Value(send("mail.get_mails", object({{"max", 0}}))["mails"].size()); };
    const auto entrant = [&] { return send("crosspvp.get_pvp_status")["status"]; };
    // An empty function marks the lookups, which keep no words. It tests as false below, and the
    // state checks are then left out.
    const std::function<Value()> nothing;
    // A row holds the request, the parameter with the words, the other parameters it needs, its
    // rule, a text that fits, and how to read what was kept.
    const struct {
        std::string action, parameter;
        Value others;
        WordsRule rule;
        std::string fitting;
        std::function<Value()> kept;
    } places[] = {
        {"user.change_nickname_by_cash", "n", object(), {20}, "Новое имя", profileNickname},
        {"guild.change_guild_name", "n", object(), {15}, "Барсучья нора", guildName},
        {"guild.broadcast", "b", object(), {999, true, true}, "Сбор\nв полдень", bulletin},
        {"guild.update_introduction", "i", object(), {999, true, true}, "Мы рады всем", introduction},
        {"guild.send_guild_chat_messages", "text", object({{"maxId", 0}}), {150, false, true}, "Привет!", chat},
        {"mail.friend_send_message", "message", object({{"uid", FRIEND}}), {420, false, true}, "Привет!", mails},
        {"friend.lookup", "n", object(), {20}, "Тимоша", nothing},
        {"friend.fuzzy_lookup", "n", object(), {20}, "Тим", nothing},
        {"guild.lookup", "n", object(), {15}, "Барсучья нора", nothing},
        {"guild.fuzzy_lookup", "n", object(), {15}, "нора", nothing},
        {"crosspvp.sign_up_cross_server_pvp", "s", object(), {32, true}, "Солнечная опушка", entrant},
    };
    for (const auto& place : places) {
        // The overlong text is made from the row's own limit, so a guild name is tried with 16
        // letters and a nickname with 21.
        std::vector<std::string> refused = {"имя\x01", "\xff\xfe",
                                            "\xe2\x80\xae"
                                            "имя",
                                            "\x1b[31m", times(place.rule.longest + 1, "я")};
        // Line breaks and blank texts join the refused ones only where the rule forbids them,
        // since a bulletin may have both.
        if (!place.rule.mayBreakLines) refused.push_back("две\nстроки");
        if (!place.rule.mayBeBlank) refused.insert(refused.end(), {"", "   "});
        const Value before = place.kept ? place.kept() : Value();
        for (const std::string& text : refused) {
            Value parameters = place.others;
            parameters[place.parameter] = text;
            EXPECT_EQ(codeOf(place.action, parameters), Code::BadRequest)
                << place.action << " " << testing::PrintToString(text);
            if (place.kept) {
                // Compared after every text, so a failure names the very text that got through.
                EXPECT_EQ(place.kept(), before) << place.action << " " << testing::PrintToString(text);
            }
        }
        // The fitting text goes last, because it changes the state that the refused ones were
        // compared with. Its success also shows that the refusals came from the words and not from
        // the other parameters.
        Value parameters = place.others;
        parameters[place.parameter] = place.fitting;
        EXPECT_EQ(codeOf(place.action, parameters), Code::Ok) << place.action;
        if (place.kept) {
            EXPECT_NE(place.kept(), before) << place.action;
        }
    }
}

}  // namespace
}  // namespace server
