#pragma once

#include <string>

/// The reminders that the phone shows while the game is in the background.
class LLocalNotificationsScheduler {
public:
    static LLocalNotificationsScheduler* sharedInstance();

    /// The text is shown as it is.
    void scheduleNotificationWithTimeIntervalSinceNow(unsigned seconds, const std::string& text);
    void cancelAllNotifications();

    // Android needs no registration, and schedules only by interval.
    void registerNotification() {}
    void scheduleNotification(unsigned /*time*/, const std::string& /*text*/) {}
};
