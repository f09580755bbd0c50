#include "Classes/views/cardlist/LInfoBarForSelectCards.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/views/cardlist/CardListRules.h"

namespace {
constexpr float MARGIN = 10;
}

const LayoutLoader<LInfoBarForSelectCards> LInfoBarForSelectCardsLoader;

void LInfoBarForSelectCards::bind(engine::Bindings& layout) {
    layout.member("lblCap", lblCap);
    layout.member("btnExpandEquip", btnExpandEquip);
    layout.member("spriteBg", spriteBg);
    layout.member("spriteTips", spriteTips);
    layout.tap("onExpandTapped", [this] { dispatchEvent(EVENT_OK_TAPPED); });
}

void LInfoBarForSelectCards::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LInfoBarForSelectCards::type(unsigned newType) {
    teamType = newType;
    reloadData();
}

unsigned LInfoBarForSelectCards::supplyCap() const {
    if (teamType != TYPE_BRAVE_ARENA) return cardlist::supplyCap();
    const LUserBraveArenaSelf* record = LMemory::SharedInstance()->braveArenaSelf();
    return record ? record->getMaxSupply() : 0;
}

void LInfoBarForSelectCards::reloadData() {
    lblCap()->setText(engine::format("%u/%u", supply(), supplyCap()));
    spriteTips()->setPositionX(lblCap()->positionX() - lblCap()->width() - spriteTips()->width() / 2);
    adjustSize();
}

void LInfoBarForSelectCards::adjustSize() {
    const float left = spriteTips()->positionX() - spriteTips()->width() / 2;
    spriteBg()->setPreferredSize({width() - left + MARGIN, height()});
}
