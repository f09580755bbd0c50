/*
 * Checks the engine's building blocks: counted ownership with a pool drained at the end of a
 * frame, shared lists and ordered dictionaries, notifications, a clock that can be frozen, random
 * numbers, UTF-8 and affine transforms. Weak handles show when an object has died, and two helpers
 * turn plain numbers into lists of boxed ones and back.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Prelude.h"
#include "engine/base/Random.h"

namespace {

using engine::Integer;
using testing::ElementsAre;

std::vector<std::int64_t> valuesOf(const Array<Integer>& numbers) {
    std::vector<std::int64_t> values;
    for (auto* number : numbers) values.push_back(number->value);
    return values;
}

Array<Integer> numbers(std::initializer_list<int> values) {
    auto array = Array<Integer>::create();
    for (int value : values) array.add(Integer::create(value));
    return array;
}

TEST(Ownership, AnObjectLivesToTheEndOfTheFrameOrWhileItIsHeld) {
    const Weak<Integer> passing = Integer::create(1);
    Property<Ref<Integer>> holder;
    holder(Integer::create(2));
    const Weak<Integer> held = holder();
    EXPECT_TRUE(passing);

    engine::drainAutoreleasePool();
    EXPECT_FALSE(passing);
    // Setting a property to what it already holds must not release the object before taking it
    // again.
    holder(holder());
    EXPECT_EQ(held->value, 2);

    holder(nullptr);
    EXPECT_FALSE(held);
}

TEST(Ownership, AnObjectInItsDestructorIsNeitherFoundNorDestroyedAgain) {
    struct Nosy : engine::Object {
        explicit Nosy(int& deaths) : deaths(deaths) {}
        ~Nosy() override {
            EXPECT_FALSE(self);
            EXPECT_FALSE(Weak<Nosy>(this));
            // Taking and dropping a Ref here raises the count from zero and lowers it again, which
            // must not start a second destruction.
            const Ref<Nosy> again = this;
            ++deaths;
        }
        Weak<Nosy> self = this;
        int& deaths;
    };
    int deaths = 0;
    makeRef<Nosy>(deaths);
    EXPECT_EQ(deaths, 1);
}

TEST(Array, HandlesShareOneListAndANullOneReadsAsEmpty) {
    Array<Integer> none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.last(), nullptr);
    EXPECT_FALSE(none.remove(nullptr));
    EXPECT_TRUE(none.copy());

    auto original = numbers({1, 2});
    auto shared = original;
    auto copied = original.copy();
    // The source is the list itself, so only the two elements there at the start may be added, or
    // the copying would not end.
    shared.addAll(original);
    EXPECT_THAT(valuesOf(original), ElementsAre(1, 2, 1, 2));
    EXPECT_THAT(valuesOf(copied), ElementsAre(1, 2));
    EXPECT_EQ(original.at(-1), nullptr);
    EXPECT_TRUE(Array<Integer>::from(original.object()) == original);
    EXPECT_FALSE(Array<engine::String>::from(original.object()));
}

TEST(Array, ALoopSurvivesTheListBeingClearedAndReplaced) {
    auto array = numbers({1, 2, 3});
    // Draining leaves the array as the only holder, so the loop itself must keep the list and the
    // current element alive.
    engine::drainAutoreleasePool();
    std::vector<std::int64_t> seen;
    for (auto* number : array) {
        array.clear();
        array = nullptr;
        seen.push_back(number->value);
    }
    EXPECT_THAT(seen, ElementsAre(1));
}

TEST(Array, SortIsStableAndKeepsEveryElementUnderAContradictoryOrder) {
    auto array = numbers({31, 12, 35, 11, 20, 33, 10});
    array.sort([](Integer* a, Integer* b) { return a->value / 10 < b->value / 10; });
    EXPECT_THAT(valuesOf(array), ElementsAre(12, 11, 10, 20, 31, 35, 33));

    // An order that puts two elements each before the other breaks the rules of std::sort, whose
    // behaviour is then undefined; here only the sequence may suffer.
    array.sort([](Integer*, Integer*) { return true; });
    EXPECT_THAT(valuesOf(array), testing::UnorderedElementsAre(10, 11, 12, 20, 31, 33, 35));
}

TEST(Dictionary, IteratesInTheOrderOfFirstInsertion) {
    Dictionary<unsigned, Integer> dictionary;
    for (unsigned key : {30, 10, 20, 5}) dictionary.set(key, Integer::create(key));
    dictionary.set(30, Integer::create(3));
    dictionary.remove(10);

    EXPECT_THAT(dictionary.keys(), ElementsAre(30, 20, 5));
    EXPECT_THAT(valuesOf(dictionary.values()), ElementsAre(3, 20, 5));
    EXPECT_EQ(dictionary.get(5)->value, 5);
    EXPECT_EQ(dictionary.get(10), nullptr);
}

TEST(NotificationCenter, SkipsObserversThatLeftOrDied) {
    engine::NotificationCenter center;
    auto first = makeRef<Integer>(1), second = makeRef<Integer>(2), third = makeRef<Integer>(3);
    std::string heard;
    center.addObserver(first, "news", [&](auto*) {
        heard += "first ";
        // Both observers are still ahead in the delivery under way, so they must be checked at
        // their turn. The reset below drops the last Ref to third, which the center does not hold.
        center.removeObserver(second, "news");
        third.reset();
    });
    center.addObserver(second, "news", [&](auto*) { heard += "second "; });
    center.addObserver(third, "news", [&](auto*) { heard += "third "; });
    center.post("other");
    center.post("news");
    EXPECT_EQ(heard, "first ");
}

TEST(Clock, AFrozenClockMovesOnlyWhenToldAndTicksIgnoreItsJumps) {
    engine::clock::freeze(1000);
    engine::clock::setTimeZone("MSK-3");
    const auto start = engine::clock::ticks();
    engine::clock::advance(1.5);
    // Freezing takes seconds: 1000 s and 1.5 s make 1,001,500 ms.
    EXPECT_EQ(engine::clock::nowMillis(), 1'001'500);
    engine::clock::freeze(0);
    EXPECT_EQ(engine::clock::ticks() - start, 1500);
    // In the POSIX form, MSK-3 lies three hours ahead of UTC, so second 0 falls at 3 o'clock.
    EXPECT_EQ(engine::clock::localTime().tm_hour, 3);
    // The clock is shared by the whole process and must run again for later tests.
    engine::clock::unfreeze();
}

TEST(Random, ReachesBothEndsAndNothingBeyond) {
    engine::random::seed(7);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(engine::random::between(-1, 2));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(engine::random::below(0), 0);
}

TEST(Utf8, RoundTripsAndSurvivesCutCharacters) {
    const std::string text = "aя卡🦊";
    EXPECT_EQ(engine::utf8::encode(engine::utf8::decode(text)), text);
    EXPECT_EQ(engine::utf8::prefix(text, 2), "aя");
    // Four bytes are a, both bytes of я and the first of the three of 卡, which becomes one
    // replacement character.
    EXPECT_EQ(engine::utf8::decode(text.substr(0, 4)), U"aя\uFFFD");
}

TEST(AffineTransform, ComposesInOrderAndInverts) {
    const engine::AffineTransform doubled{2, 0, 0, 2, 0, 0}, turnedAndMoved{0, 1, -1, 0, 10, 0};
    const auto both = doubled.then(turnedAndMoved);
    // Doubled first, (1, 2) becomes (2, 4), then (10 - 4, 2) = (6, 2). The other order would give
    // (16, 2).
    EXPECT_EQ(both.apply(Point(1, 2)), Point(6, 2));
    EXPECT_EQ(both.inverted().apply(Point(6, 2)), Point(1, 2));
    EXPECT_EQ(both.apply(Rect(0, 0, 1, 2)), Rect(6, 0, 4, 2));
}

}  // namespace
