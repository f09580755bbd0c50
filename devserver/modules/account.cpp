#include "devserver/accounts/Account.h"
#include "devserver/Module.h"
#include "devserver/core/Encoding.h"
#include "devserver/core/Files.h"
#include "devserver/core/Settings.h"

namespace server {
namespace {

constexpr Code EMAIL_TAKEN{10002};
constexpr Time RESET_LINK_LIFE = 20 * MINUTE;
constexpr int RESET_PASSWORD_LENGTH = 10;
constexpr int RESET_LINKS_LIVE = 5;
constexpr int LONGEST_ADDRESS = 254;
constexpr int LONGEST_SUBJECT = 254;
constexpr int LONGEST_LETTER = 4000;

/// An outside service that an account can be linked to, with the names that its two requests use.
struct Link {
    const char* action;
    const char* id;
    const char* name;
    const char* nameParameter;
    Code taken;
};

constexpr Link FACEBOOK{"account.facebook", "facebook_id", "facebook_name", "facebook_name", Code{10012}};
constexpr Link QQ{"account.qq", "qq_id", "qq_name", "qq_name", Code{10010}};
constexpr Link WEIBO{"account.sina", "sina_account", "sina_user_name", "sing_user_name", Code{10011}};

Account existing(const std::optional<Account>& account) {
    require(account.has_value(), Code::NoSuchAccount);
    return *account;
}

std::string emailOf(const Call& call) {
    std::string email = call.text("email");
    for (char& letter : email) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return email;
}

Account openById(const Call& call) {
    const Account account = existing(Account::find(call.number("id")));
    // A stored password that no longer fits was changed on another device.
    const Code wrong = account["email"].asString().empty() ? Code::WrongPassword : Code::PasswordChanged;
    require(account.hasPassword(call.text("pass")), wrong);
    return account;
}

Account openByEmail(const Call& call) {
    const Account account = existing(Account::findBy("email", emailOf(call)));
    require(account.hasPassword(call.text("pass")), Code::WrongPassword);
    return account;
}

std::string newPasswordOf(const Call& call) {
    require(!call.text("new_pass").empty(), Code::BadRequest, "the new password is empty");
    return call.text("new_pass");
}

/// A banned account is told when the ban ends, and nothing else.
bool reportBan(Call& call, const Account& account) {
    if (account["banned_until"].asInt64() <= now()) return false;
    call.reply["forbidden_time"] = account["banned_until"];
    return true;
}

/// The password in a reply is always a fresh one: what is stored cannot be handed back.
Value credentials(const Account& account) {
    return object({{"account_id", account.id()}, {"password", account.issuePassword()}});
}

void logIn(Call& call, const Account& account) {
    call.reply["user_id"] = 0;
    auto player = account.playerOn(call.serverId());
    if (!player) return;
    const Session session = openSession(*player);
    merge(call.reply, object({{"user_id", player->id()}, {"token", session.token}, {"expire", session.expiry}}));
}

template <class Visit>
void forEachPlayer(const Account& account, Visit visit) {
    for (int serverId = 1; serverId <= SERVER_COUNT; ++serverId)
        if (auto player = account.playerOn(serverId)) visit(*player);
}

const OpenAction guest("account.guest", [](Call& call) { call.reply["account"] = credentials(Account::create()); });

const OpenAction newUser("account.new_user", [](Call& call) {
    const Account account = openById(call);
    const int card = call.number("card");
    require(contains(arrayOf(config::numbers("user.first_cards")), card), Code::BadRequest, "not a first card");
    // Asked again after a lost reply, it answers with the player that it made the first time.
    const auto player = account.playerOn(call.serverId());
    call.reply["user"] = (player ? *player : account.createPlayer(call.serverId(), card)).profile();
});

const OpenAction auth("account.auth", [](Call& call) {
    const Account account = call.has("email") ? openByEmail(call) : openById(call);
    if (reportBan(call, account)) return;
    call.reply["account"] = object({{"account_id", account.id()}, {"email", account["email"].asString()}});
    call.reply["infos"]["roles"] = account.roles();
    if (!call.flag("check")) logIn(call, account);
});

// There is no service to ask here, so the first token that comes with a user is taken as that user's.
void logInThrough(Call& call, const std::string& service, const std::string& user) {
    const std::string token = call.text("token");
    require(!user.empty() && !token.empty(), Code::BadRequest, "the user or the token is empty");
    auto account = Account::findBy(service, user);
    call.reply["reg"] = !account;
    if (!account) account.emplace(Account::create()).linkService(service, user, token);
    require(account->hasServiceToken(service, token), Code::WrongPassword);
    if (!reportBan(call, *account)) call.reply["account"] = credentials(*account);
}

const OpenAction pexaLogin("account.pexa_login", [](Call& call) { logInThrough(call, "pexa", call.text("uid")); });
const OpenAction ppLogin("account.pp_login", [](Call& call) { logInThrough(call, "pp", call.text("name")); });

// The next three are sent by the login view too, before there is a token; the first two carry the password.

const OpenAction reg("account.reg", [](Call& call) {
    const Account account = openById(call);
    // The address heads the letters that are sent to it, so it is one line.
    const std::string email = checkedWords(emailOf(call), {LONGEST_ADDRESS});
    require(email.find('@') != std::string::npos, Code::BadRequest, "not an e-mail address");
    require(account["email"].asString().empty() && !Account::findBy("email", email), EMAIL_TAKEN);
    account["email"] = email;
    account.choosePassword(newPasswordOf(call));
    forEachPlayer(account, [](Player& player) { player.profile()["is_guest"] = false; });
});

const OpenAction modifyPwd("account.modifyPwd", [](Call& call) {
    const Account account = openByEmail(call);
    account.choosePassword(newPasswordOf(call));
});

/// The links of the account's reset letters that still open the reset page; the expired ones go.
Value& liveResetLinks(const Account& account) {
    Value live = array();
    for (const Value& link : account["reset_links"])
        if (link["expiry"].asInt64() > now()) live.append(link);
    return account["reset_links"] = live;
}

// No mail leaves this machine: the letter is put into the data folder, after those before it. The link is always to
// this server, whatever address the client names, and an unknown e-mail is not given away. Asking again adds a link
// and leaves the earlier ones working, so that whoever knows an address cannot spoil its owner's reset; once a few
// links are out, no more are made until one of them expires.
const OpenAction forgetPwd("account.forgetPwd", [](Call& call) {
    // The subject is a header of the letter: a line break in it would begin headers of the player's making.
    const std::string subject = checkedWords(call.text("mailSubject"), {LONGEST_SUBJECT, true});
    const std::string body = checkedWords(call.text("mailMsg"), {LONGEST_LETTER, true, true});
    const auto account = Account::findBy("email", emailOf(call));
    if (!account) return;
    Value& links = liveResetLinks(*account);
    if (static_cast<int>(links.size()) >= RESET_LINKS_LIVE) return logLine("enough reset links are out");
    const std::string secret = newSecret();
    links.append(object({{"digest", sha256Hex(secret)}, {"expiry", Json::Int64(now() + RESET_LINK_LIFE)}}));
    appendToFile(settings.dataFolder + "/outbox/" + key(account->id()) + ".txt",
                 "To: " + (*account)["email"].asString() + "\nSubject: " + subject + "\n\n" + body + "\n" +
                     settings.address + "/pages/reset_password?key=" + secret + "\n\n");
});

const Page resetPassword("reset_password", [](Call& call) {
    const std::string digest = sha256Hex(call.text("key"));
    const auto account = Account::findWhere([&](const Value& record) {
        const Value& links = record["reset_links"];
        return std::any_of(links.begin(), links.end(), [&](const Value& link) {
            return link["digest"].asString() == digest && link["expiry"].asInt64() > now();
        });
    });
    require(account.has_value(), Code::NotAllowed, "Ссылка устарела.");
    const std::string password = newSecret().substr(0, RESET_PASSWORD_LENGTH);
    account->choosePassword(md5Hex(password + settings.passwordSalt));
    (*account)["reset_links"] = array();
    forEachPlayer(*account, closeSessions);
    call.reply["html"] = "<p>Ваш новый пароль: <b>" + password + "</b></p>";
});

const Action useInviteCode("account.use_invite_code", [](Call& call) {
    Player& player = call.player();
    const auto account = Account::find(call.number("inviter_account"));
    auto inviter = account ? account->playerOn(call.serverId()) : std::nullopt;
    // The client tells these apart by "result": 0 no such code (or one used already), 1 the player's own.
    enum Result { UNKNOWN = 0, OWN = 1, USED = 2 };
    if (account && account->id() == player.accountId()) return (void)(call.reply["result"] = OWN);
    if (!inviter || player.profile()["referrer_id"].asInt() != 0) return (void)(call.reply["result"] = UNKNOWN);
    call.reply["result"] = USED;
    player.profile()["referrer_id"] = inviter->id();
    grant(player, Reward::coin(config::number("invite.coin")));
    call.sendUser();
    add(inviter->achievements()["invited_users"]);
    inviter->push("achievement");
});

// The outside login proves its user with a token, which the client sends along with the user's id. There is no
// service to ask here, so the token that comes with the binding is taken as that user's, as with the platform's login.

/// Needs the session of a player of that very account.
void bind(Call& call, const Link& link) {
    const Account account = existing(Account::find(call.number("id")));
    require(call.player().accountId() == account.id(), Code::NotAllowed, "the session is another account's");
    const std::string outsideId = call.text(link.id);
    const std::string token = call.text("token");
    require(!outsideId.empty() && !token.empty(), Code::BadRequest, "the outside id or its token is empty");
    const auto owner = Account::findBy(link.id, outsideId);
    require(!owner || owner->id() == account.id(), link.taken);
    require(owner || account[link.id].asString().empty(), Code::NotAllowed, "the account has another link");
    require(!owner || account.hasServiceToken(link.id, token), Code::WrongPassword, "another token of the same user");
    account.linkService(link.id, outsideId, token);
    account[link.name] = call.text(link.nameParameter);
}

/// Needs the token of the outside user, and hands out a fresh password of the account that it is linked to.
void recover(Call& call, const Link& link) {
    const Account account = existing(Account::findBy(link.id, call.text(link.id)));
    require(account.hasServiceToken(link.id, call.text("token")), Code::WrongPassword,
            "the outside user is not proven");
    require(account["banned_until"].asInt64() <= now(), Code::NotAllowed, "the account is banned");
    Value& described = call.reply["account"] = credentials(account);
    described["email"] = account["email"].asString();
    for (const Link& each : {FACEBOOK, QQ, WEIBO})
        for (const char* name : {each.id, each.name}) described[name] = account[name].asString();
    described["sina_id"] = described[WEIBO.id];
    described["sina_name"] = described[WEIBO.name];
    call.reply["infos"]["roles"] = account.roles();
    logIn(call, account);
}

struct LinkActions {
    explicit LinkActions(const Link& link) {
        Action(link.action, [&link](Call& call) { bind(call, link); });
        OpenAction(link.action + std::string("_data"), [&link](Call& call) { recover(call, link); });
    }
};

const LinkActions facebook(FACEBOOK), qq(QQ), weibo(WEIBO);

const Control ban("ban", [](Call& call) {
    existing(Account::find(call.player().accountId()))["banned_until"] = call.wideNumber("until");
});

}  // namespace
}  // namespace server
