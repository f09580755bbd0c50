/*
 * Checks what was typed into the account forms without touching the forms or the server. The
 * checks run from top to bottom and stop at the first failure, so their order decides which
 * message the player sees. Messages are untranslated source texts; LAccountForm::showError
 * translates them.
 */
#include "Classes/views/account/FormRules.h"

#include "mlib/c++/mlib_utils.h"

namespace account {
namespace {

constexpr const char* BAD_PASSWORD_LENGTH = "密码必须由 6 - 18 个字符组成。";

// Both ends count: 6 and 18 bytes pass, 5 and 19 do not.
bool hasGoodLength(const std::string& password) {
    return password.size() >= SHORTEST_PASSWORD && password.size() <= LONGEST_PASSWORD;
}

}  // namespace

std::string trimmedEmail(const std::string& typed) {
    // Text of nothing but spaces is answered here, before trim is asked to handle it.
    return typed.find_first_not_of(' ') == typed.npos ? "" : mlib::trim(typed, " ");
}

const char* checkLogin(const std::string& email, const std::string& password) {
    if (email.empty()) return "请输入你的电子邮箱。";
    if (password.empty()) return "请输入你的密码。";
    return nullptr;
}

const char* checkRegistration(const std::string& email, const std::string& password, const std::string& retyped) {
    if (email.empty()) return "请填写你的电子邮箱。";
    if (password.empty()) return "请填写你的密码。";
    if (!mlib::check_email(email)) return "邮箱格式不正确。";
    if (!hasGoodLength(password)) return BAD_PASSWORD_LENGTH;
    if (retyped != password) return "两次输入的密码不一致。";
    return nullptr;
}

const char* checkPasswordChange(bool isOldOneRight, const std::string& password, const std::string& retyped) {
    if (password.empty()) return "新密码不能为空。";
    if (retyped.empty()) return "确认新密码不能为空。";
    // Comes after the checks for empty fields, so a blank form is told about the missing new
    // password first.
    if (!isOldOneRight) return WRONG_OLD_PASSWORD;
    if (retyped != password) return "新密码与确认新密码不一致，请重新输入。";
    if (!hasGoodLength(password)) return BAD_PASSWORD_LENGTH;
    return nullptr;
}

}  // namespace account
