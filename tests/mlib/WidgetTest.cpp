#include "engine/activity/Activity.h"
#include "engine/activity/TextEntry.h"
#include "engine/base/Clock.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MDragDownView.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MMediaPlayer.h"
#include "mlib/ccext/MRichLabelTTF.h"
#include "mlib/ccext/MScrollView.h"
#include "mlib/ccext/MTabButton.h"
#include "mlib/ccext/MTextView.h"
#include "mlib/ccext/MWebView.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace mlib;

namespace {

class Widgets : public support::StageTest {
protected:
    // Gesture speed is distance over clock time, so the clock must stand still and move only when
    // a test says so; otherwise the speed of the machine would decide which page a swipe reaches.
    Widgets() { clock::freeze(0); }
    ~Widgets() override {
        clock::unfreeze();
        activity::undefineAll();
    }

    MScrollView* pager(Size content, Size view = {320, 200}) {
        auto* pages = add(MScrollView::create());
        pages->setViewSize(view);
        // Content taller than the view pages vertically, anything else horizontally: with the
        // default view {320, 600} is vertical, while {960, 200} is horizontal because equal
        // heights do not count as taller.
        pages->setDirection(content.height > view.height ? ScrollView::Direction::Vertical
                                                         : ScrollView::Direction::Horizontal);
        pages->setScroll(true);
        pages->setContainer(Layer::create(content));
        return pages;
    }

    // The finger starts in the middle of the default view, jumps the whole way at once, and lifts
    // only after the clock has advanced, so the average speed is by / seconds. A zero distance
    // makes a tap.
    static void swipe(Point by, float seconds) {
        const Point from(160, 100);
        finger().began(from);
        finger().moved(from + by);
        clock::advance(seconds);
        finger().ended(from + by);
    }

    /// Notes each call of the phone's method with its arguments.
    void record(activity::JavaClass owner, const char* method, const char* signature) {
        // The lambda keeps the method pointer, not a copy of the text, so pass a literal or
        // another string that lives as long as the definition.
        activity::defineVoid(owner, method, signature, [this, method](const activity::Arguments& arguments) {
            note(method)();
            lastCall = arguments;
        });
    }

