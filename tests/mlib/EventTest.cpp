/*
 * Exercises event dispatch between linked dispatchers, the hand-over of work to the main thread,
 * and the life cycle of a task. The fixture links child to parent and appends one mark per call to
 * a shared string, so a single comparison proves both which listeners ran and in what order. Where
 * another thread takes part, the test creates a main loop first, then either pumps it until a
 * condition holds or delivers the queued work by hand at a chosen moment.
 */
#include "engine/activity/Activity.h"
#include "engine/base/Prelude.h"
#include "mlib/c++/MTask.h"
#include "mlib/c++/android/mlib_thread.h"
#include "tests/support/Http.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

using namespace mlib;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct View : engine::Object, MEventDispatcher {
    void onTapped() { ++taps; }
    // Reads the first payload value as an int, so the sender has to have written an int there, as
    // with(70) does below.
    void onSold(MEvent* event) { price = event->buffer().seekBegin().next<int>(); }
    int taps = 0;
    int price = 0;
};

class Events : public testing::Test {
protected:
    Events() { child.parentDispatcher(&parent); }
    std::function<void()> note(char mark) {
        return [this, mark] { calls += mark; };
    }

    std::string calls;
    // Declared before child and so destroyed after it: child holds a plain pointer to this
    // dispatcher.
    MEventDispatcher parent;
    MEventDispatcher child;
};

// Lower numbers run first, and the default lies between -1 and 5. So 'a' comes first though added
// late, 'd' last though added first, and 'b' and 'c' keep the order in which they were added.
TEST_F(Events, RunByPriorityThenByRegistration) {
    child.addEventListener("e", note('d'), nullptr, 5);
    child.addEventListener("e", note('b'));
    child.addEventListener("e", note('c'));
    child.addEventListener("e", note('a'), nullptr, -1);
    child.addEventListener("other", note('!'));
    child.dispatchEvent("e");
    EXPECT_EQ(calls, "abcd");
}

TEST_F(Events, FlagsDecideHowFarAnEventGoes) {
    // The listeners are registered once; this member pointer changes which stopping method the
    // first one calls on each pass.
    void (MEvent::*stop)() = nullptr;
    child.addEventListener("e", [&](MEvent* event) { (event->*stop)(); });
    child.addEventListener("e", note('c'));
    parent.addEventListener("e", note('p'));
    parent.addEventListener("e", note('q'));
    // cancel ends everything. stopPropogation lets the child's remaining listener run but keeps
    // the event from the parent. stopImmediatePropogation skips 'c', yet the event still reaches
    // the parent, where 'p' runs and 'q' does not.
    for (const auto& [flag, expected] :
         {std::pair{&MEvent::cancel, ""}, {&MEvent::stopPropogation, "c"}, {&MEvent::stopImmediatePropogation, "p"}}) {
        calls.clear();
        stop = flag;
        child.dispatchEvent("e");
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(Events, BubbleWithTargetContextAndPayload) {
    const auto cell = makeRef<View>();
    const auto list = makeRef<View>();
    cell->parentDispatcher(list);
    list->addEventListener("sold", list.get(), &View::onSold);
    // A member listener may take the event, as onSold does, or nothing, as here.
    list->addEventListener("sold", list.get(), &View::onTapped);
    list->addEventListener("sold", [&](MEvent* event) {
        EXPECT_EQ(event->target<View>(), cell);
        EXPECT_EQ(event->currentTarget<View>(), list);
        EXPECT_EQ(event->context<View>(), list);
        // The context is an object, so asking for it as an int gives null instead of a misread
        // pointer.
        EXPECT_EQ(event->context<int>(), nullptr);
        // A clone keeps the name but drops the context.
        EXPECT_EQ(event->clone().context(), nullptr);
        calls += event->clone().name();
    });
    // Dispatched on cell but heard on list, which is why target and currentTarget differ in the
    // listener above.
    cell->dispatchEvent(MEvent("sold", list).with(70));
    EXPECT_EQ(calls, "sold");
    EXPECT_EQ(list->price, 70);
    EXPECT_EQ(list->taps, 1);

    int amount = 3;
    EXPECT_EQ(MEvent("e", &amount).context<int>(), &amount);
    EXPECT_EQ(MEvent("e", Array<View>::create({cell})).contextArray<View>().first(), cell);
}

TEST_F(Events, ChangesDuringADispatchAreSafe) {
    // Serves purely as an address: the listeners registered under it can be removed together.
    const int owner = 0;
    child.addEventListener(
        "e",
        [&] {
            // Removes the running listener itself and '!', which has the same owner. The closure
            // must outlive its own removal, because it goes on to use its captures. The 'n' added
            // next has the earliest priority but waits for the next dispatch, so the first gives
            // "ab" and the second "nb".
            child.removeEventListenerFor(&owner);
            child.addEventListener("e", note('n'), nullptr, -1);
            calls += 'a';
        },
        &owner);
    child.addEventListener("e", note('!'), &owner);
    child.addEventListener("e", note('b'));
    child.dispatchEvent("e");
    child.dispatchEvent("e");
    EXPECT_EQ(calls, "abnb");
}

TEST_F(Events, AListenerMayDestroyTheDispatcherOrItsParent) {
    auto doomed = std::make_unique<MEventDispatcher>();
    doomed->parentDispatcher(&parent);
    // Destroys the dispatcher in the middle of its own dispatch. Neither its second listener nor
    // the parent may be called afterwards, so this half adds nothing to calls.
    doomed->addEventListener("e", [&] { doomed.reset(); });
    doomed->addEventListener("e", note('!'));
    parent.addEventListener("e", note('!'));
    doomed->dispatchEvent("e");

    doomed = std::make_unique<MEventDispatcher>();
    doomed->addEventListener("e", note('!'));
    // Takes the place of the fixture's parent, which puts the '!' registered there out of reach.
    child.parentDispatcher(doomed.get());
    // Here the parent dies while child is still dispatching: child finishes its own listeners, and
    // its parent link becomes null instead of dangling.
    child.addEventListener("e", [&] { doomed.reset(); });
    child.addEventListener("e", note('c'));
    child.dispatchEvent("e");
    EXPECT_EQ(calls, "c");
    EXPECT_EQ(child.parentDispatcher(), nullptr);
}

TEST_F(Events, AnOwnerLivesThroughItsCallAndIsNeverCalledDead) {
    auto view = makeRef<View>();
    const Weak<View> watch = view;
    child.addEventListener(
        "e",
        [&] {
            // Drops the test's last reference. That watch still holds on the next line shows that
            // the dispatch itself keeps the owner alive for the length of the call. The owner dies
            // right after it, so '!' is skipped even in this same dispatch.
            view.reset();
            calls += watch ? "alive" : "dead";
        },
        view);
    child.addEventListener("e", note('!'), view);
    child.dispatchEvent("e");
    child.dispatchEvent("e");
    EXPECT_EQ(calls, "alive");
    EXPECT_FALSE(watch);
}

TEST_F(Events, FromAWorkerTheyRunOnTheMainThreadWhileItWaits) {
    support::MainLoop loop;
    child.addEventListener("e", [&] { calls += isMainThread() ? "main" : "worker"; });
    std::atomic<bool> isDone = false;
    std::jthread worker([&] {
        child.dispatchEvent("e");
        // Appending without a lock works because dispatchEvent returns to the worker after the
        // listener has finished on the main thread. The atomic store that follows makes the string
        // visible to the final check.
        calls += ", returned";
        isDone = true;
    });
    // The worker stays blocked in dispatchEvent until the main thread pumps, so joining it here
    // instead would hang.
    loop.runUntil([&] { return isDone.load(); });
    EXPECT_EQ(calls, "main, returned");
}

TEST(HandOff, WorkIsDroppedWithoutTheJavaMethodOrAtShutdown) {
    support::MainLoop loop;
    const support::LogCapture log;
    bool hasRun = false;
    const auto handOver = [&] { runInMainThread([&] { hasRun = true; }); };

    engine::activity::deliver();
    std::thread waiting(handOver);
    ASSERT_TRUE(engine::activity::waitForWork(std::chrono::seconds(30)));
    {
        // The main thread is about to block in join() while the other thread waits for the main
        // thread. The barrier breaks that circle by letting the waiting thread go with its work
        // dropped.
        const HandOffBarrier barrier;
        waiting.join();
    }
    // Delivering after the join shows that the dropped work does not run late.
    engine::activity::deliver();

    engine::activity::undefine(engine::activity::JavaClass::App, "runInMainThread");
    // With the Java method gone, the hand-over returns by itself instead of waiting. ElementsAre
    // accepts exactly one error, so the drop at the barrier above must have logged none.
    std::thread(handOver).join();
    EXPECT_FALSE(hasRun);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("jni:method not exist")));
}

