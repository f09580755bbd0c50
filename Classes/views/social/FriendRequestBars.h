#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/users/LUserActionBar.h"
#include "mlib/c++/MEventDispatcher.h"

/// Slides in over a player found by the search: ask to be friends, or hide.
class LInfoBarForFriendAddRequest
    : public FromLayout<LInfoBarForFriendAddRequest, "InfoBarForFriendAddRequest.ccbi", LUserActionBar> {
public:
    void hide();
    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onAddTapped();
};

/// Slides in over a player who asked to be a friend: accept, ignore or hide.
class LInfoBarForFriendAddResponse
    : public FromLayout<LInfoBarForFriendAddResponse, "InfoBarForFriendAddResponse.ccbi", LUserActionBar> {
public:
    void hide(bool remove);
    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void answer(bool accept);
};

/// Stands beside the information bar of the requests while some wait, and clears them all.
class LInfoBarForClearFriendRequest
    : public FromLayout<LInfoBarForClearFriendRequest, "InfoBarForClearFriendRequest.ccbi">,
      public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CLEAR_FRIENDLIST_VIEW = "event_clear_friendlist_view";

    void reloadData() {}

private:
    void bind(engine::Bindings& layout) override;
    void onClearTapped();

    Ref<engine::Button> btnClear;
};
