#pragma once

#include <string>

// The invite code: an account and its server as a short word of capital letters. It is scrambled, not secret.
namespace lutils {

std::string encodeReferralCode(unsigned accountId, unsigned serverId);
/// Takes either case. A bad code leaves both ids alone; an empty one sets them to 0.
bool decodeReferralCode(const std::string& code, unsigned& accountId, unsigned& serverId);

}  // namespace lutils
