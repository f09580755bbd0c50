#pragma once

#include "engine/activity/Activity.h"
#include "mlib/c++/MLogger.h"

namespace mlib {

/// Calls a method of the app's activity and logs whether it has one.
inline bool call_activity(const char* method, const char* signature,
                          const engine::activity::Arguments& arguments = {}) {
    using engine::activity::JavaClass;
    logInfo("正确获取到 jobj");
    logInfo(engine::activity::exists(JavaClass::App, method, signature) ? "exists----------"
                                                                        : "do not exist----------");
    return engine::activity::call(JavaClass::App, method, signature, arguments).has_value();
}

}  // namespace mlib
