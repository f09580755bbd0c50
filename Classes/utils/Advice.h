#pragma once

#include <string>
#include <vector>

// Longer texts that explain the game to the player.
namespace lutils {

/// What the player could do to get stronger, translated; never fewer than three texts.
std::vector<std::string> checkMeetConditions();
/// One of those, at random.
std::string get_fighting_fail_tips();
/// Untranslated; it follows the invite code directly.
std::string get_invit_friend_message_random();
std::string get_vip_desc();

void show_fuse_tips_view();
void show_mount_tips_view();
/// Tells that the team needs more leadership than the player has.
void show_out_of_supply_alert_view();

}  // namespace lutils
