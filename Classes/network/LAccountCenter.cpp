/*
 * Builds the account requests: guest play, login, registration, password changes, and linking or
 * recovering social accounts. Each method fills in the parameters and, where the reply matters,
 * attaches a handler that writes the result to the shared memory. The memory therefore keeps its
 * old account until a reply comes. Handlers that end in a full save first note the current server,
 * because that choice decides which blob is written.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/android/JavaBridge.h"
#include "Classes/android/ReyunTracker.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/network/Replies.h"
#include "Classes/utils/Publisher.h"
#include "Classes/utils/Texts.h"
#include "mlib/ccext/MAppTracker.h"

using namespace replies;

namespace {

// A ban shows only by the presence of `forbidden_time`; its value is not looked at.
bool isBanned(const Reply& reply) {
    return !reply["forbidden_time"].isNull();
}

/// Also selects the blob that LMemory::save writes.
void rememberCurrentServer() {
    // Without a current server the last server id stays as it was.
    if (const LServerInfo* server = memory().getCurServer()) memory().lastServerId(server->serverId());
}

/// For accounts whose password the server makes up.
void readIssuedAccount(Reply& reply) {
    memory().accountId(reply["account"]["account_id"].asUInt());
    // Stored as received: nothing is hashed here, unlike the passwords that a player types.
    memory().passwordHashed(reply["account"]["password"].asString());
    memory().saveBasic();
}

// Expects a hash, not the typed password.
void storePassword(const std::string& passwordHash) {
    memory().passwordHashed(passwordHash);
    memory().saveBasic();
}

// Ends in a full save, so `rememberCurrentServer` has to run earlier in the same handler. Both
// callers do that.
void readToken(const Reply& reply) {
    memory().token(reply["token"].asString());
    memory().tokenExpireAt(reply["expire"].asUInt());
    memory().save();
}

// A banned reply changes nothing. A check-only login stores the account, password hash and email
// but stops before the user id and token.
void readLogin(const Reply& reply, const std::string& passwordHash, bool isCheckOnly) {
    if (isBanned(reply)) return;
    memory().parseAccountInfos(reply["infos"]);
    const unsigned accountId = reply["account"]["account_id"].asUInt();
    // Compared before the new id overwrites the old one; after that the two would always match.
    // The flag is only raised here, so logging in to the same account leaves it as it was.
    if (accountId != memory().accountId()) memory().shouldCheckOldRoles(true);
    memory().accountId(accountId);
    rememberCurrentServer();
    storePassword(passwordHash);
    memory().email(reply["account"]["email"].asString());
    if (isCheckOnly) return;
    memory().userId(reply["user_id"].asUInt());
    // With user id 0 the token is not read, and the full save inside `readToken` does not happen.
    if (memory().userId() != 0) readToken(reply);
}

/// The Weibo recovery names the Weibo link differently from the other two.
LHttpRequest::ReplyHandler recovery(const char* weiboNameKey, const char* weiboIdKey) {
    // The handler copies the two pointers, not the text, so the key names must outlive the
    // request. The callers pass string literals, which do.
    return [=](Reply& reply) {
        const JsonView account = reply["account"];
        // Comes first because `readToken` below saves to the blob of the server noted here.
        rememberCurrentServer();
        memory().weibo_name(account[weiboNameKey].asString());
        memory().facebook_name(account["facebook_name"].asString());
        memory().qq_name(account["qq_name"].asString());
        memory().weibo_id(account[weiboIdKey].asString());
        memory().facebook_id(account["facebook_id"].asString());
        memory().qq_id(account["qq_id"].asString());
        readIssuedAccount(reply);
        memory().email(account["email"].asString());
        memory().userId(reply["user_id"].asUInt());
        readToken(reply);
        memory().parseAccountInfos(reply["infos"]);
    };
}

}  // namespace

LHttpRequest* LMessageCenter::playAsGuest() {
    // The server creates the account, so the request carries no parameters, and the reply brings
    // both the id and the password.
    return createRequest("account", "guest", UNSIGNED)->onReply(readIssuedAccount);
}

// `passwordHash` is sent as given, so it must already be hashed.
LHttpRequest* LMessageCenter::sendNewUserMessage(unsigned accountId, const std::string& passwordHash,
                                                 unsigned firstCardId) {
    return createRequest("account", "new_user", UNSIGNED)
        ->with("id", accountId)
        ->with("pass", passwordHash)
        ->with("card", firstCardId)
        ->with("did", MAppTracker::sharedTracker()->getDeviceId())
        ->onReply([](Reply& reply) {
            // The server is noted before both saves. The user id is set only after `saveBasic`,
            // and the full save that follows comes after it.
            rememberCurrentServer();
            memory().saveBasic();
            memory().userId(reply["user"]["user_id"].asUInt());
            memory().save();
            lutils::track_level_for_adjust(1);
        });
}

// An empty email logs in with the account id in the memory; otherwise the email identifies the
// account and no id is sent. `check` goes to the server and also tells the handler how much of the
// reply to keep.
LHttpRequest* LMessageCenter::auth(const std::string& passwordHash, const std::string& email, bool check) {
    LHttpRequest* request = createRequest("account", "auth", UNSIGNED);
    if (email.empty())
        request->with("id", memory().accountId());
    else
        request->with("email", email);
    // The hash is captured because `readLogin` takes it from here and not from the reply.
    return request->with("pass", passwordHash)->with("check", check)->onReply([passwordHash, check](Reply& reply) {
        readLogin(reply, passwordHash, check);
    });
}

// `passwordHash` is the current password, already hashed, while `newPassword` is plain text and is
// hashed here. The new hash and the email reach the memory only with the reply, so the old
// password stays in use until then.
LHttpRequest* LMessageCenter::regAccount(unsigned accountId, const std::string& passwordHash, const std::string& email,
                                         const std::string& newPassword) {
    const std::string newHash = lutils::get_password_hashed(newPassword);
    return createRequest("account", "reg")
        ->with("id", accountId)
        ->with("pass", passwordHash)
        ->with("email", email)
        ->with("new_pass", newHash)
        ->onReply([newHash, email](Reply&) {
            storePassword(newHash);
            memory().email(email);
        });
}

// The old password comes in hashed and the new one plain, as in `regAccount`. The email only goes
// to the server; the handler stores the new hash alone.
LHttpRequest* LMessageCenter::modifyPwd(const std::string& oldPasswordHash, const std::string& email,
                                        const std::string& newPassword) {
    const std::string newHash = lutils::get_password_hashed(newPassword);
    return createRequest("account", "modifyPwd")
        ->with("pass", oldPasswordHash)
        ->with("email", email)
        ->with("new_pass", newHash)
        ->onReply([newHash](Reply&) { storePassword(newHash); });
}

// The caller supplies the wording of the mail. No handler is attached, so the stored password does
// not change here.
LHttpRequest* LMessageCenter::forgetPwd(const std::string& serverUrl, const std::string& email,
                                        const std::string& subject, const std::string& linkLine,
                                        const std::string& textLine) {
    return createRequest("account", "forgetPwd")
        ->with("server", serverUrl)
        ->with("email", email)
        ->with("mailSubject", subject)
        ->with("mailMsg", linkLine)
        ->with("textMsg", textLine);
}

LHttpRequest* LMessageCenter::UseInviteCode(unsigned inviterAccountId) {
    return createRequest("account", "use_invite_code")->with("inviter_account", inviterAccountId);
}

// The reply is read like a guest's, since the server issues the password here too.
LHttpRequest* LMessageCenter::ppLogin(const std::string& token, const std::string& name) {
    return createRequest("account", "pp_login", UNSIGNED)
        ->with("token", token)
        ->with("name", name)
        ->onReply([](Reply& reply) {
            readIssuedAccount(reply);
            const LServerInfo* server = memory().getCurServer();
            // A registration is reported only if the reply marks the account as new through `reg`
            // and a current server is known, whose id the report needs.
            if (server && reply["reg"].asBool())
                ReyunTracker::sharedInstance()->setRegister(std::to_string(server->serverId()));
        });
}

LHttpRequest* LMessageCenter::pexaLogin(const std::string& token, const std::string& userId) {
    LHttpRequest* request = createRequest("account", "pexa_login", UNSIGNED)->with("token", token)->with("uid", userId);
    // `sp` is left out altogether when `should_use_pexa` holds, rather than sent as 0.
    if (!lutils::should_use_pexa()) request->with("sp", 1);
    return request->onReply([](Reply& reply) {
        // A reply that names no account is no login: the one that the device has stays.
        if (isBanned(reply) || !LMessageCenter::namesIssuedAccount(reply)) return;
        // Has to precede `readIssuedAccount`, which overwrites the id compared here. Unlike
        // `readLogin`, this also clears the flag when the account is the same.
        memory().shouldCheckOldRoles(reply["account"]["account_id"].asUInt() != memory().accountId());
        readIssuedAccount(reply);
    });
}

// Both parts are needed: a nonzero id without a password, or a password with id 0, does not count
// as an issued account.
bool LMessageCenter::namesIssuedAccount(const LHttpResponse& reply) {
    return reply["account"]["account_id"].asUInt() != 0 && !reply["account"]["password"].asString().empty();
}

// The name and id are copied into the handler, since the caller's strings may be gone when the
// reply comes. They are stored from these copies, not from the reply.
LHttpRequest* LMessageCenter::setFacebookInfo(unsigned accountId, const std::string& name,
                                              const std::string& facebookId) {
    return createRequest("account", "facebook")
        ->with("facebook_name", name)
        ->with("facebook_id", facebookId)
        ->with("id", accountId)
        ->with("token", lutils::platform_token())
        ->onReply([name, facebookId](Reply&) {
            memory().facebook_name(name);
            memory().facebook_id(facebookId);
        });
}

LHttpRequest* LMessageCenter::setSinaInfo(unsigned accountId, const std::string& name,
                                          const std::string& weiboAccount) {
    // "sing" is how the server spells it.
    return createRequest("account", "sina")
        ->with("sing_user_name", name)
        ->with("sina_account", weiboAccount)
        ->with("id", accountId)
        ->with("token", lutils::platform_token())
        ->onReply([name, weiboAccount](Reply&) {
            memory().weibo_name(name);
            memory().weibo_id(weiboAccount);
        });
}

// Like the other two links, it updates the memory only in the handler.
LHttpRequest* LMessageCenter::setQQInfo(unsigned accountId, const std::string& name, const std::string& qqId) {
    return createRequest("account", "qq")
        ->with("qq_name", name)
        ->with("qq_id", qqId)
        ->with("id", accountId)
        ->with("token", lutils::platform_token())
        ->onReply([name, qqId](Reply&) {
            memory().qq_name(name);
            memory().qq_id(qqId);
        });
}

// Recovery replaces the whole identity on the device: account, password, user id, token and all
// three social links, not just the Facebook one.
LHttpRequest* LMessageCenter::recoverFacebookData(unsigned oldAccountId, const std::string& facebookId) {
    return createRequest("account", "facebook_data", UNSIGNED)
        ->with("old_account", oldAccountId)
        ->with("facebook_id", facebookId)
        ->with("token", lutils::platform_token())
        ->onReply(recovery("sina_user_name", "sina_account"));
}

LHttpRequest* LMessageCenter::recoverQQData(unsigned oldAccountId, const std::string& qqId) {
    return createRequest("account", "qq_data", UNSIGNED)
        ->with("old_account", oldAccountId)
        ->with("qq_id", qqId)
        ->with("token", lutils::platform_token())
        ->onReply(recovery("sina_user_name", "sina_account"));
}

// The request's field for the old account and the reply's Weibo keys both differ from those of the
// other two recoveries.
LHttpRequest* LMessageCenter::recoverSinaInfo(unsigned oldAccount, const std::string& weiboAccount) {
    return createRequest("account", "sina_data", UNSIGNED)
        ->with("old_sina_account", oldAccount)
        ->with("sina_account", weiboAccount)
        ->with("token", lutils::platform_token())
        ->onReply(recovery("sina_name", "sina_id"));
}
