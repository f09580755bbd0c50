/*
 * Fills the rows for evolving a card, training its skills and learning a captain skill. In each
 * row, bind ties the layout's named nodes to the row's properties and showCard later writes one
 * card's data into them. Both call the WithParts version first, so the shared parts are bound and
 * shown before the row adds its own. Skill records come from LMemory and their names and icons
 * from the spec tables, and a missing record or spec gives a blank line or a fallback text, not an
 * error.
 */
#include "Classes/views/cardlist/cells/GrowthCells.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/specs/LInfluenceSpec.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/utils/Labels.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"

namespace {

/// How the skill lines share their room.
struct SkillLines {
    // Scales the whole line, icon and text alike, and also enters the width test in showSkill.
    float scale;
    float normalY;
    float activeY;
};
// Two lines at full size, 37 apart.
constexpr SkillLines TWO_LINES{1, 50, 13};
// Three lines at 0.6 of their size, 24 apart: 64, 40 and then SPECIAL_Y at 16. Change the three
// heights together.
constexpr SkillLines THREE_LINES{0.6f, 64, 40};
constexpr float SPECIAL_Y = 16;

constexpr float SKILL_FONT = 24;
constexpr float LONG_SKILL_FONT = 18;
// The limit applies to the width after scaling. At scale 0.6 a label may measure about 533 before
// it gets the smaller font.
constexpr float SKILL_NAME_WIDTH = 320;

/// A skill that the card lacks leaves the line blank.
void showSkill(engine::Sprite* icon, engine::Label* label, const LUserSkill* skill, float scale) {
    // No record and a record without a spec end the same way, with a null spec. A spec that is set
    // implies that skill is set too, so the level can be read below.
    const LSkillSpec* spec = skill ? LSkillSpec::getSkillById(skill->skillId()) : nullptr;
    icon->setVisible(spec != nullptr);
    // An earlier card may have left the small font here, and the width test below has to measure
    // the new text at full size.
    label->setFontSize(SKILL_FONT);
    label->setText(spec ? spec->name() + "  " + mlib::trf("Lv%u", skill->level()) : "");
    if (spec) mlib::change_sprite_frame(icon, "skills/" + spec->icon());
    if (label->width() * scale > SKILL_NAME_WIDTH) label->setFontSize(LONG_SKILL_FONT);
}

void placeLine(engine::Node* line, float scale, float y) {
    line->setScale(scale);
    line->setPositionY(y);
}

}  // namespace

const LayoutLoader<LCardCellViewForVavudEvolve> LCardCellViewForVavudEvolveLoader;
const LayoutLoader<LCardCellViewForSkillUpgrade> LCardCellViewForSkillUpgradeLoader;
const LayoutLoader<LCardCellViewForCaptainSkill> LCardCellViewForCaptainSkillLoader;

void LCardCellViewForVavudEvolve::bind(engine::Bindings& layout) {
    WithParts::bind(layout);
    layout.member("lblHint", lblHint);
}

void LCardCellViewForVavudEvolve::showCard(LUserCard* card) {
    WithParts::showCard(card);
    // One verdict drives both the hint and the cell state, so the two cannot disagree.
    const cardlist::Verdict verdict = cardlist::evolveVerdict(card, cardlist::FirstShortage::Materials);
    cardlist::showVerdict(lblHint(), verdict);
    // Both outcomes set a state, so a row that is shown again for another card loses its old
    // dimming.
    setCellState(verdict.isAllowed ? LCardCellViewCommon::kCellStateNormal : LCardCellViewCommon::kCellStateDimmed);
}

void LCardCellViewForSkillUpgrade::bind(engine::Bindings& layout) {
    WithParts::bind(layout);
    layout.member("layerNormalSkill", layerNormalSkill);
    layout.member("layerActiveSkill", layerActiveSkill);
    layout.member("layerSpecialSkill", layerSpecialSkill);
    layout.member("spriteNormalSkillIcon", spriteNormalSkillIcon);
    layout.member("spriteActiveSkillIcon", spriteActiveSkillIcon);
    layout.member("spriteSpecialSkillIcon", spriteSpecialSkillIcon);
    layout.member("lblNormalSkillName", lblNormalSkillName);
    layout.member("lblActiveSkillName", lblActiveSkillName);
    layout.member("lblSpecialSkillName", lblSpecialSkillName);
}

void LCardCellViewForSkillUpgrade::showCard(LUserCard* card) {
    WithParts::showCard(card);
    const auto skillOf = [](unsigned recordId) { return LMemory::SharedInstance()->getUserSkillByRecordId(recordId); };
    // Looked up first, because its presence decides the scale and height of the other two lines as
    // well.
    const LUserSkill* special = skillOf(card->specialSkill());
    const SkillLines& lines = special ? THREE_LINES : TWO_LINES;

    showSkill(spriteNormalSkillIcon(), lblNormalSkillName(), skillOf(card->normalSkill()), lines.scale);
    showSkill(spriteActiveSkillIcon(), lblActiveSkillName(), skillOf(card->activeSkill()), lines.scale);
    // Also runs without a special skill, which clears the text and icon of the card shown before.
    showSkill(spriteSpecialSkillIcon(), lblSpecialSkillName(), special, lines.scale);
    placeLine(layerNormalSkill(), lines.scale, lines.normalY);
    placeLine(layerActiveSkill(), lines.scale, lines.activeY);
    layerSpecialSkill()->setVisible(special != nullptr);
    if (special) placeLine(layerSpecialSkill(), lines.scale, SPECIAL_Y);
}

void LCardCellViewForCaptainSkill::bind(engine::Bindings& layout) {
    WithParts::bind(layout);
    layout.member("lblSkillName", lblSkillName);
}

void LCardCellViewForCaptainSkill::showCard(LUserCard* card) {
    WithParts::showCard(card);
    const LInfluenceSpec* skill = LInfluenceSpec::getSkillById(card->influence());
    lblSkillName()->setText(skill ? skill->name() : mlib::tr("无队长技能"));
    // Star 0 colours the fallback text, so the colour of an earlier skill does not stay on the
    // label.
    lutils::set_label_color_by_star(lblSkillName(), skill ? skill->star() : 0, false);
}
