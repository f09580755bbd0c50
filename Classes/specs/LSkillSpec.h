#pragma once

#include "Classes/specs/SpecTable.h"

/// A skill: its texts, its power and the script that battle playback follows when it is used.
class LSkillSpec : public SpecTable<LSkillSpec> {
public:
    static constexpr TableName TABLE{CARD_SPECS_DB, "skill_specs"};
    using SpecTable::SpecTable;

    /// One animation of a period of the skill.
    struct Step {
        std::string name;
        Point anchor;
        unsigned type = 0;
        float fixedScale = 0;
        std::string sound;
    };
    using Timeline = std::vector<Step>;

    Column<unsigned> skillId{this, "skill_id"};
    TranslatedColumn name{this, "name"};
    Column<int> triggerType{this, "trigger_type"};
    Column<int> effectType{this, "effect_type"};
    Column<int> extraEffectType{this, "extra_effect_type"};
    Column<int> isAttack{this, "is_attack"};
    Column<int> targetType{this, "target_type"};
    Column<int> power{this, "power"};
    Column<int> power2{this, "power2"};
    Column<std::string> rule{this, "rule"};  ///< see getRule
    Column<std::string> icon{this, "icon"};
    Column<int> hitRate{this, "hit_rate"};
    TranslatedColumn desc{this, "desc"};
    Column<int> vfxType{this, "vfx_type"};
    Column<std::string> actionCcb{this, "action_ccb"};
    Column<int> shake{this, "shake"};
    Column<int> opacity{this, "opacity"};
    Column<int> extraEffectRate{this, "extra_effect_rate"};
    Column<int> extraEffectPara1{this, "extra_effect_para_1"};
    Column<int> extraEffectPara2{this, "extra_effect_para_2"};
    Column<int> powerPara1{this, "power_para_1"};
    Column<int> powerInc{this, "power_inc"};
    Column<int> upgradeProp{this, "upgrade_prop"};
    Column<int> extraEffectPara1Inc{this, "extra_effect_para_1_inc"};
    Column<int> extraEffectPara2Inc{this, "extra_effect_para_2_inc"};
    Property<Timeline> prepare;
    Property<Timeline> castSpell;
    Property<Timeline> hit;
    Property<Timeline> recover;
    Property<std::vector<float>> actionParams;
    Property<std::vector<float>> actionParamsExt;
    Property<int> shakeStrength;
    Property<std::vector<std::string>> upgradeDescs;
    Property<std::vector<unsigned>> upgradeDescParams;

    static LSkillSpec* getSkillById(unsigned id);
    /// Reads "name:x,y,type,scale,sound|..."; values that a step lacks are 0 or empty. -1 for an empty text, else 0.
    static int parseAction(const std::string& text, Timeline& steps);
    /// Reads comma-separated numbers. -1 for an empty text, else 0.
    static int parseActionParams(const std::string& text, std::vector<float>& params);

    /// The two numbers of the rule "a/b".
    std::vector<unsigned> getRule() const;
    /// 0 beyond the end of the list, like every getter below.
    float getActionParams(unsigned index) const;
    float getActionParamsExt(unsigned index) const;
    float getDelayCastSpell() const { return getActionParams(0); }
    float getDelayHit() const { return getActionParams(1); }
    float getDelayRecover() const { return getActionParams(2); }
    float getDelayMultiKill() const { return getActionParams(3); }
    float getDurationOfPrepare(unsigned step) const;
    float getDurationOfCastSpell(unsigned step) const;
    float getDurationOfHit(unsigned step) const;
    float getDurationOfRecover(unsigned step) const;

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};
