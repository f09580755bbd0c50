#pragma once

// Rows that list characters and equipment alike keep what differs between the two in a content layer.

#include "Classes/views/cardlist/LCardCellViewBase.h"
#include "Classes/views/cardlist/RowParts.h"

/// What a row shows of one kind of card.
class CardContentLayer : public engine::Layer, public engine::LayoutClient, public mlib::MEventDispatcher {
public:
    /// Shows with the next `reloadData`.
    Property<Ref<LUserCard>> userCard;

    /// A layer without a card hides.
    virtual void reloadData();

protected:
    virtual void showCard(LUserCard* /*card*/) {}
};

template <class... Parts>
using ContentOf = cardlist::WithParts<CardContentLayer, Parts...>;

/// A row that gets a new content layer with every reload.
class ContentCell : public LCardCellViewBase {
public:
    Property<Ref<engine::Layer>> layerContent;

protected:
    void bind(engine::Bindings& layout) override;
    void showCard(LUserCard* card) override;
    virtual CardContentLayer* createContent(bool isCharacter, Size size) = 0;
};

template <class CharacterLayer, class EquipLayer>
class CellWithContent : public ContentCell {
    CardContentLayer* createContent(bool isCharacter, Size size) override {
        if (isCharacter) return CharacterLayer::createWithCCB(size);
        return EquipLayer::createWithCCB(size);
    }
};
