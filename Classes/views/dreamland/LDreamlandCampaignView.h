#pragma once

#include <array>
#include <map>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCampaignConfigSpec;
class MScrollView;

/// One dreamland campaign on the map: grey and deaf to taps while closed, in the colours of its element while open.
class LDreamlandCampaignMapCellView
    : public FromLayout<LDreamlandCampaignMapCellView, "DreamlandCampaignMapCellView.ccbi">,
      public mlib::MEventDispatcher {
public:
    /// Without one the card hides.
    Property<Ref<LCampaignConfigSpec>> config;
    Property<bool> isOpen;

    void reloadData();
    void updateStatus();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onTapped();

    Ref<engine::Button> btnTap;
    Ref<engine::Sprite> spriteMap, spriteFlag, spriteForbid, spriteGrayBorder, sprite_bg, spriteMask;
    Ref<engine::Label> lblName, lblWeekday;
};

/// Four dreamland campaigns, placed by their `page_sequence`.
class LDreamlandCampaignMapPageView
    : public FromLayout<LDreamlandCampaignMapPageView, "DreamlandCampaignMapPageView.ccbi">,
      public mlib::MEventDispatcher {
public:
    static constexpr unsigned CELL_COUNT = 4;

    void configs(const Array<LCampaignConfigSpec>& rows);
    LDreamlandCampaignMapCellView* cell(unsigned index) const {
        return index < CELL_COUNT ? cells[index].get() : nullptr;
    }

private:
    void bind(engine::Bindings& layout) override;

    Array<LCampaignConfigSpec> rows;
    std::array<Ref<LDreamlandCampaignMapCellView>, CELL_COUNT> cells;
};

/// The paged map of the dreamland campaigns, the campaign tab of the dreamland entry. It reopens on the page last
/// shown.
class LDreamlandCampaignView : public InLayout<LDreamlandCampaignView>, public mlib::MEventDispatcher {
public:
    LDreamlandCampaignView();

    void reloadData();
    void reloadMap(unsigned page);
    void updatePageIndex(unsigned page);

    unsigned maxPage() const { return maxPage_; }
    const Array<LDreamlandCampaignMapPageView>& campaignPageViews() const { return pageViews; }

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void turnPage(int step);
    void onScrollViewPageChanged();
    void onDateChanged();
    void onCampaignClosed();
    void fetch();

    unsigned maxPage_ = 1;
    std::map<unsigned, Array<LCampaignConfigSpec>> pages;
    Array<LDreamlandCampaignMapPageView> pageViews;

    Ref<engine::Layer> layerPagePre, layerPageNext;
    Ref<engine::Button> btnPagePre, btnPageNext;
    Ref<MScrollView> scrollView;
};
