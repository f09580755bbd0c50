#pragma once

#include "mlib/c++/MEventDispatcher.h"

namespace mlib {

/// Has the platform play a video over the game.
class MMediaPlayer : public MEventDispatcher {
public:
    static constexpr const char* EVENT_ENDED = "media_player_ended";

    static MMediaPlayer* SharedInstance();

    void playVideo(const std::string& file);

    // The activity's player has its own controls and resumes by itself.
    void continueIfPlaying() {}
    void stopVideo() {}
};

}  // namespace mlib
