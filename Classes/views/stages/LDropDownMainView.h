#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"

class DropDownEntryView;
class LCampaignConfigSpec;
class LStageConfigSpec;

/// The stage list's mop-up row. It only hosts the entry, whose panel unfolds over the rows below.
class LDropDownMainView : public FromLayout<LDropDownMainView, "DropDownMainView.ccbi", engine::TableViewCell> {
public:
    /// Of the unfolded panel.
    Property<float> contentHeight{614.f};

    void setCurrentStagePack(LCampaignConfigSpec* campaign);
    /// Takes the stages in the list's order, and hands them on reversed.
    void setStagePacks(Array<LStageConfigSpec> stages);
    void reloadData();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<DropDownEntryView> entryView;
};
