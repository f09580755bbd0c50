#pragma once

#include "Classes/views/common/LTipsView.h"

/// The help on mounts, with a button that starts their demonstration battle.
class LMountTipsView : public FromLayout<LMountTipsView, "MountTipsView.ccbi", LTipsView> {
public:
    static LMountTipsView* showFusionTipsView(const std::string& text);

private:
    void bind(engine::Bindings& layout) override;
    void onOkTapped();

    Ref<engine::Label> lblBtnTitle;
};
