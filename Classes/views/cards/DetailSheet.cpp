/*
 * Lays out a card's detail sheet: a header at the top of the page, a frame with scrolling text
 * under it and a hint below the frame. bind collects the nodes and onLoaded wires the scroll view
 * and starts the endless animations. After that, showHeader fills in the card's data and fitFrame
 * computes every vertical position from the page and content heights. The scroll arrow is worked
 * out anew after each fit and each scroll event.
 */
#include "Classes/views/cards/DetailSheet.h"

#include <algorithm>

#include "Classes/utils/Animations.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScrollView.h"

using namespace engine::actions;

namespace {

constexpr float PAGE_MARGIN = 10;
constexpr float HEADER_GAP = 5;
/// Above and below the scrolling content, together.
constexpr float FRAME_PADDING = 40;
constexpr float TEXT_INDENT = 10;

// Played forwards and then backwards, so the arrow ends each round where it began and does not
// drift.
constexpr Point ARROW_BOB{0, 10};
constexpr int STAR_GLOW_FPS = 24;
// Compared with the card's star count, not with a star's place in the row: at 5 all five lit stars
// glow, at 4 none does.
constexpr unsigned FIRST_GLOWING_STAR = 5;
// The stars that have a stage of their own.
constexpr unsigned PLAINEST_STAGE = 2;
// Stars outside 2 to 6 use the nearest stage picture, so 1 star shows stage 2.
constexpr unsigned RICHEST_STAGE = 6;

}  // namespace

void DetailSheet::bind(engine::Bindings& layout) {
    layout.member("layerBaseInfo", layerBaseInfo);
    layout.member("spriteStage", spriteStage);
    layout.member("viewCard", viewCard);
    layout.member("layerStarContainer", layerStarContainer);
    layout.member("nodeStarCenterHolder", nodeStarCenterHolder);
    for (size_t i = 0; i < stars.size(); ++i) {
        // The layout numbers its stars from 1, the array from 0.
        const std::string number = std::to_string(i + 1);
        layout.member("layerStar" + number, stars[i].slot);
        layout.member("spriteStar" + number + "On", stars[i].lit);
        layout.member("spriteStar" + number + "OnEff", stars[i].glow);
    }
    layout.member("lblName", lblName);
    layout.member("layerLevel", layerLevel);
    layout.member("lblLevel", lblLevel);
    layout.member("layerDetailInfo", layerDetailInfo);
    layout.member("scrollViewDetail", scrollViewDetail);
    layout.member("spriteDetailBG", spriteDetailBG);
    layout.member("layerDetailContent", layerDetailContent);
    layout.member("spriteScrollArrow", spriteScrollArrow);
    layout.member("layerOperator", layerOperator);
}

void DetailSheet::onLoaded() {
    scrollViewDetail->setDirection(MScrollView::Direction::Vertical);
    scrollViewDetail->setScroll(false);
    // The content layer becomes the scrolled container, so fitFrame can resize it and then set the
    // visible part separately.
    scrollViewDetail->setContainer(layerDetailContent);
    scrollViewDetail->addEventListener(MScrollView::EVENT_SCROLLING, this, &DetailSheet::updateScrollSpriteArrow);
    explain(layerLevel, mlib::tr("等级：等级越高属性越强。"), "icon_level.png");

    spriteScrollArrow->runAction(repeatForever(sequence(moveBy(1, ARROW_BOB), moveBy(1, -ARROW_BOB))));
    // The glows run all the time, hidden or not; showStars just switches their visibility.
    for (const Star& star : stars)
        star.glow->runAction(repeatForever(lutils::animate_sheet("eff_star", STAR_GLOW_FPS)));
}

