#include <gmock/gmock.h>

#include "Classes/memory/Hubs.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/views/events/LEventsEntryView.h"
#include "Classes/views/events/LEventsListView.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/ViewTest.h"

namespace {

class EventsHub : public support::ViewTest {
protected:
    EventsHub() {
        support::loadSampleWorld();
        // Below the quests' first level, past the duel's stage.
        memory.hostProfile(parse<LUser>(R"({"user_id": 7, "level": 0, "campaign": 3, "stage": 4})"));
        memory.achievements(parse<LUserAchievements>("{}"));
        config.openStage5cardsDuel({1, 1});
    }
};

// One event ends as another starts: the count stays, and the strip and its page must follow all the same.
TEST_F(EventsHub, ANewSetOfEventsOfTheSameSizeRebuildsTheStrip) {
    auto* hub = show<LEventsEntryView>();
    LEventsListView* before = hub->tableView();
    ASSERT_TRUE(before->isEventVisible(EVENT_SLOT_DUEL));
    ASSERT_FALSE(before->isEventVisible(EVENT_SLOT_QUESTS));
    const unsigned count = before->cellCount();

    config.openStage5cardsDuel({9, 9});
    memory.hostProfile()->level(20);
    hub->touchEvent(EVENT_SLOT_DUEL, false);
    hub->updateEventIndexList();

    LEventsListView* after = hub->tableView();
    EXPECT_NE(after, before);
    EXPECT_EQ(after->cellCount(), count);
    EXPECT_FALSE(after->isEventVisible(EVENT_SLOT_DUEL));
    EXPECT_TRUE(after->isEventVisible(EVENT_SLOT_QUESTS));
    EXPECT_EQ(hub->eventIdx(), EVENT_SLOT_DAILY_ACTIVE);  // the ended event's page went with its cell
}

TEST_F(EventsHub, TheSameEventsLeaveTheStripAsItIs) {
    auto* hub = show<LEventsEntryView>();
    LEventsListView* strip = hub->tableView();
    hub->updateEventIndexList();
    EXPECT_EQ(hub->tableView(), strip);
    EXPECT_EQ(strip->getListIndex(EVENT_SLOT_PROTECT), strip->getListIndex(EVENT_SLOT_BLESSING));
    EXPECT_EQ(strip->getEventIdx(100), std::numeric_limits<unsigned>::max());
}

}  // namespace
