/*
 * Binds the nodes of a detail block to the names they carry in the layout; the name label among
 * them also serves as opacityGauge.
 */
#include "Classes/views/cards/LDetailCellView.h"

const LayoutLoader<LDetailCellView> LDetailCellViewLoader;

void LDetailCellView::bind(engine::Bindings& layout) {
    layout.member("layerTitle", layerTitle);
    layout.member("lblTitle", lblTitle);
    layout.member("layerName", layerName);
    layout.member("spriteNameBG", spriteNameBG);
    layout.member("lblName", lblName);
    layout.member("layerIcon", layerIcon);
    layout.member("spriteIcon", spriteIcon);
    layout.member("lblDesc", lblDesc);
}
