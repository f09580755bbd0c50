/*
 * Offers one shared dispatcher and the event names that listeners register under, for success and
 * failure of subscribing and unsubscribing. The instance is made on the first call and never
 * deleted, so its pointer stays valid until the process ends.
 */
#pragma once

#include "mlib/c++/MEventDispatcher.h"

/// Reports on remote-notification channels. The Android build uses none, so nothing posts these events.
class MRemoteNotificationManager : public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_SUBSCRIBED_TO_NOTIF_CHANNEL = "EVENT_SUBSCRIBED_TO_NOTIF_CHANNEL";
    static constexpr const char* EVENT_FAILED_TO_SUBSCRIBE_TO_NOTIF_CHANNEL =
        "EVENT_FAILED_TO_SUBSCRIBE_TO_NOTIF_CHANNEL";
    static constexpr const char* EVENT_UNSUBSCRIBED_FROM_NOTIF_CHANNEL = "EVENT_UNSUBSCRIBED_FROM_NOTIF_CHANNEL";
    static constexpr const char* EVENT_FAILED_TO_UNSUBSCRIBE_TO_NOTIF_CHANNEL =
        "EVENT_FAILED_TO_UNSUBSCRIBE_TO_NOTIF_CHANNEL";

    static MRemoteNotificationManager* sharedInstance() {
        static auto* instance = new MRemoteNotificationManager;
        return instance;
    }
};
