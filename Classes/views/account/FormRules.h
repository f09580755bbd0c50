#pragma once

#include <string>

/// What the account forms accept. A check answers the source text of the first thing that is wrong, or null.
namespace account {

/// In bytes.
inline constexpr size_t SHORTEST_PASSWORD = 6;
inline constexpr size_t LONGEST_PASSWORD = 18;
inline constexpr const char* WRONG_OLD_PASSWORD = "您的旧密码不正确。";

/// Without the spaces around it; empty when it has nothing else.
std::string trimmedEmail(const std::string& typed);

const char* checkLogin(const std::string& email, const std::string& password);
const char* checkRegistration(const std::string& email, const std::string& password, const std::string& retyped);
const char* checkPasswordChange(bool isOldOneRight, const std::string& password, const std::string& retyped);

}  // namespace account
