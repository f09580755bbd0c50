#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"

class LActivityExchange;
namespace mlib {
class MRemoteSprite;
}

/// The item exchange of the activities tab: a banner, the time left and a row for each offer that the server makes.
class LItemExchangeView : public FromLayout<LItemExchangeView, "ItemExchangeView.ccbi">,
                          public engine::TableViewDataSource {
public:
    void getActivityExchange();
    void reloadData();
    void countDown(float = 0);

    Property<Array<LActivityExchange>> rewards;
    Property<Ref<engine::TableView>> tableView;
    Property<Ref<engine::Layer>> tableViewContent;
    Property<Ref<engine::Label>> lblActiveTime, lblName;
    Property<Ref<mlib::MRemoteSprite>> spriteBannerBg;

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

    int32_t exchangeEndTime = 0;
};
