#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

/// The bar under the candidates that asks for other ones, and counts down until it may again. It posts
/// events::REFRESH_FRIENDS with the new Array<LOtherUser>.
class LInfoBarForCandidates : public FromLayout<LInfoBarForCandidates, "InfoBarForCandidates.ccbi">,
                              public mlib::MEventDispatcher {
public:
    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onRefreshTapped();

    Ref<engine::Layer> layerRefreshTime;
    Ref<engine::Label> lblRefreshTime;
    Ref<engine::Button> btnRefresh;
};
