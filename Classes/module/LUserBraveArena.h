#pragma once

#include <string>

#include "Classes/module/LData.h"

class LBraveArenaSpec;
class LGuildTechConfigSpec;
class LLevelConfigSpec;
class LUserCard;
class LUserEquipCard;
class LUserFormation;
class LUserMount;
class LUserSpirit;

// The brave arena is a survival trial fought with a snapshot of the player's collection: its cards take their
// equipment, mounts, skills and guild technology from here, and keep their wounds from fight to fight.

/// A card's skill as frozen for the trial.
class LUserBraveArenaCardSkill : public LData<LUserBraveArenaCardSkill> {
public:
    void parseJson(JsonView json);
    /// Replaces the client state's frozen skills; null keeps them.
    static void updateDatasForSelf(JsonView json);
    static LUserBraveArenaCardSkill* getCardSkillForSelf(unsigned recordId);

    Property<unsigned> record_id;
    Property<unsigned> user_id;
    Property<unsigned> main;
    Property<unsigned> skill_id;
    Property<unsigned> level;
};

/// A guild technology as frozen for the trial.
class LUserBraveArenaGuildTech : public LData<LUserBraveArenaGuildTech> {
public:
    void parseJson(JsonView json);
    /// Replaces the client state's frozen technologies; null keeps them.
    static void updateDatasForSelf(JsonView json);
    static LGuildTechConfigSpec* getGuildTechConfigSpecForSelf(unsigned type);

    Property<unsigned> user_id;
    Property<unsigned> type;
    Property<unsigned> level;
};

/// What the cards of both sides share: the card and its wounds.
class LBraveArenaFighter {
public:
    static constexpr unsigned STATUS_DEAD = 2;

    Property<unsigned> user_id;  ///< the player, on either side
    Property<unsigned> card_record_id;
    Property<unsigned> status;
    Property<Ref<LUserCard>> user_card;
    Property<unsigned> hp_loss;
    Property<unsigned> hp_max;  ///< 0 when not reported

    bool isDead() const { return status() == STATUS_DEAD; }
    /// From 0 to 1.
    float getHPPercent() const;

protected:
    void parseFighter(JsonView json, engine::Object* owner, const char* sideName);
};

/// One of the player's cards as frozen for the trial, with its gear.
class LUserBraveArenaSelfCard : public LData<LUserBraveArenaSelfCard>, public LBraveArenaFighter {
public:
    void parseJson(JsonView json);

    Property<Ref<LUserEquipCard>> weapon;
    Property<Ref<LUserEquipCard>> armor;
    Property<Ref<LUserEquipCard>> necklace;
    Property<Ref<LUserMount>> mount;

    bool isCaptain() const;
    bool isInBand() const;
    LUserEquipCard* getEquip(unsigned equipRecordId) const;
    unsigned getWeaponStar() const;
    unsigned getArmorStar() const;
    unsigned getNecklaceStar() const;
    unsigned getMountStar() const;
};

/// One card of a stage's opponent.
class LUserBraveArenaOpponentCard : public LData<LUserBraveArenaOpponentCard>, public LBraveArenaFighter {
public:
    void parseJson(JsonView json);

    Property<unsigned> stage;

    bool isCaptain() const;
    bool isSame(unsigned userId, unsigned stageNumber, unsigned cardRecordId) const;
};

/// What both sides share: a named player with a team and a spirit.
class LBraveArenaSide {
public:
    Property<unsigned> user_id;  ///< the player, on either side
    Property<unsigned> status;
    Property<unsigned> level;
    Property<unsigned> randomId;
    Property<Ref<LUserFormation>> formation;
    Property<Ref<LUserSpirit>> spirit;

    /// The name to show: never empty.
    std::string nickname() const;
    void nickname(const std::string& name) { nickname_ = name; }

protected:
    void parseSide(JsonView json, unsigned spiritSide, const char* sideName);

private:
    std::string nickname_;
};

/// The player's side of the trial. Its `status` is 0 until a trial has been generated.
class LUserBraveArenaSelf : public LData<LUserBraveArenaSelf>, public LBraveArenaSide {
public:
    void parseJson(JsonView json);

    Property<unsigned> ability;

    LUserBraveArenaSelfCard* getCaptainCard() const;
    /// Null without a formation.
    Array<LUserBraveArenaSelfCard> getCardsExceptCaptain() const;
    bool isFormationEmpty() const;
    LLevelConfigSpec* getLevelSpec() const;
    unsigned getMaxSupply() const;
};

/// The opponent of one stage.
class LUserBraveArenaOpponent : public LData<LUserBraveArenaOpponent>, public LBraveArenaSide {
public:
    enum Status : unsigned { Locked = 1, Ready = 2, Beaten = 3 };

    void parseJson(JsonView json);

    Property<Ref<LBraveArenaSpec>> spec;
    Property<unsigned> stage;
    Property<unsigned> reward_received;
    Property<unsigned> opponent_user_id;
    Property<unsigned> battle_ability;

    bool isLocked() const { return status() == Locked; }
    bool isReady() const { return status() == Ready; }
    bool isDead() const { return status() == Beaten; }
    bool isRewardReceived() const { return reward_received() != 0; }

    LUserBraveArenaOpponentCard* getCaptainCard() const;
    /// Null without a formation.
    Array<LUserBraveArenaOpponentCard> getCardsExceptCaptain() const;
    Array<LUserBraveArenaOpponentCard> getCards() const;
    unsigned getCardCountInFormation() const;
    bool isAllCardFetched() const;

    LUserBraveArenaOpponent* getNextOpponent() const;
    unsigned getMapPage() const;
    /// Such as "3/15".
    std::string getStageInfo() const;
    unsigned getRewardStar() const;
    std::string getRewardImage() const;
};
