/*
 * Draws one skill of a card with its icon, name, level and experience bar, and plays the effects
 * of a training step. The skill is found in two steps, from the card's record id for this cell's
 * skillType to the player's skill, and from there to its spec rows. The helpers in the skills
 * namespace parse the configured outcomes and split a description into text and value. After a
 * training step showEnhancedEffects redraws the cell first and then starts the animations, with
 * the outcome's place in the configured list choosing picture and sound.
 */
#include "Classes/views/skills/LSkillUpgradeCellView.h"

#include <cstdio>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LSkillLevelSpec.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/views/growth/Altar.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MNodeUtils.h"

using namespace engine::actions;

const LayoutLoader<LSkillUpgradeCellView> LSkillUpgradeCellViewLoader;

namespace skills {

// Reads pairs split by semicolons: "5,70;10,30" gives two outcomes, 5 with 70 and 10 with 30. An
// entry with fewer than two numbers is skipped, which moves later ones up a place, and numbers
// after the second are ignored. The order matters, since tierOf returns the position.
std::vector<Outcome> outcomes(const std::string& weights) {
    std::vector<Outcome> list;
    for (const std::string& entry : mlib::split_string(weights, ";")) {
        const auto numbers = mlib::split_string(entry, ",");
        if (numbers.size() < 2) continue;
        list.push_back({mlib::value_from_string<unsigned>(numbers[0]), mlib::value_from_string<unsigned>(numbers[1])});
    }
    return list;
}

// The position of the first outcome with exactly this gain, or the list's size when none matches;
// callers must not index with it unchecked.
size_t tierOf(const std::vector<Outcome>& list, unsigned gain) {
    for (size_t tier = 0; tier < list.size(); ++tier)
        if (list[tier].exp == gain) return tier;
    return list.size();
}

// Cuts at the last 'x', the placeholder of the value, and drops everything after it: "Attack +x%"
// becomes "Attack +". A text without an 'x' comes back whole.
std::string descriptionText(const std::string& description) {
    const size_t cut = description.rfind('x');
    return cut == std::string::npos ? description : description.substr(0, cut);
}

// The parameter counts hundredths per level: 250 at level 3 gives 7.5, with a percent sign added
// if the description has one. The level becomes a double first, so the product cannot wrap around
// and the fraction survives.
std::string valueText(const std::string& description, unsigned parameter, unsigned level) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(level) * parameter / 100);
    return description.find('%') == std::string::npos ? text : std::string(text) + "%";
}

}  // namespace skills

namespace {

constexpr float NAME_WIDTH = 360;
constexpr float NAME_FONT = 24;
constexpr float NAME_FONT_LONG = 20;
constexpr float FLOAT_STEP = 10;

// The card's record id for that kind of skill; 0 stands for none, including an unknown kind.
unsigned skillRecordOf(const LUserCard* card, unsigned kind) {
    switch (kind) {
        case LUserCard::NormalSkill: return card->normalSkill();
        case LUserCard::ActiveSkill: return card->activeSkill();
        case LUserCard::SpecialSkill: return card->specialSkill();
        default: return 0;
    }
}

}  // namespace

void LSkillUpgradeCellView::bind(engine::Bindings& layout) {
    layout.member("lblName", lblName);
    layout.member("spriteIcon", spriteIcon);
    layout.member("lblLv", lblLv);
    layout.member("lblExp", lblExp);
    layout.member("progCollected", progCollected);
}

void LSkillUpgradeCellView::onLoaded() {
    progCollected->setPercentage(0);
}

// Without a card, a record or a loaded skill it returns early and leaves the cell as it was drawn
// before.
void LSkillUpgradeCellView::reloadData(LUserCard* card) {
    if (!card) return;
    const unsigned record = skillRecordOf(card, skillType());
    LUserSkill* skill = record ? LMemory::SharedInstance()->getUserSkillByRecordId(record) : nullptr;
    if (!skill) return;
    const LSkillSpec* row = LSkillSpec::getSkillById(skill->skillId());
    const LSkillLevelSpec* step = LSkillLevelSpec::getSpec(skill->level());
    if (row) mlib::change_sprite_frame(spriteIcon, "skills/" + row->icon());
    // Back to the normal size before measuring, or a name shrunk by an earlier reload would stay
    // small even when the new one fits.
    lblName->setFontSize(NAME_FONT);
    lblName->setText(row ? row->name() : "");
    if (lblName->width() > NAME_WIDTH) lblName->setFontSize(NAME_FONT_LONG);
    lblLv->setText(mlib::trf("Lv%u", skill->level()));
    // At the top level there is no next step to count towards, so the bar is simply full.
    if (skill->level() >= LSkillLevelSpec::getMaxLevel()) {
        lblExp->setText(mlib::tr("MAX"));
        progCollected->setPercentage(100);
    } else {
        const int gap = step ? step->expGap() : 0;
        lblExp->setText(std::to_string(skill->exp()) + "/" + std::to_string(gap));
        // 30 of 120 gives 25 percent. A missing level row or a gap of 0 leaves the bar empty and
        // avoids a division by zero.
        progCollected->setPercentage(gap > 0 ? static_cast<float>(skill->exp()) / static_cast<float>(gap) * 100 : 0);
    }
}

void LSkillUpgradeCellView::showEnhancedEffects(unsigned gain, bool levelRose, LUserCard* card, engine::Node* parent) {
    // Redrawn first, so the new level and experience are already in place under the effects.
    reloadData(card);
    if (levelRose) showLevelUpAnimation();
    showAddExpAnimation(gain, parent);
}

void LSkillUpgradeCellView::showLevelUpAnimation() {
    LAudio::playEffect(AudioEffect_t::SkillLevelUp);
    const growth::Effect flash("eff_skill_upgrade", this, {width() / 2, height() / 2});
    flash.sprite->runAction(sequence(flash.animation, removeSelf()));
}

void LSkillUpgradeCellView::showAddExpAnimation(unsigned gain, engine::Node* parent) {
    const auto list = skills::outcomes(LConfig::sharedInstance()->skillUpgradeWeight());
    const size_t tier = skills::tierOf(list, gain);
    // Place 1 is yellow and place 2 red with the critical sound; place 0, and a gain that is not
    // in the list, get green and the normal sound.
    const char* image = tier == 1 ? "skill_exp_yellow.png" : tier == 2 ? "skill_exp_red.png" : "skill_exp_green.png";
    LAudio::playEffect(tier == 2 ? AudioEffect_t::UpgradeSkillCritical : AudioEffect_t::UpgradeSkillNormal);
    auto* label = engine::Sprite::create(image);
    label->setAnchorPoint({0.5f, 0});
    label->setPosition({0, FLOAT_STEP * static_cast<float>(tier)});
    parent->addChild(label);
    // Remembered before it is set to 0, as the pop-in has to grow back to the sprite's own scale.
    const float scale = label->scale();
    label->setScale(0);
    label->setOpacity(0);
    // Grows in for 0.3 seconds, rests for 0.2, then rises by 30 while fading. The rise takes 0.2
    // and the fade 0.3, so the sprite removes itself after 0.8 seconds in all.
    label->runAction(sequence(parallel(scaleTo(0.3f, scale), fadeIn(0.3f)), delay(0.2f),
                              parallel(moveBy(0.2f, {0, 30}), fadeOut(0.3f)), removeSelf()));
}
