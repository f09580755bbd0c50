/*
 * Covers the scene graph and the director: child order, coordinate spaces, opacity, stage hooks,
 * scene changes, posted functions and timers. Actors write their hooks into the notes string of
 * the fixture, so one comparison shows both which hooks ran and in what order. Much of the work is
 * deferred to a frame, which is why tests call tick or run between a change and its check.
 */
#include <thread>

#include "engine/scene/Layer.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

/// Notes its four stage hooks as `name+`, `name!`, `name?` and `name-`.
struct Actor : Node {
    Actor(std::string name, std::string& notes) : notes(notes) { setName(std::move(name)); }
    void note(char hook) { notes += (notes.empty() ? "" : " ") + name() + hook; }
    void onEnter() override {
        // Noted before the base class passes the hook to the children, so a parent stands before
        // them in the notes.
        note('+');
        Node::onEnter();
        // Comes after the children have entered; a test uses it to change the tree in the middle
        // of an entry.
        if (afterEnter) afterEnter();
    }
    void onEnterTransitionFinished() override {
        note('!');
        if (passesOn) Node::onEnterTransitionFinished();
    }
    void onExitTransitionStart() override {
        note('?');
        Node::onExitTransitionStart();
    }
    void onExit() override {
        note('-');
        Node::onExit();
    }

    std::string& notes;
    std::function<void()> afterEnter;
    // When false, the children do not hear that the transition has finished until someone calls
    // the base version.
    bool passesOn = true;
};

struct SceneTest : support::StageTest {
    // Creates the actor without adding it, so a test can prepare it before its hooks run.
    Actor* actor(const std::string& name) { return make<Actor>(name, notes); }
};

void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST_F(SceneTest, OrdersChildrenByZThenArrival) {
    const auto order = [this] {
        std::string names;
        for (Node* child : scene->children()) names += child->name();
        return names;
    };
    scene->addChild(actor("a"), 1);
    scene->addChild(actor("b"), 0, 7);
    scene->addChild(actor("c"), 0);
    scene->addChild(actor("d"), -1);
    EXPECT_EQ(order(), "dbca");
    scene->childByTag(7)->setZOrder(1);
    // A node that changes its z counts as the latest arrival there, so b comes after a.
    EXPECT_EQ(order(), "dcab");
    EXPECT_EQ(scene->findByName("a")->description(), "Actor 'a'");
}

TEST_F(SceneTest, ConvertsBetweenSpaces) {
    Layer* layer = add(Layer::create({200, 200}));
    layer->setPosition(100, 100);
    layer->setScale(2);
    // The layer's position is that of its corner, but it scales about its centre. The centre is at
    // 200, so the corner moves to 200 - 2*100 = 0.
    expectNear(layer->convertToWorldSpace({0, 0}), {0, 0});

    Node* child = add(Node::create(), layer);
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(50, 50);
    child->setRotation(90);
    // The point lies 20 to the right of the anchor. Turned clockwise by 90 degrees it lies 20
    // below, at (50, 30) in the layer, and the layer's scale doubles that.
    expectNear(child->convertToWorldSpace({40, 10}), {100, 60});
    expectNear(child->convertToNodeSpace({100, 60}), {40, 10});
    // Turned, the box is 20 by 40 around (50, 50), in the parent's space.
    expectNear(child->boundingBox().origin, {40, 30});

    EXPECT_TRUE(child->containsWorldPoint({100, 100}));
    // A scale of zero cannot be inverted, so the question must be answered without converting the
    // point.
    child->setScale(0);
    EXPECT_FALSE(child->containsWorldPoint({100, 100}));
}

TEST_F(SceneTest, CascadesOpacityOnlyThroughNodesThatAskForIt) {
    Node* parent = add(Node::create());
    Node* child = add(Node::create(), parent);
    Node* grandchild = add(Node::create(), child);
    parent->setOpacity(51);
    EXPECT_EQ(child->displayedOpacity(), 255);
    parent->setCascadesOpacity(true);
    EXPECT_EQ(child->displayedOpacity(), 51);
    // One node that does not cascade stops the parent's opacity for everything below it.
    EXPECT_EQ(grandchild->displayedOpacity(), 255);
    child->setCascadesOpacity(true);
    EXPECT_EQ(grandchild->displayedOpacity(), 51);
}

TEST_F(SceneTest, RunsEachHookOncePerVisit) {
    Actor* parent = actor("p");
    add(actor("hidden"), parent)->setVisible(false);
    parent->afterEnter = [&] { add(actor("late"), parent); };
    add(parent);
    // The late child gets both hooks as it joins a running parent, and must not hear the second
    // one again when the parent passes it on. Being invisible does not spare a node its hooks.
    EXPECT_EQ(takeNotes(), "p+ hidden+ late+ late! p! hidden!");
    parent->removeFromParent();
    EXPECT_EQ(takeNotes(), "p? hidden? late? p- hidden- late-");
}

