#include "host/PlatformAccount.h"

#include "engine/files/Files.h"
#include "engine/files/KeyStore.h"

#include <random>

namespace host {
namespace {

std::string storagePath() {
    return engine::files::writablePath() + "platform_account";
}

// Not the engine's random source, which is seeded to be repeatable: a token must not be guessable.
std::string randomHex(size_t digits) {
    std::random_device entropy;
    std::string text;
    while (text.size() < digits) {
        text += "0123456789abcdef"[entropy() % 16];
    }
    return text;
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
    return {randomHex(16), randomHex(32)};
}

void PlatformAccount::store() const {
    engine::files::writeAtomically(storagePath(), engine::keyStore::encrypt(uid + "," + token));
}

}  // namespace host
