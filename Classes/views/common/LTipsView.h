#pragma once

#include "Classes/views/common/LTipsFrame.h"

/// The tips frame around a text. Each subclass brings a layout.
class LTipsView : public LTipsFrame {
public:
    /// Null changes nothing.
    void setTips(const char* text);
    void reloadData();

protected:
    void bind(engine::Bindings& layout) override;

private:
    Ref<engine::Label> lblTips;
    Ref<engine::Layer> layerControlView;
};

/// The popup behind a screen's rules button.
class LFusionTipsView : public FromLayout<LFusionTipsView, "FusionTipsView.ccbi", LTipsView> {
public:
    static LFusionTipsView* showFusionTipsView(const std::string& text);
};
