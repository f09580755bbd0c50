#pragma once

#include "Classes/views/team/TeamPickerList.h"

class LUserFormation;
class PeakRetFun;

/// The list from which the player picks the cards of the peak arena team being edited, at most five; a card of
/// another team cannot be picked. OK saves the team; either way the opener's return action decides where it leads.
class LPeakArenaTeamSelectListView
    : public FromLayout<LPeakArenaTeamSelectListView, "PeakArenaTeamSelectListView.ccbi", LTeamPickerList> {
public:
    /// Runs once, in place of popping the tab; freed with the view whether or not it ran.
    Property<Ref<PeakRetFun>> retFun;

    void reloadData() override;
    void onBackTapped() override;

private:
    void bind(engine::Bindings& layout) override;
    void createTable() override;
    void save() override;

    Ref<engine::Button> btnReturn;
    Ref<LUserFormation> editedFormation;
};
