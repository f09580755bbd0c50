/*
 * Turns the JSON of a trial into records for both sides and answers questions about them. A side
 * holds its own formation and spirit, while its cards are kept in `LMemory` and found there by
 * record id, with user id and stage added for an opponent. Questions such as who is captain
 * therefore need the side to be stored in `LMemory` first. The player's frozen skills and
 * technologies also live there, as tables that a reply replaces whole.
 */
#include "Classes/module/LUserBraveArena.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/DisplayName.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LBraveArenaSpec.h"
#include "Classes/specs/LGuildTechConfigSpec.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/utils/BraveArena.h"
#include "mlib/c++/MLogger.h"

namespace {

/// The places in a stage's list of chest images.
enum ChestImage : unsigned { ChestClosed = 0, ChestWon = 1, ChestEmptied = 2 };

// Follows the order of the slots and skips those holding 0, so slots 0, 7 and 9 with captain 7 ask
// only for card 9. No team gives null, while a team of the captain alone gives an empty array.
template <class Card, class FindCard>
Array<Card> membersExceptCaptain(const LUserFormation* team, FindCard findCard) {
    if (!team) return nullptr;
    auto cards = Array<Card>::create();
    for (unsigned recordId : team->slots())
        if (recordId != 0 && recordId != team->captain()) cards.add(findCard(recordId));
    return cards;
}

LUserFormation* teamOf(const LBraveArenaSide* side) {
    return side ? side->formation() : nullptr;
}

unsigned starOf(const LUserEquipCard* piece) {
    return piece ? piece->star() : 0;
}

}  // namespace

// ---- Frozen skills and technologies ----

void LUserBraveArenaCardSkill::parseJson(JsonView json) {
    record_id(json["record_id"].asUInt());
    user_id(json["user_id"].asUInt());
    main(json["main"].asUInt());
    skill_id(json["skill_id"].asUInt());
    level(json["level"].asUInt());
}

// Skills are keyed by their record id, the same id that `getCardSkillForSelf` asks for. A skill
// absent from the reply is gone afterwards.
void LUserBraveArenaCardSkill::updateDatasForSelf(JsonView json) {
    if (json)
        LMemory::SharedInstance()->braveArenaSelfCardSkills(recordsBy(&LUserBraveArenaCardSkill::record_id, json));
}

LUserBraveArenaCardSkill* LUserBraveArenaCardSkill::getCardSkillForSelf(unsigned recordId) {
    return LMemory::SharedInstance()->braveArenaSelfCardSkills().get(recordId);
}

void LUserBraveArenaGuildTech::parseJson(JsonView json) {
    user_id(json["user_id"].asUInt());
    type(json["type"].asUInt());
    level(json["level"].asUInt());
}

// Keyed by `type` rather than by a record id, because the lookup below starts from a technology's
// type.
void LUserBraveArenaGuildTech::updateDatasForSelf(JsonView json) {
    if (json) LMemory::SharedInstance()->braveArenaSelfGuildTechs(recordsBy(&LUserBraveArenaGuildTech::type, json));
}

// The frozen record supplies the level, and type and level together pick the row. A technology
// missing from the snapshot gives null, not a row of level 0.
LGuildTechConfigSpec* LUserBraveArenaGuildTech::getGuildTechConfigSpecForSelf(unsigned type) {
    auto* technology = LMemory::SharedInstance()->braveArenaSelfGuildTechs().get(type);
    return technology ? LGuildTechConfigSpec::getSpec(type, technology->level()) : nullptr;
}

// ---- Cards ----

void LBraveArenaFighter::parseFighter(JsonView json, engine::Object* owner, const char* sideName) {
    user_id(json["user_id"].asUInt());
    card_record_id(json["card_record_id"].asUInt());
    status(json["status"].asUInt());
    hp_loss(json["hp_loss"].asUInt());
    hp_max(json["hp_max"].asUInt());
    if (auto* card = json["card"].object<LUserCard>(LUserCard::CharacterKind)) {
        // `LUserCard` inspects this context to decide where gear and guild technology come from: a
        // self card as owner sends it to the snapshot instead of the live collection.
        card->context(owner);
        user_card(card);
    } else {
        mlib::logError("card data is empty for brave arena %s", sideName);
    }
}

