#include "Classes/views/cardlist/LInfoBarForEnhanceMaterials.h"

#include "Classes/module/LUserCard.h"
#include "Classes/views/cardlist/CardListRules.h"

const LayoutLoader<LInfoBarForEnhanceMaterials> LInfoBarForEnhanceMaterialsLoader;

void LInfoBarForEnhanceMaterials::bind(engine::Bindings& layout) {
    layout.member("lblCost", lblCost);
    layout.member("lblExp", lblExp);
    layout.member("lblCostTheme", lblCostTheme);
    layout.member("spriteCost", spriteCost);
    layout.member("btnOK", btnOK);
    layout.tap("onOKTapped", this, &LInfoBarForEnhanceMaterials::onOKTapped);
}

void LInfoBarForEnhanceMaterials::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LInfoBarForEnhanceMaterials::reloadData() {
    const unsigned exp = cardlist::materialExp(selectedCards());
    lblExp()->setText(std::to_string(exp));
    lblCost()->setText(std::to_string(cardlist::enhanceCost(exp)));

    const float halfCoin = spriteCost()->width() / 2;
    spriteCost()->setPositionX(lblCostTheme()->positionX() + lblCostTheme()->width() + halfCoin);
    lblCost()->setPositionX(spriteCost()->positionX() + halfCoin);
}

void LInfoBarForEnhanceMaterials::onOKTapped() {
    dispatchEvent(EVENT_OK_TAPPED);
}
