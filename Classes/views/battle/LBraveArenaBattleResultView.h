#pragma once

#include "Classes/views/battle/LBattleResultBaseView.h"

/// Victory or defeat in the brave arena. Closing it leads back to the arena's map.
class LBraveArenaBattleResultView : public FromLayout<LBraveArenaBattleResultView, "BraveArenaBattleResultView.ccbi"> {
public:
    Property<bool> won;
    Property<Ref<LGeneralRewardView>> viewGeneral;

    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped();

    ResultCloseGuard closeGuard;
};
