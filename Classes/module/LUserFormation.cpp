/*
 * Keeps a team as a vector of record ids and looks the cards up only when a question needs them.
 * Two lookups feed the same helpers, one for owned cards and one for the brave arena's. The
 * friend's card is held apart from the vector: slotFriend and friendPos place it, and slotsShow
 * lists the slots left for own cards. After a change of slots, slotsShow is current only once
 * refreshSlotsShow has run.
 */
#include "Classes/module/LUserFormation.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/ScreenHooks.h"
#include "Classes/specs/LInfluenceSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "mlib/c++/MLocalizationManager.h"

namespace {

constexpr float TOOLTIP_SECONDS = 1.5f;

using FindCard = LUserCard* (*)(unsigned recordId);

LUserCard* ownedCard(unsigned recordId) {
    return LMemory::SharedInstance()->getUserCard(recordId);
}

LUserCard* braveArenaCard(unsigned recordId) {
    auto* frozen = LMemory::SharedInstance()->getBraveArenaSelfCard(recordId);
    return frozen ? frozen->user_card() : nullptr;
}

Array<LMainSpec> memberRows(const std::vector<unsigned>& slots, FindCard findCard) {
    Array<LMainSpec> rows;
    // Empty slots and ids without a card are skipped, so there can be fewer rows than slots.
    for (unsigned recordId : slots)
        if (auto* card = recordId != 0 ? findCard(recordId) : nullptr) rows.add(card->mainSpec());
    return rows;
}

unsigned supplyOf(Array<LMainSpec> rows) {
    unsigned sum = 0;
    for (auto* row : rows) sum += row->supply();
    return sum;
}

LInfluenceSpec* influenceOf(LUserCard* captain) {
    return captain ? LInfluenceSpec::getSkillById(captain->influence()) : nullptr;
}

}  // namespace

LUserFormation* LUserFormation::createWithJson(JsonView json, bool skipSlotsShow) {
    auto* team = create();
    team->captain(json["captain"].asUInt());
    team->spirit_captain(json["spirit_captain"].asUInt());
    for (unsigned position = 1; position <= SLOT_COUNT; ++position)
        team->slots().push_back(json["slot" + std::to_string(position)].asUInt());

    team->friendUserId(json["friend"].asUInt());
    team->friendCard(json["friend_card"].object<LUserCard>(LUserCard::CharacterKind));
    // A friend_pos of 3 gives friendPos 3 and slotFriend 2; one outside 1 to 6 leaves both at
    // their defaults.
    if (const unsigned position = json["friend_pos"].asUInt(); position >= 1 && position <= SLOT_COUNT) {
        team->friendPos(position);
        team->slotFriend(position - 1);
    }
    if (!skipSlotsShow) team->refreshSlotsShow();
    return team;
}

int LUserFormation::findSlot(unsigned recordId) const {
    const auto found = std::find(slots().begin(), slots().end(), recordId);
    return found == slots().end() ? -1 : static_cast<int>(found - slots().begin());
}

unsigned LUserFormation::recordIdAt(unsigned slot) const {
    return slot < slots().size() ? slots()[slot] : 0;
}

void LUserFormation::refreshSlotsShow() {
    // An own card in the friend's slot pushes the friend to the first empty one. With slots
    // 1001,0,1003,0,0,0 and slotFriend 0, slotFriend becomes 1 and the shown slots are 0,2,3,4,5.
    // A full team has no empty slot, so all six are shown.
    const int firstEmpty = findSlot(0);
    if (recordIdAt(slotFriend()) != 0 && firstEmpty >= 0) slotFriend(firstEmpty);
    slotsShow().clear();
    for (unsigned slot = 0; slot < SLOT_COUNT; ++slot)
        if (slot != slotFriend() || recordIdAt(slot) != 0) slotsShow().push_back(slot);
}

void LUserFormation::setSlotShow(unsigned shownIndex, unsigned recordId) {
    if (shownIndex >= slotsShow().size()) return;
    // If slotsShow is 0,2,3,4,5, shown index 1 writes slot 2. The list itself is not worked out
    // again here.
    if (const unsigned slot = slotsShow()[shownIndex]; slot < slots().size()) slots()[slot] = recordId;
}

