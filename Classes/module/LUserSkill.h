#pragma once

#include "Classes/module/LData.h"

class LSkillLevelSpec;
class LSkillSpec;
class LUserCard;

/// One skill of a character card. The server sends only trained skills; the others come from `createOriginSkill`.
class LUserSkill : public LData<LUserSkill> {
public:
    using LData::create;
    static LUserSkill* create(LSkillSpec* spec);
    /// The untrained skill of a `LUserCard::SkillKind`; null when the card has none.
    static LUserSkill* createOriginSkill(unsigned recordId, LUserCard* card, unsigned kind);
    bool initWithSpec(LSkillSpec* spec);
    void parseJson(JsonView json);

    Property<Ref<LSkillSpec>> skillSpec;
    Property<Ref<LSkillLevelSpec>> skillLevelSpec;
    Property<unsigned> recordId;
    Property<unsigned> userId;
    Property<unsigned> main;  ///< the card's record id
    Property<unsigned> skillId;
    Property<unsigned> level{1};
    Property<unsigned> exp;

    unsigned maxLevel() const;
    bool canEnhance() const { return level() < maxLevel(); }
    /// Gains one level at most, and returns whether it did.
    bool increaseSkillExp(unsigned amount);
};