    // Arguments of the latest recorded call only; the next call of any recorded method overwrites
    // them.
    activity::Arguments lastCall;
};

TEST_F(Widgets, PagerCountsPages) {
    // Pages are the width over 320, rounded up: 1000 / 320 = 3.125 needs 4, and content narrower
    // than the view still fills 1.
    for (auto [content, pages] : {std::pair{200, 1}, {320, 1}, {960, 3}, {1000, 4}})
        EXPECT_EQ(pager({content, 200})->getTotalPage(), pages) << content;
    // A view without size must give one page instead of dividing by zero.
    EXPECT_EQ(pager({500, 0}, {0, 0})->getTotalPage(), 1);
}

// A fast flick of 20 in 0.1 s turns the page, though it covers little ground. A slow drag turns it
// only from half a page on: 159 of 320 falls back, 160 goes ahead. At either end the page stays,
// as in the third and fourth cases.
TEST_F(Widgets, PagerSnapsToThePageThatAGestureAsksFor) {
    MScrollView* pages = pager({960, 200});
    pages->addEventListener(MScrollView::EVENT_START_SCROLLING, note("start"));
    pages->addEventListener(MScrollView::EVENT_PAGE_CHANGED, note("changed"));
    const struct {
        int from;
        float distance, seconds;
        int to;
    } cases[] = {{1, -20, 0.1f, 2}, {2, 20, 0.1f, 1}, {3, -20, 0.1f, 3},
                 {1, 200, 1, 1},    {2, -159, 1, 2},  {2, -160, 1, 3}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // The jump must raise neither event, since the notes read below hold just one pair.
        pages->switchPage(each.from, false);
        swipe({each.distance, 0}, each.seconds);
        swipe({-200, 0}, 0.1f);  // Refused: the page is still on its way.
        run(0.2f);
        EXPECT_EQ(pages->getCurrentPage(), each.to);
        // Pages count from 1, so page 3 lies at -320 * 2 = -640.
        EXPECT_EQ(pages->contentOffset(), Point(-320 * (each.to - 1), 0));
        // The change is reported even when the page springs back to where it began.
        EXPECT_EQ(takeNotes(), "start changed");
        EXPECT_FALSE(pages->isScrolling());
    }
}

TEST_F(Widgets, VerticalPagerStartsAtTheTop) {
    // With y pointing up, the top of 600 high content shows at 200 - 600 = -400, and the next page
    // is 200 further at -200. Page 0 is taken as the first one.
    MScrollView* pages = pager({320, 600});
    pages->switchPage(0, false);
    EXPECT_EQ(pages->contentOffset().y, -400);
    swipe({0, 30}, 0.1f);
    run(0.2f);
    EXPECT_EQ(pages->contentOffset().y, -200);
}

TEST_F(Widgets, ListScrollsFromAControlWithoutTappingIt) {
    MScrollView* pages = pager({960, 200});
    add(MControl::create(), pages)->addEventListener(MControl::EVENT_TAPPED, note("tapped"));
    swipe({0, 0}, 0.1f);
    // Once the finger drags, the pager takes the gesture over from the control, so only the
    // motionless touch before it counts as a tap.
    swipe({-30, 0}, 0.1f);
    EXPECT_EQ(takeNotes(), "tapped");
    EXPECT_EQ(pages->getCurrentPage(), 2);
}

TEST_F(Widgets, GridWrapsBelowTheLowestNodeAndHearsItsCells) {
    auto* grid = add(MGrid::create());
    auto* scaled = MControl::create();
    scaled->setContentSize({50, 40});
    // With its anchor in use and a scale of 2, the node's position is not its corner, so the grid
    // must place it by its bounding box.
    scaled->setIgnoresAnchorForPosition(false);
    scaled->setScale(2);
    Node* third = Layer::create({100, 20});
    grid->setContentSize({320, 200});
    grid->nodes(Array<Node>::create({scaled, Layer::create({100, 20}), third}));
    EXPECT_EQ(scaled->boundingBox(), Rect(5, 115, 100, 80));
    // Three boxes 100 wide and four gaps of 5 fill exactly 320, so the third node still fits: x =
    // 5 + 100 + 5 + 100 + 5 = 215.
    EXPECT_EQ(third->position(), Point(215, 175));

    grid->setContentSize({319, 200});
    // One unit less forces a wrap. The new row starts under the lowest node, at 115 - 5 - 20 = 90,
    // and the result is the height used: 200 - 90 = 110.
    EXPECT_EQ(grid->reloadData(), 110);
    EXPECT_EQ(third->position(), Point(5, 90));
    grid->addEventListener(MControl::EVENT_TAPPED, note("tapped"));
    tap({50, 150});
    EXPECT_EQ(takeNotes(), "tapped");
}

TEST_F(Widgets, DragDownViewFoldsByTapAndByDrag) {
    auto* panel = add(MDragDownView::create(200, 20, 200));
    panel->addEventListener(MDragDownView::EVENT_SHOW_END, note("shown"));
    panel->addEventListener(MDragDownView::EVENT_HIDE_END, note("hidden"));
    tap({100, 100});
    EXPECT_FALSE(panel->isShow());
    tap({100, 190});
    run(0.2f);
    // After 0.2 s of a 0.5 s unfolding from 20 to 200 the height is 20 + 180 * 0.4 = 92. The tap
    // that follows comes mid-movement and must not turn it back.
    EXPECT_NEAR(panel->getVisibleSize().height, 92, 0.01);
    tap({100, 190});
    run(0.3f);
    EXPECT_EQ(takeNotes(), "shown");

    Node* bar = Layer::create({60, 10});
    panel->setDragBar(bar);
    // The bar lies at the lower edge, so a drag that starts at y 100 misses it and folds nothing.
    drag({100, 100}, {100, 150});
    EXPECT_EQ(panel->getVisibleSize().height, 200);
    drag({100, 5}, {100, 55});
    // Centred, the bar stands at x (200 - 60) / 2 = 70, and it follows the finger 50 up.
    EXPECT_EQ(bar->position(), Point(70, 50));
    run(0.5f);
    EXPECT_EQ(takeNotes(), "hidden");
    EXPECT_EQ(panel->getState(), MDragDownView::State::Idle);
}

TEST_F(Widgets, SelectedTabTakesNoTouch) {
    auto* tab = add(MTabButton::create());
    tab->setContentSize({100, 100});
    tab->onTap(note("tapped"));
    tab->setSelected(true);
    // Selection ends in the highlighted state and swallows this tap; the single note below comes
    // from the second one.
    tap({10, 10});
    EXPECT_EQ(tab->state(), ControlState::Highlighted);
    tab->setSelected(false);
    tap({10, 10});
    EXPECT_EQ(takeNotes(), "tapped");
}

TEST_F(Widgets, RichLabelCentresItsRunsOnOneLine) {
    auto* rich = MRichLabelTTF::create();
    rich->text(R"(a<text c="255,0,0" s="40">b</text>c)");
    rich->parse();
    const auto runs = rich->children();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(cast<Label>(runs[1])->fillColor(), colors::RED);
    // The tallest run sets the line height, and the others are centred on its middle.
    EXPECT_EQ(runs[2]->position(), Point(runs[0]->width() + runs[1]->width(), runs[1]->height() / 2));
    rich->text("");
    rich->parse();
    EXPECT_EQ(rich->contentSize(), Size());

    // A name from outside that holds a line break stays on the one line.
    rich->text("a<text c=\"255,0,0\">b\nc</text>d");
    rich->parse();
    for (Node* run : rich->children()) EXPECT_EQ(cast<Label>(run)->lineCount(), 1u);
    // A second line would make the label taller than a plain run.
    EXPECT_EQ(rich->height(), runs[0]->height());
}

TEST_F(Widgets, TextViewReportsTheTextAndRegainsTheFocus) {
    struct : MTextViewDelegate {
        void textViewEditingDidBegin(MTextView*) override { heard += "begin "; }
        void textViewTextChanged(MTextView*, const std::string& text) override { heard += text; }
        void textViewEditingDidEnd(MTextView*) override { heard += " end"; }
        void textViewReturn(MTextView*) override { heard += " return"; }
        std::string heard;
    } delegate;
    record(activity::JavaClass::Helper, TextEntry::METHOD, TextEntry::SIGNATURE);
    auto* view = add(MTextView::create());
    view->setPreferredSize({300, 80});
    view->setDelegate(&delegate);
    view->setMaxLength(40);

    view->setFocus();
    view->setFocus();
    activity::callNative(TextEntry::NATIVE_RESULT, {false, ""});
    view->setFocus();
    activity::callNative(TextEntry::NATIVE_RESULT, {true, "Привет"});
    // The second setFocus finds the entry open and adds no "begin ". A cancelled result reports
    // nothing but frees the view to take the focus again.
    EXPECT_EQ(delegate.heard, "begin begin Привет end return");

    view->setFocus();
    EXPECT_EQ(lastCall[1].asString(), "Привет");
    EXPECT_EQ(lastCall[5].asInt(), 40);
    view->removeFromParent();
    tick();
    // The view has left the stage, so the late answer must not reach the delegate; only the "begin
    // " of the last setFocus was added.
    activity::callNative(TextEntry::NATIVE_RESULT, {true, "too late"});
    EXPECT_EQ(delegate.heard, "begin begin Привет end returnbegin ");
}

TEST_F(Widgets, WebViewSendsPixelsAndVideoEndsThroughItsHandle) {
    record(activity::JavaClass::App, "setWebViewSize", "(II)V");
    director().setFrameSize({1536, 2048});
    MWebView::create()->initWithSize({300, 200});
    // A width of 300 becomes 600 at this frame size, a factor of 2.
    EXPECT_EQ(lastCall[0].asInt(), 600);

    record(activity::JavaClass::App, "playVideo", "(Ljava/lang/String;I)V");
    MMediaPlayer::SharedInstance()->addEventListener(MMediaPlayer::EVENT_ENDED, note("ended"), scene);
    MMediaPlayer::SharedInstance()->playVideo("/videos/intro.mp4");
    EXPECT_EQ(lastCall[0].asString(), "videos/intro.mp4");
    // The second argument of playVideo is the handle the phone gives back to report the end. The
    // path reached it without its leading slash.
    activity::callNative(activity::NATIVE_RUN, {lastCall[1]});
    EXPECT_EQ(takeNotes(), "setWebViewSize playVideo ended");
}

TEST_F(Widgets, AnAutoSizingTextViewHearsOnlyOfAKeyboardThatReachesIt) {
    struct : MTextViewDelegate {
        void textViewKeyboardWillShow(MTextView*, float height, float) override { heights.push_back(height); }
        void textViewReturn(MTextView*) override {}
        std::vector<float> heights;
    } delegate;
    auto* view = add(MTextView::create());
    view->setPreferredSize({300, 80});
    view->setPosition(320, 340);
    view->setDelegate(&delegate);
    view->setAutoSizing(true);
    for (float height : {295.f, 297.f}) view->keyboardWillShow({.begin = {}, .end = {0, 0, 640, height}});
    // A keyboard of 295 stays short of the view and is not reported; 297 reaches it.
    EXPECT_THAT(delegate.heights, testing::ElementsAre(297));
}

}  // namespace
