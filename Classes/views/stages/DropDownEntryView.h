#pragma once

#include <vector>

#include "Classes/views/common/View.h"

class LCampaignConfigSpec;
class LHttpResponse;
class LMopupCellView;
class LStageConfigSpec;

/// The stage chosen for mop-up, the button that sweeps it once, and the panel in which another is chosen.
class DropDownEntryView : public InLayout<DropDownEntryView> {
public:
    DropDownEntryView();

    // Call `reloadData` after changing these.
    Property<Array<LStageConfigSpec>> stageConfigArray;  ///< in the order of the panel
    Property<Ref<LCampaignConfigSpec>> currentStageSpec;
    Property<float> contentHeight{614.f};

    void reloadData();

    void onEnter() override;
    void onExit() override;

private:
    /// One of the panel's arrangements; the smallest that holds the stages is used.
    using Grid = std::vector<Ref<LMopupCellView>>;

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void layOutPanel();
    void showChosenStage();
    void reloadProperLayer();
    void SetListVisible(bool visible);
    void OnListVisible();
    void chooseStage(size_t index);
    void onMopup();
    void sendMopup();

    Ref<engine::Node> placeholderContent;
    Ref<engine::Scale9Sprite> spriteBg;
    Ref<engine::Layer> layerCenter;
    Ref<engine::Button> btnSwallowTouch;
    Ref<engine::Label> lblstage;
    Ref<engine::Label> lblEliteStage;
    Ref<engine::Label> lblPower;
    std::vector<Grid> grids;

    Ref<LStageConfigSpec> stageSpec;
    /// The entry's own wish. The client state's flag carries it over to the next entry.
    bool isListVisible;
};
