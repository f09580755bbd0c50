#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MControl;
}  // namespace mlib
class MScrollView;
class LCardViewMedium;
class LMountSpec;
class LUserMount;

/// One mount in full: its picture, stars, name, speed and talent, and below them its talent range, description and
/// origin. It shows an owned mount, or a bare row of the mount table; the mount wins where both are set.
class LMountDetailInfoView : public FromLayout<LMountDetailInfoView, "MountDetailInfoView.ccbi">,
                             public mlib::MEventDispatcher {
public:
    LUserMount* userMount() const { return mount; }
    void userMount(LUserMount* newMount);
    LMountSpec* mountSpec() const { return row; }
    void mountSpec(LMountSpec* newRow);

    void reloadData();
    void reloadData_BaseInfo();
    void reloadData_Detail();
    void updateScrollSpriteArrow();

    void setOpacity(uint8_t opacity) override;
    uint8_t opacity() const override;

    Property<Ref<LCardViewMedium>> viewCard;
    Property<Ref<engine::Label>> lblName;
    Property<Ref<engine::Label>> lblSpeed;
    Property<Ref<engine::Label>> lblTalent;
    Property<Ref<engine::Layer>> layerDetailInfo;
    Property<Ref<engine::Sprite>> spriteScrollArrow;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    /// The row that the page describes: the mount's own, else the one set.
    LMountSpec* shownRow() const;
    float layOutSection(engine::Node* box, engine::Label* text, engine::Scale9Sprite* background,
                        const std::string& content) const;

    Ref<LUserMount> mount;
    Ref<LMountSpec> row;
    std::array<Ref<engine::Layer>, 6> starLayers;
    std::array<Ref<engine::Sprite>, 6> stars;
    std::array<Ref<engine::Sprite>, 6> starGlows;
    Ref<engine::Layer> layerContentRoot, layerBaseInfo, layerStarContainer, layerDetailContent;
    Ref<engine::Node> nodeStarCenterHolder;
    Ref<mlib::MControl> layerSpeed, layerTalent;
    Ref<engine::Scale9Sprite> spriteDetailBG;
    Ref<MScrollView> scrollViewDetail;
    Ref<engine::Layer> layerTalentRangeContent, layerTalentRangeTitle, layerTalentRangeDesc;
    Ref<engine::Label> lblTalentRangeTitle, lblTalentRangeDesc;
    Ref<engine::Scale9Sprite> spriteTalentRangeDescBG;
    Ref<engine::Layer> layerDescContent, layerDescTitle, layerDesc;
    Ref<engine::Label> lblDescTitle, lblDesc;
    Ref<engine::Scale9Sprite> spriteDescBG;
    Ref<engine::Layer> layerOriginContent, layerOriginTitle, layerOriginDesc;
    Ref<engine::Label> lblOriginTitle, lblOriginDesc;
    Ref<engine::Scale9Sprite> spriteOriginDescBG;
};

/// The popup around one page. Its close button posts "event_mountdetailview_closed" first.
class LMountDetailView : public FromLayout<LMountDetailView, "MountDetailView.ccbi">, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CLOSED = "event_mountdetailview_closed";

    LUserMount* userMount() const { return mount; }
    void userMount(LUserMount* newMount);
    LMountSpec* mountSpec() const { return row; }
    void mountSpec(LMountSpec* newRow);
    void onCloseTapped();

    Property<Ref<LMountDetailInfoView>> viewMount;

private:
    void bind(engine::Bindings& layout) override;

    Ref<LUserMount> mount;
    Ref<LMountSpec> row;
    Ref<engine::Button> btnClose;
};
