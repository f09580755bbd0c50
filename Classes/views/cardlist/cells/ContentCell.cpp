#include "Classes/views/cardlist/cells/ContentCell.h"

#include "Classes/module/LUserCard.h"

void CardContentLayer::reloadData() {
    setVisible(userCard() != nullptr);
    if (userCard()) showCard(userCard());
}

void ContentCell::bind(engine::Bindings& layout) {
    LCardCellViewBase::bind(layout);
    layout.member("layerContent", layerContent);
}

void ContentCell::showCard(LUserCard* card) {
    LCardCellViewBase::showCard(card);
    layerContent()->removeAllChildren();
    if (!card->isMainCard() && !card->isEquipCard()) return;
    CardContentLayer* content = createContent(card->isMainCard(), engine::winSize());
    if (!content) return;
    content->userCard(card);
    content->reloadData();
    layerContent()->addChild(content);
}
