/*
 * Fills a page that shows one mount in full, and runs the popup around it. The page draws either
 * an owned mount or a bare table row; both setters store their value and run the same redraw,
 * which writes to nodes of the layout, so the layout must be loaded before either is called. The
 * redraw does the picture, stars and figures first, then measures the three text sections and
 * stacks them in a scroll view sized to the space left. The popup keeps its own references and
 * passes each new value on to the page.
 */
#include "Classes/views/mounts/LMountDetailView.h"

#include <algorithm>
#include <string>

#include "Classes/module/LUserMount.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Nodes.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/mounts/MountTexts.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MScrollView.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LMountDetailInfoView> LMountDetailInfoViewLoader;
const LayoutLoader<LMountDetailView> LMountDetailViewLoader;

namespace {

constexpr unsigned GLOWING_STAR = 5;
constexpr float ARROW_SWING = 10;
constexpr int STAR_FRAME_RATE = 24;

}  // namespace

// ---- The page ----

void LMountDetailInfoView::bind(Bindings& layout) {
    layout.member("layerContentRoot", layerContentRoot);
    layout.member("layerBaseInfo", layerBaseInfo);
    layout.member("viewCard", viewCard);
    layout.member("layerStarContainer", layerStarContainer);
    layout.member("nodeStarCenterHolder", nodeStarCenterHolder);
    for (std::size_t index = 0; index < stars.size(); ++index) {
        const std::string star = "Star" + std::to_string(index + 1);
        layout.member("layer" + star, starLayers[index]);
        layout.member("sprite" + star + "On", stars[index]);
        layout.member("sprite" + star + "OnEff", starGlows[index]);
    }
    layout.member("lblName", lblName);
    layout.member("lblSpeed", lblSpeed);
    layout.member("layerSpeed", layerSpeed);
    layout.member("lblTalent", lblTalent);
    layout.member("layerTalent", layerTalent);
    layout.member("layerDetailInfo", layerDetailInfo);
    layout.member("spriteDetailBG", spriteDetailBG);
    layout.member("scrollViewDetail", scrollViewDetail);
    layout.member("layerDetailContent", layerDetailContent);
    layout.member("spriteScrollArrow", spriteScrollArrow);
    layout.member("layerTalentRangeContent", layerTalentRangeContent);
    layout.member("layerTalentRangeTitle", layerTalentRangeTitle);
    layout.member("lblTalentRangeTitle", lblTalentRangeTitle);
    layout.member("layerTalentRangeDesc", layerTalentRangeDesc);
    layout.member("spriteTalentRangeDescBG", spriteTalentRangeDescBG);
    layout.member("lblTalentRangeDesc", lblTalentRangeDesc);
    layout.member("layerDescContent", layerDescContent);
    layout.member("layerDescTitle", layerDescTitle);
    layout.member("lblDescTitle", lblDescTitle);
    layout.member("layerDesc", layerDesc);
    layout.member("spriteDescBG", spriteDescBG);
    layout.member("lblDesc", lblDesc);
    layout.member("layerOriginContent", layerOriginContent);
    layout.member("layerOriginTitle", layerOriginTitle);
    layout.member("lblOriginTitle", lblOriginTitle);
    layout.member("layerOriginDesc", layerOriginDesc);
    layout.member("spriteOriginDescBG", spriteOriginDescBG);
    layout.member("lblOriginDesc", lblOriginDesc);
}

void LMountDetailInfoView::onLoaded() {
    scrollViewDetail->setDirection(ScrollView::Direction::Vertical);
    scrollViewDetail->setScroll(false);
    // Scrolling only changes whether the arrow shows. A redraw moves the content without relying
    // on this event, so reloadData_Detail updates the arrow itself.
    scrollViewDetail->addEventListener(
        MScrollView::EVENT_SCROLLING, [this] { updateScrollSpriteArrow(); }, this);
    layerSpeed->tooltip(LIconTooltipView::create(tr("速度：决定战斗中敌我双方位于相同位置的卡牌的出手顺序。"),
                                                 "icon_mount_speed.png", 1.0f));
    layerTalent->tooltip(
        LIconTooltipView::create(tr("资质：决定培养成功后速度的增加值。"), "icon_mount_talent.png", 1.0f));
    // The two moves cancel out, so the arrow is back at its starting height after each two-second
    // round and does not drift.
    spriteScrollArrow()->runAction(repeatForever(sequence(moveBy(1, {0, ARROW_SWING}), moveBy(1, {0, -ARROW_SWING}))));
    // The glows are animated once, here, lit or not; redraws only switch their visibility, so no
    // second animation is stacked on them.
    for (Sprite* glow : starGlows) glow->runAction(repeatForever(lutils::animate_sheet("eff_star", STAR_FRAME_RATE)));
}

