/*
 * Checks what happens from the first loading bar to the choice of a hero: the arithmetic of the
 * bars and versions, the tilt values, which copy of a resource wins, and the views for notices,
 * first cards and the turntable. The rules are plain functions tested by value. The resource tests
 * work on the file store, which GameApp::prepareResources must set up before anything is saved in
 * it. The view tests swipe on a shown view, let time run and then read the view or the shared
 * memory.
 */
#include "Classes/GameApp.h"
#include "Classes/module/LNotices.h"
#include "Classes/utils/Tilt.h"
#include "Classes/views/boot/BootRules.h"
#include "Classes/views/boot/IntroScene.h"
#include "Classes/views/boot/LFirstCardDisplay.h"
#include "Classes/views/boot/LGlobalAccelermeterListener.h"
#include "Classes/views/boot/LPerspectiveCircleView.h"
#include "Classes/views/boot/LandingScene.h"
#include "engine/activity/Activity.h"
#include "engine/render/Sprite.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MFileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ViewTest.h"

using testing::ElementsAre;

namespace {

TEST(BootRules, TheOverallBarClimbsInStepsButFallsAtOnce) {
    // The bar heads for a point between the second and third value, here 65, but climbs only 10 in
    // one call.
    EXPECT_FLOAT_EQ(boot::nextOverallPercent(0, 65, 90, 0), 10);
    // The goal is 65 + 0.4 * 25 = 75, just 5 away, so one call reaches it.
    EXPECT_FLOAT_EQ(boot::nextOverallPercent(70, 65, 90, 0.4f), 75);
    // A goal below the current value is taken at once, from 65 down to 5.
    EXPECT_FLOAT_EQ(boot::nextOverallPercent(65, 5, 45, 0), 5);
}

TEST(BootRules, TheDetailBarShowsFullBeforeTheNextFile) {
    EXPECT_FLOAT_EQ(boot::nextDetailPercent(20, 0.5f), 50);
    // A fraction below what is shown means that another file has begun. The bar first goes to 100,
    // and only the next call, starting from 100, shows the new file's 10.
    EXPECT_FLOAT_EQ(boot::nextDetailPercent(80, 0.1f), 100);
    EXPECT_FLOAT_EQ(boot::nextDetailPercent(100, 0.1f), 10);
}

TEST(BootRules, VersionsCompareAsWholeNumbers) {
    // As text, "1.9.0" would sort after "1.10.0"; the parts have to be compared as numbers.
    EXPECT_TRUE(boot::isTooOld("1.9.0", "1.10.0"));
    // A part that only the longer version has still counts, so 2.0 is older than 2.0.1.
    EXPECT_TRUE(boot::isTooOld("2.0", "2.0.1"));
    EXPECT_FALSE(boot::isTooOld("1.10.0", "1.9.0"));
    EXPECT_FALSE(boot::isTooOld("1.0.0", "1.0.0"));
    EXPECT_FALSE(boot::isTooOld("1.0.0", ""));
}

TEST(BootRules, TheTableVersionStaysInsideTheStore) {
    for (const char* name : {"1", "2.4.1", "2024-05_b"}) EXPECT_TRUE(boot::isPlainFolderName(name)) << name;
    // Each of these would name something other than one folder directly inside the store, such as
    // its parent or a nested path.
    for (const char* name : {"", ".", "..", "../1", "/etc", "a/b", "a\\b"})
        EXPECT_FALSE(boot::isPlainFolderName(name)) << name;
    // The explicit length keeps the zero byte in the string; built from the literal alone it would
    // end after the "a".
    EXPECT_FALSE(boot::isPlainFolderName(std::string("a\0b", 3)));
}

TEST(Tilt, ASlowDriftIsNotPublished) {
    LGlobalAccelermeterListener listener;
    // The tilt is kept in globals, so whatever was left there has to be cleared before the first
    // sample.
    g_acceX = g_acceY = 0;
    for (double drift : {0., 0.005, 0.011}) listener.didAccelerate({drift, drift});
    EXPECT_EQ(g_acceX, 0);
    // The jump in x publishes both axes together: y arrives as 0.011 although it has not changed
    // since the last sample.
    listener.didAccelerate({0.03, 0.011});
    EXPECT_FLOAT_EQ(g_acceX, 0.03f);
    EXPECT_FLOAT_EQ(g_acceY, 0.011f);
}

using Boot = support::ViewTest;

TEST_F(Boot, ANewAppVersionDiscardsDownloadsButNotCardPictures) {
    GameApp::prepareResources(false);
    engine::activity::defineEngineMethods();
    auto* store = mlib::MFileUtils::sharedFileUtils();
    // Both files are saved under a folder but read back below by their bare names, which the
    // search paths have to resolve.
    for (const char* name : {"ccbi/IntroScene.ccbi", "images/7.png"})
        ASSERT_TRUE(store->saveFile("downloaded", name, mlib::MFileTypeResources));

    // Preparing again for the same app version keeps the downloads, so the saved text wins over
    // the packaged scene.
    GameApp::prepareResources(false);
    EXPECT_EQ(engine::files::read("IntroScene.ccbi"), "downloaded");
    // With a new version the packaged scene is read again, while the picture keeps its downloaded
    // content.
    GameApp::prepareResources(true);
    EXPECT_THAT(*engine::files::read("IntroScene.ccbi"), testing::HasSubstr("<IntroScene"));
    EXPECT_EQ(engine::files::read("7.png"), "downloaded");
}

TEST_F(Boot, ADownloadedLanguageFileThatDoesNotParseGivesWayToThePackagedOne) {
    allowsLoggedErrors = true;
    const support::LogCapture log;
    GameApp::prepareResources(false);
    auto* store = mlib::MFileUtils::sharedFileUtils();
    const std::string copy = store->getFullPath("lang/ru-ru/lang.json", mlib::MFileTypeResources);
    // The first text is cut off in the middle of a string, and the second is valid JSON but not an
    // object, so parsing alone is not enough to accept a copy.
    for (const std::string damaged : {"{\"继续\": \"Прод", "[]", ""}) {
        ASSERT_TRUE(store->saveFile(damaged, "lang/ru-ru/lang.json", mlib::MFileTypeResources));
        // Without this the translation could come from an earlier load, and the check would say
        // nothing about this copy.
        mlib::MLocalizationManager::sharedInstance()->clearDictionary();
        IntroScene::loadLanguage();
        EXPECT_EQ(mlib::tr("继续"), "Продолжить") << damaged;
        // Each round expects the damaged copy to be deleted, and the next round saves a new one in
        // its place.
        EXPECT_FALSE(std::filesystem::exists(copy)) << "the next update fetches it again";
    }
    EXPECT_THAT(log.text(), testing::HasSubstr("lang/ru-ru/lang.json is damaged"));

    ASSERT_TRUE(store->saveFile(R"({"继续": "Дальше"})", "lang/ru-ru/lang.json", mlib::MFileTypeResources));
    IntroScene::loadLanguage();
    EXPECT_EQ(mlib::tr("继续"), "Дальше") << "a whole copy still wins";
}

TEST_F(Boot, NoticesThatFitAreCentredAndOthersScroll) {
    memory.notices(parseAll<LNotices>(R"([{"height": 40}, {"height": 50}, {"height": 60, "title": "News"}])"));
    auto* landing = show<LandingScene>();
    const engine::Node* area = named("placeholderList");
    // The table is found as the last child of the placeholder's parent, so a node added after it
    // would break this lookup.
    auto* table = cast<engine::TableView>(area->parent()->children().back().get());
    // The rows take 40, 70 and 120: the second adds 20 to its notice's height, and the third,
    // which has a title, adds 60. Together they fill 230.
    EXPECT_THAT(table->cellPositions(), ElementsAre(0, 40, 110, 230));
    EXPECT_FALSE(table->isTouchEnabled());
    // The free height is split evenly, so in an area 630 high the table would sit 200 below the
    // area's own position.
    EXPECT_FLOAT_EQ(table->positionY(), area->positionY() - (area->height() - 230) / 2);

    // The other two rows take 190, so this height makes the total just exceed the area, the
    // smallest overflow that has to turn scrolling on.
    memory.notices().first()->height(static_cast<unsigned>(area->height()) - 189);
    landing->reloadData();
    EXPECT_TRUE(table->isTouchEnabled());
    EXPECT_EQ(table->position(), area->position());
}

class FirstCard : public support::ViewTest {
protected:
    static constexpr Point ON_THE_HERO{320, 600};