void DetailSheet::showHeader(const std::string& name, unsigned star, unsigned slots, unsigned level,
                             unsigned maxLevel) {
    const unsigned stage = std::clamp(star, PLAINEST_STAGE, RICHEST_STAGE);
    mlib::change_sprite_frame(spriteStage, engine::format("bg_card_stage_%u.png", stage));
    showStars(star, slots);
    lblName->setText(name);
    lblLevel->setText(engine::format("%u/%u", level, maxLevel));
}

void DetailSheet::showStars(unsigned star, unsigned slots) {
    for (unsigned i = 0; i < stars.size(); ++i) {
        stars[i].slot->setVisible(i < slots);
        stars[i].lit->setVisible(i < star);
        stars[i].glow->setVisible(i < star && star >= FIRST_GLOWING_STAR);
    }
    // Slots past the sixth have no node and add no width. The first slot's width stands for all of
    // them: five slots of 30 make 150, and the row starts 75 left of the centre holder.
    const auto rowWidth = static_cast<unsigned>(stars[0].slot->width() * std::min<size_t>(slots, stars.size()));
    layerStarContainer()->setPositionX(nodeStarCenterHolder->positionX() - rowWidth / 2);
}

// Works from the top down, as each position depends on the one before. With a page of 800, a
// header of 200, a hint of 50 and no foot room, the frame's top is at 585 and the room is 525.
// Content of 300 gives a frame of 340 and no scrolling; content of 700 fills all 525 and scrolls
// within 485.
void DetailSheet::fitFrame(float pageHeight, float contentHeight) {
    layerBaseInfo->setPositionY(pageHeight - PAGE_MARGIN);
    const float frameTop = layerBaseInfo->positionY() - layerBaseInfo->height() - HEADER_GAP;
    // Sets aside the hint's height, its margin and the foot room. A frame that takes all the room
    // therefore puts the hint exactly at footRoom.
    const float room = frameTop - PAGE_MARGIN - layerOperator->height() - footRoom;
    const float frameHeight = std::min(room, contentHeight + FRAME_PADDING);

    layerDetailInfo()->setPositionY(frameTop);
    resizeBox(layerDetailInfo(), spriteDetailBG, frameHeight);
    layerDetailContent->setContentSize({layerDetailContent->width(), contentHeight});
    // The padding that was added to the content comes off again, so a sheet that fits gets a view
    // as high as its content and does not scroll.
    scrollViewDetail->setViewSize({layerDetailContent->width(), frameHeight - FRAME_PADDING});
    scrollViewDetail->scrollToTop();
    // A short sheet keeps its hint just under it rather than far below at the page's foot.
    layerOperator->setPositionY(frameTop - frameHeight - PAGE_MARGIN - layerOperator->height());
    // The sizes have changed, so the arrow is updated here without relying on a scroll event.
    updateScrollSpriteArrow();
}

void DetailSheet::updateScrollSpriteArrow() {
    const bool scrolls = layerDetailContent->height() > scrollViewDetail->viewSize().height;
    // The vertical offset grows towards the end of the text; reaching its maximum hides the arrow.
    const bool isAtBottom = scrollViewDetail->contentOffset().y >= scrollViewDetail->maxContentOffset().y;
    spriteScrollArrow->setVisible(scrolls && !isAtBottom);
}

void DetailSheet::resizeBox(engine::Layer* box, engine::Scale9Sprite* background, float height) {
    box->setContentSize({box->width(), height});
    // Reads the size and centre back from the box, so the box must be resized first.
    background->setPreferredSize(box->contentSize());
    background->setPosition(box->contentCenter());
}

void DetailSheet::placeInBox(engine::Label* label, float boxHeight, float below) {
    // Half of the padding goes above the text: in a box of 60 it sits at 55, or at 35 with 20
    // below.
    label->setPosition(TEXT_INDENT, boxHeight - TEXT_PADDING / 2 - below);
}

void DetailSheet::explain(mlib::MControl* control, const std::string& text, const std::string& icon, float iconScale) {
    control->tooltip(LIconTooltipView::create(text, icon, iconScale));
}
