#pragma once

#include "Classes/module/LBattleReport.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/LBattleView.h"
#include "mlib/ccext/MGrid.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/ViewTest.h"

/// A battle field in the sample world. Unless a test brings its own teams, each side has six units of 1000 hit points.
class BattleFixture : public support::ViewTest {
protected:
    static constexpr int FULL = 1000;
    enum SampleSkill : unsigned { SLASH = 101, SPARK = 104, HEAL = 105 };

    BattleFixture() {
        support::loadSampleWorld();
        memory.ongoingCampaign(LUserOngoingCampaign::create());
    }

    ~BattleFixture() override { view = nullptr; }

    static Json::Value teams() {
        Json::Value battle;
        for (const char* side : {"attacker", "defender"}) {
            for (int position = 1; position <= 6; ++position) {
                battle[side]["units"][std::to_string(position)] = json(
                    engine::format(R"({"position": %d, "card_id": 50920, "size": 1, "hp_max": %d})", position, FULL));
            }
        }
        return battle;
    }

    /// A new field with these teams.
    void field(const Json::Value& battle = teams()) {
        engine::director().runningScene()->removeAllChildren();
        view = nullptr;
        run(0.1f);
        memory.parseSimulateTroops(battle);
        view = LBattleView::createWithCCB(engine::winSize());
        view->guildBossSpineName("battle_guild_boss_1");
        add(view.get());
        view->gridAttackers()->setVisible(true);
        view->addEventListener(events::FIGHT_ENDED, [this] { ++endings; });
    }

    /// Starts one round of these unit logs, which are JSON without the brackets.
    void start(const std::string& unitLogs) {
        startReport(json(R"({"rounds": [{"round": 1, "unitLogs": [)" + unitLogs + "]}]}"));
    }

    void startReport(const Json::Value& report) {
        endings = 0;
        view->report(LBattleReport::createWithJson(report));
        view->viewDefenders()->setVisible(true);
        view->startBattle();
    }

    /// Plays to the end, which has to come, and to leave nobody busy.
    void finish(float limit = 20, float frame = 0.1f) {
        for (float time = 0; endings == 0 && time < limit; time += frame) engine::director().tick(frame);
        ASSERT_EQ(endings, 1);
        for (LBattleCardView* unit : view->allUnits()) EXPECT_EQ(unit->ongoing(), 0);
    }

    void play(const std::string& unitLogs) {
        start(unitLogs);
        finish();
    }

    /// Attacker 1 uses a skill; `effects` is JSON without the brackets, and `more` further members.
    static std::string use(unsigned skill, const std::string& effects, const std::string& more = "") {
        return engine::format(R"({"position": 1, "skill_id": %u, "effects": [%s] %s})", skill, effects.c_str(),
                              more.empty() ? "" : ("," + more).c_str());
    }

    LBattleCardView* attacker(unsigned position) const { return view->getBattleCardView(true, position); }
    LBattleCardView* defender(unsigned position) const { return view->getBattleCardView(false, position); }
    engine::Node* effects() const { return lutils::get_effect_container_for_battle(view); }

    /// The attackers', then the defenders'.
    std::vector<int> hitPoints() const {
        std::vector<int> points;
        for (LBattleCardView* unit : view->allUnits()) points.push_back(unit->troop()->leftHp());
        return points;
    }

    static bool isShown(const LBattleCardView* unit) {
        return unit->isVisible() && unit->viewCard()->isVisible() && unit->opacity() == 255;
    }

    /// A skill of the tests' own, with an entry or three in every period.
    static LSkillSpec* addSkill(unsigned id, int vfx, unsigned castType = 0) {
        auto* skill = addRow<LSkillSpec>();
        skill->skillId(id);
        skill->vfxType(vfx);
        skill->isAttack(1);
        skill->targetType(battle::TARGET_NEAREST);
        skill->actionCcb("action_warrior");
        skill->shakeStrength(2);
        skill->opacity(100);
        skill->actionParamsExt({0.1f, 0.2f, 0.1f, 0.2f, 0.1f, 20, 30});
        const auto entry = [](const char* name, unsigned type) {
            return LSkillSpec::Step{name, {0.5f, 0.5f}, type, 1, "NONE"};
        };
        skill->prepare({entry("eff_charge_glint", 0), entry("eff_charge_fire", 6)});
        skill->castSpell({entry("eff_slash", castType), entry("eff_arrow", castType), entry("eff_orb", castType)});
        skill->hit({entry("eff_hit_heal", 0), entry("hit_2", 3)});
        skill->recover({entry("eff_charge_smoke", 0)});
        return skill;
    }

    Ref<LBattleView> view;
    int endings = 0;
};