    FirstCard() {
        // Set before the view is shown, so that it opens with these three heroes and the first of
        // them in front.
        config.userFirstCards({10130, 10230, 10330});
        display = show<LFirstCardDisplay>();
    }

    /// The indexes of the heroes whose names are in sight, from left to right.
    static std::vector<int> namesInSight() {
        // Keyed by the x on screen, so the map itself sorts the names from left to right.
        std::map<float, int> names;
        for (const char* number : {"0", "1", "2", "3"}) {
            const engine::Node* button = named(std::string("btnName") + number);
            const float x = button->worldBoundingBox().center().x;
            // There are four buttons for three heroes; one whose centre lies outside the 640 wide
            // screen is left out. The hero's index is in the last two digits of the tag.
            if (x > 0 && x < 640) names[x] = button->tag() % 100;
        }
        std::vector<int> indexes;
        for (auto [x, index] : names) indexes.push_back(index);
        return indexes;
    }

    Ref<LFirstCardDisplay> display;
};

// A swipe to the left brings in the hero from the right, and with it the name that stood on the right.
TEST_F(FirstCard, TheNamesFollowTheHeroRoundInBothDirections) {
    int index = 0;
    // The index runs 1, 2, 0, 2, 0, 2, 1, so the wrap between the last and the first hero is
    // crossed in both directions.
    for (int step : {1, 1, 1, -1, 1, -1, -1}) {
        swipe(ON_THE_HERO, static_cast<float>(-50 * step));
        // Comes while the first turn is still under way and must be ignored; otherwise the index
        // computed below would be one off.
        swipe(ON_THE_HERO, -50);  // Too soon.
        run(0.6f);
        // Adding 3 keeps the left operand of % positive when the step is -1 from index 0.
        index = (index + 3 + step) % 3;
        EXPECT_EQ(display->getCurCardId(), config.userFirstCards()[index]);
        EXPECT_THAT(namesInSight(), ElementsAre((index + 2) % 3, index, (index + 1) % 3));
    }
    // Nine points are too short a swipe to turn to another hero.
    swipe(ON_THE_HERO, 9);
    EXPECT_EQ(display->getCurCardId(), config.userFirstCards()[index]);
}

TEST_F(FirstCard, ACancelledTouchPutsTheNamesBackToo) {
    swipe(ON_THE_HERO, -50);
    run(0.2f);
    // The finger goes down 0.2 seconds into the turn, and cancelling it takes back the whole turn:
    // the first hero is current again and the names stand as at the start.
    finger().began(ON_THE_HERO);
    finger().cancelAll();
    run(1);
    EXPECT_EQ(display->getCurCardId(), 10130u);
    EXPECT_THAT(namesInSight(), ElementsAre(2, 0, 1));
}

TEST_F(FirstCard, AMissingStarterIsTheFirst) {
    // The list shrinks after the view was built. Swiping right from index 0 leads to index 2,
    // which no longer exists, so the only card left is answered.
    config.userFirstCards({10230});
    swipe(ON_THE_HERO, 50);
    EXPECT_EQ(display->getCurCardId(), 10230u);
}

class Turntable : public support::ViewTest {
protected:
    Turntable() {
        for (int index = 0; index < 4; ++index) {
            auto* card = engine::Node::create();
            card->setTag(index);
            ring->addPersNode(card);
        }
        // -450 is a full turn and a quarter, which brings card 0 to the front and card 2 opposite
        // it at the back.
        ring->setAngle(-450);
        ring->setPosition(320, 300);
        add(ring.get());
        listenTo({LPerspectiveCircleView::EVENT_START_MOVE, LPerspectiveCircleView::EVENT_ROLE});
    }

