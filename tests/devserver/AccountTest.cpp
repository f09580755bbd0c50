/*
 * Drives the account actions through the fixture's send and codeOf and checks reply codes, stored
 * passwords and player state. logIn fills credentials, userId and signature, and later requests
 * use whatever signature then holds, so tests change identity by assigning it. Where a reply does
 * not show enough, the stored account is read inside store::transact, or the database files are
 * searched for secrets. Expiry is reached by moving the clock with stopClock.
 */
#include "devserver/accounts/Account.h"
#include "devserver/core/Encoding.h"
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

using AccountTest = ServerTest;

TEST_F(AccountTest, NoNameHasTwoHandlers) {
    EXPECT_THAT(repeatedHandlers(), testing::IsEmpty());
}

TEST_F(AccountTest, OnlyTheRightUnexpiredTokenOpensAPlayer) {
    logIn("novice");
    const std::string own = signature;
    // A signature has three parts joined by dots: user id, token and expiry time. The forgeries
    // below are an empty signature, an empty token, a wrong token, and the right token under ids 1
    // and 999, the latter without an expiry.
    const std::string token = split(own, '.').at(1);
    for (const std::string& forged : {std::string(), key(userId) + "..0", key(userId) + ".abc.9999999999",
                                      "1." + token + ".9999999999", "999." + token}) {
        signature = forged;
        EXPECT_EQ(codeOf("user.get_profile"), Code::SessionExpired) << forged;
    }

    // A renewal must not cut off requests that are under way.
    send("account.auth", credentials);
    signature = own;
    EXPECT_EQ(codeOf("user.get_profile"), Code::Ok);
    // Recent writes sit in SQLite's write-ahead log, so the token would show up there if it were
    // stored as sent.
    EXPECT_THAT(support::readFile(folder.path() / "state.db-wal"), testing::Not(testing::HasSubstr(token)));

    stopClock(NOON + 31 * DAY);
    // The expiry written in the signature is far ahead, yet the session has ended after 31 days:
    // the time the client sends cannot prolong it.
    signature = key(userId) + "." + token + ".9999999999";
    EXPECT_EQ(codeOf("user.get_profile"), Code::SessionExpired);
}

TEST_F(AccountTest, RequestsThatMakeNoSenseAreRefused) {
    logIn("novice");
    // Each row is an action, its parameters and the code it must get. Three rows probe the number
    // c: trailing text, a negative value and one beyond 32 bits. The novice cannot pay for a new
    // name, yet a taken name gets NameTaken, so the name is checked before the cash.
    const std::tuple<const char*, Value, Code> cases[] = {
        {"user.no_such_action", object(), Code::UnknownAction},
        {"user.get_profile", object({{"_spec", "00000000"}}), Code::TablesChanged},
        {"user.set_captain", object(), Code::BadRequest},
        {"user.set_captain", object({{"c", "12x"}}), Code::BadRequest},
        {"user.set_captain", object({{"c", "-1"}}), Code::BadRequest},
        {"user.set_captain", object({{"c", "99999999999"}}), Code::BadRequest},
        {"account.auth", object({{"id", 999}, {"pass", ""}, {"check", 0}}), Code::NoSuchAccount},
        {"account.auth", object({{"id", credentials["id"]}, {"pass", ""}, {"check", 0}}), Code::WrongPassword},
        {"account.auth", object({{"email", ""}, {"pass", credentials["pass"]}, {"check", 1}}), Code::NoSuchAccount},
        {"account.new_user", object({{"id", credentials["id"]}, {"pass", credentials["pass"]}, {"card", 21860}}),
         Code::BadRequest},
        {"account.facebook_data", object({{"facebook_id", ""}}), Code::NoSuchAccount},
        {"user.set_nickname", object({{"n", "Второе имя"}}), Code::NotAllowed},
        {"user.change_nickname", object({{"n", "Второе имя"}}), Code::NotAllowed},
        {"user.change_nickname_by_cash", object({{"n", "  "}}), Code::BadRequest},
        {"user.change_nickname_by_cash", object({{"n", "Тимоша"}}), Code::NameTaken},
        {"user.change_nickname_by_cash", object({{"n", "Второе имя"}}), Code::NotEnoughCash},
    };
    const Value before = profile();
    for (const auto& [action, parameters, code] : cases)
        EXPECT_EQ(codeOf(action, parameters), code) << action << toText(parameters);
    EXPECT_EQ(profile(), before);
}

