#pragma once

#include <array>
#include <vector>

#include "Classes/network/LHttpRequest.h"
#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

namespace mlib {
class MControl;
class MEvent;
class MGrid;
}  // namespace mlib
class LUserCard;
class LUserFormation;

/// The editor of the three peak arena teams, one at a time: cards change places by dragging, which is saved when the
/// editor is left or another team is chosen; the captain is saved at once. With teams changed for the coming fight
/// only, leaving it leads back to the fight's confirmation.
class LPeakArenaTeamView : public FromLayout<LPeakArenaTeamView, "PeakArenaTeamView.ccbi">, public LMainSceneTab {
public:
    static constexpr const char* EVENT_BAND_REFRESH = "event_peak_arena_band_refresh";

    ~LPeakArenaTeamView() override;

    Property<int> slotSelected{-1};
    /// The order of the shown team was changed and not yet saved.
    Property<bool> isFormationChanged;

    void reloadData() override;
    void onTabShown() override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;
    void onExit() override;

    LUserCard* getUserCard() const;
    void playSelectedEffect();

    void onFormationTapped(engine::Node* sender);
    void onCaptainTapped();
    void onInfluenceTapped();
    void onChangeMemberTapped();
    void onBackTapped();
    void onTroopTapped(mlib::MEvent* event);
    void onTroopDragged(mlib::MEvent* event);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void takeFormation(unsigned index);
    void openCardPicker();
    /// Saves a changed order of the shown team; `then` runs once it is saved. A failure shows the server's teams.
    void saveOrder(std::function<void()> then);
    void leave();

    std::array<Ref<engine::Button>, 3> btnFormations;
    Ref<engine::Button> selectBtn, btnCaptain, btnReturn, btnChangeMember;
    Ref<LUserFormation> curFormation;
    unsigned curAbility = 0;
    unsigned shownIndex = 0;
    Ref<mlib::MGrid> gridBand, gridBandBg;
    Ref<engine::Label> lblAbility, lblSupply, lblInfluence;
    Ref<mlib::MControl> supplyLayer, abilityLayer, layerTip;
    std::vector<Ref<engine::Scale9Sprite>> slotBackgrounds;
    /// Set once the page has gone.
    bool isLeaving = false;
    /// Held by the save that leaving waits for.
    RequestLock savingToLeave;
};
