#pragma once

#include "Classes/views/common/View.h"

namespace mlib {
class MControl;
}

/// One passive skill as a small block: its icon, its short name and a pip for each level. Its members are children in
/// its host's layout; IconTooltipView.ccbi has a set.
class LPassiveSkillView : public InLayout<LPassiveSkillView> {
public:
    /// `withTip` also makes a press on the block explain the skill.
    void setSkill(unsigned type, unsigned level, bool withTip);
    /// From "type,level".
    void setSkillByConfig(const std::string& config, bool withTip);
    void setTip(unsigned type, unsigned level);

    uint8_t opacity() const override;
    void setOpacity(uint8_t opacity) override;

private:
    static constexpr std::size_t TOP_LEVEL = 5;

    void bind(engine::Bindings& layout) override;

    Ref<mlib::MControl> layerContent;
    Ref<engine::Sprite> spriteBG;
    Ref<engine::Sprite> spriteIcon;
    Ref<engine::Label> lblName;
    std::array<Ref<engine::Sprite>, TOP_LEVEL> levels;
};
