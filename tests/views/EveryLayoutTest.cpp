/*
 * Loads each layout of the built resources in three window sizes and reports texts that overflow,
 * parts that leave the window and errors that are logged on the way. The file names become test
 * parameters; audit loads one layout, centres it and lets Inspector walk its nodes, gathering
 * findings over the sizes. A second test fills the reward grids to their highest number of icons
 * and compares these with the grid's frame. The last one audits a layout broken on purpose, to
 * show that the checks do report.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Classes/module/LReward.h"
#include "Classes/views/shared/LRewardView.h"
#include "engine/activity/Activity.h"
#include "engine/controls/Control.h"
#include "engine/files/Files.h"
#include "engine/layout/Document.h"
#include "engine/layout/Layout.h"
#include "engine/render/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MUtils.h"
#include "tests/support/ViewTest.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Findings = std::vector<std::string>;

// Besides the 2:3 window there is a taller one and a relatively wider one, as a layout can fit one
// shape and not another.
constexpr Size WINDOWS[] = {{640, 960}, {640, 1136}, {768, 1024}};

// Called while the tests are being registered, so the resources must be built before the program
// starts; a missing folder throws here.
std::vector<std::string> layoutNames() {
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(support::buildFolder() / "resources/ccbi")) {
        if (file.path().stem() != "Theme") names.push_back(file.path().stem());
    }
    // Directory order is unspecified, and sorting keeps the order of the tests the same on each
    // machine.
    std::sort(names.begin(), names.end());
    return names;
}

// An element needs both attributes to be excused, since the loaded node is later recognised by its
// name alone. Another node of that name in the same layout is therefore excused too.
void collectOffstageNames(const engine::LayoutElement& element, std::set<std::string>& names) {
    if (element.find("offstage") && element.find("name")) names.insert(element.find("name")->value);
    for (const auto& child : element.children) collectOffstageNames(child, names);
}

/// Walks a loaded view and notes what a player would see cut off or could not reach.
struct Inspector {
    // Once a node is hidden or offstage, the flag stays false for the whole branch below it,
    // whatever the children say of themselves.
    void inspect(engine::Node* node, bool mustBeInWindow) {
        mustBeInWindow = mustBeInWindow && node->isVisible() && !offstage.contains(node->name());
        if (auto* label = cast<engine::Label>(node); label && !label->text().empty()) {
            // Checked without regard to the flag, because a text too long for its box is wrong in
            // a hidden panel as well.
            if (label->overflows()) note('"' + label->text() + "\" overflows its box");
            // Measures the text as drawn, moved into window coordinates, rather than the label's
            // box, which may be larger than its text.
            if (mustBeInWindow && !isInWindow(label->nodeToWorld().apply(label->textBounds()))) {
                note('"' + label->text() + "\" leaves the window");
            }
        }
        if (cast<engine::Control>(node) && mustBeInWindow && !isInWindow(node->worldBoundingBox())) {
            note(node->description() + " leaves the window");
        }
        const auto* layer = cast<engine::Layer>(node);
        // Children of a scroller or a clipping node may lie outside the window, as they are cut
        // off or scrolled into view. They are still walked for overflowing texts.
        const bool cutsOff = cast<engine::ClippingNode>(node) || (layer && layer->isScroller());
        for (const auto& child : node->children()) inspect(child, mustBeInWindow && !cutsOff);
    }

    /// A box that covers the window, as a backdrop does, is fine too.
    static bool isInWindow(const Rect& box) {
        constexpr float SLACK = 2;
        const Size window = engine::winSize();
        // The part of the box inside the window, widened by 2 on each side, must be as large as
        // the box or the window, whichever is smaller. In a window 640 wide, a box of 100 at x 541
        // shares its full 100 and passes; at x 545 it shares only 97 and fails. The 0.01 absorbs
        // float rounding.
        const Size shared =
            box.intersection({-SLACK, -SLACK, window.width + 2 * SLACK, window.height + 2 * SLACK}).size;
        return shared.width + 0.01f >= std::min(box.size.width, window.width) &&
               shared.height + 0.01f >= std::min(box.size.height, window.height);
    }

    // One inspector serves all three sizes, so each problem carries the size at which it was seen.
    void note(const std::string& problem) {
        const Size window = engine::director().frameSize();
        findings.push_back(engine::format("at %.0fx%.0f %s", window.width, window.height, problem.c_str()));
    }

    Findings findings;
    std::set<std::string> offstage;
};

class LayoutAudit : public support::ViewTest {
protected:
    LayoutAudit() {
        // Scenes ask as they load whether to free the picture caches.
        engine::activity::define(engine::activity::JavaClass::App, "getFreeMemory", "()J",
                                 [](const engine::activity::Arguments&) { return 1 << 30; });
    }
    // The definition isn't tied to the fixture object and would stay in place for later tests.
    ~LayoutAudit() override { engine::activity::undefine(engine::activity::JavaClass::App, "getFreeMemory"); }

    static Findings audit(const std::string& layout) {
        // Must come before the document is read, so that errors from parsing are caught along with
        // those from loading.
        const support::LogCapture log;
        Inspector inspector;
        // Done once, since the names come from the document and don't change with the window.
        if (const auto document = engine::layoutDocument(layout)) collectOffstageNames(*document, inspector.offstage);
        for (Size window : WINDOWS) {
            // The frame size has to be set before the resolution is worked out again, and both
            // before winSize is read for loading.
            engine::director().setFrameSize(window);
            mlib::initialize_resolution();
            if (engine::Node* view = engine::loadLayout(layout, engine::winSize())) {
                // Moves the view by the distance between the two centres. In a window of 640 by
                // 960, a dialog centred at (200, 100) moves by (120, 380).
                view->setPosition(view->position() + engine::winSize().center() - view->boundingBox().center());
                inspector.inspect(view, true);
            }
            // Releases the views of this size before the next one is loaded.
            engine::drainAutoreleasePool();
        }
        for (const std::string& error : log.errors()) inspector.findings.push_back(error);
        return inspector.findings;
    }
};

class EveryLayout : public LayoutAudit, public testing::WithParamInterface<std::string> {};

TEST_P(EveryLayout, LoadsWholeAndFitsTheWindow) {
    // One failure per finding, so a single run lists all that is wrong with the layout.
    for (const std::string& finding : audit(GetParam())) ADD_FAILURE() << finding;
}

// The file's stem is also the test's name, and GoogleTest accepts only letters, digits and
// underscores there, without duplicates.
INSTANTIATE_TEST_SUITE_P(Layouts, EveryLayout, testing::ValuesIn(layoutNames()),
                         [](const auto& test) { return test.param; });

/// The most icons that each reward grid is given: a boss stage's loot with bought attempts, a stage's list of drops,
/// and the shop's ten slots; the shared grid by itself holds a row.
const std::map<std::string, size_t> MOST_REWARDS = {
    {"CampaignRewardView", 10}, {"MopupRewardView", 10}, {"StageLootView", 5},       {"ShopRewardView", 10},
    {"RewardGrid", 5},          {"DuelRewardView", 5},   {"WorldBossRewardView", 5}, {"KillWorldBossVectoryView", 5},
    {"GuildBossRewardView", 5}, {"LegendRewardView", 5},
};

// The search goes on below a grid that was found, so nested ones are collected too.
void collectRewardGrids(engine::Node* node, std::vector<LRewardView*>& grids) {
    if (auto* grid = cast<LRewardView>(node)) grids.push_back(grid);
    for (const auto& child : node->children()) collectRewardGrids(child, grids);
}

TEST_P(EveryLayout, KeepsAFullRewardGridInsideItsFrame) {
    for (Size window : WINDOWS) {
        engine::director().setFrameSize(window);
        mlib::initialize_resolution();
        engine::Node* view = engine::loadLayout(GetParam(), engine::winSize());
        std::vector<LRewardView*> grids;
        if (view) collectRewardGrids(view, grids);
        // Layouts without a reward grid have nothing to check here and need no entry in the map.
        if (grids.empty()) continue;
        const auto most = MOST_REWARDS.find(GetParam());
        // A layout that gains a grid fails until its highest count is entered, so it can't go
        // unchecked unnoticed.
        ASSERT_NE(most, MOST_REWARDS.end()) << "say in MOST_REWARDS how many rewards this layout's grid is given";
        for (LRewardView* grid : grids) {
            auto rewards = Array<LReward>::create();
            for (size_t index = 0; index < most->second; ++index) rewards.add(LReward::create(LReward::Coin, 100));
            grid->grid()->padding(0);  // as every screen with a grid sets it
            grid->data(rewards);
            const Rect frame = grid->worldBoundingBox();
            for (const engine::Node* icon : grid->grid()->nodes()) {
                const Rect box = icon->worldBoundingBox();
                // Each side is compared by itself with half a unit of tolerance, so an icon that
                // sticks out on one side is caught even when its size would fit.
                EXPECT_TRUE(box.minX() >= frame.minX() - 0.5f && box.maxX() <= frame.maxX() + 0.5f &&
                            box.minY() >= frame.minY() - 0.5f && box.maxY() <= frame.maxY() + 0.5f)
                    << "at " << window.width << "x" << window.height << " an icon of " << most->second
                    << " leaves the grid";
            }
        }
        engine::drainAutoreleasePool();
    }
}

// The layout holds one fault for each message looked for below. The button in the drawer lies far
// to the left at -500, but only the drawer is marked offstage, so the last check also shows that
// the mark reaches its children.
TEST_F(LayoutAudit, FindsWhatIsWrongWithABrokenLayout) {
    folder.write("Broken.ccbi", R"(<Layer>
        <Sprite image="no_such_picture.png"/>
        <Label text="No such text"/>
        <Label text="=Слишком длинная надпись для такой рамки" size="40,10"/>
        <Button name="btnLow" pos="100,1000" size="80,56"/>
        <Layer name="drawer" offstage="true"><Button name="btnWaiting" pos="-500,0" size="80,56"/></Layer>
    </Layer>)");
    const Findings findings = audit("Broken");
    for (const char* problem : {"no_such_picture.png", "has no translation", "overflows its box", "btnLow"}) {
        EXPECT_THAT(findings, testing::Contains(HasSubstr(problem)));
    }
    EXPECT_THAT(findings, testing::Each(testing::Not(HasSubstr("btnWaiting"))));
}

}  // namespace
