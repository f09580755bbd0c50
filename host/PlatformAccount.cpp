#include "host/PlatformAccount.h"

#include "engine/files/Files.h"
#include "engine/files/KeyStore.h"
#include "host/Secrets.h"

namespace host {
namespace {

std::string storagePath() {
    return engine::files::writablePath() + "platform_account";
}

}  // namespace

PlatformAccount PlatformAccount::ofDevice() {
    const std::string stored = engine::keyStore::decrypt(engine::files::read(storagePath()).value_or("")).value_or("");
    if (const size_t comma = stored.find(','); comma != stored.npos) {
        return {stored.substr(0, comma), stored.substr(comma + 1)};
    }
    const PlatformAccount account = generate();
    account.store();
    return account;
}

PlatformAccount PlatformAccount::generate() {
    return {unguessableHex(16), unguessableHex(32)};
}

void PlatformAccount::store() const {
    engine::files::writeAtomically(storagePath(), engine::keyStore::encrypt(uid + "," + token));
}

}  // namespace host