TEST_F(AccountTest, APlatformUserIsOpenedByItsFirstTokenOnly) {
    // The first login with a uid creates the account and ties it to that token; reg tells the
    // client that it is new.
    const Value login = object({{"uid", "device"}, {"token", "first"}});
    const Value created = send("account.pexa_login", login);
    EXPECT_TRUE(created["reg"].asBool());
    const Value again = send("account.pexa_login", login);
    EXPECT_EQ(again["account"]["account_id"], created["account"]["account_id"]);
    EXPECT_NE(again["account"]["password"], created["account"]["password"]) << "each login is given a fresh password";
    // Both passwords must open the account, so a second login does not shut out the device that
    // got the first one.
    for (const Value& each : {created, again}) {
        const Value byId =
            object({{"id", each["account"]["account_id"]}, {"pass", each["account"]["password"]}, {"check", 1}});
        EXPECT_EQ(codeOf("account.auth", byId), Code::Ok);
    }
    EXPECT_EQ(codeOf("account.pexa_login", object({{"uid", "device"}, {"token", "second"}})), Code::WrongPassword);
}

TEST_F(AccountTest, OnlyASlowSaltedHashOfAPasswordIsKeptAndNoneIsHandedBack) {
    logIn("novice");
    const std::string issued = credentials["pass"].asString();
    Value registration = object({{"id", credentials["id"]}, {"pass", issued}, {"email", "fox@wood.example"}});
    // The password goes out as the MD5 of the text plus "salt", so this digest is the secret the
    // server receives and must not keep.
    registration["new_pass"] = md5Hex("acorns" + std::string("salt"));
    ASSERT_EQ(codeOf("account.reg", registration), Code::Ok);
    const std::string chosen = registration["new_pass"].asString();
    const Value login = send("account.auth", object({{"email", "fox@wood.example"}, {"pass", chosen}, {"check", 0}}));
    EXPECT_EQ(Code{login["rc"].asInt()}, Code::Ok);
    EXPECT_THAT(toText(login), testing::Not(testing::HasSubstr(chosen)));

    Value stored;
    store::transact([&] { stored = (*Account::find(credentials["id"].asInt()))["password"]; });
    // The parts are the scheme, the iteration count, a 16-byte salt and a 32-byte SHA-256 result,
    // the last two as 32 and 64 hex digits.
    EXPECT_THAT(stored.asString(), testing::MatchesRegex("pbkdf2-sha256\\$[0-9]+\\$[0-9a-f]{32}\\$[0-9a-f]{64}"));
    EXPECT_EQ(codeOf("account.auth", object({{"email", "fox@wood.example"}, {"pass", stored}, {"check", 1}})),
              Code::WrongPassword)
        << "what is stored does not open the account";
    EXPECT_EQ(codeOf("account.auth", object({{"id", credentials["id"]}, {"pass", issued}, {"check", 1}})),
              Code::PasswordChanged)
        << "a chosen password ends the issued ones";
    EXPECT_EQ(codeOf("account.pexa_login", object({{"uid", "x"}, {"token", "y"}})), Code::Ok);

    // Both files are searched because a fresh write can still be in the log and not yet in
    // state.db.
    for (const std::string file : {"state.db", "state.db-wal"}) {
        const std::string contents = support::readFile(folder.path() / file);
        for (const std::string& secret : {issued, chosen})
            EXPECT_THAT(contents, testing::Not(testing::HasSubstr(secret)));
    }
    const auto modeOf = [](const std::filesystem::path& path) {
        // Masking with perms::all keeps the nine read, write and execute bits, so a set-group-id
        // bit on the folder cannot spoil the comparison with 0700.
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    EXPECT_EQ(modeOf(folder.path()), std::filesystem::perms::owner_all);
    EXPECT_EQ(modeOf(folder.path() / "state.db"),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(AccountTest, APasswordStoredAsSentStillOpensItsAccountAndIsHashedThen) {
    logIn("novice");
    const int accountId = credentials["id"].asInt();
    store::transact([&] {
        Account account = *Account::find(accountId);
        account["password"] = "stored-as-sent";
        // With the issued passwords emptied, only the stored text can open the account.
        account["issued"] = array();
    });
    EXPECT_EQ(codeOf("account.auth", object({{"id", accountId}, {"pass", "stored-as-sent"}, {"check", 1}})), Code::Ok);
    Value stored;
    store::transact([&] { stored = (*Account::find(accountId))["password"]; });
    EXPECT_TRUE(isPasswordHash(stored.asString(), "stored-as-sent"));
    // The second login is checked against the hash that the first one wrote, so the same password
    // must pass both ways.
    EXPECT_EQ(codeOf("account.auth", object({{"id", accountId}, {"pass", "stored-as-sent"}, {"check", 1}})), Code::Ok);
}

TEST_F(AccountTest, EachServerHasItsOwnPlayer) {
    logIn("veteran");
    // The last argument is the server's number; a user_id of 0 means the account has no player
    // there yet.
    EXPECT_EQ(send("account.auth", credentials, 2)["user_id"].asInt(), 0);
    credentials["card"] = 10230;
    const Value second = send("account.new_user", credentials, 2)["user"]["user_id"];
    EXPECT_EQ(send("account.new_user", credentials, 2)["user"]["user_id"], second);
    // Roles are pairs of server and level: the veteran at level 50 on server 1, the new player at
    // level 1 on server 2.
    EXPECT_EQ(send("account.auth", credentials, 2)["infos"]["roles"].asString(), "1,50;2,1");
}

TEST_F(AccountTest, APasswordIsRegisteredChangedAndReset) {
    const auto byEmail = [](const std::string& pass) {
        return object({{"email", "fox@wood.example"}, {"pass", pass}, {"check", 1}});
    };
    // A lambda, because credentials change with logIn: the last call sends the new guest's id with
    // the e-mail that is already taken. Its capitals differ from byEmail's, so the later logins
    // show that case is ignored.
    const auto registration = [&] {
        return object({{"id", credentials["id"]},
                       {"pass", credentials["pass"]},
                       {"email", "Fox@Wood.example"},
                       {"new_pass", "one"}});
    };
    logIn("fresh");
    ASSERT_EQ(codeOf("account.reg", registration()), Code::Ok);
    EXPECT_FALSE(profile()["is_guest"].asBool());
    EXPECT_EQ(codeOf("account.auth", credentials), Code::PasswordChanged);
    EXPECT_FALSE(send("account.auth", byEmail("one")).isMember("token"));

    Value change = byEmail("wrong");
    change["new_pass"] = "two";
    EXPECT_EQ(codeOf("account.modifyPwd", change), Code::WrongPassword);
    change["pass"] = "one";
    EXPECT_EQ(codeOf("account.modifyPwd", change), Code::Ok);

    send("account.forgetPwd", object({{"email", "fox@wood.example"}, {"mailSubject", "s"}, {"mailMsg", "m"}}));
    // Asking for a reset leaves the old password working until the link in the letter is opened.
    EXPECT_EQ(codeOf("account.auth", byEmail("two")), Code::Ok);
    const std::string letter = support::readFile(folder.path() / "outbox" / (credentials["id"].asString() + ".txt"));
    const Value link = object({{"key", letter.substr(letter.find("key=") + 4, 32)}});
    const std::string page = api::page("reset_password", link);
    // The page shows a new password of 10 characters in bold; its MD5 with "salt" is what opens
    // the account.
    EXPECT_EQ(codeOf("account.auth", byEmail(md5Hex(page.substr(page.find("<b>") + 3, 10) + "salt"))), Code::Ok);
    EXPECT_EQ(codeOf("user.get_profile"), Code::SessionExpired);
    // The link works once; api::page reports the refusal by throwing instead of by a code.
    EXPECT_THROW(api::page("reset_password", link), Refusal);

    logIn("fresh");
    EXPECT_NE(codeOf("account.reg", registration()), Code::Ok);
}

TEST_F(AccountTest, OnlyItsOwnSessionLinksAnAccountAndOnlyTheOutsideUsersTokenRecoversIt) {
    logIn("novice");
    const Value victim = credentials;
    const int victimUser = userId;
    const std::string victimSession = signature;
    const auto link = [&](const Value& account, const std::string& outsideId, const std::string& token) {
        return object({{"id", account["id"]}, {"facebook_id", outsideId}, {"facebook_name", "Fox"}, {"token", token}});
    };
    ASSERT_EQ(codeOf("account.facebook", link(victim, "77", "fox-token")), Code::Ok);
    // Takes a snapshot of the fields that a link or a recovery could change, so that one
    // comparison after all the refusals covers them.
    const auto accountOf = [](const Value& account) {
        Value document;
        store::transact([&] {
            const Account found = *Account::find(account["id"].asInt());
            for (const char* name : {"password", "issued", "facebook_id", "facebook_id_token", "facebook_name"})
                document[name] = found[name];
        });
        return document;
    };
    const Value before = accountOf(victim);

    logIn("novice");
    const Value intruder = credentials;
    const std::string intruderSession = signature;
    // Each row has a description, the session to send, the action, its parameters and the expected
    // code. A binding needs the session of the very account it names, and linking the same outside
    // id again needs its token; a recovery needs no session but the token itself, not its stored
    // digest.
    const std::tuple<const char*, std::string, std::string, Value, Code> cases[] = {
        {"the victim's id with no session", "", "account.facebook", link(victim, "88", "mine"), Code::SessionExpired},
        {"with a forged session", key(victimUser) + ".guess.9999999999", "account.facebook", link(victim, "88", "mine"),
         Code::SessionExpired},
        {"with another player's session", intruderSession, "account.facebook", link(victim, "88", "mine"),
         Code::NotAllowed},
        {"an outside id that is linked already", intruderSession, "account.facebook", link(intruder, "77", "mine"),
         Code{10012}},
        {"the victim's outside id again, without its token", victimSession, "account.facebook",
         link(victim, "77", "mine"), Code::WrongPassword},
        {"a binding without a token", victimSession, "account.facebook", link(victim, "77", ""), Code::BadRequest},
        {"a recovery without a token", "", "account.facebook_data", object({{"facebook_id", "77"}}), Code::BadRequest},
        {"a forged recovery", "", "account.facebook_data", object({{"facebook_id", "77"}, {"token", "guess"}}),
         Code::WrongPassword},
        {"a recovery of the token's digest", "", "account.facebook_data",
         object({{"facebook_id", "77"}, {"token", before["facebook_id_token"]}}), Code::WrongPassword},
        {"a recovery through another service", "", "account.qq_data", object({{"qq_id", "77"}, {"token", "fox-token"}}),
         Code::NoSuchAccount},
    };
    for (const auto& [what, session, action, parameters, code] : cases) {
        signature = session;
        EXPECT_EQ(codeOf(action, parameters), code) << what;
    }
    EXPECT_EQ(accountOf(victim), before) << "the victim's account is unchanged";

    signature = "";
    const Value recovered = send("account.facebook_data", object({{"facebook_id", "77"}, {"token", "fox-token"}}));
    EXPECT_EQ(recovered["user_id"].asInt(), victimUser);
    EXPECT_EQ(recovered["account"]["facebook_name"].asString(), "Fox");
    EXPECT_FALSE(recovered["account"].isMember("facebook_id_token"));
    const Value fresh = recovered["account"]["password"];
    // Recovery issues an additional password, so both this one and the victim's earlier one must
    // open the account below.
    EXPECT_NE(fresh, victim["pass"]);
    EXPECT_EQ(codeOf("account.auth", object({{"id", victim["id"]}, {"pass", fresh}, {"check", 1}})), Code::Ok);
    EXPECT_EQ(codeOf("account.auth", object({{"id", victim["id"]}, {"pass", victim["pass"]}, {"check", 1}})), Code::Ok)
        << "the device that linked it stays logged in";
}

TEST_F(AccountTest, QQAndWeiboLinksComeBackUnderTheKeysOfTheirRecovery) {
    logIn("novice");
    send("account.qq", object({{"id", credentials["id"]}, {"qq_id", "5"}, {"qq_name", "Owl"}, {"token", "q"}}));
    // The names sent, sina_account and sing_user_name, come back differently: the latter as
    // sina_user_name in the QQ recovery, but both as sina_id and sina_name in Weibo's own.
    send("account.sina",
         object({{"id", credentials["id"]}, {"sina_account", "6"}, {"sing_user_name", "Elk"}, {"token", "w"}}));
    const Value byQQ = send("account.qq_data", object({{"qq_id", "5"}, {"token", "q"}}))["account"];
    EXPECT_EQ(byQQ["qq_name"].asString(), "Owl");
    EXPECT_EQ(byQQ["sina_user_name"].asString(), "Elk");
    const Value byWeibo = send("account.sina_data", object({{"sina_account", "6"}, {"token", "w"}}))["account"];
    EXPECT_EQ(byWeibo["sina_name"].asString(), "Elk");
    EXPECT_EQ(byWeibo["sina_id"].asString(), "6");
}

TEST_F(AccountTest, AnInvitationCountsOnce) {
    logIn("novice");
    const int inviter = userId;
    // A result of 2 means the reward was paid, 1 that the code is the player's own, and 0 an
    // unknown code or a second use.
    const Value code = object({{"inviter_account", credentials["id"]}});
    // The player's own code, an unknown one and a second one are answered without a reward.
    EXPECT_EQ(send("account.use_invite_code", code)["result"], 1);
    EXPECT_EQ(send("account.use_invite_code", object({{"inviter_account", 999}}))["result"], 0);
    EXPECT_EQ(profile()["referrer_id"].asInt(), 0);
    logIn("novice");
    const int coin = profile()["coin"].asInt();
    EXPECT_EQ(send("account.use_invite_code", code)["result"], 2);
    EXPECT_EQ(profile()["referrer_id"].asInt(), inviter);
    EXPECT_EQ(send("account.use_invite_code", code)["result"], 0);
    // The second use came before this check, so a difference of exactly one reward proves that it
    // paid nothing.
    EXPECT_EQ(profile()["coin"].asInt(), coin + config::number("invite.coin"));

    // withPlayer opens the player that userId names, so it is pointed back at the inviter.
    userId = inviter;
    withPlayer([](Player& player) { EXPECT_EQ(player.achievements()["invited_users"].asInt(), 1); });
}

TEST_F(AccountTest, ABannedAccountGetsNoTokenUntilTheBanEnds) {
    logIn("novice");
    api::control("ban", object({{"until", NOON + HOUR}}));
    const Value refused = send("account.auth", credentials);
    EXPECT_EQ(refused["forbidden_time"].asInt64(), NOON + HOUR);
    EXPECT_FALSE(refused.isMember("token"));
    // The ban ends at its very moment: at NOON + HOUR a token is given again.
    stopClock(NOON + HOUR);
    EXPECT_TRUE(send("account.auth", credentials).isMember("token"));
}

}  // namespace
}  // namespace server
