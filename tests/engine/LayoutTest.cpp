/*
 * Loads small XML layouts and checks the node trees, bindings, log messages and timelines that
 * come out. The fixture writes the files into a temporary folder and points the engine's search
 * path at it; load then replaces Screen.ccbi and builds it for a view of 400 by 300. Two bound
 * views, Badge and Screen, report their loading and taps in one shared list. Search paths,
 * translator, parsed documents and director are global, so the fixture sets them up and clears
 * them around a test.
 */
#include "engine/layout/Layout.h"

#include <gmock/gmock.h>

#include "engine/base/Prelude.h"
#include "engine/controls/Button.h"
#include "engine/files/Files.h"
#include "engine/layout/Document.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by both views, whose hooks have no access to the fixture; its constructor empties the
// list before a test.
std::vector<std::string> heard;

class Badge : public FromLayout<Badge, "Badge.ccbi"> {
public:
    Ref<engine::Label> caption;

private:
    void bind(engine::Bindings& layout) override { layout.member("caption", caption); }
    void onLoaded() override { heard.push_back("badge"); }
};

class Screen : public FromLayout<Screen, "Screen.ccbi"> {
public:
    Ref<engine::Label> caption;
    Property<Ref<Badge>> badge;

private:
    void bind(engine::Bindings& layout) override {
        // A layout without a caption is an error, while the badge may be left out. A node that is
        // named badge must still be a Badge.
        layout.member("caption", caption);
        layout.optional("badge", badge);
        layout.tap("onOk", this, &Screen::onOk);
    }
    void onLoaded() override { heard.push_back("screen"); }
    void onOk(engine::Control* sender) { heard.push_back(sender->name()); }
};

// Nothing below names these two objects: whatever they do for the views happens as they are
// constructed.
const LayoutLoader<Badge> BadgeLoader;
const LayoutLoader<Screen> ScreenLoader;

class Layouts : public testing::Test {
protected:
    Layouts() {
        heard.clear();
        folder.write("Theme.ccbi", R"(<Theme margin="16"/>)");
        folder.write("Badge.ccbi", R"(<Badge size="40,40"><Label name="caption" text="1"/></Badge>)");
        engine::files::setSearchPaths({folder.path()});
        engine::setLayoutTranslator(
            [](const std::string& key) { return key == "Yes" ? std::optional<std::string>("Да") : std::nullopt; });
    }
    ~Layouts() override {
        // Runs before the members are destroyed, so the search path has let go of the temporary
        // folder by the time the folder goes.
        engine::director().reset();
        engine::purgeLayoutDocuments();
        engine::setLayoutTranslator(nullptr);
        engine::files::setSearchPaths({});
    }

    engine::Node* load(const std::string& xml) {
        folder.write("Screen.ccbi", xml);
        // Tests load several versions under the same name, and a document parsed earlier would
        // otherwise be used in place of the new text.
        engine::purgeLayoutDocuments();
        return engine::loadLayout("Screen", {400, 300});
    }

    support::TemporaryFolder folder;
    support::LogCapture log;
};

