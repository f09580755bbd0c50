#pragma once

#include "Classes/views/shared/LMainSceneTab.h"
#include "Classes/views/team/TeamPickerList.h"

class LHttpResponse;

/// The list in which the player picks the main formation's cards. Whichever slot opened it, it edits the whole team.
class LTeamSelectListView : public FromLayout<LTeamSelectListView, "TeamSelectListView.ccbi", LTeamPickerList>,
                            public LMainSceneTab {
public:
    enum BackType : unsigned { BACK_TO_TEAM = 0, BACK_TO_ARENA = 1 };

    Property<unsigned> kBackType;
    // The kind of list and the slot that was tapped. Nothing depends on them.
    Property<unsigned> type;
    Property<unsigned> slot;

    void reloadData() override;
    void onTabShown() override;
    void onTabHidden() override { closeInfoBar(); }

private:
    void createTable() override;
    void onCellTapped();
    void onBackTapped() override;
    void save() override;
    void onSaveFailed(LHttpResponse& reply, bool wasGuided);
    void pointAtSave();
};
