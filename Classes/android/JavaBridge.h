#pragma once

#include <string>

class LIAPProductSpec;

// The activity's services. Where it lacks one, the call is skipped and a question is answered with false. Late answers
// arrive through the entry points in NativeEntries.cpp.
namespace lutils {

/// LMemory::EVENT_CHECK_PERMISSIONS_RESULT follows once they are granted.
void checkPermissions();
void restartActivity();
void open_customer_service();
void track_level_for_adjust(unsigned level);
/// Copies an invitation to the clipboard, then offers the store page as a place to post it.
void copy_referral_code(const std::string& code, const std::string& serverName);
/// Starts a store purchase; LMemory::EVENT_IAP_COMPLETED follows a successful one.
void pexa_deposit(LIAPProductSpec* product);
/// The notice that this version is required.
std::string get_update_text(const std::string& version);

// The publisher's account platform

/// Tells it who the account is in the game.
void pexa_login(unsigned serverId, const std::string& serverName, const std::string& nickname, unsigned userId);
bool has_pexa_login();
bool has_bind_third_party();
void auto_login_pexa();
/// Lets the player choose another account.
void show_login_third_party();
/// Logs in to the game with the account that the platform holds already.
void login_game_after_has_login_pexa();
/// The token with which the platform vouches for the user that it holds, also when another service's login led
/// there; empty without one. The game server takes it as the proof of that user.
std::string platform_token();
/// Success wakes a waiting boot scene with events::THIRD_PARTY_LOGGED_IN, or starts a new one.
void send_pexa_login_msg(const std::string& token, const std::string& uid);
/// Wakes the boot scene if it waits for the platform's login, and tells whether it did.
bool resume_waiting_login();
/// Closing the alert restarts at the boot scene, which tries the login again.
void showLoginError();

// The expansion file

enum ObbStep : int { OBB_DOWNLOAD = 1, OBB_VERIFY = 2, OBB_UNPACK = 3 };

bool is_need_check_obb();
/// LMemory::EVENT_OBB_UPDATE_STATUS and EVENT_OBB_UPDATE_PROGRESS tell how it goes.
void obb_check();
/// For an ObbStep and its state; empty for an unknown pair.
std::string get_obb_status_text(int step, int state);

}  // namespace lutils
