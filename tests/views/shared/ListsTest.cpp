/*
 * Builds real scenes, tabs, tables and player lists, touches them and reads back what they show.
 * The first tests need just the view fixture; those on user lists load the sample world first,
 * make a table from JSON, fetch a row and hand it another player, which imitates the reuse of a
 * cell without scrolling. Scrolls and sliding bars take time, so a test runs the clock before it
 * reads their positions.
 */
#include "Classes/module/LGuildMember.h"
#include "Classes/specs/LConversationConfigSpec.h"
#include "Classes/specs/LDialogueConfigSpec.h"
#include "Classes/views/cards/LCardDetailView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LScene.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/shared/LTableView.h"
#include "Classes/views/shared/LUserCardViewSmall.h"
#include "Classes/views/shared/users/LUserActionBar.h"
#include "Classes/views/shared/users/LUserTableView.h"
#include "Classes/views/shared/users/RankedUserCells.h"
#include "Classes/views/shared/users/SocialUserCells.h"
#include "engine/activity/Activity.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/ViewTest.h"

using engine::TableView;
using testing::ElementsAre;

namespace {

using Bases = support::ViewTest;

// With no Java method defined, the key press leaves a message in the log; with a stub in place it
// calls the stub once.
TEST_F(Bases, TheBackKeyGoesToTheActivity) {
    using namespace engine::activity;
    auto* scene = add(make<LScene>());
    scene->backKeyPressed();
    EXPECT_THAT(log.text(), testing::HasSubstr("do not exist"));

    int presses = 0;
    defineVoid(JavaClass::Social, "clickBack", "()V", [&](const Arguments&) { ++presses; });
    scene->backKeyPressed();
    // The stub captures a local by reference, so it has to go before the test returns.
    undefine(JavaClass::Social, "clickBack");
    EXPECT_EQ(presses, 1);
}

// The count of heard events stays 0 after a tap on the selected plain tab, then reaches 2: one
// from the selected common tab and one from the plain tab once it is deselected.
TEST_F(Bases, OnlyTheCommonTabTakesATouchWhileSelected) {
    auto* tab = load<LTabButton>(R"(<LTabButton title="=Герои" size="160,64" pos="100,100"/>)");
    auto* common = load<LTabCommonButton>(R"(<LTabCommonButton size="160,64" pos="400,100"/>)");
    tab->setSelected(true);
    common->setSelected(true);
    EXPECT_EQ(tab->zOrder(), 1);
    tap(tab);
    EXPECT_EQ(heard.size(), 0u);
    tap(common);
    tab->setSelected(false);
    tap(tab);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Bases, TabsMakeRoomForTitlesAndIcons) {
    EXPECT_EQ(load<LTabButton>(R"(<LTabButtonAdjust title="=Я" size="160,64"/>)")->width(), 160);
    auto* tab = load<LTabButton>(R"(<LTabButtonAdjust title="=Длинное название" size="160,64"/>)");
    // A title too wide for the given 160 points stretches the tab to the title's width plus 80.
    EXPECT_NEAR(tab->width(), tab->titleLabel()->width() + 80, 1);

    tab->addIcon("icon_coin.png");
    const Rect title = tab->titleLabel()->boundingBox();
    EXPECT_NEAR(tab->children().back()->positionX(), title.origin.x - 20, 0.01);

    LTabTop* bar = show<LTabTopForList>()->tabTop();
    bar->adjustBtnBG(2);
    bar->adjustBtnBG(0);
    EXPECT_EQ(bar->spriteBtnBG()->contentSize(), Size(218, 128));
    EXPECT_FALSE(bar->spriteBtnBG()->isVisible());
}

/// Ten cells of 100 by 100.
struct Strip : LTableView, engine::TableViewDataSource {
    Strip(Size view, Direction direction) : LTableView(view) {
        setDirection(direction);
        setFillOrder(FillOrder::TopDown);
        setDataSource(this);
        cellSize({100, 100});
        addEventListener(EVENT_LIST_SCROLL_STATUS, [this](mlib::MEvent* event) { status = scrollStatusOf(event); });
    }
    size_t tableCellCount(TableView*) override { return 10; }
    Size tableCellSize(TableView*) override { return cellSize(); }
    engine::TableViewCell* tableCellAt(TableView*, size_t) override { return engine::TableViewCell::create(); }

