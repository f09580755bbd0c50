#pragma once

#include "Classes/views/common/LTipsFrame.h"

/// The tips frame around any node, which may be 500 wide.
class LCommonTipsView : public FromLayout<LCommonTipsView, "CommonTipsView.ccbi", LTipsFrame> {
public:
    static LCommonTipsView* showBaseTipsView(engine::Node* content);

    Property<Ref<engine::Node>> nodeContent;

    void reloadData();
    void onEnterTransitionFinished() override;
};
