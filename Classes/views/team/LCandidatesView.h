#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

namespace mlib {
class MEvent;
}
class LInfoBarForCandidates;
class LOtherUser;
class LUserTableView;

/// The players whose captain may be borrowed for the coming fight. Choosing one leads on to the team check.
class LCandidatesView : public FromLayout<LCandidatesView, "CandidatesView.ccbi">, public LMainSceneTab {
public:
    /// Asks the server for candidates, then goes on as `open` does.
    static void offer(unsigned fightType);
    /// Pushes the list; with nobody to choose from, the team check itself.
    static void open(unsigned fightType, Array<LOtherUser> players);

    LCandidatesView();
    ~LCandidatesView() override;

    Property<Array<LOtherUser>> candidates{Array<LOtherUser>::create()};
    Property<unsigned> type;  ///< The FightType to pass on.

    void reloadData() override;
    void onTabShown() override;
    void onTabWillHide() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCellTouched(mlib::MEvent* event);
    void onRefreshed(mlib::MEvent* event);
    void closeInfoBar();

    Ref<engine::Layer> tableViewContent;
    Ref<engine::Button> btnDisable;
    Ref<LUserTableView> table;
    Ref<LInfoBarForCandidates> viewInfoBar;
};