    // Stays -1 until the first scroll event reaches the listener set in the constructor.
    int status = -1;
};

TEST_F(Bases, ATableTellsWhereItStands) {
    using Direction = Strip::Direction;
    // Ten cells make 1000 points of content. A view of 1000 fits it; one of 999 leaves a single
    // point of travel, so 0 is the start, -1 the end and -0.5 lies between. Vertically the order
    // is reversed: y grows upwards and the cells fill from the top, so a view of 400 starts at 400
    // - 1000 = -600 and ends at 0.
    const struct {
        Size view;
        Direction direction;
        Point offset;
        ListScrollStatus_t status;
    } cases[] = {
        {{1000, 100}, Direction::Horizontal, {0, 0}, LIST_SCROLL_FITS},
        {{999, 100}, Direction::Horizontal, {0, 0}, LIST_SCROLL_AT_START},
        {{999, 100}, Direction::Horizontal, {-0.5f, 0.f}, LIST_SCROLL_MIDDLE},
        {{999, 100}, Direction::Horizontal, {-1, 0}, LIST_SCROLL_AT_END},
        {{100, 400}, Direction::Vertical, {0, -600}, LIST_SCROLL_AT_START},
        {{100, 400}, Direction::Vertical, {0, 0}, LIST_SCROLL_AT_END},
    };
    for (const auto& [view, direction, offset, status] : cases) {
        auto* strip = add(make<Strip>(view, direction));
        strip->setContentOffset(offset);
        EXPECT_EQ(strip->status, status) << view.width << " at " << offset.x << "," << offset.y;
    }
}

TEST_F(Bases, ATablePagesAndBringsACellIntoView) {
    auto* strip = add(make<Strip>(Size{350, 100}, Strip::Direction::Horizontal));
    std::vector<float> stops;
    // Gives the scroll time to finish, so that the offset recorded is where it came to rest.
    const auto stop = [&] {
        run(0.3f);
        stops.push_back(strip->contentOffset().x);
    };
    // Cell 8 spans 800 to 900, so bringing its right edge to that of a 350 point view gives 350 -
    // 900 = -550. The lowest offset is 350 - 1000 = -650, where a second scroll to the right
    // changes nothing.
    strip->makeCellVisible(8, 0), stop();
    strip->scrollRight(), stop();
    strip->scrollRight(), stop();
    strip->scrollLeft(), stop();
    strip->makeCellVisible(7, 0.1f), stop();
    EXPECT_THAT(stops, ElementsAre(-550, -650, -650, -550, 0));
}

class UserList : public support::ViewTest {
protected:
    UserList() { support::loadSampleWorld(); }

