/*
 * Runs timed actions on nodes of a test stage and moves the stage's time by hand: tick passes one
 * frame of a given length, run a span of short frames. Callbacks leave notes, and takeNotes hands
 * them over and clears them, so their order and number can be checked.
 */
#include "engine/actions/Actions.h"

#include "engine/render/Animation.h"
#include "engine/render/Image.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Texture.h"
#include "tests/support/Stage.h"

namespace engine::actions {
namespace {

struct ActionsTest : support::StageTest {
    Ref<Node> node = add(Node::create());
};

TEST_F(ActionsTest, ReachesKnownStatesHalfwayAndAtTheEnd) {
    using Read = float (*)(Node*);
    const Read x = [](Node* node) { return node->positionX(); };
    const Read y = [](Node* node) { return node->positionY(); };
    const Read rotation = [](Node* node) { return node->rotation(); };
    const Read opacity = [](Node* node) { return static_cast<float>(node->opacity()); };
    const Read apparentWidth = [](Node* node) { return node->nodeToParent().a; };
    // Each target starts at x = 10, so easeIn with rate 2 stands at 10 + 100 * 0.5^2 = 35 halfway.
    // Reversing mirrors the curve too: halfway it has used 1 - 0.5^2 = 0.75 s, of which the delay,
    // now first, takes 0.25, and the other 0.5 of the 0.75 s move gives 10 - 20 = -10.
    const struct {
        const char* name;
        Ref<Action> action;
        Read read;
        float halfway, end;
    } cases[] = {
        {"moveTo", moveTo(1, {30, 0}), x, 20, 30},
        {"moveBy", moveBy(1, {30, 0}), x, 25, 40},
        {"two moves", parallel(moveBy(1, {30, 0}), moveBy(0.5f, {4, 0})), x, 29, 44},
        {"jump", jumpBy(1, {}, 50, 1), y, 50, 0},
        {"curve", curveBy(1, {0, 0}, {-20, 0}, {-20, 20}), x, 0, -10},
        {"short turn", rotateTo(1, 350), rotation, 355, 350},
        {"fadeIn", fadeIn(1), opacity, 128, 255},
        {"orbit", orbit(1, 0, 180), apparentWidth, 0, -1},
        {"easeIn", easeIn(moveBy(1, {100, 0}), 2), x, 35, 110},
        {"back overshoots", easeBackOut(sequence(moveBy(1, {100, 0}))), x, 118.77f, 110},
        {"elastic", easeElasticOut(moveBy(1, {100, 0}), 1), x, 113.125f, 110},
        {"bounce", easeBounceOut(moveBy(1, {100, 0})), x, 86.5625f, 110},
        {"reverse", easeIn(sequence(moveBy(0.75f, {30, 0}), delay(0.25f)), 2)->reverse(), x, -10, -20},
        {"repeat", repeat(moveBy(0.25f, {10, 0}), 4), x, 30, 50},
        {"speed", speed(moveBy(4, {100, 0}), 4), x, 60, 110},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Node* target = add(Node::create());
        target->setPosition(10, 0);
        target->runAction(test.action);
        tick(0.5f);
        EXPECT_NEAR(test.read(target), test.halfway, 0.01);
        run(0.5f);
        EXPECT_NEAR(test.read(target), test.end, 0.001);
        EXPECT_TRUE(test.action->isDone());
        EXPECT_EQ(target->runningActionCount(), 0u);
    }
}

TEST_F(ActionsTest, NothingRunsBeforeTheNextFrame) {
    // A negative delay takes no time and a null step is skipped, so a runs in the first frame.
    // What that frame starts waits for the next, hence c comes alone.
    node->runAction(sequence(delay(-1), nullptr, call(note("a")), call([this] { node->runAction(call(note("c"))); })));
    scene->runAction(call(note("b")));
    EXPECT_EQ(takeNotes(), "");
    tick(0);
    EXPECT_EQ(takeNotes(), "a b");
    tick(0);
    EXPECT_EQ(takeNotes(), "c");
}

TEST_F(ActionsTest, ACallAfterARemoveStillRunsButNothingLater) {
    const Weak<Node> doomed = add(Node::create());
    // One tick covers the whole sequence. Calls take no time, so both still run after the removal,
    // but the delay that follows needs time, which a removed node no longer gets.
    doomed->runAction(sequence(delay(0.1f), sequence(removeSelf(), call(note("a"))), call(note("b")), delay(0.1f),
                               call(note("never"))));
    tick(1);
    EXPECT_EQ(takeNotes(), "a b");
    EXPECT_FALSE(doomed);
}

TEST_F(ActionsTest, SteppingByHandFiresEachCallbackOnce) {
    const Ref<Action> action = node->runAction(sequence(
        call(note("a")), parallel(moveTo(1, {5, 5}), sequence(delay(0.5f), call(note("b")))), call(note("c"))));
    EXPECT_EQ(action->duration(), 1);
    run(0.2f);
    action->step(0);
    // Passing the end in one step must still fire b and c and stop at the target.
    action->step(20);
    EXPECT_EQ(node->position(), Point(5, 5));
    action->step(20);
    run(2);
    EXPECT_EQ(takeNotes(), "a b c");
}

TEST_F(ActionsTest, RepeatsForeverWithoutDriftUntilStopped) {
    int rounds = 0;
    int frames = 0;
    // A round of 0.25 s is 7.5 frames at 30 a second, so leftover time must carry over. Rounding
    // up to 8 frames would give 300 / 8 = 37 rounds, not 40.
    node->runAction(sequence(delay(1), repeatForever(sequence(delay(0.25f), call([&] { ++rounds; }))))->withTag(3));
    node->runAction(repeatForever(call([&] { ++frames; })));
    run(11);
    EXPECT_EQ(rounds, 40);
    EXPECT_EQ(frames, 330);
    node->stopActionByTag(3);
    run(1);
    EXPECT_EQ(rounds, 40);
    EXPECT_EQ(node->runningActionCount(), 1u);
}

TEST_F(ActionsTest, OneActionMayBeUsedInSeveralPlaces) {
    Action* step = moveBy(1, {10, 0});
    // Each use must keep its own progress, within the sequence and on either node.
    Action* twice = sequence(step, step);
    Node* other = add(Node::create());
    node->runAction(twice);
    other->runAction(twice);
    run(2);
    EXPECT_NEAR(node->positionX(), 20, 1e-3);
    EXPECT_NEAR(other->positionX(), 20, 1e-3);
}

TEST_F(ActionsTest, PausesOffStageAndLetsItsNodeDie) {
    node->runAction(moveTo(1, {10, 0}));
    tick(0.5f);
    node->removeFromParent(false);
    run(1);
    EXPECT_EQ(node->positionX(), 5);
    const Weak<Action> action = node->actionByTag(Action::NO_TAG);
    // The node goes with its last Ref, and its unfinished action must not outlive it.
    node = nullptr;
    tick();
    EXPECT_FALSE(action);
}

TEST_F(ActionsTest, StoppingReachesTheStepUnderWay) {
    node->runAction(sequence(delay(0.1f), blink(1, 1)));
    run(0.2f);
    EXPECT_FALSE(node->isVisible());
    // The sequence must pass the stop on to the blink inside it, or the node stays hidden.
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, DrivesBarsAndEndsAnAnimationWithoutFrames) {
    ProgressTimer* bar = add(ProgressTimer::create());
    bar->setPercentage(100);
    bar->runAction(progressTo(1, 60));
    // An animation that is null or has no frames takes no time.
    add(Sprite::create())->runAction(sequence(animate(Animation::create()), animate(nullptr), call(note("done"))));
    tick(0.5f);
    EXPECT_EQ(bar->percentage(), 80);
    EXPECT_EQ(takeNotes(), "done");
}

TEST_F(ActionsTest, PlaysAnimationFramesInOrderAndRestoresTheFirstPicture) {
    const auto frame = [] { return SpriteFrame::create(Texture::create(Image::create(2, 2))); };
    const Ref<SpriteFrame> original = frame(), first = frame(), second = frame();
    Animation* animation = Animation::create({first, second}, 0.1f);
    animation->loops(2);
    animation->restoresOriginalFrame(true);
    Sprite* sprite = add(Sprite::create(original));
    sprite->runAction(animate(animation));
    for (SpriteFrame* expected : {first, second, first, second}) {
        // Looking in the middle of each 0.1 s picture avoids rounding at the borders.
        tick(0.05f);
        EXPECT_EQ(sprite->frame(), expected);
        tick(0.05f);
    }
    EXPECT_EQ(sprite->frame(), original);
}

}  // namespace
}  // namespace engine::actions
