#pragma once

namespace lutils {

/// Opens the store page, and restarts at the boot scene for a player who comes back.
void update_client();

// Services that only other platforms have; here there is nothing to do.
inline void pause_play_music() {}
inline void stop_my_music() {}
inline void pause_my_music() {}
inline void play_my_music() {}
inline void stop_iPod_music() {}
inline void pause_iPod_music() {}
inline void play_iPod_music() {}
inline void add_skip_button() {}
inline void remove_skip_button() {}
inline void show_center_third_party() {}
inline void track_revenue_for_adjust(float /*amount*/) {}

}  // namespace lutils
