/*
 * Keeps the device's single login as sealed "uid,token" text in one file. ofDevice reads it or
 * makes a new one, adoptReadyAccount replaces it with one from the local server, and both write
 * through store.
 */
#include "host/PlatformAccount.h"

#include "engine/files/Files.h"
#include "engine/files/KeyStore.h"
#include "host/LocalServer.h"
#include "host/Secrets.h"

#include <json/value.h>

namespace host {
namespace {

/// The platform keeps its login apart from the game's storage: losing the game's key must not lose the account.
constexpr const char* OWN_KEY = "platform.key";

std::string storagePath() {
    return engine::files::writablePath() + "platform_account";
}

}  // namespace

PlatformAccount PlatformAccount::ofDevice() {
    const std::string sealed = engine::files::read(storagePath()).value_or("");
    const auto own = engine::keyStore::decrypt(sealed, OWN_KEY);
    // Older hosts sealed it with the game's key.
    const std::string stored = own.value_or(engine::keyStore::decrypt(sealed).value_or(""));
    // Splits at the first comma: "ab12,cd34" gives uid "ab12" and token "cd34".
    if (const size_t comma = stored.find(','); comma != stored.npos) {
        const PlatformAccount account{stored.substr(0, comma), stored.substr(comma + 1)};
        // Sealed again with the platform's own key, so the next read no longer needs the game's.
        if (!own) account.store();
        return account;
    }
    // Reached whenever no text with a comma came out, whatever the cause; the new account then
    // replaces the file.
    const PlatformAccount account = generate();
    account.store();
    return account;
}

PlatformAccount PlatformAccount::generate() {
    return {unguessableHex(16), unguessableHex(32)};
}

// Looks only for the file, so it is true even if the content cannot be decrypted.
bool PlatformAccount::isStored() {
    return engine::files::read(storagePath()).has_value();
}

PlatformAccount PlatformAccount::adoptReadyAccount(const std::string& name, const Control& control) {
    Json::Value recipe;
    recipe["name"] = name;
    const Json::Value login = control("account", recipe);
    const PlatformAccount account{login["uid"].asString(), login["token"].asString()};
    // Checked before storing, so a refused recipe leaves the present account in place.
    if (account.uid.empty() || account.token.empty()) throw ServerError("the local server made no account");
    account.store();
    return account;
}

void PlatformAccount::store() const {
    engine::files::writeAtomically(storagePath(), engine::keyStore::encrypt(uid + "," + token, OWN_KEY));
}

}  // namespace host
