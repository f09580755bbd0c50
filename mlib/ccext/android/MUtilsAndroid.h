#pragma once

#include <cstdint>
#include <string>

// What the library asks of the activity. A method that the activity lacks is logged and answered with a default.
namespace mlib {

/// In bytes; 0 when unknown.
std::int64_t get_free_memory();
/// False keeps the screen on, true lets it lock as usual.
void set_lock_screen(bool lock);
/// "en-us" when unknown.
std::string get_system_language();
/// The signature of the installed native library, for the hot update; "" when unknown.
std::string getPrivateFileMd5();
/// Opens a page outside the game.
void openUrl(const std::string& url);

}  // namespace mlib
