/*
 * Passes the reminders on to the Android activity, which does the scheduling; the shared object
 * holds no list of its own.
 */
#include "Classes/android/LLocalNotificationsScheduler.h"

#include "engine/activity/Activity.h"

using engine::activity::JavaClass;

LLocalNotificationsScheduler* LLocalNotificationsScheduler::sharedInstance() {
    static LLocalNotificationsScheduler scheduler;
    return &scheduler;
}

void LLocalNotificationsScheduler::scheduleNotificationWithTimeIntervalSinceNow(unsigned seconds,
                                                                                const std::string& text) {
    // The result is dropped, so a caller does not learn whether the activity took the reminder.
    engine::activity::call(JavaClass::App, "pushLocalNotification", "(ILjava/lang/String;)V", {seconds, text});
}

void LLocalNotificationsScheduler::cancelAllNotifications() {
    engine::activity::call(JavaClass::App, "cancelAllNotifications", "()V");
}
