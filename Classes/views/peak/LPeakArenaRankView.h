#pragma once

#include "Classes/views/common/View.h"

class LUserTableView;

/// The peak arena's ranking page: the best players, asked anew each time the hub comes in.
class LPeakArenaRankView : public FromLayout<LPeakArenaRankView, "PeakArenaRankView.ccbi"> {
public:
    void reloadData();
    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;

    LUserTableView* tableRanking() const { return table; }
    void tableRanking(LUserTableView* newTable) { table = newTable; }

private:
    void onLoaded() override;

    Ref<LUserTableView> table;
};
