/*
 * Shows one prop in a popup: picture, name, and a scrolling text of description, optional
 * supporter and origin. LPropDetailInfoView lays out the page from the heights of its texts, so
 * each change of prop or support ends in its reloadData. LPropDetailView then asks the page for
 * its spare height and shortens the whole popup by it. Before each new fit it undoes the last
 * shortening, kept in shortenedBy, so that the page is measured at its full height.
 */
#include "Classes/views/props/LPropDetailView.h"

#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/Names.h"
#include "Classes/utils/Nodes.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "engine/actions/Actions.h"
#include "engine/render/Scale9Sprite.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MScrollView.h"
#include "mlib/ccext/MSprite.h"

using mlib::tr;

const LayoutLoader<LPropDetailInfoView> LPropDetailInfoViewLoader;
const LayoutLoader<LPropDetailView> LPropDetailViewLoader;

namespace {

constexpr float GAP = 10;
constexpr float HALF_GAP = 5;
constexpr float SCROLL_MARGIN = 40;
constexpr float ARROW_BOB = 10;
constexpr Color3 SUPPORTER_COLOR{225, 107, 255};
/// A giver's name is a name, not a text to scroll through: what is longer is cut.
constexpr std::size_t SUPPORTER_LINES = 2;

std::string orNone(const std::string& text) {
    return text.empty() ? tr("无") : text;
}

/// Takes `by` off the top of a node that a layout built: what lies in its upper half keeps its distance from the top,
/// what reaches across the middle shrinks with it, and what lies in its lower half stays. The page draws itself anew.
void shortenFromTop(engine::Node* node, float by, LPropDetailInfoView* page) {
    // The page lays itself out from its own height, so its children must not be moved here; the
    // caller still corrects its position.
    if (node == page) return page->shorten(by);
    const float height = node->height();
    node->setContentSize({node->width(), height - by});
    // A nine-slice picture has slices of its own below it, which its new size places.
    if (cast<engine::Scale9Sprite>(node)) return;
    // Example: a node of 600 loses 100. A child whose bottom is at 400 moves down by 100. One from
    // 50 to 550 shrinks to 400, and with an anchor of 0.5 its position drops by 50, so its bottom
    // stays at 50. One that ends at 300 or lower is left alone. A negative height makes the node
    // taller in the same way.
    for (const auto& child : node->children()) {
        const engine::Rect box = child->boundingBox();
        if (box.origin.y >= height / 2) {
            child->setPositionY(child->positionY() - by);
        } else if (box.origin.y + box.size.height > height / 2) {
            const float anchor = child->ignoresAnchorForPosition() ? 0 : child->anchorPoint().y;
            shortenFromTop(child.get(), by, page);
            child->setPositionY(child->positionY() - by * anchor);
        }
    }
}

}  // namespace

void LPropDetailInfoView::bind(engine::Bindings& layout) {
    layout.member("layerContentRoot", layerContentRoot);
    layout.member("layerBaseInfo", layerBaseInfo);
    layout.member("viewCard", viewCard);
    layout.member("layerStarContainer", layerStarContainer);
    layout.member("nodeStarCenterHolder", nodeStarCenterHolder);
    layout.member("lblName", lblName);
    layout.member("layerDetailInfo", layerDetailInfo);
    layout.member("scrollViewDetail", scrollViewDetail);
    layout.member("spriteDetailBG", spriteDetailBG);
    layout.member("layerDetailContent", layerDetailContent);
    layout.member("spriteScrollArrow", spriteScrollArrow);
    layout.member("layerDescContent", layerDescContent);
    layout.member("layerDescTitle", layerDescTitle);
    layout.member("lblDescTitle", lblDescTitle);
    layout.member("layerDesc", layerDesc);
    layout.member("spriteDescBG", spriteDescBG);
    layout.member("lblDesc", lblDesc);
    layout.member("lblDescExt", lblDescExt);
    layout.member("layerSupportContent", layerSupportContent);
    layout.member("layerSupportTitle", layerSupportTitle);
    layout.member("lblSupportTitle", lblSupportTitle);
    layout.member("layerSupportDesc", layerSupportDesc);
    layout.member("spriteSupportDescBG", spriteSupportDescBG);
    layout.member("lblSupportDesc", lblSupportDesc);
    layout.member("layerOriginContent", layerOriginContent);
    layout.member("layerOriginTitle", layerOriginTitle);
    layout.member("lblOriginTitle", lblOriginTitle);
    layout.member("layerOriginDesc", layerOriginDesc);
    layout.member("spriteOriginDescBG", spriteOriginDescBG);
    layout.member("lblOriginDesc", lblOriginDesc);
}

