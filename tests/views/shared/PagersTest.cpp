#include "Classes/module/LGuildMember.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/views/guild/LGuildMemeberDetailScrollView.h"
#include "Classes/views/social/LFriendFunctionDetailScrollView.h"
#include "engine/base/Clock.h"
#include "tests/support/ViewTest.h"

namespace {

class Pagers : public support::ViewTest {
protected:
    /// A quick flick towards the next page, 20 points in 10 ms, that the system takes away before the finger lifts.
    static void cancelledFlick() {
        finger().began({420, 480});
        engine::clock::advance(0.01);
        finger().moved({400, 480});
        finger().cancelled();
        run(1);
    }

    /// The pages of two players, settled on the first, after a cancelled flick.
    template <typename Pages, typename Player>
    Pages* flickedAndCancelled() {
        auto* pages = show<Pages>();
        pages->data(Array<Player>::create({parse<Player>(R"({"user_id": 11, "nickname": "Лис"})"),
                                           parse<Player>(R"({"user_id": 12, "nickname": "Ёж"})")}),
                    0);
        run(0.5f);
        cancelledFlick();
        return pages;
    }
};

// A member's pages count the flick of a cancelled touch as a lifted finger does; a friend's settle where the drag left
// them.
TEST_F(Pagers, ACancelledFlickTurnsAMembersPageButNotAFriends) {
    auto* members = flickedAndCancelled<LGuildMemeberDetailScrollView, LGuildMember>();
    EXPECT_EQ(members->currentIndex(), 1u);
    members->removeFromParent();

    auto* friends = flickedAndCancelled<LFriendFunctionDetailScrollView, LOtherUser>();
    EXPECT_EQ(friends->currentIndex(), 0u);
    EXPECT_FALSE(friends->isBusy());
}

}  // namespace
