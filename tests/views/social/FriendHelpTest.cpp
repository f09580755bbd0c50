#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/views/social/LFriendAskForHelpListView.h"
#include "engine/text/Label.h"
#include "tests/support/ViewTest.h"

namespace {

class FriendHelp : public support::ViewTest {
protected:
    /// The row of a boss found by friend 11, after the list of friends holds `friendJson`.
    LFriendAskForHelpCellView* rowOfFriend(const std::string& friendJson) {
        memory.friends(Array<LOtherUser>::create({parse<LOtherUser>(friendJson)}));
        auto* row = add(LFriendAskForHelpCellView::createWithCCB(engine::winSize()));
        row->userWorldBossStatus(parse<LUserWorldBossStatus>(R"({"user_id": 11, "hp_max": 100, "hp_left": 50})"));
        row->reloadData();
        return row;
    }
    static std::string nameOn(engine::Node* row) {
        return static_cast<engine::Label*>(row->findByName("lblFriendName"))->text();
    }
};

// A friend's name is looked up among the texts like any other shown text: a name that is a source text shows its
// translation, any other stands as it is.
TEST_F(FriendHelp, AFriendsNameGoesThroughTheTexts) {
    EXPECT_EQ(nameOn(rowOfFriend(R"({"user_id": 11, "nickname": "确定"})")), "ОК");
    EXPECT_EQ(nameOn(rowOfFriend(R"({"user_id": 11, "nickname": "Лис %s"})")), "Лис %s");
}

}  // namespace
