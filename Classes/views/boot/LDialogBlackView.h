#pragma once

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"

class LDialogView;

/// One story dialog on a black screen; when it is done, the first-card scene follows.
class LDialogBlackView : public FromLayout<LDialogBlackView, "DialogBlackView.ccbi"> {
public:
    Property<Ref<LDialogView>> viewDialog;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onDialogClosed();
};
