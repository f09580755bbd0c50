/*
 * Picks the player-facing reaction to a return code: a tooltip, an alert, a prompt, a restart, a
 * change to the held state, or nothing. handlerError moves the work to the main thread, where
 * react chooses one branch and the small helpers above it carry it out. Server messages and the
 * changed password have entry points of their own, and react uses the latter too. What must wait
 * for the player is passed to the alert as a callback.
 */
#include "Classes/network/LHttpErrorHandler.h"

#include "Classes/module/LGuild.h"
#include "Classes/module/ScreenHooks.h"
#include "Classes/network/Replies.h"
#include "Classes/network/ScreenHooks.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Guild.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/android/mlib_thread.h"

using mlib::tr;
using mlib::trf;
using replies::memory;

namespace {

constexpr float TOOLTIP_SECONDS = 1.5f;

void showTooltip(const std::string& text) {
    screens::showTooltip(text, TOOLTIP_SECONDS);
}

void showNotice(const std::string& text) {
    screens::showTopAlert(text, nullptr);
}

// The restart is handed over as the alert's callback, so the game goes on until the alert calls
// it.
void showAndRestart(const std::string& text) {
    screens::showTopAlert(text, screens::restartAtBoot);
}

// Sends for the list again in the background, so that no busy overlay covers the tooltip.
void refreshExpiredApplications() {
    showTooltip(tr("申请已过期。"));
    LMessageCenter::SharedInstance()->getGuildApplications()->sendInBackground();
}

void showExpelledFromGuild() {
    // Clears the guild id before the alert opens, so the membership is gone even while the player
    // has yet to answer. Without a guild object there is nothing to clear, but the alert still
    // shows.
    if (LGuild* guild = memory().guild()) guild->guildId(0);
    screens::showTopAlert(tr("很遗憾，你被踢出了zu村。"), [] { lutils::switch_to_guild(); });
}

void dropSavedState() {
    // Clear first, then save: the other order would write the old state back to storage.
    memory().clear();
    memory().saveBasic();
}

// Takes the codes that have no case in react. That includes listed ones such as 10010, so a caller
// that handles such a code itself must keep it from getting here.
void showUnknownError(unsigned code) {
    mlib::logError("Error code not processed, code = %u", code);
    showAndRestart(trf("发生未知错误，错误代码 = %u\n点击确定重新加载。", code));
}

// The background flag matters for the last three codes alone; every other reaction is the same for
// a background request.
void react(unsigned code, bool background) {
    switch (code) {
        // The login screens explain these two themselves.
        case RC_NO_SUCH_ACCOUNT:
        case RC_WRONG_PASSWORD: return;
        case RC_PASSWORD_CHANGED: return LHttpErrorHandler::showPasswordChanged();
        case RC_NOT_ENOUGH_COIN: return screens::showCoinPrompt();
        case RC_NOT_ENOUGH_CASH: return screens::showCashPrompt();
        case RC_ALREADY_CLAIMED_TODAY: return showNotice(tr("你今日已经领取过了。"));
        case RC_DAILY_CASH_OVER: return showNotice(tr("每日金币奖励活动结束！"));
        case RC_GEM_AT_MAX_LEVEL: return showNotice(tr("符石已经达到最大等级。"));
        case RC_ENERGY_GIFT_LIMIT:
            // The limit in the text comes from the config, not from the reply.
            return showTooltip(trf("您今日领取的体力已经达到上限。每天只能接受 %u 次好友赠送。",
                                   LConfig::sharedInstance()->friendSendLimit()));
        case RC_FRIEND_LIMIT: return showTooltip(tr("您已经达到好友数量上限，无法添加好友。"));
        case RC_THEIR_FRIEND_LIMIT: return showTooltip(tr("对方好友数量已达上限，无法添加好友。"));
        case RC_ALREADY_FRIENDS: return showTooltip(tr("这个玩家已经是你的好友了。"));
        case RC_APPLICATION_EXPIRED: return refreshExpiredApplications();
        case RC_GUILD_ACTION_DENIED: return showTooltip(tr("糟糕！你不能执行这个操作。"));
        case RC_NOT_IN_GUILD: return showExpelledFromGuild();
        case RC_GUILD_NAME_TAKEN: return showTooltip(tr("该名称已经被占用。"));
        case RC_GUILD_LEVEL_TOO_LOW: return showNotice(tr("zu村等级不足！"));
        case RC_NAME_NEEDED_TO_FOUND: return showTooltip(tr("先给自己取个名字，再来创建zu村吧。"));
        case RC_NAME_NEEDED_TO_JOIN: return showTooltip(tr("先给自己取个名字，再来加入zu村吧。"));
        case RC_STAGE_HAS_FIGHTS_LEFT: return showNotice(tr("所选关卡拥有剩余攻击次数，不需购买。"));
        case RC_TOKEN_EXPIRED: return showAndRestart(tr("您的登陆已过期, 请重新登陆"));
        case RC_SAVED_STATE_INVALID: return dropSavedState();
        case RC_TABLES_CHANGED: return showAndRestart(tr("游戏数据有变更，请重新载入。"));
        case RC_LOGGED_IN_ELSEWHERE: return showAndRestart(tr("你的账号在其他设备上登陆了。是否重新登陆？"));
        case RC_INVALID_JSON:
        case RC_INFLATE_FAILED:
            if (!background) showAndRestart(tr("错误解析服务器返回文本。"));
            return;
        case RC_NETWORK_ERROR:
            if (!background) showNotice(tr("网络错误，请重试！"));
            return;
        default: return showUnknownError(code);
    }
}

}  // namespace

void LHttpErrorHandler::handlerError(unsigned code, JsonView /*json*/, bool background) {
    // Captures copies of the code and the flag, so the lambda does not depend on this call's
    // arguments if it runs later.
    mlib::runInMainThread([=] { react(code, background); });
}

void LHttpErrorHandler::showServerMessage(const std::string& message, const std::string& title, unsigned behavior) {
    // The alert takes the title first, the reverse of this method's parameters.
    screens::showTopMessage(tr(title), tr(message), tr("关闭"), [behavior] {
        if (behavior == BEHAVIOR_QUIT) screens::quitApp();
        if (behavior == BEHAVIOR_RESTART) screens::restartAtBoot();
    });
}

void LHttpErrorHandler::showPasswordChanged() {
    screens::showAlert(tr("您的密码已经被修改，请重新登录！如果有疑问请联系客服。"), [] {
        // Set before the way back to the login view, so that the view can already read the flag
        // when it appears.
        memory().pwdChange(true);
        screens::returnToLogin();
    });
}