// The dead status wins over the numbers, and an unreported maximum counts as full health. Loss is
// compared with the maximum before subtracting, since both are unsigned and the difference would
// wrap. A loss of 30 out of 120 gives 0.75.
float LBraveArenaFighter::getHPPercent() const {
    if (isDead()) return 0;
    if (hp_max() == 0) return 1;
    if (hp_loss() >= hp_max()) return 0;
    return static_cast<float>(static_cast<double>(hp_max() - hp_loss()) / hp_max());
}

void LUserBraveArenaSelfCard::parseJson(JsonView json) {
    // `parseFighter` leaves `user_card` alone when the reply has no card data, so without this a
    // second parse could keep the former card.
    user_card(nullptr);
    parseFighter(json, this, "self");
    weapon(json["weapon"].object<LUserEquipCard>(LUserCard::EquipKind));
    armor(json["armor"].object<LUserEquipCard>(LUserCard::EquipKind));
    necklace(json["necklace"].object<LUserEquipCard>(LUserCard::EquipKind));
    mount(json["mount"].object<LUserMount>());
}

// Answered from the team in `LMemory`, not from this record: false until the player's side and its
// formation are there.
bool LUserBraveArenaSelfCard::isCaptain() const {
    auto* team = teamOf(LMemory::SharedInstance()->braveArenaSelf());
    return team && team->captain() == card_record_id();
}

bool LUserBraveArenaSelfCard::isInBand() const {
    auto* team = teamOf(LMemory::SharedInstance()->braveArenaSelf());
    return team && team->contains(card_record_id());
}

// Lets `LUserCard` find the gems of a worn piece within the snapshot. Empty slots are skipped, and
// an id worn in none of the three gives null.
LUserEquipCard* LUserBraveArenaSelfCard::getEquip(unsigned equipRecordId) const {
    for (auto* piece : {weapon(), armor(), necklace()})
        if (piece && piece->recordId() == equipRecordId) return piece;
    return nullptr;
}

unsigned LUserBraveArenaSelfCard::getWeaponStar() const {
    return starOf(weapon());
}

unsigned LUserBraveArenaSelfCard::getArmorStar() const {
    return starOf(armor());
}

unsigned LUserBraveArenaSelfCard::getNecklaceStar() const {
    return starOf(necklace());
}

unsigned LUserBraveArenaSelfCard::getMountStar() const {
    return mount() ? mount()->getStar() : 0;
}

void LUserBraveArenaOpponentCard::parseJson(JsonView json) {
    stage(json["stage"].asUInt());
    parseFighter(json, this, "opponent");
}

// The side is found by user id and stage together, so both must be parsed before this is asked.
bool LUserBraveArenaOpponentCard::isCaptain() const {
    auto* team = teamOf(LMemory::SharedInstance()->getBraveArenaOpponent(user_id(), stage()));
    return team && team->captain() == card_record_id();
}

bool LUserBraveArenaOpponentCard::isSame(unsigned userId, unsigned stageNumber, unsigned cardRecordId) const {
    return user_id() == userId && stage() == stageNumber && card_record_id() == cardRecordId;
}

// ---- Sides ----

void LBraveArenaSide::parseSide(JsonView json, unsigned spiritSide, const char* sideName) {
    user_id(json["user_id"].asUInt());
    status(json["status"].asUInt());
    nickname(json["nickname"].asString());
    randomId(json["random_id"].asUInt());
    level(json["level"].asUInt());
    // A reply without a formation is logged and leaves the former team in place.
    if (auto* team = json["formation"].object<LUserFormation>()) {
        formation(team);
    } else {
        mlib::logError("formation data is empty for brave arena %s", sideName);
    }
    // Unlike the formation, a spirit missing from the reply clears the one held. The side is set
    // on the new spirit at once, as the same parser serves both sides.
    spirit(json["spirit"].object<LUserSpirit>());
    if (spirit()) spirit()->battle_type(spiritSide);
}

// Composed on each call, so a later change to the stored name or the random id shows at once.
std::string LBraveArenaSide::nickname() const {
    return displayName(nickname_, randomId());
}

