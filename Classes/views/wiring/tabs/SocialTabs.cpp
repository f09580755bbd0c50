/*
 * Pairs four friend and mail tabs with their views. Only the friend mail tab reads a number from
 * its context, to set its `curMod`; the others are created plain.
 */
#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/social/LFriendAskForHelpListView.h"
#include "Classes/views/social/LFriendRequestsView.h"
#include "Classes/views/social/LMainSceneFriendMailView.h"
#include "Classes/views/social/LMainSceneMailView.h"

namespace {

const TabRow rows[] = {
    {TAB_FRIEND_REQUESTS, plainTab<LFriendRequestsView>},

    {TAB_MAIL, plainTab<LMainSceneMailView>},

    // An optional number is its `curMod`.
    {TAB_FRIEND_MAIL, numberedTab<LMainSceneFriendMailView, &LMainSceneFriendMailView::curMod>},

    {TAB_FRIEND_ASK_FOR_HELP, plainTab<LFriendAskForHelpListView>},
};

}  // namespace
