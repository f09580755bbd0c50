/*
 * Builds the requests about cards, equipment and props, and applies their replies to the player's
 * data in memory. Each method returns an unsent request for the caller to complete and send; its
 * reply handler then changes the local state, so nothing changes here until the server has agreed.
 * Coin, cash and prop amounts are taken from the reply as new totals, not worked out locally.
 * Selling and fusing share the helpers at the top, which keep characters and equipment in their
 * separate lists.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/network/Replies.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LPropSpec.h"

using namespace replies;

namespace {

// The prefix tells the two kinds of card apart: record 12 becomes "m12" as a main card and "e12"
// as equipment.
std::string saleField(const LUserCard* card) {
    return (card->isMainCard() ? "m" : "e") + std::to_string(card->recordId());
}

/// Its equipment goes with it; the gems and the mount stay.
void sellCharacter(LUserCard* card) {
    returnGems(card);
    // stripEquipment hands back what the card wore, and those items leave the equipment list here.
    // The card itself is removed last, once everything attached to it has been dealt with.
    for (auto* item : stripEquipment(card)) memory().equipments().remove(item);
    freeMount(card);
    memory().mainCards().remove(card);
}

/// Answers the new items as cards.
Array<LUserCard> addFused(JsonView records, bool areCharacters) {
    if (areCharacters) {
        const auto cards = records.objects<LUserCard>(LUserCard::CharacterKind);
        memory().mainCards().addAll(cards);
        return cards;
    }
    // Equipment is stored under its own type, so this branch has to convert the items for the
    // common return type.
    const auto items = records.objects<LUserEquipCard>(LUserCard::EquipKind);
    memory().equipments().addAll(items);
    return LUserEquipCard::asCards(items);
}

// Leaves the new cards in the reply's context, where the caller's success callback can pick them
// up.
void readFusion(Reply& reply, const LPropSpec& fragment) {
    const bool areCharacters = fragment.family() == LUserProp::CardFragment;
    reply.context(addFused(reply["cards"], areCharacters));
    player()->coin(reply["coin"].asInt());
    // A universal clone is fused from stones alone.
    if (!fragment.isBrellanLikeFragment()) memory().setPropAmount(fragment.prop_id(), reply["fragment_count"].asInt());
    // The stone must match what was fused: CardSoul for a character, EquipSoul otherwise. If the
    // family has no prop, stone_count is ignored.
    const LPropSpec* stone =
        LPropSpec::getPropByFamily(areCharacters ? LUserProp::CardSoul : LUserProp::EquipSoul).first();
    if (stone) memory().setPropAmount(stone->prop_id(), reply["stone_count"].asInt());
}

}  // namespace

// Any kind other than CharacterKind is read as equipment.
LHttpRequest* LMessageCenter::loadCards(unsigned kind) {
    return createRequest("inventory", "get_cards")->with("type", kind)->onReply([kind](Reply& reply) {
        if (kind == LUserCard::CharacterKind)
            memory().mainCards(reply["cards"].objects<LUserCard>(kind));
        else
            memory().equipments(reply["cards"].objects<LUserEquipCard>(kind));
    });
}

LHttpRequest* LMessageCenter::loadProps() {
    return createRequest("inventory", "get_props")->onReply([](Reply& reply) {
        memory().props(reply["props"].objects<LUserProp>());
    });
}

LHttpRequest* LMessageCenter::lockCard(LUserCard* card, bool lock) {
    // The reply is not read: the requested value is applied once it succeeds. The Ref keeps the
    // card alive until then.
    return createRequest("inventory", "lock")
        ->with("rid", card->recordId())
        ->with("lock", lock)
        ->with("type", kindOf(card))
        ->onReply([card = Ref(card), lock](Reply&) { card->locked(lock); });
}

// Sends a mixed selection as one field, such as "m12,e7". The handler walks a copy of the array,
// so that neither a change to the caller's selection nor the removals below can disturb the loop.
LHttpRequest* LMessageCenter::sellCards(Array<LUserCard> cards) {
    return createRequest("inventory", "sell")
        ->with("rids", joined(cards, ',', saleField))
        ->onReply([cards = cards.copy()](Reply& reply) {
            for (auto* card : cards) {
                // The same test as in saleField, so a card sent with "m" is also removed as a
                // character.
                if (card->isMainCard())
                    sellCharacter(card);
                else
                    discardEquipment(card);
            }
            player()->coin(reply["coin"].asInt());
        });
}

LHttpRequest* LMessageCenter::sellProp(unsigned propId, int amount) {
    return createRequest("inventory", "sell_prop")
        ->with("pid", propId)
        ->with("amount", amount)
        ->onReply([propId](Reply& reply) {
            // The two amounts differ in meaning: the request says how many to sell, the reply how
            // many remain. With 10 held and 3 sold, 3 goes out, 7 comes back, and 7 is stored
            // without subtracting.
            memory().setPropAmount(propId, reply["amount"].asInt());
            player()->coin(reply["coin"].asInt());
        });
}

LHttpRequest* LMessageCenter::openProp(unsigned propId, int amount) {
    return createRequest("inventory", "open_prop")
        ->with("pid", propId)
        ->with("amount", amount)
        ->onReply([propId](Reply& reply) {
            // Rewards come first, so that if they include the opened prop itself, the server's
            // final amount still has the last word.
            grantComplexRewards(reply);
            memory().setPropAmount(propId, reply["amount"].asInt());
        });
}

LHttpRequest* LMessageCenter::fragmentFuse(LPropSpec* fragment, bool useStoneFirst, int quantity) {
    return createRequest("inventory", "fragment_fuse")
        ->with("pid", fragment->prop_id())
        ->with("isUseStoneFirst", useStoneFirst)
        ->with("fuse_quantity", quantity)
        ->onReply([fragment = Ref(fragment)](Reply& reply) { readFusion(reply, *fragment); });
}

LHttpRequest* LMessageCenter::expandCardCap() {
    return createRequest("inventory", "expand_card_cap")->onReply([](Reply& reply) {
        player()->extraBagCap(reply["cap"].asInt());
        player()->cash(reply["cash"].asInt());
        // The reported price is read from the config when the reply arrives, not derived from the
        // change in cash.
        reportSpending("扩充卡牌背包", LConfig::sharedInstance()->invExpandCost());
    });
}

LHttpRequest* LMessageCenter::bossBuy() {
    return createRequest("inventory", "boss_buy")->onReply([](Reply& reply) {
        // Replaces the whole status with one built from the reply, rather than counting the bought
        // attempt locally.
        memory().worldBossStatus(LUserWorldBossStatus::createWithJson(reply["worldBossStatus"]));
        player()->cash(reply["cash"].asInt());
        reportSpending("世界Boss次数", LConfig::sharedInstance()->worldBossBuy());
    });
}
