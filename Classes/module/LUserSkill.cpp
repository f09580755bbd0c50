/*
 * Builds a card's skills from two sources: `parseJson` reads a trained one from the server, and
 * `createOriginSkill` makes an untrained one from the character's row. Both end with a skill row
 * and a level row attached. `increaseSkillExp` then works from the level and experience kept here.
 */
#include "Classes/module/LUserSkill.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LSkillLevelSpec.h"
#include "Classes/specs/LSkillSpec.h"

namespace {

// Each kind reads its own column of the character's row; any other kind gives null, which makes
// `create` return null too.
LSkillSpec* originSkillSpec(const LMainSpec& character, unsigned kind) {
    switch (kind) {
        case LUserCard::NormalSkill: return LSkillSpec::getSkillById(character.skill());
        case LUserCard::ActiveSkill: return LSkillSpec::getSkillById(character.specialSkill());
        case LUserCard::SpecialSkill: return LSkillSpec::getSkillById(character.specialSkill2());
        default: return nullptr;
    }
}

}  // namespace

LUserSkill* LUserSkill::create(LSkillSpec* spec) {
    auto* skill = create();
    return skill->initWithSpec(spec) ? skill : nullptr;
}

// The caller supplies the record id. The owner is 0 while there is no host profile.
LUserSkill* LUserSkill::createOriginSkill(unsigned recordId, LUserCard* card, unsigned kind) {
    if (!card || !card->isMainCard()) return nullptr;
    auto* skill = create(originSkillSpec(*card->mainSpec(), kind));
    if (!skill) return nullptr;
    auto* player = LMemory::SharedInstance()->hostProfile();
    skill->recordId(recordId);
    skill->userId(player ? player->userId() : 0);
    skill->main(card->recordId());
    skill->skillId(skill->skillSpec()->skillId());
    skill->skillLevelSpec(LSkillLevelSpec::getSpec(1));
    return skill;
}

bool LUserSkill::initWithSpec(LSkillSpec* spec) {
    if (!spec) return false;
    skillSpec(spec);
    return true;
}

void LUserSkill::parseJson(JsonView json) {
    recordId(json["record_id"].asUInt());
    userId(json["user_id"].asUInt());
    main(json["main"].asUInt());
    skillId(json["skill_id"].asUInt());
    level(json["level"].asUInt());
    exp(json["exp"].asUInt());
    skillSpec(LSkillSpec::getSkillById(skillId()));
    skillLevelSpec(LSkillLevelSpec::getSpec(level()));
}

unsigned LUserSkill::maxLevel() const {
    return LSkillLevelSpec::getMaxLevel();
}

// At the top level nothing is added. Otherwise the surplus carries over: with a gap of 100, 90 +
// 150 gives 240, so the level rises by one and 140 stays, even if that already covers the next
// gap.
bool LUserSkill::increaseSkillExp(unsigned amount) {
    auto* step = canEnhance() ? LSkillLevelSpec::getSpec(level()) : nullptr;
    if (!step) return false;
    exp() += amount;
    if (exp() < static_cast<unsigned>(step->expGap())) return false;
    // The gap is that of the level being left, since `step` was looked up before the level rises.
    exp() -= step->expGap();
    ++level();
    return true;
}
