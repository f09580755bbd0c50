/*
 * Fills a block with a skill's name, icon and level pips, and can hang a tooltip on it.
 * `setSkillByConfig` parses its text and passes on to `setSkill`, which calls `setTip` if asked.
 */
#include "Classes/views/common/LPassiveSkillView.h"

#include "Classes/utils/Images.h"
#include "Classes/utils/Names.h"
#include "Classes/utils/Nodes.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MNodeUtils.h"

const LayoutLoader<LPassiveSkillView> LPassiveSkillViewLoader;

void LPassiveSkillView::bind(engine::Bindings& layout) {
    layout.member("layerContent", layerContent);
    layout.member("spriteBG", spriteBG);
    layout.member("spriteIcon", spriteIcon);
    layout.member("lblName", lblName);
    layout.members("spriteLevel", levels);
}

void LPassiveSkillView::setSkill(unsigned type, unsigned level, bool withTip) {
    lblName->setText(lutils::get_passive_skill_name(type));
    mlib::change_sprite_frame(spriteIcon, lutils::get_passive_skill_icon(type));
    // Level 3 shows the pips 0, 1 and 2; level 0 shows none, and a level above TOP_LEVEL shows all
    // five.
    for (std::size_t i = 0; i < levels.size(); ++i) levels[i]->setVisible(i < level);
    if (withTip) setTip(type, level);
}

void LPassiveSkillView::setSkillByConfig(const std::string& config, bool withTip) {
    if (config.empty()) return;
    auto fields = mlib::split_string(config, ",");
    // Makes both indexes below valid: "7" gets an empty second field, and "7,3,9" loses its third.
    fields.resize(2);
    setSkill(mlib::value_from_string<unsigned>(fields[0]), mlib::value_from_string<unsigned>(fields[1]), withTip);
}

void LPassiveSkillView::setTip(unsigned type, unsigned level) {
    auto* tip = LIconTooltipView::createWithCCB(engine::winSize());
    tip->setContentForPassiveSkill(type, level);
    layerContent->tooltip(tip);
}

uint8_t LPassiveSkillView::opacity() const {
    // `setOpacity` goes to the children and does not call the base, so the label is asked for the
    // value. Before the label is bound, the layer answers.
    return lblName ? lblName->opacity() : Layer::opacity();
}

void LPassiveSkillView::setOpacity(uint8_t opacity) {
    lutils::set_opacity_for_all_children(this, opacity);
}
