#pragma once

#include "Classes/views/common/View.h"

/// A bubble just large enough for its text, to be the tooltip of a control.
class LDailyTooltipView : public FromLayout<LDailyTooltipView, "DailyTooltipView.ccbi"> {
public:
    Property<Ref<engine::Label>> lblText;

    void setText(const std::string& text);
    void adjustSizeByLabel();

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Scale9Sprite> spriteBack;
};