// Null is accepted: the page then falls back to the row last given to mountSpec, which this leaves
// in place.
void LMountDetailInfoView::userMount(LUserMount* newMount) {
    mount = newMount;
    reloadData();
}

// While a mount is set, the new row is kept but the redraw still shows the mount.
void LMountDetailInfoView::mountSpec(LMountSpec* newRow) {
    row = newRow;
    reloadData();
}

// The choice hangs on the mount alone: a mount whose own row is null gives null, even if a row was
// set. Callers must check the result.
LMountSpec* LMountDetailInfoView::shownRow() const {
    return mount ? mount->mountSpec() : row.get();
}

void LMountDetailInfoView::reloadData() {
    reloadData_BaseInfo();
    reloadData_Detail();
}

void LMountDetailInfoView::reloadData_BaseInfo() {
    LMountSpec* spec = shownRow();
    // A mount that is set but not valid takes its picture, stars and figures from its table row;
    // only its name still comes from the mount.
    const bool isValid = mount && mount->isValid();
    if (isValid)
        viewCard()->userMount(mount);
    else
        viewCard()->mountSpec(spec);

    const unsigned star = isValid ? mount->getStar() : spec ? spec->star() : 0;
    for (std::size_t index = 0; index < stars.size(); ++index) {
        const bool lit = star >= index + 1;
        starLayers[index]->setVisible(lit);
        stars[index]->setVisible(lit);
        // From five stars on, all the lit stars glow, not just the fifth: star 4 gives four plain
        // stars, star 5 gives five glowing ones.
        starGlows[index]->setVisible(lit && star >= GLOWING_STAR);
    }
    // Centers the lit stars by shifting their container left by half the width they take. With
    // stars 30 wide and star 4, the row is 120 and the container starts 60 left of the holder.
    // This counts on the stars standing side by side from the container's left edge.
    const int rowWidth = static_cast<int>(starLayers[0]->width() * star);
    layerStarContainer->setPositionX(nodeStarCenterHolder->positionX() - rowWidth / 2);

    // An owned mount gives numbers, which are cut to a common format here; a table row gives ready
    // text, and for talent that is a range instead of one value.
    if (isValid) {
        lblSpeed()->setText(mounts::twoDecimals(mount->getFinalSpeed()));
        lblTalent()->setText(mounts::twoDecimals(mount->getRealTalent()));
    } else {
        lblSpeed()->setText(spec ? spec->getSpeed() : "");
        lblTalent()->setText(spec ? spec->getTalentRange() : "");
    }
    lblName()->setText(mount ? mount->getName() : spec ? spec->name() : "");
}

/// Puts the text at the top of its box, which grows to fit it; answers the box's height.
float LMountDetailInfoView::layOutSection(Node* box, Label* text, Scale9Sprite* background,
                                          const std::string& content) const {
    constexpr float PADDING = 10, TOP = 5;
    // The text must be set before the height is read, since the height depends on it.
    text->setText(content);
    const float height = text->height() + PADDING;
    box->setContentSize({box->width(), height});
    // Anchored at its upper left corner, the label grows downward. A text 60 high gives a box of
    // 70 with the text's top at 65, which leaves 5 above and 5 below.
    text->setAnchorPoint({0, 1});
    text->setPosition(PADDING, height - TOP);
    background->setPreferredSize(box->contentSize() / director().contentScaleFactor());
    background->setPosition(box->contentCenter());
    return height;
}

