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
    EXPECT_THAT(support::readFile(folder.path() / "state.db-wal"), testing::Not(testing::HasSubstr(token)));

    stopClock(NOON + 31 * DAY);
    signature = key(userId) + "." + token + ".9999999999";
    EXPECT_EQ(codeOf("user.get_profile"), Code::SessionExpired);
}

TEST_F(AccountTest, RequestsThatMakeNoSenseAreRefused) {
    logIn("novice");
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
        {"account.use_invite_code", object({{"inviter_account", credentials["id"]}}), Code::NotAllowed},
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
    const Value login = object({{"uid", "device"}, {"token", "first"}});
    const Value created = send("account.pexa_login", login);
    EXPECT_TRUE(created["reg"].asBool());
    EXPECT_EQ(send("account.pexa_login", login)["account"], created["account"]);
    EXPECT_EQ(codeOf("account.pexa_login", object({{"uid", "device"}, {"token", "second"}})), Code::WrongPassword);
}

TEST_F(AccountTest, EachServerHasItsOwnPlayer) {
    logIn("veteran");
    EXPECT_EQ(send("account.auth", credentials, 2)["user_id"].asInt(), 0);
    credentials["card"] = 10230;
    const Value second = send("account.new_user", credentials, 2)["user"]["user_id"];
    EXPECT_EQ(send("account.new_user", credentials, 2)["user"]["user_id"], second);
    EXPECT_EQ(send("account.auth", credentials, 2)["infos"]["roles"].asString(), "1,50;2,1");
}

TEST_F(AccountTest, APasswordIsRegisteredChangedAndReset) {
    const auto byEmail = [](const std::string& pass) {
        return object({{"email", "fox@wood.example"}, {"pass", pass}, {"check", 1}});
    };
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
    EXPECT_EQ(codeOf("account.auth", byEmail("two")), Code::Ok);
    const std::string letter = support::readFile(folder.path() / "outbox" / (credentials["id"].asString() + ".txt"));
    const Value link = object({{"key", letter.substr(letter.find("key=") + 4, 32)}});
    const std::string page = api::page("reset_password", link);
    EXPECT_EQ(codeOf("account.auth", byEmail(md5Hex(page.substr(page.find("<b>") + 3, 10) + "salt"))), Code::Ok);
    EXPECT_EQ(codeOf("user.get_profile"), Code::SessionExpired);
    EXPECT_THROW(api::page("reset_password", link), Refusal);

    logIn("fresh");
    EXPECT_NE(codeOf("account.reg", registration()), Code::Ok);
}

TEST_F(AccountTest, ALinkHasOneOwnerWhomItRecovers) {
    const auto link = [&] {
        return object({{"id", credentials["id"]}, {"facebook_id", "77"}, {"facebook_name", "Fox"}});
    };
    logIn("novice");
    const int owner = userId;
    EXPECT_EQ(codeOf("account.facebook", link()), Code::Ok);
    logIn("novice");
    EXPECT_EQ(codeOf("account.facebook", link()), Code{10012});
    const Value recovered = send("account.facebook_data", object({{"facebook_id", "77"}}));
    EXPECT_EQ(recovered["user_id"].asInt(), owner);
    EXPECT_EQ(recovered["account"]["facebook_name"].asString(), "Fox");
}

TEST_F(AccountTest, QQAndWeiboLinksComeBackUnderTheKeysOfTheirRecovery) {
    logIn("novice");
    send("account.qq", object({{"id", credentials["id"]}, {"qq_id", "5"}, {"qq_name", "Owl"}}));
    send("account.sina", object({{"id", credentials["id"]}, {"sina_account", "6"}, {"sing_user_name", "Elk"}}));
    const Value byQQ = send("account.qq_data", object({{"qq_id", "5"}}))["account"];
    EXPECT_EQ(byQQ["qq_name"].asString(), "Owl");
    EXPECT_EQ(byQQ["sina_user_name"].asString(), "Elk");
    const Value byWeibo = send("account.sina_data", object({{"sina_account", "6"}}))["account"];
    EXPECT_EQ(byWeibo["sina_name"].asString(), "Elk");
    EXPECT_EQ(byWeibo["sina_id"].asString(), "6");
}

TEST_F(AccountTest, AnInvitationCountsOnce) {
    logIn("novice");
    const int inviter = userId;
    const Value code = object({{"inviter_account", credentials["id"]}});
    logIn("novice");
    EXPECT_EQ(codeOf("account.use_invite_code", code), Code::Ok);
    EXPECT_EQ(profile()["referrer_id"].asInt(), inviter);
    EXPECT_EQ(codeOf("account.use_invite_code", code), Code::NotAllowed);

    userId = inviter;
    withPlayer([](Player& player) { EXPECT_EQ(player.achievements()["invited_users"].asInt(), 1); });
}

TEST_F(AccountTest, ABannedAccountGetsNoTokenUntilTheBanEnds) {
    logIn("novice");
    api::control("ban", object({{"until", NOON + HOUR}}));
    const Value refused = send("account.auth", credentials);
    EXPECT_EQ(refused["forbidden_time"].asInt64(), NOON + HOUR);
    EXPECT_FALSE(refused.isMember("token"));
    stopClock(NOON + HOUR);
    EXPECT_TRUE(send("account.auth", credentials).isMember("token"));
}

}  // namespace
}  // namespace server
