#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/stages/StagePicture.h"
#include "Classes/views/stages/StageRules.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

/// A stage's row in the stage list. Its button opens the stage's preview, and its boss's card that card's detail.
class LStageCellView : public FromLayout<LStageCellView, "StageCellView.ccbi", engine::TableViewCell>,
                       public mlib::MEventDispatcher {
public:
    /// Something in the row has acted on a touch that the table will hear as well.
    static constexpr const char* EVENT_TOUCHED = "event_touched";

    Property<Ref<engine::Button>> btnPreView;

    /// Afterwards the cell's tag is the stage's ClickType_t.
    void reloadData(LStageConfigSpec* stage);
    void silenceBossCard();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showAttempts();
    void showRating();
    void showNewStageEffect(Point anchor);
    void showBuffs();
    engine::TableView* getTableView() const;
    void onTapped();
    void onViewTapped();

    Ref<LStageConfigSpec> stageConfig;
    StagePicture picture;
    Ref<engine::Scale9Sprite> spriteStageTypeBg;
    Ref<engine::Sprite> spriteRating;
    Ref<engine::Sprite> spriteDoubleBossdrop;
    Ref<engine::Label> lblStageName;
    Ref<engine::Label> lblStageNumber;
    Ref<engine::Label> lblEnergyCost;
    Ref<engine::Label> lblLeftTimes;
    Ref<engine::Label> lblChances;
    Ref<engine::Layer> layerLeftTimes;
    Ref<engine::Node> nodeEffect;
    Ref<engine::Node> nodeBuffs;
};
