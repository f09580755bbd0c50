/*
 * Keeps the player's single gift pack in the client state and derives its remaining time and store
 * product. Pushed JSON enters through UpdateWithJson, which parses it into the existing object and
 * compares the state before and after to pick one event. The time and product are worked out on
 * each call from the parsed fields, the config and the client state.
 */
#include "Classes/module/LUserCustomGiftPack.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LIAPProductSpec.h"

#include <algorithm>

void LUserCustomGiftPack::parseJson(JsonView json) {
    user_id(json["user_id"].asUInt());
    trigger_id(json["trigger_id"].asUInt());
    generate_rule(json["generate_rule"].asUInt());
    trigger_time(json["trigger_time"].asUInt());
    last_trigger_time(json["last_trigger_time"].asUInt());
    buy_time(json["buy_time"].asUInt());
    gift_pack(json["gift_pack"].asString());
    profit(json["profit"].asUInt());
    // Without a gift_pack text the rewards of the previous parse stay.
    if (!gift_pack().empty()) rewards(LReward::parsePreviewRewards(gift_pack()));
    shouldOpenTriggerView(false);
}

LUserCustomGiftPack* LUserCustomGiftPack::UpdateWithJson(JsonView json) {
    auto* memory = LMemory::SharedInstance();
    if (!memory->userCustomGiftPack()) memory->userCustomGiftPack(create());
    auto* pack = memory->userCustomGiftPack();
    // Both flags must be read before parseJson overwrites this same object.
    const bool wasTriggered = pack->isTriggered();
    const bool wasBought = pack->isBought();
    pack->parseJson(json);

    if (!wasTriggered && pack->isTriggered()) {
        // Set after parseJson, which clears it, and before the event, so that listeners find it
        // set.
        pack->shouldOpenTriggerView(true);
        memory->dispatchEvent(LMemory::EVENT_CUSTOM_GIFT_PACK_TRIGGERED);
    } else if (wasTriggered && !wasBought && pack->isBought()) {
        memory->dispatchEvent(LMemory::EVENT_CUSTOM_GIFT_PACK_BOUGHT);
    } else {
        memory->dispatchEvent(LMemory::EVENT_CUSTOM_GIFT_PACK_UPDATED);
    }
    return memory->userCustomGiftPack();
}

unsigned LUserCustomGiftPack::getRemainVisibleTime() const {
    const long now = LMemory::SharedInstance()->serverTime();
    if (now <= 0) return UNKNOWN_TIME;
    // Triggered at 1000 with a limit of 3600, the pack has 2600 left at 2000 and 0 from 4600 on.
    const long end = long{trigger_time()} + LConfig::sharedInstance()->customGiftPackTimeLimit();
    return static_cast<unsigned>(std::max(end - now, 0L));
}

LIAPProductSpec* LUserCustomGiftPack::getProductSpec() const {
    const unsigned price = LConfig::sharedInstance()->getCustomGiftPackUSDPrice(generate_rule());
    return LIAPProductSpec::getCustomGiftPackSpec(LMemory::SharedInstance()->getIAPChannel(), price);
}
