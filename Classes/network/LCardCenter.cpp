/*
 * Sends the requests that upgrade, break down, evolve and fuse cards, and repeats the server's
 * result in the local state. The chosen card and its materials are held until the reply, which
 * refills the card or adds a new one; the materials are then taken out along with what they
 * carried. Where the local bag can't be trusted to match the server's afterwards, the props are
 * loaded again.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LBroadcastMessage.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/network/Replies.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LSpiritSpec.h"

using namespace replies;

namespace {

/// Removes a material card. Answers whether its equipment held gems, which the server has put back into the bag.
bool consume(LUserCard* material) {
    // Asked before the equipment is stripped, while the card can still name the gems in it.
    const bool hadGems = !material->getGems().empty();
    stripEquipment(material);
    freeMount(material);
    memory().removeUserCard(material);
    return hadGems;
}

// Returns the gems locally, where consume only reports them and leaves the bag to a reload.
// returnGems goes first because the gems sit in the equipment that is stripped next.
void breakDownCharacter(LUserCard* card) {
    returnGems(card);
    stripEquipment(card);
    freeMount(card);
    memory().removeUserCard(card);
}

void breakDownEquipment(LUserCard* card) {
    // The item shares the card's record id. Without one nothing is returned or discarded.
    const LUserEquipCard* item = memory().getEquipCard(card->recordId());
    if (!item) return;
    for (const auto& slot : item->gemSet()) {
        // Empty slots are skipped. Each mounted gem is looked up by family and level and returned
        // singly, so two equal gems mean two calls with an amount of 1.
        if (!LUserEquipCard::isGemSlotMounted(slot)) continue;
        if (const auto* gem = LPropSpec::getPropByFamilyAndProperty(slot.family, slot.level))
            memory().obtainProp(gem->prop_id(), 1);
    }
    // Comes last, since the loop above still reads the item's slots.
    discardEquipment(card);
}

// before must be fetched before the card is refilled, or both names would be the same. Only
// evolutions to a notable maximum level are announced.
void announceEvolution(const LMainSpec* before, const LUserCard* card) {
    const LMainSpec* after = card->mainSpec();
    if (!before || !after || !isNotableLevel(after->maxLevel())) return;
    announce(LBroadcastMessage::EVOLVED, before->name(), after->name(), std::to_string(before->star()),
             std::to_string(card->star()));
}

/// Answers whether the bag still agrees with the server's.
bool consumeEvolveMaterials(const Array<engine::Object>& materials, const std::map<unsigned, unsigned>& propCounts) {
    // Turns false if a consumed card held gems, or if a prop could not be used in the amount asked
    // for. The loop still goes through all materials, so one mismatch does not leave the others
    // unspent.
    bool isInSync = true;
    for (auto* material : materials) {
        if (auto* card = cast<LUserCard>(material)) {
            if (consume(card)) isInSync = false;
            // Clears the enhancement target if it was itself spent, so that the state does not
            // point to a removed card.
            if (card == memory().enhanceTargetCard()) memory().enhanceTargetCard(nullptr);
        } else if (auto* prop = cast<LUserProp>(material)) {
            // A prop missing from the counts is used with an amount of 0.
            const auto count = propCounts.find(prop->propId());
            if (!prop->use(count == propCounts.end() ? 0 : count->second)) isInSync = false;
        }
    }
    return isInSync;
}

// Gives an empty string for a material that is no card, such as a prop in evolve.
std::string cardField(engine::Object* material) {
    const auto* card = cast<LUserCard>(material);
    return card ? std::to_string(card->recordId()) : "";
}

std::string legendMaterialField(LReward* material) {
    const auto* spirit = cast<LUserSpirit>(material->context());
    return spirit ? std::to_string(spirit->recordId()) : cardField(material->context());
}

// The materials decide how the reply is read: a single spirit among them makes "legend" a spirit,
// otherwise it is a character card. The old materials leave the state before the new one is added.
void readLegend(const Reply& reply, const Array<LReward>& materials) {
    bool isSpirit = false;
    for (auto* material : materials) {
        if (auto* card = cast<LUserCard>(material->context())) memory().removeUserCard(card);
        if (auto* spirit = cast<LUserSpirit>(material->context())) {
            memory().spirits().remove(spirit);
            isSpirit = true;
        }
    }
    if (isSpirit) {
        auto* spirit = LUserSpirit::createWithJson(reply["legend"]);
        memory().spirits().add(spirit);
        announce(LBroadcastMessage::LEGEND_SPIRIT, spirit->cardSpec() ? spirit->cardSpec()->name() : "");
    } else {
        auto* card = LUserCard::createWithJson(reply["legend"], LUserCard::CharacterKind);
        memory().mainCards().add(card);
        announce(LBroadcastMessage::LEGEND_CARD, card->mainSpec() ? card->mainSpec()->name() : "");
    }
}

}  // namespace

LHttpRequest* LMessageCenter::enhanceCard(LUserCard* card, Array<LUserCard> materials, bool isNewBie) {
    // A copy, since removing a card also takes it out of the state's list of chosen materials.
    return createRequest("card", "upgrade")
        ->with("r", card->recordId())
        ->with("m", recordIds(materials))
        ->with("t", kindOf(card))
        ->with("isNewBie", isNewBie)
        ->onReply([card = Ref(card), materials = materials.copy()](Reply& reply) {
            card->parseJson(reply["card"], kindOf(card));
            // An equipment card has a second object for the item itself, so both are refilled from
            // the same data; otherwise they would show different values.
            if (LUserEquipCard* item = card->equipItem()) item->parseJson(reply["card"], LUserCard::EquipKind);
            bool hadGems = false;
            if (card->isMainCard()) {
                for (auto* material : materials) hadGems |= consume(material);
            }
            memory().equipHasGem(false);
            readUser(reply);
            // The server has put the gems of spent materials back into its bag, and the local one
            // learns of them only by this reload.
            if (hadGems) reloadProps();
        });
}

LHttpRequest* LMessageCenter::cardbreakdown(LUserCard* card) {
    return createRequest("card", "card_breakdown")
        ->with("rid", card->recordId())
        ->with("type", kindOf(card))
        ->onReply([card = Ref(card)](Reply& reply) {
            // The yield serves twice: as the reply's context for the caller and as the new amount
            // of that prop in the state.
            auto* yield = LUserProp::createWithJson(reply["magicprop"]);
            reply.context(yield);
            memory().setPropAmount(yield);
            if (card->isMainCard())
                breakDownCharacter(card);
            else
                breakDownEquipment(card);
        });
}

// The card is not used and no reader is attached, so the answer is left to the caller.
LHttpRequest* LMessageCenter::spiritSummon(LUserCard* /*card*/) {
    return createRequest("card", "spirit_summon");
}

