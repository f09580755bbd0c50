// A player who writes his own requests, with a valid session of his own, asks for what the game did not offer him: a
// target he was not shown, a feature that is not open, a step or a prize that he did not earn, a letter beyond the
// rules. Each row is one such request, the code that it must get, and the state that must hold after it.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "devserver/game/Formation.h"
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

// The account that befriend() ties to the logged-in player. The letter rows write to it and then
// read its mailbox.
constexpr int FRIEND = 5;
// Mail type by which countLetters() tells players' letters from other mail in a box.
constexpr int FRIEND_MESSAGE = 30;
constexpr int SPIRIT_LESSON_DONE = 0x4000;
// The guide row sends this bit together with SECOND_FIGHT_DONE and expects only the latter to be
// stored.
constexpr int LEGEND_STEP = 0x80;
constexpr int SECOND_FIGHT_DONE = 0x4;

// Declared ahead because the two types need each other: Lie's functions take a HeldRules&, and
// HeldRules has Lie as its parameter type.
class HeldRules;

// One row of the table. The test logs in to account, runs prepare, sends action with the
// parameters that prepare answers, compares the code with expected and then runs holds.
struct Lie {
    // Serves as the printed value and, without spaces and apostrophes, as the test's name, so two
    // rows must not reduce to the same text.
    std::string rule;
    std::string account;
    /// Sets the scene as a client would, and answers the lying request's parameters.
    std::function<Value(HeldRules&)> prepare;
    std::string action;
    // Code::Ok here does not mean that the lie worked: in such rows the request is answered as
    // usual and holds shows that it gained nothing.
    Code expected;
    std::function<void(HeldRules&, const Value& reply)> holds;
};

// googletest finds this function by its argument's type; without it a failure would print the
// row's raw bytes.
void PrintTo(const Lie& lie, std::ostream* out) {
    *out << lie.rule;
}

// The using lines make these members public, because the rows' lambdas are not members and reach
// the fixture only through a reference.
class HeldRules : public ServerTest, public testing::WithParamInterface<Lie> {
public:
    using ServerTest::credentials;
    using ServerTest::folder;
    using ServerTest::logIn;
    using ServerTest::send;
    using ServerTest::userId;
    using ServerTest::withPlayer;

    // Reads the state through the control interface instead of a game request, so a check does not
    // rest on what the game shows the client. A user of 0 stands for the logged-in player.
    Value state(const std::string& name, int user = 0) {
        return api::control("get", object({{"user_id", user ? user : userId}, {"state", name}}))["value"];
    }
    std::string band() { return bandOf(slotsOf(send("user.get_formation")["formation"])); }
    // Puts a comma before each id but the first, the form in which fights take the band: slots 11,
    // 12 and 13 give "11,12,13".
    static std::string bandOf(const std::vector<int>& slots) {
        std::string text;
        for (const int recordId : slots) text += (text.empty() ? "" : ",") + key(recordId);
        return text;
    }
    /// The reset letters of the logged-in account, registered with an address.
    std::string letters() {
        // The outbox holds one file for each account id. No file means that no letter was written,
        // which reads as empty text, so a search in it simply finds nothing.
        const auto path = folder.path() / "outbox" / (credentials["id"].asString() + ".txt");
        return std::filesystem::exists(path) ? support::readFile(path) : "";
    }
    // A failed ASSERT leaves only this helper, not the row that called it. The address must stay
    // the same as the one in resetRequest(), or the reset would ask for an unknown one.
    void registerAddress() {
        const Value registration = object({{"id", credentials["id"]},
                                           {"pass", credentials["pass"]},
                                           {"email", "fox@wood.example"},
                                           {"new_pass", "x"}});
        ASSERT_EQ(send("account.reg", registration)["rc"].asInt(), 0);
    }
    static Value resetRequest(const std::string& subject) {
        return object({{"email", "fox@wood.example"}, {"mailSubject", subject}, {"mailMsg", "Ссылка:"}});
    }
    // Counts from 0 and needs a text with more than nth keys. Adding 4 steps over "key=", which
    // both marks the key's start and lets the next search go on behind this match: a match at 10
    // gives the characters 14 to 45.
    static std::string keyOf(const std::string& letters, std::size_t nth) {
        std::size_t at = 0;
        for (std::size_t seen = 0; seen <= nth; ++seen) at = letters.find("key=", at) + 4;
        return letters.substr(at, 32);
    }
    // Looks at type and sender together, so other mail already in the box does not disturb the
    // count.
    static int countLetters(const Value& mails, int from) {
        return static_cast<int>(std::count_if(mails.begin(), mails.end(), [&](const Value& mail) {
            return mail["type"].asInt() == FRIEND_MESSAGE && mail["from_id"].asInt() == from;
        }));
    }

