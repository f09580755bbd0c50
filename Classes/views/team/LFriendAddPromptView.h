#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LHttpResponse;

/// The popup that offers to befriend `LMemory::lastCandidate`, who helped in the run just won.
class LFriendAddPromptView : public FromLayout<LFriendAddPromptView, "FriendAddPromptView.ccbi">,
                             public mlib::MEventDispatcher {
public:
    /// Posted once, whichever way the prompt ends.
    static constexpr const char* EVENT_CLOSED = "event_friendaddpromptview_closed";

    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onOKTapped();
    void onRequestFailed(LHttpResponse& reply);
    void dismiss();

    Ref<engine::Label> lblLevel;
    Ref<engine::Label> lblName;
    Ref<LCardViewMedium> viewCard;
    /// The tooltip of a full list ends the prompt too, and may close after Cancel has.
    bool isDone = false;
};
