/*
 * Moves the main scene between tabs and stages by calling MainScene directly, without a touch.
 * Destination reads the id and the optional context for the verbs that open something, and refuses
 * when no main scene runs. Opening and going back then run frames for a fixed while, to let the
 * transition finish before the next verb. The ontab verb changes nothing and only watches, until
 * the expected tab is on top or its patience ends.
 */
#include "Classes/views/home/MainScene.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// Long enough for a tab's slide, and for the cloud of a stage change.
constexpr const char* AFTER_TAB = "wait 0.7";
constexpr const char* AFTER_STAGE = "wait 1.2";

struct Destination {
    // The number is taken first, so what is left is the context: "5 12" gives id 5 and the text
    // "12".
    explicit Destination(Arguments& arguments) : id(static_cast<unsigned>(arguments.number())) {
        if (!MainScene::getRunningView()) throw Failure("the main scene is not running");
        if (!arguments.empty()) context = engine::String::create(arguments.text());
    }

    unsigned id;
    // Null when nothing follows the id.
    Ref<engine::Object> context;
};

void openTab(Session& session, Arguments& arguments, bool keepsStack) {
    const Destination to(arguments);
    if (!(keepsStack ? MainScene::pushTab(to.id, to.context) : MainScene::switchTab(to.id, to.context)))
        throw Failure("tab " + std::to_string(to.id) + " did not open");
    session.perform(AFTER_TAB);
}

void popTab(Session& session, Arguments&) {
    if (!MainScene::getRunningView() || MainScene::isLastTab()) throw Failure("there is no tab to go back to");
    MainScene::popTab();
    session.perform(AFTER_TAB);
}

/// The tab that the main scene shows on top, which a touch should have opened.
void onTab(Session& session, Arguments& arguments) {
    const auto expected = static_cast<unsigned>(arguments.number());
    const double limit = arguments.patience(Session::PATIENCE);
    // The scene is checked anew each time, for it may come or go while frames run, and getCurTab()
    // is asked only when there is one.
    const auto isOnTop = [expected] { return MainScene::getRunningView() && MainScene::getCurTab() == expected; };
    if (session.runUntil(isOnTop, limit)) return;
    // Tells a missing scene from a wrong tab, since the wait can run out for either reason.
    if (!MainScene::getRunningView()) throw Failure("the main scene is not running");
    throw Failure("tab " + std::to_string(MainScene::getCurTab()) + " is on top, not " + std::to_string(expected));
}

void openStage(Session& session, Arguments& arguments) {
    const Destination to(arguments);
    MainScene::switchToStage(to.id, to.context);
    session.perform(AFTER_STAGE);
}

const Verb verbs[] = {
    {"tab", "ID [CONTEXT]", "switches the main scene to a tab; the context is a number or a text",
     [](Session& session, Arguments& arguments) { openTab(session, arguments, false); }},
    {"push", "ID [CONTEXT]", "opens a tab over the current one",
     [](Session& session, Arguments& arguments) { openTab(session, arguments, true); }},
    {"pop", "", "goes back to the tab below", popTab},
    {"ontab", "ID [within SECONDS]", "waits until that tab is the one on top of the main scene", onTab},
    {"stage", "N [CONTEXT]", "switches to a stage: 1 home, 2 campaign entry (with its type), 3 guild", openStage},
};

}  // namespace
}  // namespace drive