void LPropDetailInfoView::onLoaded() {
    scrollViewDetail->setDirection(engine::ScrollView::Direction::Vertical);
    scrollViewDetail->setScroll(false);
    scrollViewDetail->addEventListener(
        MScrollView::EVENT_SCROLLING, [this] { updateScrollSpriteArrow(); }, this);
    using namespace engine::actions;
    // Up by 10 and down by 10, a second each; the moves cancel out, so the arrow does not drift.
    spriteScrollArrow->runAction(repeatForever(sequence(moveBy(1, {0, ARROW_BOB}), moveBy(1, {0, -ARROW_BOB}))));
    layerStarContainer->setVisible(false);
}

// Null drops the row but leaves the drawn texts, as reloadData then returns at once.
void LPropDetailInfoView::prop(LPropSpec* row) {
    prop_ = row;
    reloadData();
}

// The property of a fragment holds the id of the card or equipment it belongs to, and that one is
// drawn, with the fragment mask over it. For other families the row stays the prop itself, and the
// profession is hidden.
void LPropDetailInfoView::showPicture() {
    const unsigned family = prop_->family();
    const unsigned owner = mlib::value_from_string<unsigned>(prop_->property());
    LSpecsBase* row = prop_.get();
    if (family == LUserProp::CardFragment)
        row = LMainSpec::getCardById(owner);
    else if (family == LUserProp::EquipFragment)
        row = LEquipSpec::getEquipById(owner);
    // A fragment whose card is missing shows the fragment itself.
    const bool isFragment = row != prop_.get();
    // row is null if the id was not found; the prop then takes its place, and the mask stays off.
    viewCard->userCard(LUserCard::create(row ? row : prop_.get()));
    viewCard->spriteFragmentMask()->setVisible(isFragment && row);
    if (!isFragment) viewCard->professionView()->setVisible(false);
}

// Sizes one text block and returns its height. A label of 50 with 20 extra gives 50 + 10 + 20 =
// 80; the label is placed at 75, 5 below the top, and the extra room is left under it.
float LPropDetailInfoView::fillBlock(engine::Node* area, engine::Label* label, engine::Scale9Sprite* background,
                                     float extra) {
    const float height = label->height() + GAP + extra;
    area->setContentSize({area->width(), height});
    label->setPosition({GAP, height - HALF_GAP});
    background->setPreferredSize({area->width(), height});
    background->setPosition({area->width() / 2, height / 2});
    return height;
}

void LPropDetailInfoView::reloadData() {
    if (!prop_) return;
    showPicture();
    lblName->setText(prop_->name());
    lblDesc->setText(orNone(prop_->desc()));

    const unsigned family = prop_->family();
    lblDescExt->setVisible(LUserProp::isGemFamily(family));
    if (lblDescExt->isVisible()) lblDescExt->setText(lutils::get_gem_family_des(family));
    // Gems have a second text about their family. Its height is reserved as extra, and it is
    // placed right below the description.
    const float descHeight =
        fillBlock(layerDesc, lblDesc, spriteDescBG, lblDescExt->isVisible() ? lblDescExt->height() : 0);
    if (lblDescExt->isVisible()) lblDescExt->setPosition({GAP, descHeight - HALF_GAP - lblDesc->height()});
    const float descBlock = layerDescTitle->height() + descHeight;

    float supportBlock = 0;
    layerSupportContent->setVisible(hasSupport());
    if (hasSupport()) {
        lblSupportDesc->setFillColor(SUPPORTER_COLOR);
        const float width = lblSupportDesc->dimensions().width;
        lblSupportDesc->setShrinksToFit(false);
        // A height of 0 lets the label grow to its full text, so the lines are counted afresh even
        // if an earlier name was cut.
        lblSupportDesc->setDimensions({width, 0});
        lblSupportDesc->setText(orNone(supportNickname()));
        // A name of 5 lines and a height of 150 is cut to 150 / 5 * 2 = 60.
        if (const std::size_t lines = lblSupportDesc->lineCount(); lines > SUPPORTER_LINES)
            lblSupportDesc->setDimensions({width, lblSupportDesc->height() / lines * SUPPORTER_LINES});
        // Only for a real name; the placeholder for an empty one keeps the plain supporter colour.
        if (!supportNickname().empty()) lutils::set_legend_name_color(lblSupportDesc, supportNickname(), false);
        supportBlock = layerSupportTitle->height() + fillBlock(layerSupportDesc, lblSupportDesc, spriteSupportDescBG);
    }
    lblOriginDesc->setText(orNone(prop_->origin()));
    const float originBlock =
        layerOriginTitle->height() + fillBlock(layerOriginDesc, lblOriginDesc, spriteOriginDescBG);

    const float rootHeight = layerContentRoot->height();
    const float baseHeight = layerBaseInfo->height();
    // What is left under the base info. A root of 800 and a base of 200 leave 800 - 10 - 200 - 5 -
    // 10 = 575.
    const float available = rootHeight - GAP - baseHeight - HALF_GAP - GAP;
    const float content = descBlock + originBlock + GAP + (hasSupport() ? supportBlock + GAP : 0);
    // With 575 available, a content of 300 gives a box of 340 and a view of 300. A content of 900
    // gives 575 and 535, and the rest has to be scrolled. The view sits 20 above the bottom of the
    // box in both cases.
    const float lowerHeight = std::min(available, content + SCROLL_MARGIN);
    const Size scrollSize{layerDetailContent->width(), std::min(available - SCROLL_MARGIN, content)};

    layerBaseInfo->setPositionY(rootHeight - GAP);
    layerDetailInfo->setPositionY(layerBaseInfo->positionY() - baseHeight - HALF_GAP);
    layerDetailInfo->setContentSize({layerDetailInfo->width(), lowerHeight});
    scrollViewDetail->setViewSize(scrollSize);
    scrollViewDetail->setPosition({scrollViewDetail->positionX(), (lowerHeight - scrollSize.height) / 2});
    layerDetailContent->setContentSize({layerDetailContent->width(), content});
    // The blocks hang from the top down, 10 apart. With 120 for the description, 60 for the
    // supporter and 80 for the origin, content is 280: they start at 280, 150 and 80, and the
    // origin ends exactly at 0.
    layerDescContent->setPositionY(content);
    const float descBottom = layerDescContent->positionY() - descBlock - GAP;
    if (hasSupport()) {
        layerSupportContent->setPositionY(descBottom);
        layerOriginContent->setPositionY(layerSupportContent->positionY() - supportBlock - GAP);
    } else {
        layerOriginContent->setPositionY(descBottom);
    }
    // The top of the text shows first.
    scrollViewDetail->setContainer(layerDetailContent);
    scrollViewDetail->setContentOffset(scrollViewDetail->minContentOffset());
    spriteDetailBG->setPreferredSize({layerDetailInfo->width(), lowerHeight});
    spriteDetailBG->setPosition({layerDetailInfo->width() / 2, lowerHeight / 2});
    updateScrollSpriteArrow();
}

