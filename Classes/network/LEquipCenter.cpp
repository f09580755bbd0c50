/*
 * Builds the requests that equip, strip, fuse, drill, upgrade and evolve gear, and applies the
 * replies to the objects the caller passed in and to memory(). Those objects are captured through
 * Ref for use when the reply arrives. A piece of gear or a mount names its card in main(), with 0
 * for none, so the equipping handlers undo old links before they parse the new ones. Coin balances
 * are overwritten with the reply's figure and not computed here.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LBroadcastMessage.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/Replies.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LPropSpec.h"
#include "mlib/c++/mlib_utils.h"

using namespace replies;

namespace {

// Sent as "m" by both take-off requests when a mount is passed; without one they send 0.
constexpr unsigned MOUNT_SLOT = 64;
enum FuseMode : int { FUSE_SINGLE = 0, FUSE_BATCH = 1 };

// Null becomes 0, so takeoff can send all its slot parameters whichever pieces are given.
unsigned slotOf(const LUserEquipCard* item) {
    return item ? item->type() : 0;
}

// Shared by takeoff and takeOffMount. The card must not be null, as it is used unchecked, while a
// null mount just skips the unlinking.
LHttpRequest::ReplyHandler takenOff(LUserCard* card, LUserMount* mount) {
    return [card = Ref(card), mount = Ref(mount)](Reply& reply) {
        card->parseJson(reply["main"], LUserCard::CharacterKind);
        if (mount) mount->main(0);
    };
}

/// Refills the caller's stack, which may be a copy made for a list, and then the bag's.
void refillStack(LUserProp* stack, JsonView json) {
    // The parse comes first because the amount passed on to the bag is read back from the stack.
    stack->parseJson(json);
    memory().setPropAmount(stack->propId(), stack->amount());
}

void announceFusion(const LPropSpec* gem, int batch, unsigned count) {
    // The gem's property text is read as a number and compared with the configured level; a gem
    // exactly at that level is still announced. The null test must stay first, since the rest
    // dereferences gem.
    if (!gem || mlib::value_from_string<unsigned>(gem->property()) < LConfig::sharedInstance()->broadcastGemLevel())
        return;
    const std::string star = std::to_string(gem->star());
    // A batch that yields one gem uses the same wording as a single fusion, for which count is
    // ignored. A batch with count 5 takes the plural message with "5" added, and a batch with
    // count 0 announces nothing.
    if (batch == FUSE_SINGLE || (batch == FUSE_BATCH && count == 1))
        announce(LBroadcastMessage::FUSED_GEM, gem->name(), star);
    else if (batch == FUSE_BATCH && count > 1)
        announce(LBroadcastMessage::FUSED_GEMS, gem->name(), star, std::to_string(count));
}

}  // namespace

LHttpRequest* LMessageCenter::equip(LUserCard* card, LUserEquipCard* item) {
    return createRequest("equip", "equip")
        ->with("r", card->recordId())
        ->with("e", item->recordId())
        ->onReply([card = Ref(card), item = Ref(item)](Reply& reply) {
            // The piece that the card wore stays in the bag, and a card that gave the item up wears what it came with.
            if (LUserEquipCard* former = card->getUserEquipByType(item->type())) former->main(0);
            // This lookup relies on item->main() still naming the previous wearer, so it has to
            // run before the item is parsed from the reply. Comparing with card keeps the "other"
            // data off the card being equipped.
            if (LUserCard* giver = memory().getUserCard(item->main()); giver && giver != card)
                giver->parseJson(reply["other"], LUserCard::CharacterKind);
            card->parseJson(reply["main"], LUserCard::CharacterKind);
            item->parseJson(reply["equip"], LUserCard::EquipKind);
        });
}

// Old partners are found through the links held before the reply is parsed, so the unlinking must
// stay ahead of both parses. If card A rides X and takes Y from card B, B's mount becomes 0, X's
// main becomes 0, and then A and Y are filled from the reply.
LHttpRequest* LMessageCenter::equipMount(LUserCard* card, LUserMount* mount) {
    return createRequest("equip", "equip_mount")
        ->with("r", card->recordId())
        ->with("m", mount->recordId())
        ->onReply([card = Ref(card), mount = Ref(mount)](Reply& reply) {
            // The reply names only the new pair, not the two that it parts.
            if (LUserCard* formerRider = memory().getUserCard(mount->main())) formerRider->mount(0);
            if (LUserMount* formerMount = card->getUserMount()) formerMount->main(0);
            card->parseJson(reply["main"], LUserCard::CharacterKind);
            mount->parseJson(reply["mount"]);
        });
}

// Each piece is sent as its type number and not its record id; the mount is sent as a fixed
// marker. Any of the four may be null.
LHttpRequest* LMessageCenter::takeoff(LUserCard* card, LUserEquipCard* weapon, LUserEquipCard* armor,
                                      LUserEquipCard* necklace, LUserMount* mount) {
    return createRequest("equip", "takeoff")
        ->with("r", card->recordId())
        ->with("w", slotOf(weapon))
        ->with("a", slotOf(armor))
        ->with("n", slotOf(necklace))
        ->with("m", mount ? MOUNT_SLOT : 0)
        ->onReply(takenOff(card, mount));
}

LHttpRequest* LMessageCenter::takeOffMount(LUserCard* card, LUserMount* mount) {
    return createRequest("equip", "takeoffmount")
        ->with("r", card->recordId())
        ->with("m", mount ? MOUNT_SLOT : 0)
        ->onReply(takenOff(card, mount));
}

LHttpRequest* LMessageCenter::fuse(LUserProp* gem, int batch, unsigned count) {
    return createRequest("equip", "fuse")
        ->with("p", gem->propId())
        ->with("b", batch)
        ->with("c", count)
        ->onReply([gem = Ref(gem), batch, count](Reply& reply) {
            player()->coin(reply["coin"].asInt());
            refillStack(gem, reply["material"]);
            // The stored outcome supplies the spec, so the announcement names the gem produced and
            // not the one spent.
            announceFusion(storeProp(reply["outcome"])->getProp(), batch, count);
        });
}

LHttpRequest* LMessageCenter::fuseMaterial(LUserProp* material, int batch, unsigned count) {
    return createRequest("equip", "material_fuse")
        ->with("m", material->propId())
        ->with("b", batch)
        ->with("c", count)
        ->onReply([](Reply& reply) {
            player()->coin(reply["coin"].asInt());
            // When "consumed" is not an array the loop is skipped, but the outcome is still
            // stored. The event goes out last, so listeners find the new amounts in place.
            if (reply["consumed"].isArray()) {
                for (auto consumed : reply["consumed"]) storeProp(consumed);
            }
            storeProp(reply["outcome"]);
            memory().dispatchEvent(EVENT_MATERIAL_FUSE_FINISH);
        });
}

LHttpRequest* LMessageCenter::drill(LUserEquipCard* item, LUserProp* drill, unsigned position) {
    return createRequest("equip", "drill")
        ->with("e", item->recordId())
        ->with("p", drill->propId())
        ->with("pos", position)
        ->onReply([item = Ref(item), drill = Ref(drill)](Reply& reply) {
            item->parseJson(reply["equip"], LUserCard::EquipKind);
            drill->parseJson(reply["drill"]);
        });
}

LHttpRequest* LMessageCenter::mount(LUserEquipCard* item, LUserProp* gem, unsigned position) {
    return createRequest("equip", "mount")
        ->with("e", item->recordId())
        ->with("p", gem->propId())
        ->with("pos", position)
        ->onReply([item = Ref(item), gem = Ref(gem)](Reply& reply) {
            item->parseJson(reply["equip"], LUserCard::EquipKind);
            refillStack(gem, reply["gem"]);
        });
}

// The caller passes no gem, so the one coming out of the socket is taken from the reply and put
// away through storeProp.
LHttpRequest* LMessageCenter::unmount(LUserEquipCard* item, unsigned position) {
    return createRequest("equip", "unmount")
        ->with("e", item->recordId())
        ->with("pos", position)
        ->onReply([item = Ref(item)](Reply& reply) {
            player()->coin(reply["coin"].asInt());
            item->parseJson(reply["equip"], LUserCard::EquipKind);
            storeProp(reply["gem"]);
        });
}

LHttpRequest* LMessageCenter::equipUpgrade(LUserEquipCard* item, bool toMax) {
    return createRequest("equip", "upgrade")
        ->with("r", item->recordId())
        ->with("m", toMax)
        ->onReply([item = Ref(item)](Reply& reply) {
            item->parseJson(reply["card"], LUserCard::EquipKind);
            player()->coin(reply["coin"].asInt());
        });
}

LHttpRequest* LMessageCenter::equipEvolve(LUserEquipCard* item, Array<LUserProp> materials) {
    // Builds the material list as prop ids prefixed with "p" and separated by semicolons: props 12
    // and 15 give "p12;p15".
    const std::string props =
        joined(materials, ';', [](LUserProp* prop) { return "p" + std::to_string(prop->propId()); });
    return createRequest("equip", "evolve")
        ->with("r", item->recordId())
        ->with("m", props)
        ->onReply([item = Ref(item)](Reply& reply) {
            item->parseJson(reply["card"], LUserCard::EquipKind);
            readUser(reply);
            // The spent materials are not adjusted one by one here; the props are reloaded
            // instead, and the event is held back until that call has been made.
            reloadProps();
            memory().dispatchEvent(EVENT_EVOLVE_FINISH);
        });
}

// Works on ids alone, so both the reduced and the increased stack come from the reply.
LHttpRequest* LMessageCenter::gemTransform(unsigned oldGemId, unsigned newGemId, unsigned count) {
    return createRequest("equip", "gemTransform")
        ->with("oldGemId", oldGemId)
        ->with("newGemId", newGemId)
        ->with("num", count)
        ->onReply([](Reply& reply) {
            storeProp(reply["oldUserProp"]);
            storeProp(reply["newUserProp"]);
        });
}
