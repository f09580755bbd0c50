/*
 * Puts resources and all other files into two folders under the app's writable path, and has the
 * activity's helper class empty a folder.
 */
#include "mlib/ccext/android/MFileUtilsAndroid.h"

#include "engine/activity/Activity.h"
#include "engine/files/Files.h"

namespace mlib {

MFileUtils* MFileUtils::sharedFileUtils() {
    static auto* instance = new MFileUtilsAndroid;
    return instance;
}

std::string MFileUtilsAndroid::getAbsPath(MFileType_t kind) {
    return engine::files::writablePath() + (kind == MFileTypeResources ? "resources/" : "cache/");
}

void MFileUtilsAndroid::clearDirectory(const std::string& path) {
    engine::activity::call(engine::activity::JavaClass::Helper, "deleteFiles", "(Ljava/lang/String;)V", {path});
    // Comes after the deletion, so that the engine's file cache keeps no entries for files now
    // gone.
    engine::files::purgeCache();
}

}  // namespace mlib
