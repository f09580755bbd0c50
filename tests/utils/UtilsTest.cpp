/*
 * Implements the fixture for the helper tests and replaces the screens that the helpers open.
 * Requests go to a loopback server, whose handler turns each into a line of text that takeRequests
 * later hands out. The functions in screens build no real screens: they write what was asked into
 * the static list opened, where free functions can reach it. As those statics outlive a test, the
 * destructor has to clear them.
 */
#include "tests/utils/UtilsTest.h"

#include <httplib.h>

#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "mlib/ccext/MScreenManager.h"

using engine::Node;

namespace {

// A null context adds nothing, not even a space, so a line without one ends in its number.
void note(const std::string& way, unsigned number, engine::Object* context) {
    const std::string suffix = context ? " " + engine::String::valueOf(context) : "";
    UtilsTest::opened.push_back(way + " " + std::to_string(number) + suffix);
}

// The static reference keeps the layer alive for the test even if the caller drops it. Each call
// replaces it, also from functions that return nothing, such as showCoinPrompt.
Node* standIn(const std::string& name) {
    UtilsTest::opened.push_back(name);
    UtilsTest::lastView = engine::Layer::create();
    return UtilsTest::lastView;
}

}  // namespace

UtilsTest::UtilsTest() {
    dropTranslations();
    allowsLoggedErrors = true;  // The layouts miss their translations.
    memory.effectOn(false);
    memory.achievements(LUserAchievements::create());
    // Sets all bits, so code that tests any one of the flags finds it set.
    memory.achievements()->newbieFlag(~0u);
    memory.tokenExpireAt(NOW + DAY);

    // Keeps the message name and those parameters that don't start with an underscore: _msg=a.b,
    // _x=1 and id=3 become "a.b id=3". The parameters are held sorted by name, so a line doesn't
    // depend on the order in which they were sent.
    server->Post("/api", [this](const httplib::Request& request, httplib::Response& response) {
        std::string line = request.get_param_value("_msg");
        for (const auto& [name, value] : request.params) {
            if (!name.empty() && name[0] != '_') line += " " + name + "=" + value;
        }
        // The handler runs on a thread of the server, while the test takes the list from its own.
        std::lock_guard lock(mutex);
        requests.push_back(line);
        response.set_content(reply, "application/json");
    });
    server.start();
    LMessageCenter::SharedInstance()->api(server.url("/api"));
}

UtilsTest::~UtilsTest() {
    // Replies still on their way are handled first, while the fixture's members and the open
    // popups exist.
    loop.runUntilIdle();
    mlib::MScreenManager::closeAllPopups();
    opened.clear();
    mainScene = lastView = nullptr;
}

// An alert wins over a tooltip, even if the tooltip was opened later.
std::string UtilsTest::shownText() const {
    if (auto* alert = newest<LAlertView>()) return cast<engine::Label>(alert->findByName("lblText"))->text();
    const auto* tooltip = newest<LTextTooltipView>();
    return tooltip ? tooltip->lblValue()->text() : "";
}

// Lets 0.6 s of frames pass before the tap. The reference keeps the alert alive after it closes,
// as the last check still asks about it. A missing alert ends this method but not the test that
// called it.
void UtilsTest::answer(const std::string& button) {
    run(0.6f);
    const Ref<LAlertView> alert = newest<LAlertView>();
    ASSERT_TRUE(alert);
    tap(alert->findByName(button));
    EXPECT_FALSE(mlib::MScreenManager::isOpen(alert));
}

// Hands over the list and leaves it empty, so each call returns only what has arrived since the
// one before.
Texts UtilsTest::takeRequests() {
    loop.runUntilIdle();
    std::lock_guard lock(mutex);
    return std::exchange(requests, {});
}

// A program's own definitions take the place of the library's.
namespace screens {

Node* runningMainScene() {
    return UtilsTest::mainScene;
}
void switchTab(unsigned tab, engine::Object* context) {
    note("switch", tab, context);
}
void pushTab(unsigned tab, engine::Object* context) {
    note("push", tab, context);
}
void switchToStage(unsigned stage, engine::Object* context) {
    note("stage", stage, context);
}
void showDepositShop(unsigned backTab) {
    note("deposit", backTab, nullptr);
}
void switchToPeakArena() {
    standIn("peak arena");
}
void showCoinPrompt() {
    standIn("coin prompt");
}
void showCashPrompt() {
    standIn("cash prompt");
}
void restartAtBoot() {
    standIn("boot");
}
float infoBarWidth() {
    return 640;
}
// The bar goes into the running scene, where a test can find it.
void showInfoBar(Node* bar, Point position) {
    bar->setPosition(position);
    engine::director().runningScene()->addChild(bar);
}
// Goes by the name alone, so a test can pass off a plain node as a battle view.
bool isBattleView(const Node* node) {
    return node->name() == "battle";
}
// The scene returned is a separate object; lastView holds the layer made by standIn.
engine::Scene* createLandingScene() {
    standIn("landing");
    return engine::Scene::create();
}
engine::Scene* createCampaignScene() {
    standIn("campaign");
    return engine::Scene::create();
}
Node* createTransitionView() {
    return standIn("transition");
}
// Stores the percentage as the node's tag, where a test can read it back.
void setTransitionProgress(Node* view, unsigned percent) {
    view->setTag(static_cast<int>(percent));
}
Node* createEnergyPrompt() {
    return standIn("energy prompt");
}
Node* createChestConfirmation(LShopConfigSpec*) {
    return standIn("chest");
}
Node* createLuckyCardView(LShopConfigSpec*, Array<LReward>) {
    return standIn("lucky card");
}
void pointAtLuckyCardStart(Node*, unsigned conversation) {
    note("conversation", conversation, nullptr);
}
Node* createLuckyBoxView(LShopConfigSpec*, Array<LReward>) {
    return standIn("lucky box");
}
Node* createCardDetail(LUserCard*) {
    return standIn("card detail");
}
Node* createPropDetail(LPropSpec*) {
    return standIn("prop detail");
}
Node* createGiftPackTrigger() {
    return standIn("gift pack");
}
Node* createGuildRename() {
    return standIn("rename");
}

}  // namespace screens
