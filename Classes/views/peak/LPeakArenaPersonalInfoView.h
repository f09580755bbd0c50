#pragma once

#include <array>
#include <map>

#include "Classes/views/common/View.h"

class LOtherUser;
class LPeakArenaCardViewSmall;

/// Another player of the peak arena: name, rank, ability and three teams, of which a top player's are partly hidden
/// under fog. Opened from the opponents it offers the fight, which leads to the fight's confirmation.
class LPeakArenaPersonalInfoView : public FromLayout<LPeakArenaPersonalInfoView, "PeakArenaPersonalInfoView.ccbi"> {
public:
    /// Shows it as the peak arena's popups are shown.
    static void show(LOtherUser* player, bool hideFight);

    Property<Ref<LOtherUser>> user;

    virtual void reloadData(LOtherUser* player, bool hideFight);

    void onCloseTapped();
    void onFightTapped();

    engine::Label* lblName() const { return name; }
    engine::Label* lblRank() const { return rank; }
    engine::Label* lblAbility() const { return ability; }
    engine::Button* btnFight() const { return fight; }

private:
    void bind(engine::Bindings& layout) override;

    /// By team number, 1 to 3.
    std::map<unsigned, std::array<Ref<LPeakArenaCardViewSmall>, 5>> slots;
    Ref<engine::Label> name, rank, ability;
    Ref<engine::Button> fight;
};
