#include "Classes/views/spirits/PriceRow.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace spirits {

void centre_price_row(const engine::Node* row, engine::Label* caption, engine::Sprite* icon, engine::Label* amount,
                      bool countsAmount) {
    const float captionWidth = caption->width();
    // A narrow space on each side of the icon keeps the caption and the amount off it.
    const float gap = 6;
    const float iconWidth = icon->width() * icon->scaleX() + 2 * gap;
    const float amountWidth = countsAmount ? amount->width() : 0;
    caption->setPositionX((row->width() - (captionWidth + iconWidth + amountWidth)) * 0.5f);
    icon->setPositionX(caption->positionX() + captionWidth + iconWidth * 0.5f);
    amount->setPositionX(icon->positionX() + iconWidth * 0.5f);
}

}  // namespace spirits