// The room left under the detail box, less the bottom gap. It is 0 when the text fills all the
// available height, and it is valid only after reloadData has placed the box.
float LPropDetailInfoView::spareHeight() const {
    return layerDetailInfo->positionY() - layerDetailInfo->height() - GAP;
}

// Both heights have to change before reloadData, which works from the root's height. A negative
// value makes the page taller.
void LPropDetailInfoView::shorten(float by) {
    setContentSize({width(), height() - by});
    layerContentRoot->setContentSize({layerContentRoot->width(), layerContentRoot->height() - by});
    reloadData();
}

// The arrow tells that more text follows below. It is hidden if everything fits, or once the
// offset has reached its maximum at the end of the text.
void LPropDetailInfoView::updateScrollSpriteArrow() {
    if (layerDetailContent->height() <= scrollViewDetail->viewSize().height) {
        spriteScrollArrow->setVisible(false);
        return;
    }
    spriteScrollArrow->setVisible(scrollViewDetail->contentOffset().y < scrollViewDetail->maxContentOffset().y);
}

void LPropDetailInfoView::setOpacity(uint8_t value) {
    Layer::setOpacity(value);
    viewCard->setOpacity(value);
    lutils::set_opacity_for_all_children(this, value);
}

// Read from the name label, which stands for the whole page.
uint8_t LPropDetailInfoView::opacity() const {
    return lblName->opacity();
}

void LPropDetailView::bind(engine::Bindings& layout) {
    layout.member("viewProp", page);
    layout.tap("OnCloseTapped", this, &LPropDetailView::onCloseTapped);
}

void LPropDetailView::prop(LPropSpec* row) {
    // The same row again changes nothing, so the popup is not measured a second time.
    if (prop_ == row) return;
    prop_ = row;
    page->prop(row);
    fitToPage();
}

// Both values are set before the reload, because they decide whether the supporter block exists
// and how high it is. The popup is then fitted to the new height.
void LPropDetailView::setSupport(bool hasSupport, const std::string& nickname) {
    page->hasSupport(hasSupport);
    page->supportNickname(nickname);
    page->reloadData();
    fitToPage();
}

void LPropDetailView::fitToPage() {
    // From the layout's height, as the page's texts may have grown.
    if (shortenedBy != 0) shortenFromTop(this, -shortenedBy, page);
    shortenedBy = 0;
    const float spare = page->prop() ? page->spareHeight() : 0;
    // Less than one unit is not worth a new layout; shortenedBy is then 0, and the next fit has
    // nothing to undo.
    if (spare < 1) return;
    shortenFromTop(this, spare, page);
    shortenedBy = spare;
}

void LPropDetailView::onCloseTapped() {
    // Posted before the popup is closed, so listeners hear it first.
    dispatchEvent(EVENT_CLOSED);
    mlib::MScreenManager::closePopup(this);
}

LPropDetailView::~LPropDetailView() {
    // The page is null if no layout was bound. Passing null only lets go of the row, as reloadData
    // stops before touching a label.
    if (page) page->prop(nullptr);
}
