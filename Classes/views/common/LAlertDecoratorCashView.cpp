/*
 * Copies the price and the text into their labels when the enter transition has finished; a
 * property set after that does not reach them by itself.
 */
#include "Classes/views/common/LAlertDecoratorCashView.h"

const LayoutLoader<LAlertDecoratorCashView> LAlertDecoratorCashViewLoader;

void LAlertDecoratorCashView::bind(engine::Bindings& layout) {
    layout.member("lblCash", lblCash);
    layout.member("lblText", lblText);
}

void LAlertDecoratorCashView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    lblCash->setText(std::to_string(cash()));
    lblText->setText(text());
}
