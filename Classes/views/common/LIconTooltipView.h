#pragma once

#include "Classes/views/common/View.h"

class LPassiveSkillView;

/// Explains an attribute or a currency: an icon, or a passive skill's block, and a text beside it.
///
///     control->tooltip(LIconTooltipView::create(tr("战力说明"), "icon_battle_ability.png"));
class LIconTooltipView : public FromLayout<LIconTooltipView, "IconTooltipView.ccbi"> {
public:
    using FromLayout::create;
    static LIconTooltipView* create(const std::string& text, const std::string& icon, float iconScale = 1);
    /// As a notice that a touch outside it closes, or the end of `seconds` (0: never).
    static LIconTooltipView* show(const std::string& text, const std::string& icon, float seconds, float iconScale = 1);

    void setContentForPassiveSkill(unsigned type, unsigned level);
    /// Fits the view to its text and centres picture and text as one block.
    void adjustHeight();

    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Scale9Sprite> spriteBg;
    Ref<engine::Label> lblText;
    /// Hidden and without a width: it measures the text on one line.
    Ref<engine::Label> lblTextTmp;
    Ref<engine::Sprite> spriteIcon;
    Ref<LPassiveSkillView> passiveSkillView;
};
