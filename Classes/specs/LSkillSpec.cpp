/*
 * Turns a skill row's packed text columns into timelines and number lists, then answers playback
 * queries from them. The plain columns are filled while the record is constructed; parseRow runs
 * on top of them and stores the parsed results in properties. The getters share two bounds-checked
 * helpers, and durations are looked up by animation name on each call, not stored.
 */
#include "Classes/specs/LSkillSpec.h"

#include "Classes/specs/LSpecsResultSet.h"
#include "Classes/specs/SpecHelpers.h"
#include "Classes/utils/Animations.h"

namespace {

// Maps the shake column to a strength: 1 gives 2, 2 gives 5, and every other value gives 0.
int strengthOfShake(int shake) {
    enum { LIGHT = 1, HEAVY = 2 };
    return shake == LIGHT ? 2 : shake == HEAVY ? 5 : 0;
}

// The colon is split off first, then the commas: "a:0.5,1,2,1.5,b" gives name "a", anchor (0.5,
// 1), type 2, scale 1.5 and sound "b".
LSkillSpec::Step parseStep(const std::string& text) {
    const auto halves = specs::splitInto(text, ":", 2);
    const auto values = specs::splitInto(halves[1], ",", 5);
    return {.name = halves[0],
            .anchor = Point(specs::toFloat(values[0]), specs::toFloat(values[1])),
            .type = specs::toUnsigned(values[2]),
            .fixedScale = specs::toFloat(values[3]),
            .sound = values[4]};
}

float durationOf(const LSkillSpec::Timeline& steps, unsigned step) {
    return step < steps.size() ? lutils::get_animation_duration(steps[step].name) : 0.0f;
}

float entryOf(const std::vector<float>& params, unsigned index) {
    return index < params.size() ? params[index] : 0.0f;
}

}  // namespace

void LSkillSpec::parseRow(const LSpecsResultSet& row) {
    upgradeDescs(mlib::split_string(row.translatedText("upgrade_desc"), ","));
    upgradeDescParams(specs::splitNumbers(row.text("upgrade_desc_param")));
    // Reads the shake column, so that column must already hold its value.
    shakeStrength(strengthOfShake(shake()));
    parseAction(row.text("action_prepare"), prepare());
    parseAction(row.text("action_cast_spell"), castSpell());
    parseAction(row.text("action_hit"), hit());
    parseAction(row.text("action_recover"), recover());
    parseActionParams(row.text("action_params"), actionParams());
    parseActionParams(row.text("action_params_ext"), actionParamsExt());
}

LSkillSpec* LSkillSpec::getSkillById(unsigned id) {
    return findBy(&LSkillSpec::skillId, id);
}

int LSkillSpec::parseAction(const std::string& text, Timeline& steps) {
    // Clearing comes before the empty check, so an empty text also leaves an empty timeline.
    // parseRow ignores the -1 and relies on this.
    steps.clear();
    if (text.empty()) return -1;
    for (const std::string& step : mlib::split_string(text, "|")) steps.push_back(parseStep(step));
    return 0;
}

int LSkillSpec::parseActionParams(const std::string& text, std::vector<float>& params) {
    params.clear();
    if (text.empty()) return -1;
    for (const std::string& piece : mlib::split_string(text, ",")) params.push_back(specs::toFloat(piece));
    return 0;
}

std::vector<unsigned> LSkillSpec::getRule() const {
    std::vector<unsigned> numbers = specs::splitNumbers(rule(), "/");
    // Callers can index both numbers whatever the text holds: "3" gives {3, 0} and "5/8/9" gives
    // {5, 8}.
    numbers.resize(2);
    return numbers;
}

float LSkillSpec::getActionParams(unsigned index) const {
    return entryOf(actionParams(), index);
}

float LSkillSpec::getActionParamsExt(unsigned index) const {
    return entryOf(actionParamsExt(), index);
}

float LSkillSpec::getDurationOfPrepare(unsigned step) const {
    return durationOf(prepare(), step);
}

float LSkillSpec::getDurationOfCastSpell(unsigned step) const {
    return durationOf(castSpell(), step);
}

float LSkillSpec::getDurationOfHit(unsigned step) const {
    return durationOf(hit(), step);
}

float LSkillSpec::getDurationOfRecover(unsigned step) const {
    return durationOf(recover(), step);
}