void LUserBraveArenaSelf::parseJson(JsonView json) {
    parseSide(json, LUserSpirit::OwnSide, "self");
    ability(json["ability"].asUInt());
}

LUserBraveArenaSelfCard* LUserBraveArenaSelf::getCaptainCard() const {
    return formation() ? LMemory::SharedInstance()->getBraveArenaSelfCard(formation()->captain()) : nullptr;
}

Array<LUserBraveArenaSelfCard> LUserBraveArenaSelf::getCardsExceptCaptain() const {
    return membersExceptCaptain<LUserBraveArenaSelfCard>(
        formation(), [](unsigned recordId) { return LMemory::SharedInstance()->getBraveArenaSelfCard(recordId); });
}

// A missing formation counts as empty, so callers need no null check of their own.
bool LUserBraveArenaSelf::isFormationEmpty() const {
    return !formation() || formation()->getNumInBand() == 0;
}

LLevelConfigSpec* LUserBraveArenaSelf::getLevelSpec() const {
    return LLevelConfigSpec::getLevelSpecByLevel(level());
}

// A level without a row gives 0.
unsigned LUserBraveArenaSelf::getMaxSupply() const {
    auto* row = getLevelSpec();
    return row ? row->supplyCap() : 0;
}

void LUserBraveArenaOpponent::parseJson(JsonView json) {
    parseSide(json, LUserSpirit::OpposingSide, "opponent");
    stage(json["stage"].asUInt());
    reward_received(json["reward_received"].asUInt());
    opponent_user_id(json["opponent_user_id"].asUInt());
    battle_ability(json["battle_ability"].asUInt());
    // Looked up by stage, so this has to come after `stage` is parsed.
    spec(LBraveArenaSpec::getSpec(stage()));
}

LUserBraveArenaOpponentCard* LUserBraveArenaOpponent::getCaptainCard() const {
    if (!formation()) return nullptr;
    return LMemory::SharedInstance()->getBraveArenaOpponentCard(user_id(), stage(), formation()->captain());
}

Array<LUserBraveArenaOpponentCard> LUserBraveArenaOpponent::getCardsExceptCaptain() const {
    return membersExceptCaptain<LUserBraveArenaOpponentCard>(formation(), [this](unsigned recordId) {
        return LMemory::SharedInstance()->getBraveArenaOpponentCard(user_id(), stage(), recordId);
    });
}

Array<LUserBraveArenaOpponentCard> LUserBraveArenaOpponent::getCards() const {
    return LMemory::SharedInstance()->getBraveArenaOpponentStageCards(user_id(), stage());
}

unsigned LUserBraveArenaOpponent::getCardCountInFormation() const {
    return formation() ? formation()->getNumInBand() : 0;
}

// Compares the cards held in `LMemory` for this stage with the number the formation calls for.
// Without a formation that number is 0, so the answer is true.
bool LUserBraveArenaOpponent::isAllCardFetched() const {
    return getCards().size() >= getCardCountInFormation();
}

// Null at the last stage. Before it, the answer is what `LMemory` holds for the same user one
// stage on.
LUserBraveArenaOpponent* LUserBraveArenaOpponent::getNextOpponent() const {
    if (stage() >= LBraveArenaSpec::getMaxID()) return nullptr;
    return LMemory::SharedInstance()->getBraveArenaOpponent(user_id(), stage() + 1);
}

unsigned LUserBraveArenaOpponent::getMapPage() const {
    return lutils::brave_arena_get_page_by_stage(stage());
}

std::string LUserBraveArenaOpponent::getStageInfo() const {
    return engine::format("%u/%u", stage(), LBraveArenaSpec::getMaxID());
}

unsigned LUserBraveArenaOpponent::getRewardStar() const {
    return spec() ? spec()->star() : 0;
}

// The chest is closed until the opponent is beaten, then shown as won, and as emptied once the
// reward is received. A claim is looked at only after the win. Without a row for the stage, a
// fixed closed box is shown whatever the status.
std::string LUserBraveArenaOpponent::getRewardImage() const {
    if (!spec()) return "misc_box_silver_close.png";
    if (!isDead()) return spec()->getImage(ChestClosed);
    return spec()->getImage(isRewardReceived() ? ChestEmptied : ChestWon);
}
