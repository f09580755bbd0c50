/*
 * Covers the props a player holds and what can be made of them: selling and opening, fusing and
 * transforming gems, mounting them in equipment, and fusing fragments into cards. The fixture logs
 * in one player, and its helpers read or set the server's state directly, so that a test starts
 * from amounts it knows. Requests then do the work, and their replies are compared with amounts
 * worked out from that start. Several tests chain their steps, so a later expectation counts on
 * what the earlier requests used up or left alone.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

constexpr int DRILL = 101;
// A gem's id is its family times 100 plus its level: 2101 is level 1 of family 21, and 2102 is the
// next level of the same family.
constexpr int RUBY_1 = 2101;
constexpr int RUBY_2 = 2102;
constexpr int SAPPHIRE_1 = 2201;
constexpr int TOPAZ_1 = 2501;
constexpr int BASKET = 711;
constexpr int GIFT = 721;

class Gems : public ServerTest {
protected:
    Gems() { logIn("veteran"); }

    // Reads the count from the server's player and not from a reply. The lambda hands it out
    // through a captured variable.
    int count(int propId) {
        int amount = 0;
        withPlayer([&](Player& player) { amount = player.propCount(propId); });
        return amount;
    }
    int coin() { return profile()["coin"].asInt(); }
    // Writes the amount straight into the player's state, past the rules that a request would have
    // to meet.
    void setCount(int propId, int amount) {
        withPlayer([&](Player& player) { player.state("props")[key(propId)] = amount; });
    }
    /// A piece of equipment with a mounted first slot, an open second one and a closed third one.
    int equipWithSlots() {
        int found = 0;
        // The return inside the lambda ends the search at the first match and not the helper.
        // Without a match the id stays 0, which the caller must check.
        withPlayer([&](Player& player) {
            for (const Value& equip : player.equips()) {
                const Value& slots = equip["gem_info"];
                if (slots[0]["status"] == GEM_SLOT_MOUNTED && slots[2]["status"] == GEM_SLOT_CLOSED) {
                    found = equip["record_id"].asInt();
                    return;
                }
            }
        });
        return found;
    }
    Value slot(int equip, int position) {
        Value found;
        withPlayer([&](Player& player) { found = player.equips().at(equip)["gem_info"][position]; });
        return found;
    }
    // Leaves out "p" when no prop is given, as for unmounting, which needs just the piece and the
    // position. Positions count from 0.
    static Value at(int equip, int position, int prop = 0) {
        Value parameters = object({{"e", equip}, {"pos", position}});
        if (prop) parameters["p"] = prop;
        return parameters;
    }
};

TEST_F(Gems, PropsSellForTheirPriceAndBoxesPayTheirPack) {
    const int coins = coin();
    const int baskets = count(BASKET);
    const Value sold = send("inventory.sell_prop", object({{"pid", BASKET}, {"amount", 3}}));
    EXPECT_EQ(sold["amount"], baskets - 3);
    EXPECT_EQ(sold["coin"], coins + 3 * 200);
    // Neither of the two refused sales takes anything: the count after opening two is the first
    // count less 5, that is 3 sold and 2 opened.
    EXPECT_EQ(codeOf("inventory.sell_prop", object({{"pid", BASKET}, {"amount", 1000}})), Code::NotEnough);
    EXPECT_EQ(codeOf("inventory.sell_prop", object({{"pid", BASKET}, {"amount", 0}})), Code::BadRequest);

    const Value opened = send("inventory.open_prop", object({{"pid", BASKET}, {"amount", 2}}));
    EXPECT_EQ(opened["amount"], baskets - 5);
    EXPECT_GE(opened["rewards"].size(), 2u);
    // Two different refusals: this box may not be opened two at a time, and a gem is no box at
    // all.
    EXPECT_EQ(codeOf("inventory.open_prop", object({{"pid", GIFT}, {"amount", 2}})), Code::BadRequest);
    EXPECT_EQ(codeOf("inventory.open_prop", object({{"pid", RUBY_1}, {"amount", 1}})), Code::NotAllowed);
}

TEST_F(Gems, FourGemsAndTheCoinsMakeOneOfTheNextLevel) {
    setCount(RUBY_1, 9);
    const int coins = coin();
    // With b 0 a single fusion is made and c is ignored: 9 gems less 4 leave 5, although c asks
    // for 5 fusions.
    const Value single = send("equip.fuse", object({{"p", RUBY_1}, {"b", 0}, {"c", 5}}));
    EXPECT_EQ(single["material"]["amount"], 5);
    EXPECT_EQ(single["outcome"]["prop_id"], RUBY_2);
    EXPECT_EQ(single["coin"], coins - 500);

    // As a batch c does count: two fusions need 8 gems and 5 are left. One fusion takes 4 and
    // leaves 1.
    EXPECT_EQ(codeOf("equip.fuse", object({{"p", RUBY_1}, {"b", 1}, {"c", 2}})), Code::NotEnough);
    const Value batch = send("equip.fuse", object({{"p", RUBY_1}, {"b", 1}, {"c", 1}}));
    EXPECT_EQ(batch["material"]["amount"], 1);
    EXPECT_EQ(codeOf("equip.fuse", object({{"p", 2106}, {"b", 0}})), Code::NotAllowed);
    EXPECT_EQ(codeOf("equip.fuse", object({{"p", DRILL}, {"b", 0}})), Code::BadRequest);

    withPlayer([](Player& player) { player.profile()["coin"] = 10; });
    setCount(RUBY_1, 8);
    // Eight gems would do, but 10 coins do not cover the 500. The count afterwards shows that the
    // gems are not taken when the payment fails.
    EXPECT_EQ(codeOf("equip.fuse", object({{"p", RUBY_1}, {"b", 0}})), Code::NotEnoughCoin);
    EXPECT_EQ(count(RUBY_1), 8);
}

TEST_F(Gems, ATransformIsPaidByTheOldGemsLevel) {
    setCount(RUBY_1, 5);
    const int coins = coin();
    // Turns two gems of level 1 into another family at the same level, for 1000 coins each.
    const Value changed =
        send("equip.gemTransform", object({{"oldGemId", RUBY_1}, {"newGemId", SAPPHIRE_1}, {"num", 2}}));
    EXPECT_EQ(changed["oldUserProp"]["amount"], 3);
    EXPECT_EQ(changed["newUserProp"]["prop_id"], SAPPHIRE_1);
    EXPECT_EQ(coin(), coins - 2 * 1000);

    // At level 4 the price is taken in cash and no longer in coins: 40 for one gem.
    setCount(2104, 1);
    const int cash = profile()["cash"].asInt();
    send("equip.gemTransform", object({{"oldGemId", 2104}, {"newGemId", 2204}, {"num", 1}}));
    EXPECT_EQ(profile()["cash"].asInt(), cash - 40);

    // A transform must change the family and keep the level. The first pair changes nothing, and
    // the second goes from level 1 to level 2.
    const Value wrong[] = {object({{"oldGemId", RUBY_1}, {"newGemId", RUBY_1}, {"num", 1}}),
                           object({{"oldGemId", RUBY_1}, {"newGemId", 2202}, {"num", 1}})};
    for (const Value& parameters : wrong) EXPECT_EQ(codeOf("equip.gemTransform", parameters), Code::NotAllowed);
    // Three of the five rubies are left here, fewer than the nine asked for.
    EXPECT_EQ(codeOf("equip.gemTransform", object({{"oldGemId", RUBY_1}, {"newGemId", SAPPHIRE_1}, {"num", 9}})),
              Code::NotEnough);
}

TEST_F(Gems, ASlotIsDrilledFilledAndEmptiedInTurn) {
    const int equip = equipWithSlots();
    ASSERT_NE(equip, 0);
    const int drills = count(DRILL);
    // A closed slot takes no gem until it is drilled, and once open it cannot be drilled again.
    EXPECT_EQ(codeOf("equip.mount", at(equip, 2, TOPAZ_1)), Code::NotAllowed);
    const Value drilled = send("equip.drill", at(equip, 2, DRILL));
    EXPECT_EQ(drilled["drill"]["amount"], drills - 1);
    EXPECT_EQ(drilled["equip"]["gem_info"][2]["status"], GEM_SLOT_OPEN);
    EXPECT_EQ(codeOf("equip.drill", at(equip, 2, DRILL)), Code::NotAllowed);
    EXPECT_EQ(codeOf("equip.drill", at(equip, 9, DRILL)), Code::BadRequest);
    EXPECT_EQ(codeOf("equip.drill", at(equip, 2, BASKET)), Code::BadRequest);

    // The first slot holds a gem of the family of the slot's own gem; a second of that kind is refused.
    const int mountedKind = slot(equip, 0)["type"].asInt();
    setCount(mountedKind * 100 + 1, 1);
    EXPECT_EQ(codeOf("equip.mount", at(equip, 1, mountedKind * 100 + 1)), Code::NotAllowed);
    // Picks a family that differs from the mounted one, so that this mount is not refused as a
    // second of its kind.
    const int gem = mountedKind == 21 ? SAPPHIRE_1 : RUBY_1;
    // Two to begin with, so the mount leaves 1 and the unmount, which costs 100 coins, brings the
    // count back to 2.
    setCount(gem, 2);
    const Value mounted = send("equip.mount", at(equip, 1, gem));
    EXPECT_EQ(mounted["gem"]["amount"], 1);
    EXPECT_EQ(mounted["equip"]["gem_info"][1]["status"], GEM_SLOT_MOUNTED);

    const int coins = coin();
    const Value emptied = send("equip.unmount", at(equip, 1));
    EXPECT_EQ(emptied["gem"]["amount"], 2);
    EXPECT_EQ(emptied["coin"], coins - 100);
    EXPECT_EQ(emptied["equip"]["gem_info"][1]["status"], GEM_SLOT_OPEN);
    EXPECT_EQ(codeOf("equip.unmount", at(equip, 1)), Code::NotAllowed);
    EXPECT_EQ(codeOf("equip.unmount", at(999999, 0)), Code::BadRequest);
}

TEST_F(Gems, FragmentsMakeCardsAndClonesStandInForPartOfThem) {
    const int coins = coin();
    const Value plain =
        send("inventory.fragment_fuse", object({{"pid", 3108}, {"isUseStoneFirst", 0}, {"fuse_quantity", 1}}));
    ASSERT_EQ(plain["cards"].size(), 1u);
    EXPECT_EQ(plain["cards"][0]["card_id"], 10830);
    EXPECT_EQ(plain["fragment_count"], 5);
    // The player's own fragments are enough here, so the 12 clones stay untouched.
    EXPECT_EQ(plain["stone_count"], 12);
    EXPECT_EQ(plain["coin"], coins - 3000);

    // 14 of 20 with 12 clones: the own fragments first take 6 clones, the clones first take 10.
    const Value ownFirst =
        send("inventory.fragment_fuse", object({{"pid", 3121}, {"isUseStoneFirst", 0}, {"fuse_quantity", 1}}));
    EXPECT_EQ(ownFirst["fragment_count"], 0);
    EXPECT_EQ(ownFirst["stone_count"], 6);
    // The fusion above used up both amounts, so they are put back for the second order to start
    // from the same 14 and 12.
    setCount(3121, 14);
    setCount(641, 12);
    const Value clonesFirst =
        send("inventory.fragment_fuse", object({{"pid", 3121}, {"isUseStoneFirst", 1}, {"fuse_quantity", 1}}));
    // Ten clones and ten own fragments make the 20, which leaves 14 - 10 = 4 and 12 - 10 = 2. The
    // other two clones are not used, although they were there.
    EXPECT_EQ(clonesFirst["fragment_count"], 4);
    EXPECT_EQ(clonesFirst["stone_count"], 2);

    // The first case relies on the fusions above, which left 5 fragments of this kind and 2
    // clones. The third names a gem where a fragment is needed, and the last asks for no cards.
    const std::pair<Value, Code> refused[] = {
        {object({{"pid", 3108}, {"isUseStoneFirst", 0}, {"fuse_quantity", 1}}), Code::NotEnough},
        {object({{"pid", 3133}, {"isUseStoneFirst", 1}, {"fuse_quantity", 1}}), Code::NotEnough},
        {object({{"pid", 2101}, {"isUseStoneFirst", 0}, {"fuse_quantity", 1}}), Code::NotAllowed},
        {object({{"pid", 3104}, {"isUseStoneFirst", 0}, {"fuse_quantity", 0}}), Code::BadRequest},
    };
    for (const auto& [parameters, code] : refused)
        EXPECT_EQ(codeOf("inventory.fragment_fuse", parameters), code) << toText(parameters);
}

}  // namespace
}  // namespace server
