/*
 * Checks the calls that pass between the engine and the Java side of the platform, with C++
 * lambdas standing in for the methods of either side. Posted work runs when deliver is called, so
 * the tests decide when it happens.
 */
#include "engine/activity/Activity.h"
#include "engine/activity/TextEntry.h"

#include <gtest/gtest.h>
#include <thread>

namespace engine::activity {
namespace {

TEST(Activity, AMethodIsFoundByClassNameAndSignature) {
    define(JavaClass::App, "twice", "(I)I", [](const Arguments& in) { return in[0].asInt() * 2; });
    EXPECT_EQ(call(JavaClass::App, "twice", "(I)I", {21})->asInt(), 42);
    EXPECT_FALSE(call(JavaClass::App, "twice", "(J)J", {21}));
    EXPECT_FALSE(call(JavaClass::Social, "twice", "(I)I", {21}));
    undefine(JavaClass::App, "twice");
    EXPECT_FALSE(exists(JavaClass::App, "twice", "(I)I"));
}

TEST(Activity, WhatIsPostedDuringADeliveryWaitsForTheNext) {
    // Static, because the lambda below captures nothing.
    static int heard;
    heard = 0;
    const Native count("count", [](const Arguments& in) { heard += in[0].asInt(); });
    post([] { postNative("count", {3}); });
    deliver();
    EXPECT_EQ(heard, 0);
    deliver();
    EXPECT_EQ(heard, 3);
}

TEST(Activity, AWorkerWaitsUntilTheRenderingThreadHasRunItsWork) {
    defineEngineMethods();
    const Native run(NATIVE_RUN,
                     [](const Arguments& in) { (*reinterpret_cast<std::function<void()>*>(in[0].asLong()))(); });
    std::thread::id seenByWorker;
    std::thread worker([&] {
        std::thread::id ranOn;
        std::function<void()> work = [&] { ranOn = std::this_thread::get_id(); };
        // The address is that of a local, so this call may return only after work has run;
        // returning early would also leave ranOn empty.
        call(JavaClass::App, "runInMainThread", "(I)V", {reinterpret_cast<intptr_t>(&work)});
        seenByWorker = ranOn;
    });
    EXPECT_TRUE(waitForWork(std::chrono::seconds(30)));
    // Delivery must come before the join: the worker waits for it, and the two threads would
    // otherwise wait for each other.
    deliver();
    worker.join();
    EXPECT_EQ(seenByWorker, std::this_thread::get_id());
}

TEST(TextEntry, AnswersOnceAndOnlyWhereThePlatformHasADialogue) {
    std::string heard;
    const auto open = [&] {
        // The TextEntry is a temporary, so both callbacks have to outlive it.
        return TextEntry().open([&](const std::string& text) { heard += text; }, [&] { heard += "-"; });
    };
    undefine(JavaClass::Helper, TextEntry::METHOD);
    EXPECT_FALSE(open());

    defineVoid(JavaClass::Helper, TextEntry::METHOD, TextEntry::SIGNATURE, [](const Arguments&) {});
    EXPECT_TRUE(open());
    callNative(TextEntry::NATIVE_RESULT, {true, "a"});
    // The first answer used up the callbacks, so this one is dropped.
    callNative(TextEntry::NATIVE_RESULT, {true, "b"});
    open();
    callNative(TextEntry::NATIVE_RESULT, {false, "c"});
    EXPECT_EQ(heard, "a-");
    undefine(JavaClass::Helper, TextEntry::METHOD);
}

}  // namespace
}  // namespace engine::activity
