/*
 * Checks the rules of the account forms as plain functions, then the account views against a
 * loopback server. The fixture answers each message with the result code that the test has stored
 * under its name, and records the names in order. Tests open a view, play the provider's or the
 * player's part, and read from the recorded requests, the events heard and the open popups which
 * path the code took.
 */
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/account/FormRules.h"
#include "Classes/views/account/LLoginView.h"
#include "Classes/views/account/LMenuView.h"
#include "Classes/views/account/NameForms.h"
#include "engine/controls/ScrollView.h"
#include "tests/support/Http.h"
#include "tests/support/ViewTest.h"

using mlib::MScreenManager;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(FormRules, RegistrationReportsTheFirstFault) {
    // Faults are reported in a fixed order: empty email, empty password, malformed email, length,
    // then mismatch. The length is measured in UTF-8 bytes: seven Chinese characters are 21 and
    // refused, six are 18 and accepted. A null result means no fault.
    const struct {
        const char *email, *password, *retyped, *error;
    } cases[] = {
        {"   ", "", "", "请填写你的电子邮箱。"},
        {"fox", "", "", "请填写你的密码。"},
        {"fox", "1", "", "邮箱格式不正确。"},
        {"a@b.ru", "12345", "12345", "密码必须由 6 - 18 个字符组成。"},
        {"a@b.ru", "一二三四五六七", "", "密码必须由 6 - 18 个字符组成。"},
        {"a@b.ru", "123456", "", "两次输入的密码不一致。"},
        {" a@b.ru ", "一二三四五六", "一二三四五六", nullptr},
    };
    for (const auto& each : cases)
        EXPECT_STREQ(account::checkRegistration(account::trimmedEmail(each.email), each.password, each.retyped),
                     each.error);
}

TEST(FormRules, APasswordChangeReportsTheFirstFault) {
    EXPECT_STREQ(account::checkPasswordChange(false, "", ""), "新密码不能为空。");
    EXPECT_STREQ(account::checkPasswordChange(false, "1", ""), "确认新密码不能为空。");
    // The old password is judged only after both new fields are filled in.
    EXPECT_STREQ(account::checkPasswordChange(false, "1", "2"), account::WRONG_OLD_PASSWORD);
    // Both entries are also too short, so this shows that a mismatch is reported before the
    // length, the other way round from registration.
    EXPECT_STREQ(account::checkPasswordChange(true, "1", "2"), "新密码与确认新密码不一致，请重新输入。");
    EXPECT_STREQ(account::checkPasswordChange(true, "12345", "12345"), "密码必须由 6 - 18 个字符组成。");
    EXPECT_STREQ(account::checkPasswordChange(true, "123456", "123456"), nullptr);
}

/// The other services' providers are played by the test, and the server answers with `codes`.
class Account : public support::ViewTest {
protected:
    Account() {
        memory.effectOn(false);
        config.accountQQSupport(1);
        memory.tokenExpireAt(NOW + DAY);
        server->Post("/api", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            requests.push_back(request.get_param_value("_msg"));
            // A message without a stored code gets 0, as the map creates a missing entry with that
            // value. The account in the reply has id 9 in each case.
            response.set_content(engine::format(R"({"rc": %d, "account": {"account_id": 9}})", codes[requests.back()]),
                                 "application/json");
        });
        server.start();
        LMessageCenter::SharedInstance()->api(server.url("/api"));
    }
    ~Account() override {
        // Handles outstanding replies before the service switches are put back to off.
        loop.runUntilIdle();
        config.accountQQSupport(0);
        config.accountFacebookSupport(0);
    }

    // Returns a plain pointer, so a test that asks about the view after it may have closed keeps
    // it in a Ref.
    template <class View>
    static View* open() {
        View* view = View::createWithCCB(engine::winSize());
        MScreenManager::popup(view);
        return view;
    }
    std::vector<std::string> takeRequests() {
        // Replies can set off further requests, and waiting until the loop is idle gets the whole
        // chain into the list.
        loop.runUntilIdle();
        std::lock_guard lock(mutex);
        return std::exchange(requests, {});
    }

    std::map<std::string, int> codes;

private:
    std::mutex mutex;
    std::vector<std::string> requests;
    support::LoopbackServer server;
    support::MainLoop loop;
};

