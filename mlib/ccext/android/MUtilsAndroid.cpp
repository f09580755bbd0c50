/*
 * Puts questions and orders to the app's activity by method name and Java signature. They share
 * one helper that logs an error and falls back to a default, except for opening a page, which
 * looks for the method first and logs either outcome.
 */
#include "mlib/ccext/android/MUtilsAndroid.h"

#include "engine/activity/Activity.h"
#include "mlib/c++/MLogger.h"

namespace mlib {
namespace {

namespace activity = engine::activity;

constexpr const char* METHOD_MISSING = "do not exist----------";
constexpr const char* RETURNS_TEXT = "()Ljava/lang/String;";
constexpr const char* TAKES_TEXT = "(Ljava/lang/String;)V";

/// The caller passes the log text, so that the line names the call that failed.
activity::Value ask(const char* method, const char* signature, const activity::Arguments& arguments,
                    const activity::Value& fallback, const LogText& whenMissing) {
    const auto answer = activity::call(activity::JavaClass::App, method, signature, arguments);
    // The log is the only trace of a failure: the caller gets the fallback and cannot tell it from
    // a real answer.
    if (!answer) logError(whenMissing);
    return answer.value_or(fallback);
}

}  // namespace

std::int64_t get_free_memory() {
    return ask("getFreeMemory", "()J", {}, 0, METHOD_MISSING).asLong();
}

void set_lock_screen(bool lock) {
    // The Java method returns nothing, so the answer is dropped and the empty fallback is a
    // filler.
    ask("setLockScreen", "(Z)V", {lock}, {}, METHOD_MISSING);
}

std::string get_system_language() {
    return ask("getSystemLanguage", RETURNS_TEXT, {}, "en-us", METHOD_MISSING).asString();
}

std::string getPrivateFileMd5() {
    return ask("getPrivateFileMd5", RETURNS_TEXT, {}, "", METHOD_MISSING).asString();
}

void openUrl(const std::string& url) {
    if (!activity::exists(activity::JavaClass::App, "openUrl", TAKES_TEXT)) {
        logInfo(METHOD_MISSING);
        return;
    }
    logInfo("exists----------");
    activity::call(activity::JavaClass::App, "openUrl", TAKES_TEXT, {url});
}

}  // namespace mlib