LHttpRequest* LMessageCenter::evolve(LUserCard* card, Array<engine::Object> materials, bool isNewBie) {
    // Fetched while the request is built and captured, so that the reader spends the amounts that
    // applied before the card evolved.
    const auto propCounts = memory().getEvolveMaterialsRequest(card);
    return createRequest("card", "evolve")
        ->with("r", card->recordId())
        ->with("mrecs", joined(materials, ';', cardField))
        ->with("isNewBie", isNewBie)
        ->onReply([card = Ref(card), materials = materials.copy(), propCounts](Reply& reply) {
            // Taken before parseJson, which may give the card another spec; announceEvolution
            // needs both.
            const LMainSpec* before = card->mainSpec();
            card->parseJson(reply["card"], LUserCard::CharacterKind);
            announceEvolution(before, card);
            const bool isInSync = consumeEvolveMaterials(materials, propCounts);
            readUser(reply);
            if (!isInSync) reloadProps();
        });
}

// The copy keeps the materials as they were sent, even if the caller's list changes before the
// reply.
LHttpRequest* LMessageCenter::summonLegend(unsigned type, Array<LReward> materials) {
    return createRequest("card", "summon_legend")
        ->with("t", type)
        ->with("m", joined(materials, ';', legendMaterialField))
        ->onReply([materials = materials.copy()](Reply& reply) { readLegend(reply, materials); });
}
