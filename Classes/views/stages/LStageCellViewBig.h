#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"

class LStageCellView;
class LStageConfigSpec;
class LStageRecord;

/// The row of a campaign's last stage: an ordinary stage row under the campaign's fastest clear.
class LStageCellViewBig : public FromLayout<LStageCellViewBig, "StageCellViewBig.ccbi", engine::TableViewCell> {
public:
    Property<Ref<LStageConfigSpec>> stageConfig;
    Property<Ref<LStageCellView>> viewStage;

    void reloadData();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showChampion(const LStageRecord& record);

    Ref<engine::Layer> layerRank;
    Ref<engine::Label> lblStageTime;
    Ref<engine::Label> lblPlayer;
    Ref<engine::Label> lblPlayerName;
    Ref<engine::Node> nodePos;  ///< The name ends before it.
    Ref<engine::Label> lblTip;
    Ref<engine::Button> btnBig;
};
