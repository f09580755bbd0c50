// Opens the friends' views that no screen opens, on the running game.

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/views/social/OtherUsers.h"
#include "Classes/views/social/SmallPopups.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/ccext/MScreenManager.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

void openFriendBar(Session& session, Arguments& arguments) {
    const auto index = static_cast<std::size_t>(arguments.number());
    const Array<LOtherUser> friends = LMemory::SharedInstance()->friends();
    // Covers both a missing list and an index past its end: with three friends, 0 to 2 are
    // accepted.
    if (!friends || index >= friends.size()) throw Failure("the player has no friend of that number");
    auto* bar = engine::loadLayout<LFriendActionView>("FriendActionBar.ccbi", engine::winSize());
    bar->friendUser(friends[index]);
    // A touch beside the bar closes it, so a script can dismiss it as a player would.
    mlib::MScreenManager::popup(bar, {.closeOnTouchOutside = true});
    session.settle();
}

void openFightPopup(Session& session, Arguments& arguments) {
    const auto index = static_cast<std::size_t>(arguments.number());
    const Array<LOtherUser> friends = LMemory::SharedInstance()->friends();
    if (!friends || index >= friends.size()) throw Failure("the player has no friend of that number");
    // Takes the same kind of index as the friend bar, but hands the friend to the arena popup,
    // which is built by its own class and not from a layout named here.
    auto* popup = LOtherUserFightPopupView::createWithCCB(engine::winSize());
    popup->otherUser(friends[index]);
    mlib::MScreenManager::popup(popup, {.closeOnTouchOutside = true});
    session.settle();
}

void openOtherUsers(Session& session, Arguments& arguments) {
    // The arguments are read in the order in which they are written: flags, source, then the
    // optional word "fight".
    const auto flags = static_cast<unsigned>(arguments.number());
    const std::string source = arguments.text();
    const bool offersFight = arguments.accept("fight");
    LMemory* memory = LMemory::SharedInstance();
    // The source picks one of three lists in memory. Any other word throws from within the
    // expression, before anything is built.
    const Array<LOtherUser> users = source == "friends"    ? memory->friends()
                                    : source == "requests" ? memory->friendRequests()
                                    : source == "found"    ? memory->lookupFound()
                                                           : throw Failure("friends, requests or found, not " + source);
    const Size size = engine::winSize();
    auto* holder = engine::LayerColor::create({20, 26, 40, 255}, size);
    // The name is how closeOtherUsers finds this popup again, so the two must agree.
    holder->setName("otherUsers");
    // The list is 200 shorter than the window and starts 100 up, which leaves a band of 100 free
    // above and below it.
    auto* list = LOtherUserListView::create({size.width, size.height - 200});
    list->setPosition(0, 100);
    list->detailFlags(flags);
    list->users(users);
    // A touched row opens its bar, as a screen that holds the list would.
    list->addEventListener(LOtherUserListView::EVENT_CELL_TOUCHED, [offersFight](mlib::MEvent* event) {
        // The fight choice is captured by value, because the listener runs on touches that come
        // after this function has returned. A target that is not a row is ignored.
        if (auto* row = event->target<LOtherUserCellView>()) row->TabView(offersFight);
    });
    holder->addChild(list);
    list->reloadData();
    // In a popup of its own, whose priorities the rows then follow, so that nothing behind takes their touches.
    mlib::MScreenManager::popup(holder);
    // Comes after the popup call, since the priorities to follow are those the holder has as a
    // popup.
    mlib::MScreenManager::refreshPriorityForPopup(holder);
    session.settle();
}

void closeOtherUsers(Session& session, Arguments&) {
    // With no such list open nothing is closed, and the verb still succeeds, so a script may call
    // it at any time.
    if (auto* holder = engine::director().runningScene()->findByName("otherUsers"))
        mlib::MScreenManager::closePopup(holder);
    session.settle();
}

void openPopup(Session& session, Arguments& arguments) {
    const std::string name = arguments.text();
    if (name == "LFriendshipPointPromptView") {
        // This view brings itself up through its own static function, while the referral view has
        // to be created and popped up here.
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
    {"others", "FLAGS friends|requests|found [fight]",
     "shows those players in the other-player list of that kind; a touched row opens its bar, or with fight the arena's",
     openOtherUsers},
    {"noothers", "", "takes the other-player list away", closeOtherUsers},
    {"friendpopup", "LFriendshipPointPromptView | LReferralCodeView", "opens that popup over the screen", openPopup},
};

}  // namespace
}  // namespace drive
