#pragma once

#include "Classes/views/common/View.h"

/// The main team's supply against the cap. Its label is a child in its host's layout.
class LInfoBarForBand : public InLayout<LInfoBarForBand> {
public:
    Property<Ref<engine::Label>> lblSupply;

    void reloadData();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
};
