/*
 * Fits a bubble to its label: a new text is measured first, then the background is stretched and
 * both are centred.
 */
#include "Classes/views/common/LDailyTooltipView.h"

namespace {

const LayoutLoader<LDailyTooltipView> LDailyTooltipViewLoader;

constexpr Size PADDING{20, 5};

}  // namespace

void LDailyTooltipView::bind(engine::Bindings& layout) {
    layout.member("lblText", lblText);
    layout.member("spriteBack", spriteBack);
}

void LDailyTooltipView::setText(const std::string& text) {
    lblText()->setText(text);
    adjustSizeByLabel();
}

void LDailyTooltipView::adjustSizeByLabel() {
    // The padding covers both sides together: a label of 100 by 20 gives a bubble of 120 by 25.
    setContentSize({lblText()->width() + PADDING.width, lblText()->height() + PADDING.height});
    spriteBack->setPreferredSize(contentSize());
    spriteBack->setPosition(contentCenter());
    lblText()->setPosition(contentCenter());
}