void LMountDetailInfoView::reloadData_Detail() {
    LMountSpec* spec = shownRow();
    // With no row the whole block is hidden and the old texts stay in it unseen; the return also
    // keeps the null row from being read below.
    layerDetailInfo()->setVisible(spec != nullptr);
    if (!spec) return;
    constexpr float GAP = 10, MARGIN = 5, ROOM = 40;

    // Each of the three sums is a section's full height, box plus title. They are all needed
    // before anything is placed, because positions are counted down from the total.
    const float range =
        layOutSection(layerTalentRangeDesc, lblTalentRangeDesc, spriteTalentRangeDescBG, spec->getTalentRange()) +
        layerTalentRangeTitle->height();
    const float desc = layOutSection(layerDesc, lblDesc, spriteDescBG, spec->desc()) + layerDescTitle->height();
    const float origin =
        layOutSection(layerOriginDesc, lblOriginDesc, spriteOriginDescBG, spec->origin()) + layerOriginTitle->height();

    // What is left under the base info, less the gaps. A root of 800 and a base info of 300 leave
    // 800 - 10 - 300 - 5 - 10 = 475.
    const float available = layerContentRoot->height() - GAP - layerBaseInfo->height() - MARGIN - GAP;
    const float content = range + desc + origin + 2 * GAP;
    // The block is as tall as its content plus ROOM, up to the space available, and the view is
    // ROOM less than the block either way. With 475 available, content of 300 gives a block of 340
    // and a view of 300, with nothing to scroll; content of 600 gives 475 and 435, and scrolls.
    const float block = std::min(content + ROOM, available);
    const Size view{layerDetailContent->width(), std::min(content, available - ROOM)};
    layerDetailInfo()->setContentSize({layerDetailInfo()->width(), block});
    layerDetailContent->setContentSize({layerDetailContent->width(), content});

    layerBaseInfo->setPositionY(layerContentRoot->height() - GAP - layerBaseInfo->height());
    // Uses the base info's new position, so it must follow the line above. In the example, 490 - 5
    // - 475 puts the block's bottom at 10, the lower gap.
    layerDetailInfo()->setPositionY(layerBaseInfo->positionY() - MARGIN - block);

    // Each section hangs from its top.
    layerTalentRangeContent->setPositionY(content - range);
    // Counting down from the top ends exactly at zero: sections of 100, 300 and 180 make content
    // of 600 and land at 500, 190 and 0.
    layerDescContent->setPositionY(layerTalentRangeContent->positionY() - GAP - desc);
    layerOriginContent->setPositionY(layerDescContent->positionY() - GAP - origin);
    // Inside a section the box stands at the bottom and the title on top of it. This reads the box
    // heights that layOutSection has just set.
    for (auto [section, title, box] :
         {std::tuple{layerTalentRangeContent.get(), layerTalentRangeTitle.get(), layerTalentRangeDesc.get()},
          std::tuple{layerDescContent.get(), layerDescTitle.get(), layerDesc.get()},
          std::tuple{layerOriginContent.get(), layerOriginTitle.get(), layerOriginDesc.get()}}) {
        section->setContentSize({section->width(), title->height() + box->height()});
        box->setPositionY(0);
        title->setPositionY(box->height());
    }

    scrollViewDetail->setPositionY((block - view.height) / 2);
    scrollViewDetail->setViewSize(view);
    // A node can have only one parent, and the content already has one from the layout or an
    // earlier redraw, so it is detached before it is handed over. The member reference keeps it
    // alive in between.
    layerDetailContent->removeFromParent();
    scrollViewDetail->setContainer(layerDetailContent);
    // The lowest offset shows the top of the content, so each redraw starts at the first section.
    // It depends on the view size and the container and must be set after both: a view of 435 over
    // content of 600 gives -165.
    scrollViewDetail->setContentOffset({0, scrollViewDetail->minContentOffset().y});
    spriteDetailBG->setPreferredSize(layerDetailInfo()->contentSize() / director().contentScaleFactor());
    spriteDetailBG->setPosition(layerDetailInfo()->contentCenter());
    updateScrollSpriteArrow();
}

void LMountDetailInfoView::updateScrollSpriteArrow() {
    const float content = scrollViewDetail->containerSize().height;
    const float view = scrollViewDetail->viewSize().height;
    if (content <= view) return spriteScrollArrow()->setVisible(false);
    // The offset rises toward its maximum as the player scrolls down, so the arrow shows until the
    // end of the text is reached.
    spriteScrollArrow()->setVisible(scrollViewDetail->contentOffset().y < scrollViewDetail->maxContentOffset().y);
}

void LMountDetailInfoView::setOpacity(uint8_t value) {
    viewCard()->setOpacity(value);
    lutils::set_opacity_for_all_children(this, value);
}

// The name label answers for the whole page, since setOpacity hands one value to all the children.
uint8_t LMountDetailInfoView::opacity() const {
    return lblName()->opacity();
}

// ---- The popup ----

void LMountDetailView::bind(Bindings& layout) {
    layout.member("viewMount", viewMount);
    layout.member("btnClose", btnClose);
    layout.tap("OnCloseTapped", this, &LMountDetailView::onCloseTapped);
}

// The page inside redraws at once; the reference kept here serves the popup's own getter.
void LMountDetailView::userMount(LUserMount* newMount) {
    mount = newMount;
    viewMount()->userMount(newMount);
}

void LMountDetailView::mountSpec(LMountSpec* newRow) {
    row = newRow;
    viewMount()->mountSpec(newRow);
}

void LMountDetailView::onCloseTapped() {
    // Listeners are told before the popup is closed, so they can still read its mount.
    dispatchEvent(EVENT_CLOSED);
    mlib::MScreenManager::closePopup(this);
}
