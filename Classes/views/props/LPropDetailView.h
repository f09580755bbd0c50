#pragma once

#include <string>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LPropSpec;
class MScrollView;

/// The description of one kind of prop: its picture, name, description, the one who supplied it and where it is
/// found. A page of the swipe viewer, and the body of the prop detail popup.
class LPropDetailInfoView : public FromLayout<LPropDetailInfoView, "PropDetailInfoView.ccbi">,
                            public mlib::MEventDispatcher {
public:
    LPropSpec* prop() const { return prop_; }
    /// Draws at once.
    void prop(LPropSpec* row);
    Property<bool> hasSupport;
    Property<std::string> supportNickname;

    void reloadData();
    void updateScrollSpriteArrow();
    /// The height that short texts leave unused below the lower block.
    float spareHeight() const;
    /// Makes the page that much lower, or higher for a negative height, and draws it again.
    void shorten(float by);

    void setOpacity(uint8_t opacity) override;
    uint8_t opacity() const override;
    // The page keeps its colours: only its opacity follows a fading pager.
    void setColor(Color3) override {}
    Color3 color() const override { return {0, 0, 0}; }

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showPicture();
    /// Writes a text block's label and sizes its area; answers the area's height.
    float fillBlock(engine::Node* area, engine::Label* label, engine::Scale9Sprite* background, float extra = 0);

    Ref<LPropSpec> prop_;
    Ref<engine::Node> layerContentRoot;
    Ref<engine::Node> layerBaseInfo;
    Ref<LCardViewMedium> viewCard;
    Ref<engine::Node> layerStarContainer;
    Ref<engine::Node> nodeStarCenterHolder;
    Ref<engine::Label> lblName;
    Ref<engine::Node> layerDetailInfo;
    Ref<MScrollView> scrollViewDetail;
    Ref<engine::Scale9Sprite> spriteDetailBG;
    Ref<engine::Node> layerDetailContent;
    Ref<engine::Sprite> spriteScrollArrow;
    Ref<engine::Node> layerDescContent;
    Ref<engine::Node> layerDescTitle;
    Ref<engine::Label> lblDescTitle;
    Ref<engine::Node> layerDesc;
    Ref<engine::Scale9Sprite> spriteDescBG;
    Ref<engine::Label> lblDesc;
    Ref<engine::Label> lblDescExt;
    Ref<engine::Node> layerSupportContent;
    Ref<engine::Node> layerSupportTitle;
    Ref<engine::Label> lblSupportTitle;
    Ref<engine::Node> layerSupportDesc;
    Ref<engine::Scale9Sprite> spriteSupportDescBG;
    Ref<engine::Label> lblSupportDesc;
    Ref<engine::Node> layerOriginContent;
    Ref<engine::Node> layerOriginTitle;
    Ref<engine::Label> lblOriginTitle;
    Ref<engine::Node> layerOriginDesc;
    Ref<engine::Scale9Sprite> spriteOriginDescBG;
    Ref<engine::Label> lblOriginDesc;
};

/// The popup of a prop's description. It closes itself:
///
///     auto* detail = LPropDetailView::createWithCCB(engine::winSize());
///     detail->prop(row);
///     mlib::MScreenManager::popup(detail);
class LPropDetailView : public FromLayout<LPropDetailView, "PropDetailView.ccbi">, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CLOSED = "event_propdetailview_closed";

    LPropSpec* prop() const { return prop_; }
    void prop(LPropSpec* row);
    /// Takes effect with the next drawing, so call it before `prop`.
    void setSupport(bool hasSupport, const std::string& nickname);
    LPropDetailInfoView* viewProp() const { return page; }

    void onCloseTapped();
    ~LPropDetailView() override;

private:
    void bind(engine::Bindings& layout) override;
    /// Ends the frame just below the page's texts, so that short ones leave no empty half.
    void fitToPage();

    Ref<LPropSpec> prop_;
    Ref<LPropDetailInfoView> page;
    /// How much lower than its layout the frame is.
    float shortenedBy = 0;
};