    // The players go in before the table joins the scene, so its rows can be fetched straight
    // after the call. The width of 640 enters the bar positions expected below.
    LUserTableView* listOf(LUserTableView::CellMode mode, const std::string& players) {
        auto* table = LUserTableView::create(mode, {640, 900});
        for (auto* member : parseAll<LGuildMember>(players)) table->users().add(member);
        return add(table);
    }
    template <class Row = LUserCellViewBase>
    static Row* row(LUserTableView* table, size_t index) {
        return cast<Row>(table->cellAt(index));
    }
    static void redraw(LUserCellViewBase* row, const std::string& player) {
        row->otherUser(parse<LGuildMember>(player));
        row->reloadData();
    }
    static LUserActionBar* bar() {
        auto* bar = make<LUserActionBar>();
        bar->setContentSize({300, 100});
        return bar;
    }
};

// One arena opponent yields three cells, two of them blank, while an empty list yields none. In
// the friend list row 2 is a blank, and its tap is not reported; nor is the tap on the captain's
// icon in row 0, which leaves user 2 alone in the result.
TEST_F(UserList, EndsInBlankRowsThatTakeNoTap) {
    EXPECT_EQ(listOf(LUserTableView::ArenaRank, "[]")->cellCount(), 0u);
    EXPECT_EQ(listOf(LUserTableView::ArenaFight, R"([{"user_id": 1}])")->cellCount(), 3u);
    // Clears away the tables built above, so that the taps below meet just the next one.
    engine::director().runningScene()->removeAllChildren();

    auto* table = listOf(LUserTableView::FriendList, R"([{"user_id": 1}, {"user_id": 2}])");
    std::vector<unsigned> tapped;
    table->addEventListener(LUserTableView::EVENT_CELL_TAPPED, [&](mlib::MEvent* event) {
        tapped.push_back(event->target<LUserCellViewBase>()->otherUser()->userId());
    });
    tap(row(table, 1));
    tap(row(table, 2));
    tap(row(table, 0)->cellViewCommon()->viewCard());
    EXPECT_THAT(tapped, ElementsAre(2));
}

TEST_F(UserList, AReusedRowCarriesNothingOver) {
    auto* table = listOf(LUserTableView::GuildMember,
                         R"([{"user_id": 7, "isVip": true, "is_legend": true, "role": 10, "offline_time": 3,
                              "card": {"card_id": 10130, "level": 9}}])");
    auto* member = row<LUserCellViewForGuildMember>(table, 0);
    LUserCellViewCommon* common = member->cellViewCommon();
    EXPECT_FALSE(member->isCanBeSelected());
    EXPECT_FALSE(member->layerOfflineTime()->isVisible());

    // The second player lacks the VIP mark, the legend mark and the card, and has a role without a
    // name, so whatever the first one drew must be cleared. Both have the same offline_time, so
    // the layer's visibility turns on something else about the player.
    redraw(member, R"({"user_id": 8, "role": 99, "offline_time": 3})");
    EXPECT_TRUE(member->isCanBeSelected());
    EXPECT_TRUE(member->layerOfflineTime()->isVisible());
    EXPECT_EQ(member->lblGuildRole()->text(), "");
    EXPECT_EQ(common->viewCard()->viewCard()->data(), nullptr);
    EXPECT_EQ(common->viewCard()->lblLv()->text(), "");
    EXPECT_EQ(common->lblName()->fillColor(), Color3(255, 255, 255));
    EXPECT_FALSE(common->spriteVIP()->isVisible());
}

TEST_F(UserList, TheGuidePointsAtAnOpponentNearThePlayer) {
    memory.curConversationID(109);
    // With user 7 in row 0 the guide picks row 1, in row 1 it picks row 0, and in row 5 it picks
    // row 3. In none of these is it the player's own row.
    for (const auto& [players, cellId] :
         {std::pair{R"([{"user_id": 7}, {}])", 1u}, std::pair{R"([{}, {"user_id": 7}])", 0u},
          std::pair{R"([{}, {}, {}, {}, {}, {"user_id": 7}])", 3u}})
        EXPECT_EQ(listOf(LUserTableView::ArenaFight, players)->cellId(), cellId) << players;
}

TEST_F(UserList, LongLegendRanksShrinkAndGrowLeftwards) {
    auto* legend = row<LUserCellViewForLegendRank>(listOf(LUserTableView::LegendRank, R"([{"legend_rank": 9}])"), 0);
    const float origin = legend->lblRank()->positionX();
    // The shift is measured from the place a one-digit rank had. Two long ranks in a row both
    // stand at 40, so shifts do not add up, and 99 returns the label to its origin at scale 0.7.
    for (const auto& [rank, scale, shift] : {std::tuple{100, 0.6f, 40}, {123456, 0.4f, 40}, {99, 0.7f, 0}}) {
        redraw(legend, engine::format(R"({"legend_rank": %d})", rank));
        EXPECT_FLOAT_EQ(legend->lblRank()->scale(), scale);
        EXPECT_FLOAT_EQ(legend->lblRank()->positionX(), origin + shift);
    }
}