void LUserFormation::takeOff(unsigned recordId) {
    // The count is tested before the lookup, so a team of one refuses whatever the record id.
    if (getNumInBand() < 2) {
        screens::showTooltip(mlib::tr("你的小队中至少要有一张zu卡牌。"), TOOLTIP_SECONDS);
    } else if (const int slot = findSlot(recordId); slot >= 0) {
        slots()[slot] = 0;
    }
}

void LUserFormation::swap(unsigned slotA, unsigned slotB) {
    // Each swap builds on a narrower one: swapBraveFormation exchanges ids, swapDreamlandFormation
    // also moves the friend's slot, and this one then refreshes the shown slots.
    swapDreamlandFormation(slotA, slotB);
    refreshSlotsShow();
}

void LUserFormation::swapDreamlandFormation(unsigned slotA, unsigned slotB) {
    if (std::max(slotA, slotB) >= slots().size()) return;
    swapBraveFormation(slotA, slotB);
    // The else matters: two separate tests would move the friend to slotB and straight back.
    if (slotFriend() == slotA) {
        slotFriend(slotB);
    } else if (slotFriend() == slotB) {
        slotFriend(slotA);
    }
    friendPos(slotFriend() + 1);
}

void LUserFormation::swapBraveFormation(unsigned slotA, unsigned slotB) {
    if (std::max(slotA, slotB) < slots().size()) std::swap(slots()[slotA], slots()[slotB]);
}

void LUserFormation::useCandidate(LOtherUser* other) {
    friendUserId(other ? other->userId() : 0);
    friendCard(other ? other->captain() : nullptr);
    const bool hasPosition = friendPos() >= 1 && friendPos() <= static_cast<int>(SLOT_COUNT);
    // A valid position is kept; otherwise the friend goes to the first empty slot, and a full team
    // leaves friendPos unchanged.
    if (const int firstEmpty = findSlot(0); other && !hasPosition && firstEmpty >= 0) friendPos(firstEmpty + 1);
}

std::string LUserFormation::getBandParam() const {
    std::string text;
    for (unsigned recordId : slots()) text += (text.empty() ? "" : ",") + std::to_string(recordId);
    return text;
}

unsigned LUserFormation::getNumInBand() const {
    return slots().size() - std::count(slots().begin(), slots().end(), 0u);
}

bool LUserFormation::contains(unsigned recordId) const {
    // Id 0 is refused first, because findSlot(0) would find an empty slot.
    return recordId != 0 && findSlot(recordId) >= 0;
}

bool LUserFormation::isCardInBandForFamily(unsigned familyId) const {
    return memberRows(slots(), ownedCard).find([familyId](LMainSpec* row) { return row->familyId() == familyId; });
}

unsigned LUserFormation::supply() const {
    // Only the cards in slots are summed; the supply of friendCard is not added.
    return supplyOf(memberRows(slots(), ownedCard));
}

unsigned LUserFormation::supplyForBrave() const {
    return supplyOf(memberRows(slots(), braveArenaCard));
}

LInfluenceSpec* LUserFormation::getInfluence() const {
    return influenceOf(ownedCard(captain()));
}

LInfluenceSpec* LUserFormation::getInfluenceForBrave() const {
    return influenceOf(braveArenaCard(captain()));
}

int LUserFormation::getSlotForRecordId(unsigned recordId) const {
    const int slot = findSlot(recordId);
    // With a friendPos of 0 this gives -1, the same as findSlot for a missing card.
    return slot >= 0 ? slot : friendPos() - 1;
}

unsigned LUserFormation::getRecordIdForPosition(unsigned position) const {
    if (position < 1 || position > slots().size()) return 0;
    const unsigned recordId = recordIdAt(position - 1);
    // Any empty position answers with the friend's card when there is one, not just the position
    // in friendPos.
    return recordId == 0 && friendCard() ? friendCard()->recordId() : recordId;
}

unsigned LUserFormation::getRecordIdForDialogByPosition(unsigned position) const {
    // Unlike in getRecordIdForPosition, the friend's position gives 0. Position 0 is caught before
    // the subtraction, which would wrap around.
    return position == 0 || static_cast<int>(position) == friendPos() ? 0 : recordIdAt(position - 1);
}
