#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LStageConfigSpec;

/// A stage's node on the stage map: its name, its boss, its stars, and a ring while it is the one to play.
class LStageSmallView : public FromLayout<LStageSmallView, "StageSmallView.ccbi">, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_TAPPED = "event_stageviewsmall_tapped";

    Property<Ref<engine::Button>> btn;

    LStageConfigSpec* data() const { return stage; }
    void data(LStageConfigSpec* newStage);
    void reloadData();

    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showRing(bool isCurrent);

    Ref<LStageConfigSpec> stage;
    Ref<LCardViewMedium> cardView;
    Ref<engine::Label> lblStageName;
    Ref<engine::Scale9Sprite> stageNameBg;
    Ref<engine::Sprite> stageSelect;
    Ref<engine::Layer> showLayer;
    std::array<Ref<engine::Sprite>, 3> rateStars;
};

namespace stages {
/// Shows the stage's boss at level 1, and hides the view when that is no character.
void showBossCard(LCardViewMedium* view, const LStageConfigSpec& stage);
}  // namespace stages