    // Initialised before the constructor's body runs, which adds the cards to it.
    Ref<LPerspectiveCircleView> ring = LPerspectiveCircleView::create({400, 100});
};

TEST_F(Turntable, CardsAtTheBackAreSmallerDarkerAndBehind) {
    const engine::Node* front = ring->childByTag(0);
    const engine::Node* back = ring->childByTag(2);
    EXPECT_NEAR(front->scale(), 1, 0.001);
    EXPECT_NEAR(back->scale(), 0.733, 0.001);
    EXPECT_NEAR(back->color().r, 135, 1);
    // The distance from front to back equals the second value given to create().
    EXPECT_NEAR(back->positionY() - front->positionY(), 100, 0.01);
    EXPECT_LT(back->zOrder(), front->zOrder());
}

TEST_F(Turntable, ItRestsOnTheNextCardInTheDirectionOfTheTurn) {
    swipe({320, 500}, -30);
    run(0.6f);
    EXPECT_THAT(heard, ElementsAre(LPerspectiveCircleView::EVENT_START_MOVE, LPerspectiveCircleView::EVENT_ROLE));
    EXPECT_EQ(memory.role_id(), 1u);
    EXPECT_EQ(ring->childByTag(1)->childCount(), 1u) << "the effect";

    swipe({320, 500}, 30);
    run(0.6f);
    ring->autoRotate(0);
    run(0.6f);
    // The turns go on in one direction, from card 1 back to 0 and then past the start to 3.
    EXPECT_EQ(memory.role_id(), 3u);
}

}  // namespace
