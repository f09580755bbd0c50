#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LPartnerSmallView;
class LPartnerSpec;
namespace engine {
class ProgressTimer;
}

/// One bond: its bonus, its experience and its members. It lights up when they are all in the team. The members' taps
/// bubble up to it.
class LPartnerCellView : public FromLayout<LPartnerCellView, "PartnerCellView.ccbi", engine::TableViewCell>,
                         public mlib::MEventDispatcher {
public:
    /// Shows each time that the table puts the row on stage.
    Property<Ref<LPartnerSpec>> partner;

    void reloadData();
    void onEnterTransitionFinished() override;

private:
    static constexpr size_t LEVEL_COUNT = 5;

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showProgress(unsigned exp);
    /// Answers whether all of them are lit.
    bool showMembers();

    Ref<engine::Sprite> spriteBG;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblType;
    Ref<engine::ProgressTimer> prog;
    Ref<engine::Layer> layerLevel;
    std::array<Ref<engine::Layer>, LEVEL_COUNT> ticks;
    std::array<Ref<engine::Label>, LEVEL_COUNT> expLabels;
    std::array<Ref<LPartnerSmallView>, 5> members;
};
