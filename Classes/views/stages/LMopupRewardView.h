#pragma once

#include "Classes/views/stages/StageResultView.h"

class LHttpResponse;

/// The result of a mop-up, as a popup that its last tap closes.
class LMopupRewardView : public FromLayout<LMopupRewardView, "MopupRewardView.ccbi", StageResultView> {
public:
    /// Takes today's counters and the player from the reply of LMessageCenter::mopUp, pops the result up and pauses the
    /// music. The caller plays its own fanfare.
    static LMopupRewardView* applyAndShow(LStageConfigSpec* stage, LHttpResponse& reply);

private:
    void onLoaded() override;
    void playEntrance() override;
    void leave() override;
};