TEST_F(Account, TheMenuGrowsByItsRowsAndScrollsFromFour) {
    auto* menu = LMenuView::createWithCCB(engine::winSize());
    const float bare = menu->height();
    MScreenManager::popup(menu);
    // Measured while the place holds three rows, hence the division; the heights below are all
    // expressed in this unit.
    const float row = named("node_place")->height() / 3;
    auto* list = cast<engine::ScrollView>(named("scroll_view"));
    EXPECT_EQ(menu->height(), bare + 3 * row);
    EXPECT_FALSE(list->isTouchEnabled());

    config.accountFacebookSupport(1);
    menu->reloadData();
    // The fourth entry makes the list scroll, and the menu now adds the height of two rows instead
    // of three.
    EXPECT_EQ(menu->height(), bare + 2 * row);
    EXPECT_TRUE(list->isTouchEnabled());

    memory.email("a@b.ru");
    menu->reloadData();
    // The second reload shows that the height is worked out afresh and that the extra button isn't
    // added twice.
    menu->reloadData();
    EXPECT_EQ(menu->height(), bare + 2 * row + named("btnChangePwd")->height());
    EXPECT_EQ(named("btnChangeName")->positionY(), named("btnBg")->height());
}

TEST_F(Account, AServiceAccountThatIsTakenOffersTheSwitch) {
    allowsLoggedErrors = true;
    codes["account.qq"] = RC_QQ_ALREADY_BOUND;
    const Ref menu = open<LMenuView>();
    // The account is refused as taken both times. After btn1 nothing more is sent and the menu
    // stays usable, so the same login can be played again; btn2 then takes the other path.
    for (const std::string answer : {"btn1", "btn2"}) {
        menu->onLoginSuccessed("Fox", "77");
        EXPECT_THAT(takeRequests(), ElementsAre("account.qq"));
        run(1);
        tap(named(answer));
        if (answer == "btn1") {
            EXPECT_THAT(takeRequests(), IsEmpty());
        }
    }
    EXPECT_THAT(takeRequests(), ElementsAre("account.qq_data"));
    // The id comes from the server's reply, so the switch has really been taken over into the
    // memory.
    EXPECT_EQ(memory.accountId(), 9u);
    EXPECT_FALSE(MScreenManager::isOpen(menu));
    EXPECT_TRUE(engine::director().pendingScene());
}

TEST_F(Account, AnUnknownFacebookAccountIsBoundToANewGuest) {
    allowsLoggedErrors = true;
    config.accountFacebookSupport(1);
    codes["account.facebook_data"] = RC_NO_SUCH_ACCOUNT;
    listenTo({events::BIND_THIRD});
    const Ref login = open<LLoginView>();
    memory.dispatchEvent(EVENT_FACEBOOK);
    // The lookup fails with the stored code, a guest account is created, and only then is the
    // Facebook account bound to it, so the order of the three matters.
    EXPECT_THAT(takeRequests(), ElementsAre("account.facebook_data", "account.guest", "account.facebook"));
    EXPECT_THAT(heard, ElementsAre(events::BIND_THIRD));
    EXPECT_FALSE(MScreenManager::isOpen(login));
}

TEST_F(Account, TheLoginFormsFrameTakesInTheServiceButtons) {
    open<LLoginView>()->updateUIWithThirdConnect();
    const Rect frame = named("loginBG")->worldBoundingBox();
    EXPECT_FALSE(named("thirdFacebook")->isVisible());
    // With Facebook switched off, the remaining button moves to the middle of its parent.
    EXPECT_EQ(named("thirdQQ")->position(), named("thirdRoot")->contentCenter());
    // Looks at the button's lower left corner, which lies outside if the frame hasn't grown far
    // enough down.
    EXPECT_TRUE(frame.contains(named("thirdQQ")->worldBoundingBox().origin));
    EXPECT_FLOAT_EQ(frame.center().y, engine::winSize().height / 2);
}

TEST_F(Account, TheGuideInsistsOnAName) {
    // Set before the form is opened, which then hides the cancel button and centres the other one,
    // leaving the player no way to decline.
    memory.curConversationID(LNicknameSettingView::NAMING_CONVERSATION);
    listenTo({events::CLOSE_NICKNAME_VIEW});
    open<LNicknameSettingView>();
    EXPECT_FALSE(named("btnCancel")->isVisible());
    EXPECT_FLOAT_EQ(named("btnConfirm")->worldBoundingBox().center().x, engine::winSize().width / 2);
    cast<engine::EditBox>(named("editName"))->setText("Fox");
    tap(named("btnConfirm"));
    EXPECT_THAT(takeRequests(), ElementsAre("user.set_nickname"));
    EXPECT_THAT(heard, ElementsAre(events::CLOSE_NICKNAME_VIEW));
    EXPECT_FALSE(memory.isNicknameSettingPrompted());
}

}  // namespace