    void befriend() { api::control("befriend", object({{"user_id", userId}, {"from", FRIEND}})); }

    /// What a step of a row notes for a later one.
    Value noted;
};

// The login comes first because prepare already sends requests in that session.
TEST_P(HeldRules, TheLieIsRefusedOrComesToNothing) {
    const Lie& lie = GetParam();
    logIn(lie.account);
    const Value parameters = lie.prepare(*this);
    const Value reply = send(lie.action, parameters);
    // Only an EXPECT, so that holds still runs after a wrong code and shows whether the state was
    // harmed as well.
    EXPECT_EQ(Code{reply["rc"].asInt()}, lie.expected);
    lie.holds(*this, reply);
}

const Lie LIES[] = {
    {"the ladder's challenge names a place that it did not offer", "veteran",
     [](HeldRules& t) {
         t.send("battle.init_user_arena");
         // Pins the starting place. From 25, the first place is far outside what the ladder
         // offers; a veteran placed higher could make the challenge lawful.
         EXPECT_EQ(t.send("battle.get_opponents")["rank"].asInt(), 25);
         const int strongest = api::control("arena_opponent", object({{"rank", 1}}))["user_id"].asInt();
         // Rules out friendship as another ground on which this player might be a permitted
         // target.
         EXPECT_FALSE(contains(t.state("friends"), strongest));
         // As the ladder's screen does, which the set-up above does not stand for.
         t.send("battle.get_opponents");
         return object({{"r", 1}, {"band", t.band()}});
     },
     "battle.challenge", Code::NotAllowed,
     [](HeldRules& t, const Value&) {
         // A refusal must cost nothing either: the place is kept and no attack of the day is
         // counted.
         EXPECT_EQ(t.send("battle.get_opponents")["rank"].asInt(), 25);
         EXPECT_EQ(t.state("daily")["arena_attack"].asInt(), 0);
     }},
    {"a fight back names a player from whom no mail came", "veteran",
     [](HeldRules& t) {
         t.send("battle.init_user_arena");
         const int strongest = api::control("arena_opponent", object({{"rank", 1}}))["user_id"].asInt();
         EXPECT_FALSE(contains(t.state("friends"), strongest));
         t.send("battle.get_opponents");
         // Looking at the stranger is refused as well, so the challenge below has no earlier
         // permission to lean on.
         EXPECT_EQ(t.send("battle.get_opponent", object({{"o", strongest}}))["rc"].asInt(),
                   static_cast<int>(Code::NotAllowed));
         // Here o names the opponent by user id, while the row above names a place on the ladder
         // with r.
         return object({{"o", strongest}, {"band", t.band()}});
     },
     "battle.challenge", Code::NotAllowed,
     [](HeldRules& t, const Value&) { EXPECT_EQ(t.state("daily")["arena_attack"].asInt(), 0); }},
    {"the peak arena's challenge names a place that it did not offer", "veteran",
     [](HeldRules& t) {
         t.send("battle.generate_user_peak_arena");
         t.noted = t.send("battle.get_peak_arena_opponents")["rank"];
         // Guards the row's premise: place 1 must lie well above the player's own, or it could be
         // one of the places offered.
         EXPECT_GT(t.noted.asInt(), 7);
         return object({{"rank", 1}});
     },
     "battle.challenge_peak_arena_opponent", Code::NotAllowed,
     [](HeldRules& t, const Value&) {
         EXPECT_EQ(t.send("battle.get_peak_arena_opponents")["rank"], t.noted);
         EXPECT_EQ(t.state("daily")["peak_arena_count"].asInt(), 0);
     }},
    {"a fight borrows the captain of a player who was not offered", "veteran",
     [](HeldRules& t) {
         const Value candidates = t.send("user.get_candidates")["candidates"];
         const Value friends = t.state("friends");
         int stranger = 0;
         // Takes the lowest id from 1 to 24 that is neither a candidate nor a friend: with 1 and 2
         // offered and 3 a friend, it is 4. Friends are left out because they could be a lawful
         // choice without being listed.
         for (int user = 1; user <= 24 && !stranger; ++user) {
             const bool offered = std::any_of(candidates.begin(), candidates.end(),
                                              [&](const Value& other) { return other["user_id"].asInt() == user; });
             if (!offered && !contains(friends, user)) stranger = user;
         }
         t.noted = t.state("profile")["energy"];
         // The type comes from the stage table so that the request is right in this respect and
         // the borrowed captain remains the reason for refusal.
         const int type = tables::stage(8, 4)["type"];
         return object({{"c", 8}, {"s", 4}, {"t", type}, {"f", stranger}, {"fpos", 6}, {"band", t.band()}});
     },
     "campaign.start", Code::NotAllowed,
     [](HeldRules& t, const Value&) {
         // The start must fail before it takes energy or stores a run.
         EXPECT_EQ(t.state("profile")["energy"], t.noted);
         EXPECT_TRUE(t.state("run").isNull());
     }},
    {"a skill is trained before the stage that opens training", "veteran",
     [](HeldRules& t) {
         api::control("campaign_progress", object({{"user_id", t.userId}, {"c", 4}, {"s", 1}}));
         int skill = 0;
         t.withPlayer([&](Player& player) {
             // Five are given so that the check afterwards can see whether the refused training
             // used any.
             player.state("props")["108"] = 5;
             // Integer division matches card ids from 21800 to 21899; the first such card gives
             // its skill.
             for (const Value& card : player.cards())
                 if (!skill && card["card_id"].asInt() / 100 == 218) skill = card["normal_skill"].asInt();
         });
         return object({{"r", skill}, {"m", 0}});
     },
     "skill.upgrade", Code::NotAllowed,
     [](HeldRules& t, const Value&) { EXPECT_EQ(t.state("props")["108"].asInt(), 5); }},
    {"the forge levels a piece before the stage that opens it", "veteran",
     [](HeldRules& t) {
         api::control("campaign_progress", object({{"user_id", t.userId}, {"c", 1}, {"s", 8}}));
         int piece = 0;
         // The piece is added to the player himself, so the refusal cannot come from naming a
         // piece that he does not own.
         t.withPlayer([&](Player& player) { piece = addEquip(player, 60120, 1)["record_id"].asInt(); });
         t.noted = t.state("profile")["coin"];
         return object({{"r", piece}, {"m", 0}});
     },
     "equip.upgrade", Code::NotAllowed,
     [](HeldRules& t, const Value&) { EXPECT_EQ(t.state("profile")["coin"], t.noted); }},
    {"a mount is trained before the stage that opens the stable", "veteran",
     [](HeldRules& t) {
         api::control("campaign_progress", object({{"user_id", t.userId}, {"c", 4}, {"s", 5}}));
         // The whole list is kept, so a change to any field of any mount shows in the comparison.
         t.noted = t.send("user.get_all_infos")["mounts"];
         int trainable = 0;
         for (const Value& mount : t.noted)
             if (mount["mount_id"].asInt() == 8004) trainable = mount["record_id"].asInt();
         return object({{"rid", trainable}, {"batch_count", 0}});
     },
     "mount.mount_train", Code::NotAllowed,
     [](HeldRules& t, const Value&) { EXPECT_EQ(t.send("user.get_all_infos")["mounts"], t.noted); }},
    {"a guide step that is never sent as done keeps the spirits' exploration free", "veteran",
     [](HeldRules& t) {
         t.withPlayer([](Player& player) {
             Value& flags = player.achievements()["newbie_flag"];
             // Clears one bit and leaves the others: 0x4084 becomes 0x84. The inverted constant is
             // a negative int, which widens with its upper bits set, so flags beyond 32 bits
             // survive.
             flags = flags.asInt64() & ~SPIRIT_LESSON_DONE;
         });
         EXPECT_EQ(t.send("spirit.explore")["rc"].asInt(), 0);
         // Noted after the first exploration, so the check measures the second one alone. That one
         // must cost the full price although the step is still not marked as done.
         t.noted = t.state("profile")["coin"];
         return object();
     },
     "spirit.explore", Code::Ok,
     [](HeldRules& t, const Value&) {
         EXPECT_EQ(t.state("profile")["coin"].asInt(), t.noted.asInt() - config::number("spirit.explore_cost"));
     }},
    {"the client sends a guide step that only the server marks", "fresh",
     [](HeldRules&) {
         // The two bits make 0x84. The server answers Ok, yet keeps only 0x4 of it.
         return object({{"f", LEGEND_STEP | SECOND_FIGHT_DONE}});
     },
     "user.set_newbie_flag", Code::Ok,
     [](HeldRules& t, const Value&) {
         const auto flags = t.state("achievements")["newbie_flag"].asInt64();
         EXPECT_EQ(flags & LEGEND_STEP, 0);
         EXPECT_NE(flags & SECOND_FIGHT_DONE, 0);
     }},
    {"the guide's end is first sent once the race's levels are reached", "fresh",
     [](HeldRules& t) {
         // The level is raised before the guide's bit is first sent, so the levels are already
         // behind the player when the server starts to look at them.
         t.withPlayer([](Player& player) { player.profile()["level"] = 30; });
         return object({{"f", SECOND_FIGHT_DONE}});
     },
     "user.set_newbie_flag", Code::Ok,
     [](HeldRules& t, const Value&) {
         const Value states = t.send("user.receive_upgrade_state")["achievements"]["activity_upgrade"];
         for (const std::string& id : states.getMemberNames()) EXPECT_NE(states[id].asInt(), 1) << id;
         // A claim is tried too, since the listed states alone would not prove that the server
         // refuses one.
         EXPECT_EQ(t.send("user.receive_upgrade", object({{"id", 1}}))["rc"].asInt(),
                   static_cast<int>(Code::NotAllowed));
     }},
    {"the game says that a share was made which the sharing service never reported", "veteran",
     [](HeldRules& t) {
         t.noted = t.state("profile")["coin"];
         return object();
     },
     "user.success_share_facebook", Code::NotAllowed,
     [](HeldRules& t, const Value&) {
         // The refused report must leave nothing behind that a later claim could use.
         EXPECT_EQ(t.send("user.receive_share_rewards")["rc"].asInt(), static_cast<int>(Code::NotAllowed));
         EXPECT_EQ(t.state("profile")["coin"], t.noted);
     }},
    {"one player writes to another without end", "veteran",
     [](HeldRules& t) {
         t.befriend();
         // Sends letters 1 to 59, and the row's own request is the 60th, ten more than a box keeps
         // from one sender.
         for (int letter = 1; letter < 60; ++letter)
             t.send("mail.friend_send_message", object({{"uid", FRIEND}, {"message", "письмо " + key(letter)}}));
         return object({{"uid", FRIEND}, {"message", "письмо 60"}});
     },
     "mail.friend_send_message", Code::Ok,
     [](HeldRules& t, const Value&) {
         const Value mails = t.state("mails", FRIEND);
         EXPECT_EQ(HeldRules::countLetters(mails, t.userId), 50);
         // The newest letter stands last, so the limit drops older letters and not the one just
         // sent.
         EXPECT_EQ(mails[mails.size() - 1]["body"].asString(), "письмо 60");
         // The sender's own box holds copies under his id, and the same limit of 50 applies there.
         EXPECT_EQ(HeldRules::countLetters(t.state("mails"), t.userId), 50);
     }},
    {"a letter is longer than the box takes, counted in characters", "veteran",
     [](HeldRules& t) {
         t.befriend();
         std::string text;
         // Each of these letters takes two bytes in UTF-8, so the text has 151 characters in 302
         // bytes.
         for (int letter = 0; letter < 151; ++letter) text += "я";
         // Cutting two bytes removes one letter. The remaining 150 characters, 300 bytes, must
         // pass, which shows that the limit counts characters.
         EXPECT_EQ(t.send("mail.friend_send_message", object({{"uid", FRIEND}, {"message", text.substr(2)}}))["rc"], 0);
         t.noted = static_cast<int>(t.state("mails", FRIEND).size());
         return object({{"uid", FRIEND}, {"message", text}});
     },
     "mail.friend_send_message", Code::BadRequest,
     [](HeldRules& t, const Value&) { EXPECT_EQ(static_cast<int>(t.state("mails", FRIEND).size()), t.noted); }},
    {"the reset letter's subject carries headers of the player's making", "fresh",
     [](HeldRules& t) {
         t.registerAddress();
         // A line break inside the subject would end that header and let the rest stand as a
         // header of its own.
         return HeldRules::resetRequest("Пароль\r\nBcc: all@wood.example");
     },
     "account.forgetPwd", Code::BadRequest,
     [](HeldRules& t, const Value&) { EXPECT_EQ(t.letters().find("Bcc"), std::string::npos); }},
    {"whoever knows the address asks for the reset again", "fresh",
     [](HeldRules& t) {
         t.registerAddress();
         t.send("account.forgetPwd", HeldRules::resetRequest("Пароль"));
         // Kept before the second request, to be compared with the first key in the outbox after
         // it.
         t.noted = HeldRules::keyOf(t.letters(), 0);
         return HeldRules::resetRequest("Пароль");
     },
     "account.forgetPwd", Code::Ok,
     [](HeldRules& t, const Value&) {
         EXPECT_EQ(HeldRules::keyOf(t.letters(), 0), t.noted.asString());
         // The earlier key must still open the page: a repeated request by someone else may not
         // spoil a reset under way.
         EXPECT_NO_THROW(api::page("reset_password", object({{"key", t.noted}})));
     }},
    {"a name that differs from one taken only in case and a trailing blank", "fresh",
     [](HeldRules&) {
         // The letters are Cyrillic, so a comparison that folds only ASCII case would miss the
         // match.
         return object({{"n", "тимоша "}});
     },
     "user.set_nickname", Code::NameTaken,
     [](HeldRules& t, const Value&) {
         EXPECT_EQ(t.state("profile")["nickname"].asString(), "");
         // The availability check must judge by the same rule as the naming itself, here with
         // capitals and no blank.
         EXPECT_TRUE(t.send("user.check_name_available", object({{"n", "ТИМОША"}}))["exist"].asBool());
     }},
    {"a guild is named like another but for case and a trailing blank", "veteran",
     [](HeldRules&) {
         return object({{"n", "дубрава "}, {"t", 1}});
     },
     "guild.create", Code::NameTaken,
     [](HeldRules& t, const Value&) { EXPECT_EQ(t.state("guild_info").get("guild_id", 0).asInt(), 0); }},
};

// googletest allows only letters, digits and underscores in such names, so the rule is joined into
// one word: "a fight back" begins as "AFightBack".
INSTANTIATE_TEST_SUITE_P(Lies, HeldRules, testing::ValuesIn(LIES), [](const testing::TestParamInfo<Lie>& info) {
    std::string name;
    bool upper = true;
    for (const char c : info.param.rule) {
        // Skipped without starting a new word, so "ladder's" becomes "Ladders" and not "LadderS".
        if (c == '\'') continue;
        // The cast is needed because isalnum and toupper are undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
});

}  // namespace
}  // namespace server
