/*
 * Declares a tile that displays one stage and reports taps, while its owner keeps track of which
 * tile is chosen.
 */
#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/stages/StagePicture.h"
#include "mlib/ccext/MControl.h"

/// A tile, 250 by 120, for choosing among the stages where a material drops: `<LStageCellViewSmall name="stage1"/>`.
class LStageCellViewSmall : public FromLayout<LStageCellViewSmall, "StageCellViewSmall.ccbi", mlib::MControl> {
public:
    static constexpr const char* EVENT_TAPPED = "event_cardviewsmall_tapped";

    // Call `reloadData` after changing these.
    Property<Ref<LStageConfigSpec>> stageConfig;
    Property<bool> isRecommended;

    Property<Ref<engine::Button>> btnSelect;

    void reloadData();
    // Lasts until the next `reloadData`, which decides the state anew.
    void setStatus(bool isOpen);
    void setSelect(bool isSelected);
    // Works without `isRecommended`, but the next `reloadData` then removes the badge.
    void showRecommendEffect();

    // Touches also reach a surrounding list, which can scroll from a drag on the tile.
    bool swallowsTouches() const override { return false; }

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    StagePicture picture;
    Ref<engine::Label> lblStageNumber;
    Ref<engine::Node> spriteStageGray;
    Ref<engine::Node> spriteStageHightLight;
    Ref<engine::Node> spriteStageOutline;
    Ref<engine::Node> recommendHolder;
};
