#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MRemoteSprite;
}
class LCampaignConfigSpec;

/// A row of the stage list that offers one of a campaign's two one-time rewards.
class LCampaignRewardCell : public engine::TableViewCell, public engine::LayoutClient, public mlib::MEventDispatcher {
public:
    LCampaignConfigSpec* data() const { return campaign; }
    /// Draws the campaign's reward; null hides the cell.
    void data(LCampaignConfigSpec* newCampaign);
    virtual void reloadData() = 0;

protected:
    void bind(engine::Bindings& layout) override;
    virtual void onAwardTapped() = 0;
    /// After a success it shows `congratulation` and posts `event` on the cell.
    void claim(bool forRankS, const std::string& congratulation, const char* event);

    Ref<engine::Label> lblName;
    Ref<engine::Label> lblDes;

private:
    Ref<LCampaignConfigSpec> campaign;
};

/// The energy for clearing every stage. It posts events::CAMP_PASS_RWDS_RECEIVED.
class LStagePassAllCellView
    : public FromLayout<LStagePassAllCellView, "StagePassAllCellView.ccbi", LCampaignRewardCell> {
public:
    void reloadData() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onAwardTapped() override;

    Ref<mlib::MRemoteSprite> spriteContent;
};

/// The cash for an S on every stage. It posts events::CAMP_PASS_RANKS_RWDS_RECEIVED.
class LStagePassAllRankSCellView
    : public FromLayout<LStagePassAllRankSCellView, "StagePassAllRankSCellView.ccbi", LCampaignRewardCell> {
public:
    void reloadData() override;

private:
    void bind(engine::Bindings& layout) override;
    void onAwardTapped() override;

    Ref<engine::Node> spriteDisEnable;
    Ref<engine::Node> spriteEnable;
    Ref<engine::Label> lblAlert;
    Ref<engine::Button> btnAward;
};
