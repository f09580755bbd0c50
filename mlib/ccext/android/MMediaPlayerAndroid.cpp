#include "mlib/c++/android/mlib_thread.h"
#include "mlib/ccext/MFileUtils.h"
#include "mlib/ccext/MMediaPlayer.h"
#include "mlib/ccext/android/MActivityCall.h"

namespace mlib {

MMediaPlayer* MMediaPlayer::SharedInstance() {
    static MMediaPlayer player;
    return &player;
}

void MMediaPlayer::playVideo(const std::string& file) {
    const std::string path = MFileUtils::sharedFileUtils()->getFullPath(file);
    // The activity wants neither a leading slash nor the package's own folder.
    const std::string relativePath = path.substr(path.find('/') + 1);
    const int onEnded = handleForCallback([this] { dispatchEvent(EVENT_ENDED); });
    call_activity("playVideo", "(Ljava/lang/String;I)V", {relativePath, onEnded});
}

}  // namespace mlib