// Keeps a reference to the trace and writes to it even while being destroyed, so the string has to
// outlive the task.
struct TracedTask : MTask {
    explicit TracedTask(std::string& trace, unsigned limit = 0) {
        timeout = limit;
        addEventListener(EVENT_TASK_CANCELLED, [&] { trace += "cancelled "; });
        addEventListener(EVENT_TASK_TIMEOUT, [&] { trace += "timeout "; });
        onSuccess([&](MEvent*) { trace += "success "; });
        onError([&](MEvent*) { trace += "error "; });
    }
};

TEST(Task, EveryResultPostsItsChainAndALateHandlerStillRuns) {
    std::string trace;
    {
        TracedTask task(trace, 60'000);
        task.start();
        task.finish(true);
        task.finish(true);
        // Added after a success, so it stays silent for now. When the task later fails, this
        // handler runs and the constructor's does not: the trace ends in "new-error ", without
        // "error ".
        task.onError([&](MEvent*) { trace += "new-error "; });
        // The task has already succeeded, so this handler runs at once.
        task.onSuccess([&](MEvent*) { trace += "late "; });
        // Sets the task running again, so leaving the scope destroys it in mid-run, which counts
        // as a cancellation followed by an error.
        task.start();
    }
    EXPECT_EQ(trace, "success success late cancelled new-error ");
}

TEST(Task, ATimeOutFailsItForGood) {
    support::MainLoop loop;
    std::string trace;
    TracedTask task(trace, 1);
    task.start();
    loop.runUntil([&] { return task.isFinished(); });
    // Comes after the time-out and is ignored: no "success " is added and the task stays failed.
    task.finish(true);
    EXPECT_EQ(trace, "timeout error ");
    EXPECT_FALSE(task.isSuccessful());
}

TEST(Task, MayBeDestroyedWhileItsTimeOutWaitsForTheMainThread) {
    support::MainLoop loop;
    engine::activity::deliver();
    std::string trace;
    auto task = std::make_unique<TracedTask>(trace, 1);
    task->start();
    ASSERT_TRUE(engine::activity::waitForWork(std::chrono::seconds(30)));
    // The time-out is already queued for the main thread when the task goes. Destruction reports
    // the cancellation and the error, and the delivery that follows must neither touch the freed
    // task nor add "timeout ".
    task.reset();
    engine::activity::deliver();
    EXPECT_EQ(trace, "cancelled error ");
}

}  // namespace
