/*
 * Drives scroll views and tables with a simulated finger and wheel and checks offsets, visible
 * rows and reported taps. The first fixture has a view over plain content. The second is data
 * source and delegate of its own table: it serves rows from a list of lengths, counts what the
 * table asks for and notes touched rows. Changing that list does not tell the table anything, so a
 * test follows it with a reload or an append when the table is to take it over.
 */
#include "engine/controls/Button.h"
#include "engine/controls/TableView.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

/// A 200 by 300 window at the scene's origin onto content 1000 high, shown from its bottom.
struct ScrollViewTest : support::StageTest {
    ScrollViewTest() {
        view->setDirection(ScrollView::Direction::Vertical);
        // Gives an offset range from 0, with the bottom in view, to 300 - 1000 = -700, with the
        // top in view.
        view->setContainerSize({200, 1000});
    }
    Button* buttonAt(Point position) {
        Button* button = add(Button::create(), view);
        button->setPreferredSize({100, 100});
        button->setPosition(position);
        button->onTap(note("tap"));
        return button;
    }

    ScrollView* view = add(ScrollView::create({200, 300}));
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsDirectionAndBouncesBack) {
    // Five units are too little to count as a drag. The next one counts in full, 100 down, while
    // its 70 sideways are ignored.
    drag({100, 250}, {100, 245});
    EXPECT_EQ(view->contentOffset(), Point(0, 0));
    drag({100, 250}, {30, 150});
    EXPECT_EQ(view->contentOffset(), Point(0, -100));

    drag({100, 50}, {100, 250});
    // Without resistance the offset would be -100 + 200 = 100. Past the edge at 0 the content lags
    // behind the finger.
    EXPECT_THAT(view->contentOffset().y, testing::AllOf(testing::Gt(0), testing::Lt(100)));
    run(1);
    EXPECT_EQ(view->contentOffset(), Point(0, 0));

    view->setBounces(false);
    drag({100, 50}, {100, 250});
    EXPECT_EQ(view->contentOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, GlidesAfterAFlickButNotAfterAPause) {
    const auto flick = [](float pause) {
        finger().began({100, 290});
        for (const int y : {190, 90}) {
            finger().moved({100, y});
            // A frame after each move gives the drag a duration, from which a speed can follow.
            tick();
        }
        run(pause);
        finger().ended({100, 90});
        run(5);
    };
    flick(0.5f);
    // Resting before the release kills the speed, so only the 200 of the drag remain. The second
    // flick goes on from there, through -400, until the edge stops it.
    EXPECT_EQ(view->contentOffset(), Point(0, -200));
    flick(0);
    EXPECT_EQ(view->contentOffset(), Point(0, -700));
}

TEST_F(ScrollViewTest, AnAnimationLandsExactlyOnItsTarget) {
    view->setContentOffset({0, -0.7f});
    view->setContentOffsetInDuration({0, -333.3f}, 0.2f);
    run(0.1f);
    EXPECT_GT(view->contentOffset().y, -333);
    run(0.1f);
    // Compared exactly: the last step has to set the target itself, not a sum of fractions.
    EXPECT_EQ(view->contentOffset(), Point(0, -333.3f));
}

TEST_F(ScrollViewTest, AButtonInsideIsTappedButYieldsToADragAndToTheClip) {
    Button* button = buttonAt({100, 280});
    tap({100, 290});
    EXPECT_EQ(takeNotes(), "tap");
    // The button covers y 230 to 330 but the window ends at 300, so this hits a part that is
    // clipped away.
    tap({100, 320});
    drag({100, 290}, {100, 250});
    EXPECT_EQ(takeNotes(), "");
    EXPECT_EQ(view->contentOffset().y, -40);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderThePointerUnlessABackdropCoversIt) {
    finger().wheel({400, 100}, 1);
    EXPECT_EQ(view->contentOffset().y, 0);
    finger().wheel({100, 100}, 100);
    // Far more than the content has, so the offset stops at its limit.
    EXPECT_EQ(view->contentOffset().y, -700);
    add(LayerColor::create({0, 0, 0, 128}))->setTouchEnabled(true);
    finger().wheel({100, 100}, -1);
    EXPECT_EQ(view->contentOffset().y, -700);
}

struct Row : TableViewCell {
    using TableViewCell::TableViewCell;
    // Counts how often the row comes on stage, which tells a row that was put in again from one
    // left alone.
    void onEnterTransitionFinished() override {
        ++entries;
        TableViewCell::onEnterTransitionFinished();
    }
    int entries = 0;
};

/// A 200 by 300 table at the scene's origin with rows 100 long, filled from the top.
struct TableViewTest : support::StageTest, TableViewDataSource, TableViewDelegate {
    TableViewTest() {
        table->setFillOrder(TableView::FillOrder::TopDown);
        table->setDelegate(this);
        TableView::setTapSound(note("sound"));
        add(table);
        takeNotes();
    }
    // The sound is shared by all tables, and this one writes into the fixture that is going away.
    ~TableViewTest() override { TableView::setTapSound({}); }

    size_t tableCellCount(TableView*) override { return lengths.size(); }
    Size tableCellSizeAt(TableView*, size_t index) override {
        ++sizesAsked;
        // Gives the length for both axes, so the same data serves either direction; the table
        // takes the one along which it scrolls.
        return {lengths.at(index), lengths.at(index)};
    }
    TableViewCell* tableCellAt(TableView*, size_t index) override {
        EXPECT_LT(index, lengths.size());
        const std::string kind = index % 2 ? "odd" : "even";
        ++rowsAsked;
        // Null when no row of this kind is free, and then a new one is made.
        if (Row* row = table->dequeue<Row>(kind)) return row;
        ++rowsMade;
        return make<Row>(kind);
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override {
        note("row" + std::to_string(cell->index()))();
        if (whenTouched) whenTouched();
    }
    void scrollViewDidScroll(ScrollView*) override { shownAtScroll = shown(); }

    std::string shown() const {
        std::string indices;
        for (const TableViewCell* cell : table->visibleCells()) indices += std::to_string(cell->index());
        return indices;
    }

    std::vector<float> lengths = std::vector<float>(10, 100);
    int rowsMade = 0;
    int rowsAsked = 0;
    int sizesAsked = 0;
    std::string shownAtScroll;
    std::function<void()> whenTouched;
    // Declared last: the table gets this object as its data source, so the lengths and counters
    // must exist by then.
    TableView* table = TableView::create(this, {200, 300});
};

TEST_F(TableViewTest, ShowsOnlyTheRowsInViewAndReusesThemByKind) {
    EXPECT_EQ(shown(), "012");
    drag({100, 100}, {100, 250});
    // The delegate hears of the scroll before the rows are exchanged, so it still sees the old
    // ones.
    EXPECT_EQ(shownAtScroll, "012");
    EXPECT_EQ(shown(), "1234");
    table->scrollToCell(9);
    EXPECT_EQ(shown(), "789");
    EXPECT_EQ(table->cellAt(7)->identifier(), "odd");
    // Three rows fill the window, and a drag by one and a half rows shows four. Row 4 reuses the
    // even row 0, but row 3 needs a second odd one. Rows 7 to 9 then need two odd and one even,
    // which are at hand.
    EXPECT_EQ(rowsMade, 4);
}

TEST_F(TableViewTest, PlacesRowsOfAnySizeInEachOrder) {
    lengths = {50, 120};
    table->reloadData();
    EXPECT_EQ(table->cellAt(0)->worldBoundingBox(), Rect(0, 250, 200, 50));
    table->setFillOrder(TableView::FillOrder::BottomUp);
    // Both rows take up 170 of 300, and short content stays at the top, from y 130. The first row
    // now lies at its lower end.
    EXPECT_EQ(table->cellAt(0)->worldBoundingBox(), Rect(0, 130, 200, 50));
    table->setDirection(ScrollView::Direction::Horizontal);
    EXPECT_EQ(table->cellAt(1)->worldBoundingBox(), Rect(50, 0, 120, 300));
    // One entry more than there are rows: the last is the end of the content.
    EXPECT_THAT(table->cellPositions(), testing::ElementsAre(0, 50, 170));
}

TEST_F(TableViewTest, AReloadEntersTheRowsAgainAndGoesBackToTheStart) {
    const Ref<Row> row = cast<Row>(table->cellAt(1));
    table->reloadData();
    EXPECT_EQ(row->entries, 2);

    table->scrollToCell(5);
    lengths.resize(12, 100);
    table->reloadDataKeepingOffset();
    // What is kept is the distance from the first row. The content grew by 200, so the old raw
    // offset would show rows 7 to 9.
    EXPECT_EQ(shown(), "567");
    table->reloadData();
    EXPECT_EQ(shown(), "012");
}

TEST_F(TableViewTest, RowsAddedAtTheEndAreMeasuredAloneAndTheRowsInViewStay) {
    table->scrollToCell(5);
    const Ref<Row> row = cast<Row>(table->cellAt(6));
    const int entries = row->entries;
    lengths.resize(12, 50);
    sizesAsked = 0;
    table->appendCells();
    EXPECT_EQ(sizesAsked, 2);
    EXPECT_EQ(shown(), "567");
    // The rows in view are taken out and put back once, in the same place.
    EXPECT_EQ(row->entries, entries + 1);
    EXPECT_EQ(table->cellAt(5)->worldBoundingBox(), Rect(0, 200, 200, 100));
    EXPECT_THAT(table->cellPositions(),
                testing::ElementsAre(0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1050, 1100));
    table->scrollToCell(11);
    // The last row cannot reach the top: the content ends at 1100, so the window stops at 800 and
    // begins with row 8.
    EXPECT_EQ(shown(), "891011");

    // Fewer rows than before: each is measured again.
    lengths.assign(3, 60);
    sizesAsked = 0;
    table->appendCells();
    EXPECT_EQ(sizesAsked, 3);
    EXPECT_EQ(table->containerSize().height, 180);
}

TEST_F(TableViewTest, AHiddenTableMakesItsRowsWhenFirstShownOrAskedFor) {
    // The fixture's delegate asks for the rows at each scroll.
    table->setDelegate(nullptr);
    Node* page = add(Node::create());
    table->removeFromParent();
    page->addChild(table);
    page->setVisible(false);
    lengths.resize(20, 100);
    rowsAsked = 0;
    table->reloadData();
    table->scrollToCell(4);
    run(1);
    EXPECT_EQ(rowsAsked, 0);
    // Lengths are measured at once even though no row is made.
    EXPECT_EQ(table->cellPositions().back(), 2000);

    page->setVisible(true);
    tick();
    EXPECT_EQ(shown(), "456");
    EXPECT_EQ(rowsAsked, 3);

    // Asked for while hidden, the rows in view are made at once.
    table->setVisible(false);
    table->scrollToCell(8);
    EXPECT_EQ(rowsAsked, 3);
    EXPECT_EQ(table->cellAt(9)->index(), 9);
    EXPECT_EQ(shown(), "8910");
    table->setDelegate(this);
    // The delegate is back, so a hidden table that took this tap would leave a note in the check
    // at the end.
    tap({100, 150});
    table->setVisible(true);
    tick();
    // Three rows when first shown and three when asked for; showing the table again makes none.
    EXPECT_EQ(rowsAsked, 6);
    tap({100, 150});
    EXPECT_EQ(takeNotes(), "row9 sound");
}

TEST_F(TableViewTest, SurvivesDataThatShrinksOrEmpties) {
    lengths.resize(4);
    // The table has not been told of the shorter list and scrolls as for ten rows. Of rows 3 to 5
    // in view, only row 3 still has data.
    table->scrollToCell(3);
    EXPECT_EQ(shown(), "3");
    lengths.clear();
    shownAtScroll = "not called";
    table->reloadData();
    tap({100, 250});
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(shownAtScroll, "not called");
    EXPECT_EQ(takeNotes(), "");
}

TEST_F(TableViewTest, ReportsTapsAndReadsTheSoundSwitchAfterwards) {
    tap({100, 150});
    // Moves 30 sideways, which the vertical table cannot scroll, yet it no longer counts as a tap.
    drag({100, 150}, {130, 150});
    EXPECT_EQ(takeNotes(), "row1 sound");
    whenTouched = [this] {
        table->setPlaysTapSound(false);
        table->removeFromParent();
    };
    tap({100, 250});
    // The delegate is called first and the switch read after it, so no sound follows. The table
    // also has to get through being removed inside its own callback.
    EXPECT_EQ(takeNotes(), "row0");
}

TEST_F(TableViewTest, ARowsButtonHearsATapBeforeTheTable) {
    table->setPlaysTapSound(false);
    Button* button = add(Button::create(), table->cellAt(0));
    button->setPreferredSize({100, 100});
    button->setPosition(50, 50);
    button->onTap(note("button"));
    const struct {
        bool swallows;
        int priority;
        // At equal priority the button is asked first and can keep the touch from the table. With
        // priority 1 it is asked after the table, too late to hold the touch back, but its tap is
        // still reported first.
        const char* heard;
    } cases[] = {{true, 0, "button"}, {false, 0, "button row0"}, {true, 1, "button row0"}};
    for (const auto& test : cases) {
        button->setSwallowsTouches(test.swallows);
        button->setTouchPriority(test.priority);
        tap({50, 250});
        EXPECT_EQ(takeNotes(), test.heard);
    }
}

}  // namespace
}  // namespace engine
