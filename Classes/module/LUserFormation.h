#pragma once

#include <string>
#include <vector>

#include "Classes/module/LData.h"

class LInfluenceSpec;
class LOtherUser;
class LUserCard;

/// A team: six slots of card record ids (0: empty), its captain and spirit, and a card borrowed from a friend.
/// A "slot" counts from 0 and a "position" from 1; one outside the team is ignored.
class LUserFormation : public engine::Object {
public:
    static constexpr unsigned SLOT_COUNT = 6;

    static LUserFormation* create() { return make<LUserFormation>(); }
    /// Dreamland and peak-arena teams keep no slot for a friend, and skip working out the shown slots.
    static LUserFormation* createWithJson(JsonView json, bool skipSlotsShow = false);

    Property<unsigned> captain;
    Property<unsigned> spirit_captain;
    Property<std::vector<unsigned>> slots;
    Property<std::vector<unsigned>> slotsShow;  ///< the slots for own cards: all but the friend's
    Property<unsigned> friendUserId;
    Property<int> friendPos;  ///< 0 for none
    Property<unsigned> slotFriend;
    Property<Ref<LUserCard>> friendCard;

    void refreshSlotsShow();
    void setSlotShow(unsigned shownIndex, unsigned recordId);
    /// The last card stays, and the player is told why.
    void takeOff(unsigned recordId);
    void swap(unsigned slotA, unsigned slotB);
    void swapDreamlandFormation(unsigned slotA, unsigned slotB);
    void swapBraveFormation(unsigned slotA, unsigned slotB);
    /// Borrows the other player's captain; null borrows nobody.
    void useCandidate(LOtherUser* other);

    /// The slots as the requests send them: "1001,0,1003,0,0,0".
    std::string getBandParam() const;
    unsigned getNumInBand() const;
    /// False for record id 0.
    bool contains(unsigned recordId) const;
    bool isCardInBandForFamily(unsigned familyId) const;
    unsigned supply() const;
    unsigned supplyForBrave() const;
    LInfluenceSpec* getInfluence() const;
    LInfluenceSpec* getInfluenceForBrave() const;

    /// 0 for an empty slot.
    unsigned recordIdAt(unsigned slot) const;
    /// A card that is in no slot is taken for the friend's.
    int getSlotForRecordId(unsigned recordId) const;
    int getPeakArenaSlotForRecordId(unsigned recordId) const { return findSlot(recordId); }
    int getDreamlandSlotForRecordId(unsigned recordId) const { return findSlot(recordId); }
    /// An empty position is taken for the friend's.
    unsigned getRecordIdForPosition(unsigned position) const;
    unsigned getRecordIdForDialogByPosition(unsigned position) const;

private:
    int findSlot(unsigned recordId) const;
};