TEST_F(SceneTest, AnOverrideDecidesWhenChildrenHearTheHook) {
    Actor* parent = actor("p");
    parent->passesOn = false;
    add(actor("c"), parent);
    add(parent);
    EXPECT_EQ(takeNotes(), "p+ c+ p!");
    // The qualified call skips the actor's override, so p adds no note and only the child is told.
    parent->Node::onEnterTransitionFinished();
    EXPECT_EQ(takeNotes(), "c!");
}

TEST_F(SceneTest, ANodeMayLeaveWhileEntering) {
    Actor* node = actor("n");
    node->afterEnter = [node] { node->removeFromParent(); };
    add(node);
    // The node has left before the transition finished, so that hook is missing.
    EXPECT_EQ(takeNotes(), "n+ n? n-");
    EXPECT_FALSE(node->isRunning());
}

TEST_F(SceneTest, ReplacesTheSceneAtTheEndOfTheFrame) {
    const Weak<Actor> old = add(actor("old"));
    takeNotes();
    // Replaced by the next call within the same frame, this scene never enters.
    director().replaceScene(Scene::create(actor("skipped")));
    Scene* next = Scene::create(actor("new"));
    director().replaceScene(next);
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_EQ(director().targetScene(), next);

    // The coming tick gives up the old scene, so the fixture must not go on pointing at it.
    scene = nullptr;
    tick();
    EXPECT_EQ(takeNotes(), "old? old- new+ new!");
    EXPECT_EQ(director().pendingScene(), nullptr);
    EXPECT_FALSE(old);
}

TEST_F(SceneTest, ShowsTheWholeDesignAreaCentred) {
    director().setFrameSize({1000, 480});
    director().setDesignResolution({640, 960});
    // The smaller ratio wins: 480/960 = 0.5 against 1000/640. The area is then 320 wide, with
    // (1000-320)/2 = 340 left on either side.
    EXPECT_EQ(director().viewport(), Rect(340, 0, 320, 480));
    // Frame coordinates run downwards from the top, so frame y 0 is world y 960.
    expectNear(director().frameToWorld({340, 0}), {0, 960});
    expectNear(director().worldToFrame({640, 0}), {660, 480});
}

TEST_F(SceneTest, RunsPostedFunctionsAtTheNextFrame) {
    std::thread([this] {
        director().post([this] {
            note("first")();
            // Posted while posted functions are running, so it waits for the following frame
            // instead of extending this one.
            director().post(note("second"));
        });
    }).join();
    // Posted functions run even while the director is paused.
    director().pause();
    tick();
    EXPECT_EQ(takeNotes(), "first");
    tick();
    EXPECT_EQ(takeNotes(), "second");
}

struct Ticker : Node {
    void count() { ++counted; }
    void measure(float seconds) { measured += seconds; }
    int counted = 0;
    float measured = 0;
};

TEST_F(SceneTest, TimersKeepTheirRateAndPauseOffStage) {
    const Ref<Ticker> node = add(make<Ticker>());
    node->schedule(&Ticker::count, 0.25f);
    node->schedule(&Ticker::measure, 1, 3);
    run(2.9f);
    // The last argument holds back the first call until 3 seconds have passed.
    EXPECT_EQ(node->measured, 0);
    run(7.1f);
    EXPECT_EQ(node->counted, 40);
    // The seconds handed over add up to the whole time, including the initial wait.
    EXPECT_NEAR(node->measured, 10, 1e-3);

    // The false keeps the timers, which stand still while the node is off stage; the plain call at
    // the end drops them.
    node->removeFromParent(false);
    run(1);
    add(node.get());
    // Scheduling the same method again changes its interval and adds no second timer. At double
    // speed one second gives two calls, 40 + 2 = 42.
    node->schedule(&Ticker::count, 1);
    director().setTimeScale(2);
    run(1);
    EXPECT_EQ(node->counted, 42);

    node->unschedule(&Ticker::count);
    EXPECT_TRUE(node->isScheduled(&Ticker::measure));
    node->removeFromParent();
    EXPECT_FALSE(node->isScheduled(&Ticker::measure));
}

TEST_F(SceneTest, AOneShotMayArmItselfAgainButNotForTheSameFrame) {
    int fired = 0;
    std::function<void()> fire = [&] {
        // Arms the same name from inside its own call. Without the wait for the next frame, a
        // single tick would count to 3.
        if (++fired < 3) scene->scheduleOnce("again", fire, 0);
    };
    scene->scheduleOnce("again", fire, 0);
    tick();
    EXPECT_EQ(fired, 1);
    run(1);
    EXPECT_EQ(fired, 3);
}

TEST_F(SceneTest, ANodeMayBeDestroyedByItsOwnTimer) {
    // A weak reference, so that the test itself does not keep the node alive.
    const Weak<Node> node = add(Node::create());
    node->schedule("leave", [&] { node->removeFromParent(); });
    node->schedule("later", note("too late"));
    tick();
    EXPECT_FALSE(node);
    tick();
    EXPECT_EQ(takeNotes(), "");
}

}  // namespace
}  // namespace engine