TEST_F(UserList, ABarSpeaksToTheTableAndNeverOutlastsItsPlayer) {
    auto* applications = listOf(LUserTableView::GuildRecruit, R"([{"user_id": 1}])");
    auto* applicant = row<LUserCellViewForGuildRecruit>(applications, 0);
    int changes = 0;
    applications->addEventListener(LUserCellViewBase::EVENT_LIST_CHANGED, [&] { ++changes; });
    // The reference keeps the bar alive after the row drops it, so its parent can still be read.
    const Ref response(bar());
    applicant->slideIn(response);
    run(0.5f);
    EXPECT_NEAR(response->positionX(), 640 - 300 + 30, 0.01);
    // The event is sent from the bar, yet the listener sits on the table: it has to travel up
    // through the row.
    response->dispatchEvent(LUserCellViewBase::EVENT_LIST_CHANGED);
    EXPECT_EQ(changes, 1);
    redraw(applicant, R"({"user_id": 2})");
    EXPECT_EQ(response->parent(), nullptr);

    auto* opponent = row<LUserCellViewForArenaFight>(listOf(LUserTableView::ArenaFight, R"([{"user_id": 1}])"), 0);
    const Ref fight(bar());
    opponent->slideIn(fight);
    run(0.5f);
    // A reload with the same player keeps the bar in place; the redraw below, with another player,
    // removes it.
    opponent->reloadData();
    EXPECT_NEAR(fight->positionX(), 640 - 300, 0.01);
    EXPECT_EQ(opponent->infoBar(), fight.get());
    redraw(opponent, R"({"user_id": 2})");
    EXPECT_EQ(fight->parent(), nullptr);
}

TEST_F(UserList, ACaptainOpensItsDetailUnlessTheGuideIsTalking) {
    auto* table = listOf(LUserTableView::FriendList, R"([{"user_id": 1, "card": {"card_id": 10130, "level": 9}}])");
    auto* captain = row(table, 0)->cellViewCommon()->viewCard();
    // A conversation number other than 0 means the guide is talking, and the captain's icon then
    // opens nothing.
    memory.curConversationID(1);
    tap(captain);
    EXPECT_FALSE(newest<LCardDetailView>());
    memory.curConversationID(0);
    tap(captain);
    EXPECT_TRUE(newest<LCardDetailView>());
}

TEST_F(UserList, TheArenaGuideGoesOnOnceTheFightBarIsIn) {
    constexpr unsigned FIGHT_STEP = 111, LINE = 9999999;
    // The conversation names its dialogue by id, as text, so both rows must exist before the guide
    // can show a line.
    addRow<LDialogueConfigSpec>()->dialogue_id(LINE);
    auto* conversation = addRow<LConversationConfigSpec>();
    conversation->conversation_id(FIGHT_STEP);
    conversation->dialogue(std::to_string(LINE));
    memory.curConversationID(FIGHT_STEP);

    row<LUserCellViewForArenaFight>(listOf(LUserTableView::ArenaFight, R"([{"user_id": 1}])"), 0)->slideIn(bar());
    // The two runs bracket the slide: no dialog after 0.2 s, one after 0.4 s. A change to the
    // slide's duration has to keep its end between them.
    run(0.2f);
    EXPECT_FALSE(newest<LDialogView>());
    run(0.2f);
    EXPECT_TRUE(newest<LDialogView>());
    EXPECT_EQ(memory.curConversationID(), 0u);
}

}  // namespace
