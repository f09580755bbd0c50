#pragma once

#include "Classes/views/common/View.h"

/// The body of an alert that asks for cash: a text and the price. Set both before it goes on stage.
class LAlertDecoratorCashView : public FromLayout<LAlertDecoratorCashView, "AlertDecoratorCashView.ccbi"> {
public:
    Property<unsigned> cash;
    Property<std::string> text;

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Label> lblCash;
    Ref<engine::Label> lblText;
};
