/*
 * Checks the faults that the server puts into its replies: how often each kind befalls an action,
 * that the draw can be repeated, and how a sound reply is mangled. The draws are made in long
 * runs, so that rare kinds turn up too.
 */
#include "devserver/api/Faults.h"

#include <gtest/gtest.h>

#include <set>

using namespace server;

namespace {

// Gives a request without a fault the kind -1, so that it can be compared and counted like the
// others.
std::pair<int, int> fateOf(const std::optional<Rule>& fault) {
    return fault ? std::pair<int, int>(fault->kind, fault->number) : std::pair(-1, 0);
}

TEST(Faults, BefallAShareOfTheRequestsWhateverComesBetweenThem) {
    // Both are built alike, so their draws for shop.buy must agree although one also serves
    // media.listen in between.
    Faults alone(7, 20), interleaved(7, 20);
    std::map<int, int> counts;
    for (int i = 0; i < 1000; ++i) {
        interleaved.forAction("media.listen");
        const auto fate = fateOf(alone.forAction("shop.buy"));
        ASSERT_EQ(fate, fateOf(interleaved.forAction("shop.buy")));
        ++counts[fate.first];
    }
    // At 20 percent, about 200 of 1000 requests get a fault and 800 none.
    EXPECT_NEAR(counts[-1], 800, 50);
    for (const int kind : {Rule::Drop, Rule::Status, Rule::Timeout, Rule::Hang, Rule::ReturnCode, Rule::Members,
                           Rule::Cut, Rule::Mangle})
        EXPECT_GT(counts[kind], 0) << kind;
}

TEST(Faults, AServerMessageAndAForcedUpdateComeWithTheirWords) {
    Faults faults(7, 100);
    std::set<int> behaviors;
    bool hasUpdate = false;
    for (int i = 0; i < 5000; ++i) {
        const auto fault = faults.forAction("shop.buy");
        ASSERT_TRUE(fault);
        if (fault->kind == Rule::ReturnCode) {
            // These two codes need texts beside them, so they may come only as whole replies,
            // which are checked below.
            EXPECT_NE(fault->number, 50014);
            EXPECT_NE(fault->number, 50015);
        }
        if (fault->kind != Rule::Members) continue;
        const Value& reply = fault->members;
        if (reply["rc"] == 50015) {
            EXPECT_FALSE(reply["version"].asString().empty());
            hasUpdate = true;
            continue;
        }
        EXPECT_EQ(reply["rc"], 50014);
        EXPECT_FALSE(reply["title"].asString().empty());
        EXPECT_FALSE(reply["message"].asString().empty());
        behaviors.insert(reply["behavior"].asInt());
    }
    EXPECT_TRUE(hasUpdate);
    EXPECT_EQ(behaviors, (std::set<int>{0, 1, 2})) << "it goes on, quits or starts anew";
}

TEST(Faults, ManglingAlwaysChangesTheReplyAndReachesEveryValue) {
    const Value sound = object({{"rc", 0}, {"cards", array({object({{"id", 7}, {"name", "Волк"}})})}});
    std::set<std::string> paths;
    for (int seed = 0; seed < 500; ++seed) {
        // Mangling changes its argument in place, so each seed starts from a fresh copy.
        Value reply = sound;
        const std::string change = mangle(reply, seed);
        EXPECT_NE(reply, sound) << change;
        // The description starts with the path of the changed value and a space follows it.
        paths.insert(change.substr(0, change.find(' ')));
    }
    EXPECT_EQ(paths, (std::set<std::string>{"/rc", "/cards", "/cards/0", "/cards/0/id", "/cards/0/name"}));
}

}  // namespace
