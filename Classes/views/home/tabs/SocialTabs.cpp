#include "Classes/views/home/tabs/TabRow.h"

namespace {

const TabRow rows[] = {
    {TAB_FRIEND_REQUESTS, [] { comingSoon("LFriendRequestsView"); }},

    {TAB_MAIL, [] { comingSoon("LMainSceneMailView"); }},

    // An optional number is its `curMod`.
    {TAB_FRIEND_MAIL, [] { comingSoon("LMainSceneFriendMailView"); }},

    // Its layout is "FriendAskForHelp.ccbi".
    {TAB_FRIEND_ASK_FOR_HELP, [] { comingSoon("LFriendAskForHelpListView"); }},
};

}  // namespace
