#pragma once

#include "Classes/views/shared/LMainSceneTab.h"
#include "Classes/views/team/TeamPickerList.h"

/// The list in which the player picks the cards of the arena's defence, at most five. Those who stay keep their
/// slots; the OK button saves the team and returns.
class LDefenceTeamSelectListView
    : public FromLayout<LDefenceTeamSelectListView, "DefenceTeamSelectListView.ccbi", LTeamPickerList>,
      public LMainSceneTab {
public:
    // The slot that opened the list and the kind of list; nothing depends on them.
    Property<unsigned> missionId;
    Property<unsigned> type;

    void reloadData() override;
    void onTabShown() override {}
    void onTabHidden() override { closeInfoBar(); }

private:
    void createTable() override;
    void onBackTapped() override;
    void save() override;
};
