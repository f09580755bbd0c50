#pragma once

// What happens when play starts or pauses.
namespace lutils {

/// Sets the pages of the campaign maps from the player's progress; call it before enter_game.
void set_campaign_info();
/// After the login: starts the background loads and opens the landing scene, or a new player's first battle.
void enter_game();
/// Tells until when the account is frozen, then ends the app.
void show_ban_page(unsigned bannedUntil);
/// Replaces the phone's reminders, for the time that the app spends in the background.
void scheduleNotifications();

}  // namespace lutils
