#pragma once

#include "Classes/views/battle/LBattleResultBaseView.h"

/// Victory or defeat in a raid of the protect event. Closing it leads to the event's page in the events hub.
class LProtectBattleVictory : public FromLayout<LProtectBattleVictory, "ProtectBattleVictory.ccbi"> {
public:
    Property<bool> won;
    Property<Ref<LGeneralRewardView>> viewGeneral;

    void reloadData() {}
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped();

    ResultCloseGuard closeGuard;
};
