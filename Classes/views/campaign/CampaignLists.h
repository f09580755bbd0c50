#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"

class LCampaignConfigSpec;

/// A tab that lists campaigns as `LCampaignCellView` rows. Its layout has the area "tableViewContent" and may use the
/// handlers "onNormalTapped", "onEliteTapped" and "onActivityTapped", which switch between the three lists; the piece
/// "campaign/CampaignList" has all of that.
class CampaignListView : public engine::Layer,
                         public engine::LayoutClient,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
public:
    Property<Ref<engine::TableView>> tableView;
    Property<Ref<engine::Node>> tableViewContent;

    void onEnter() override;

protected:
    virtual Array<LCampaignConfigSpec> campaigns() const = 0;
    /// Whether a tap on the row opens its stages.
    virtual bool canOpen(const LCampaignConfigSpec* campaign) const = 0;

    void bind(engine::Bindings& layout) override;

private:
    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
};

/// The elite campaigns that the player has reached.
class LCampaignEliteView : public FromLayout<LCampaignEliteView, "CampaignEliteView.ccbi", CampaignListView> {
    Array<LCampaignConfigSpec> campaigns() const override;
    bool canOpen(const LCampaignConfigSpec* campaign) const override;
};

/// The time-limited campaigns that run now or soon.
class LCampaignActivityView : public FromLayout<LCampaignActivityView, "CampaignActivityView.ccbi", CampaignListView> {
public:
    void onEnter() override;

private:
    Array<LCampaignConfigSpec> campaigns() const override;
    bool canOpen(const LCampaignConfigSpec* campaign) const override;
};