TEST_F(Layouts, PlacesByPositionsPinsRowsAndGrids) {
    // Boxes are x, y, width and height, with y counted from the bottom. A layer without a position
    // is centred: 100 by 150 lands at (400-100)/2 = 150 and (300-150)/2 = 75. Opposite pins give a
    // size: 400-16-4 = 380 wide, where 16 is the theme's margin. In the first row the star takes
    // what is left, 400-90-10 = 300. In the grid the repeat fills the upper row, so the third node
    // starts the second at 300-10-4-10 = 276.
    const std::pair<const char*, Rect> cases[] = {
        {R"(<Layer name="it"/>)", {0, 0, 400, 300}},
        {R"(<Layer name="it" size="100,50%"/>)", {150, 75, 100, 150}},
        {R"(<Layer name="it" pos="50%,0" anchor="0.5,0" size="100%-40,20"/>)", {20, 0, 360, 20}},
        {R"(<Layer name="it" left="@margin" right="4" top="10" size=",30"/>)", {16, 260, 380, 30}},
        {R"(<Button name="it" right="10" bottom="5" size="80,40"/>)", {310, 5, 80, 40}},
        {R"(<Row size="100%,50" bottom="0" gap="10"><Node size="90,10"/><Node name="it" size="*,20"/></Row>)",
         {100, 15, 300, 20}},
        {R"(<Column top="0" left="0" gap="5" align="right"><Node size="60,10"/><Node name="it" size="20,20"/></Column>)",
         {40, 265, 20, 20}},
        {R"(<Row size="100%,10" top="0" justify="spread"><Node size="10"/><Node name="it" size="10"/></Row>)",
         {390, 290, 10, 10}},
        {R"(<Grid left="0" top="0" columns="2" gap="4"><Repeat count="2"><Node size="10"/></Repeat>
            <Node name="it" size="10"/></Grid>)",
         {0, 276, 10, 10}},
    };
    for (const auto& [xml, box] : cases) {
        EXPECT_EQ(load("<Layer>" + std::string(xml) + "</Layer>")->findByName("it")->worldBoundingBox(), box) << xml;
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Layouts, NestedViewsBringTheirFileReuseNamesAndLoadFirst) {
    // Both files name a label caption, and each view is bound to its own. The button sits inside
    // the badge but is written in the screen's file, so its tap goes to the screen's handler.
    auto* screen = cast<Screen>(load(R"(<Screen>
        <Badge name="badge"><Button name="inner" tap="onOk"/></Badge>
        <Label name="caption" text="Yes"/>
    </Screen>)"));
    EXPECT_EQ(screen->caption->text(), "Да");
    EXPECT_EQ(screen->badge()->caption->text(), "1");

    auto* button = cast<engine::Button>(screen->findByName("inner"));
    // A tap is reported on release, and needs the press first.
    button->sendEvent(engine::ControlEvent::TouchDown);
    button->sendEvent(engine::ControlEvent::TouchUpInside);
    EXPECT_THAT(heard, ElementsAre("badge", "screen", "inner"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Layouts, AnIncludeTakesParametersOverridesAndChildren) {
    folder.write("Frame.ccbi", R"(<Layer params="title close=onOk" size="50,50" top="0">
        <Label name="caption" text="$title"/>
        <Button name="close" if="$close" tap="$close"/>
        <Layer name="body"><Slot/></Layer>
    </Layer>)");
    // The folder in the layout's name does not keep Frame.ccbi from being found at the top of the
    // search path. The equals sign marks text to be taken as it is, without a translation. The
    // empty close replaces the default onOk, which makes the condition fail and drops the button.
    // The bottom pin and the new size win over the file's own, so the frame is centred at
    // (400-200)/2 = 100 and stands on the floor. Children given here land where the slot is.
    engine::Node* screen = load(R"(<Screen>
        <Use layout="common/Frame" name="frame" title="=Hi" close="" size="200,100" bottom="0"><Node name="mine"/></Use>
    </Screen>)");
    EXPECT_EQ(cast<Screen>(screen)->caption->text(), "Hi");
    EXPECT_EQ(screen->findByName("frame")->boundingBox(), Rect(100, 0, 200, 100));
    EXPECT_EQ(screen->findByName("close"), nullptr);
    EXPECT_EQ(screen->findByName("mine")->parent()->name(), "body");
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Layouts, AMistakeIsLoggedWithItsLineAndTheViewGoesOn) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Sprit/>)", "unknown class Sprit"},
        {R"(<Layer text="1"/>)", "is not a property of Layer"},
        {R"(<Layer name="badge"/>)", "Screen needs a Badge"},
        {R"(<Button tap="onOkay"/>)", "is not a handler of Screen"},
        {R"(<Label text="No"/>)", "has no translation"},
        {R"(<Layer size="wide,1"/>)", "is not a length"},
        {R"(<Layer color="@teal"/>)", "names something undefined"},
        {R"(<Badge layout=""/>)", "Badge lacks its member caption"},
        {R"(<Use layout="Screen"/>)", "includes itself"},
    };
    for (const auto& [xml, problem] : cases) {
        // A capture for this one case, so that a message from an earlier case cannot satisfy the
        // check.
        const support::LogCapture own;
        auto* screen = cast<Screen>(load("<Screen>\n" + std::string(xml) + R"(<Label name="caption"/></Screen>)"));
        EXPECT_TRUE(screen && screen->caption) << xml;
        EXPECT_THAT(own.errors(), testing::Contains(testing::AllOf(HasSubstr("Screen.ccbi:2:"), HasSubstr(problem))));
    }
    // Broken XML, unlike a mistake in an attribute, yields no view at all.
    EXPECT_EQ(load("<Screen>"), nullptr);
}

TEST_F(Layouts, TimelinesPlayByNameChainAndPutBackWhatTheyChanged) {
    auto* screen = cast<Screen>(load(R"(<Screen><Label name="caption" pos="10,10"/>
        <Timeline name="hop" next="fade"><Track node="caption" offset="0:0,0; 1:0,100"/></Timeline>
        <Timeline name="fade"><Track node="caption" opacity="0:200; 0.5:0"/></Timeline>
    </Screen>)"));
    auto* scene = engine::Scene::create();
    scene->addChild(screen);
    engine::director().replaceScene(scene);
    // Brings the new scene on stage without using up time.
    engine::director().tick(0);

    EXPECT_FALSE(screen->runTimeline("other"));
    EXPECT_EQ(screen->timelineDuration("hop"), 1);
    screen->runTimeline("hop");
    engine::director().tick(0.25f);
    // A quarter of the way, the offset is 25 and is added to the laid-out y of 10.
    EXPECT_EQ(screen->caption->position(), Point(10, 35));
    engine::director().tick(0.75f);
    // The full second ends hop: its offset is taken back and fade follows. The opacity that fade
    // reaches is kept, as the last check shows.
    EXPECT_EQ(screen->caption->position(), Point(10, 10));
    engine::director().tick(1);
    EXPECT_EQ(screen->caption->opacity(), 0);
}

}  // namespace
