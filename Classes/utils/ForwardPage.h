#pragma once

#include <string>
#include <vector>

// A forward page is a link to a screen, as the server and the tables give it: a mode, a type and maybe a parameter.
namespace lutils {

enum ForwardMode : unsigned { FORWARD_SWITCH = 0, FORWARD_PUSH = 1, FORWARD_POPUP = 2 };

enum ForwardType : unsigned {
    FORWARD_CAMPAIGN = 0,
    FORWARD_ARENA = 1,
    FORWARD_EVENT = 2,
    FORWARD_ACTIVITY = 3,
    FORWARD_WORLD_BOSS = 4,
    FORWARD_GROWTH = 5,
    FORWARD_FRIENDS = 6,
    FORWARD_SPIRITS = 7,
    FORWARD_MOUNTS = 8,
    FORWARD_ENERGY = 9,
    FORWARD_DEPOSIT = 10,
    FORWARD_VIP = 11,
    FORWARD_DREAMLAND = 12,
    FORWARD_BRAVE_ARENA = 13,
    FORWARD_PEAK_ARENA = 14,
};

/// Reads a link such as "0,2,3" into `page`. Answers -1 for an empty text, else 0.
int parse_forward_page(std::vector<unsigned>& page, const std::string& text);
/// The MainTab of a ForwardType; the home tab for one that has none.
unsigned get_local_module(unsigned type);
/// Follows the link. Answers 0, -1 for too short a page, or the feature's code (-100 and below) when it is locked,
/// which the player has then been told.
int do_forward_page(const std::vector<unsigned>& page);

/// Opens the events hub on an EventSlot, once the daily record has been reloaded.
void switch_tab_for_events(unsigned event);
/// Opens the activities hub on an ActivityIdx_t.
void switch_tab_for_activity(unsigned activity);

}  // namespace lutils
