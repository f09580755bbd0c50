/*
 * Fills a table row from its notice: the picture is sized and requested first, then the title is
 * placed above it or hidden. The table's owner sets the notice and calls reloadData, and onEnter
 * fills the row again.
 */
#include "Classes/views/boot/LNoticeCellView.h"

#include "Classes/module/LNotices.h"
#include "Classes/views/shared/RowSize.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MRemoteSprite.h"

namespace {

const LayoutLoader<LNoticeCellView> LNoticeCellViewLoader;

/// Above the picture's top edge.
constexpr float TITLE_RISE = 20;
constexpr float TITLE_BACK_RISE = 23;

}  // namespace

Size LNoticeCellView::rowSize() {
    return measureRow<LNoticeCellView>(engine::winSize());
}

void LNoticeCellView::bind(engine::Bindings& layout) {
    layout.member("lblTitle", lblTitle);
    layout.member("picSprite", picSprite);
    layout.member("spriteTitleBack", spriteTitleBack);
}

void LNoticeCellView::onEnter() {
    TableViewCell::onEnter();
    // Only on the first entry, since the division works on the current scale: at a factor of 2, a
    // second pass would turn 0.5 into 0.25.
    if (std::exchange(isFirstEnter, false))
        picSprite->setScale(picSprite->scale() / engine::director().contentScaleFactor());
    reloadData();
}

void LNoticeCellView::reloadData() {
    if (!notice()) return;
    const auto pictureHeight = static_cast<float>(notice()->height());
    // The height comes from the notice's own data, so the title can be placed without waiting for
    // the picture.
    picSprite->setContentSize({picSprite->width(), pictureHeight});
    picSprite->setSrc(notice()->url());

    const bool hasTitle = !notice()->title().empty();
    // Set both ways, because a reused row may have hidden these for its former notice.
    lblTitle->setVisible(hasTitle);
    spriteTitleBack->setVisible(hasTitle);
    if (!hasTitle) return;
    lblTitle->setText(notice()->title());
    lblTitle->setPosition(width() / 2, pictureHeight + TITLE_RISE);
    spriteTitleBack->setPosition(width() / 2, pictureHeight + TITLE_BACK_RISE);
}
