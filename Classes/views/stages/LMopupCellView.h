/*
 * Declares a cell whose owner sets the stage and the selection, calls reloadData to draw them, and
 * listens for taps.
 */
#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/stages/StagePicture.h"
#include "mlib/c++/MEventDispatcher.h"

/// One stage in the mop-up panel.
class LMopupCellView : public FromLayout<LMopupCellView, "MopupCellView.ccbi">, public mlib::MEventDispatcher {
public:
    // Posted without the stage, so a listener has to know which cell it subscribed to.
    static constexpr const char* EVENT_TAPPED = "EVENT_TAPPED_MOPUP_CELL";

    Property<Ref<LStageConfigSpec>> stageConfig;
    Property<bool> isSelect;

    void reloadData();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    StagePicture picture;
    Ref<engine::Scale9Sprite> spriteSelect;
    Ref<engine::Label> lblstage;
    Ref<engine::Node> spriteMask;
};
