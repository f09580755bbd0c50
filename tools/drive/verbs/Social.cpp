// Opens the friends' views that no screen opens, on the running game.

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/views/social/SmallPopups.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MScreenManager.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

void openFriendBar(Session& session, Arguments& arguments) {
    const auto index = static_cast<std::size_t>(arguments.number());
    const Array<LOtherUser> friends = LMemory::SharedInstance()->friends();
    if (!friends || index >= friends.size()) throw Failure("the player has no friend of that number");
    auto* bar = engine::loadLayout<LFriendActionView>("FriendActionBar.ccbi", engine::winSize());
    bar->friendUser(friends[index]);
    mlib::MScreenManager::popup(bar, {.closeOnTouchOutside = true});
    session.settle();
}

void openFightPopup(Session& session, Arguments& arguments) {
    const auto index = static_cast<std::size_t>(arguments.number());
    const Array<LOtherUser> friends = LMemory::SharedInstance()->friends();
    if (!friends || index >= friends.size()) throw Failure("the player has no friend of that number");
    auto* popup = LOtherUserFightPopupView::createWithCCB(engine::winSize());
    popup->otherUser(friends[index]);
    mlib::MScreenManager::popup(popup, {.closeOnTouchOutside = true});
    session.settle();
}

void openPopup(Session& session, Arguments& arguments) {
    const std::string name = arguments.text();
    if (name == "LFriendshipPointPromptView") {
        LFriendshipPointPromptView::showFriendshipPointPromptView();
    } else if (name == "LReferralCodeView") {
        mlib::MScreenManager::popup(LReferralCodeView::createWithCCB(engine::winSize()));
    } else {
        throw Failure("no such popup of the friends: " + name);
    }
    session.settle();
}

const Verb verbs[] = {
    {"friendbar", "INDEX", "opens the action bar of the player's friend of that number, counted from 0", openFriendBar},
    {"fightpopup", "INDEX", "offers a fight in the arena with the player's friend of that number", openFightPopup},
    {"friendpopup", "LFriendshipPointPromptView | LReferralCodeView", "opens that popup over the screen", openPopup},
};

}  // namespace
}  // namespace drive
