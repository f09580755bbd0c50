#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LFriendListView;
class LShopView;

/// The pane that the friends tab shows.
enum MainSceneFriendMail_t : unsigned {
    FRIEND_MAIL_FRIENDS = 0,
    FRIEND_MAIL_FRIEND_SHOP = 3,
};

/// Tab 59: the friends list and the friend-point shop, one at a time.
class LMainSceneFriendMailView : public FromLayout<LMainSceneFriendMailView, "MainSceneFriendMailView.ccbi">,
                                 public mlib::MEventDispatcher {
public:
    /// Posted by the quests page on itself at each of its reloads.
    static constexpr const char* EVENT_RELOAD_QUEST = "event_reload_quest";

    /// A MainSceneFriendMail_t; another value shows neither pane.
    Property<unsigned> curMod;

    void reloadData();
    void friendRequest();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void show(unsigned mode);

    Ref<LFriendListView> viewFriend;
    Ref<LShopView> shopView;
    Ref<engine::Button> btnFriend;
    Ref<engine::Button> btnFriendShop;
};
