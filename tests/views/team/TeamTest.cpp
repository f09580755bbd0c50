/*
 * Tests how a chosen set of cards is seated in the six slots of a formation, and how the team
 * views follow that formation. `lineUp` overwrites the formation held in `memory`, and the rules
 * and views read it from there. The card ids come from cards the player is first made to own; 404
 * stands for a card that is not owned.
 */
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "Classes/views/team/LBandButton.h"
#include "Classes/views/team/LBandDetailView.h"
#include "Classes/views/team/TeamRules.h"
#include "engine/input/TouchDispatcher.h"
#include "tests/views/cardlist/CardListTest.h"

namespace {

using Slots = std::vector<unsigned>;

class TeamTest : public CardListTest {
protected:
    // Slots count from 0 while `friendPos` counts from 1, so both are set together. The formation
    // in `memory` is changed in place and returned, ready to be passed to a rule.
    LUserFormation& lineUp(Slots slots, unsigned captain, unsigned friendSlot) {
        LUserFormation& formation = *memory.formation();
        formation.slots(slots);
        formation.captain(captain);
        formation.slotFriend(friendSlot);
        formation.friendPos(friendSlot + 1);
        return formation;
    }
    template <class View>
    static View* open() {
        auto* view = View::createWithCCB(LIST_SIZE);
        engine::director().runningScene()->addChild(view);
        return view;
    }
};

TEST_F(TeamTest, SavingKeepsPlacesAndLeavesTheFriendsSlotFree) {
    const struct {
        Slots before, chosen, after;
    } cases[] = {
        {{1, 0, 2, 3, 0, 0}, {3, 2, 1}, {1, 0, 2, 3, 0, 0}},
        {{1, 0, 2, 3, 0, 0}, {3, 8, 7}, {8, 0, 7, 3, 0, 0}},
        {{0, 0, 0, 0, 1, 0}, {1, 2, 3, 4, 5, 6}, {2, 0, 3, 4, 1, 5}},
    };
    for (const auto& [before, chosen, after] : cases) {
        team::applySelection(lineUp(before, 1, 1), chosen);
        EXPECT_EQ(memory.formation()->slots(), after);
    }
}

// As the game's tip says: defenders in front, healers behind. A healer stands in front only when the back row is full.
TEST_F(TeamTest, ChosenHealersTakeTheBackRow) {
    // Indices 0 to 2 are the front row and 3 to 5 the back. Frog and deer are the healers: with
    // the friend at 5 the frog goes to 3, with the friend at 3 it goes to 4. In the last case
    // hare, wolf and friend fill the back, so the deer stands at 1.
    const unsigned fox = own(FOX)->recordId(), frog = own(FROG)->recordId(), deer = own(12130)->recordId(),
                   hare = own(HARE)->recordId(), wolf = own(WOLF)->recordId();
    const struct {
        Slots before, chosen, after;
        unsigned friendSlot;
    } cases[] = {
        {{fox, 0, 0, 0, 0, 0}, {fox, frog}, {fox, 0, 0, frog, 0, 0}, 5},
        {{fox, 0, 0, 0, 0, 0}, {fox, deer, hare, frog}, {fox, hare, 0, deer, frog, 0}, 5},
        {{fox, 0, 0, 0, 0, 0}, {fox, frog}, {fox, 0, 0, 0, frog, 0}, 3},
        {{fox, 0, 0, hare, wolf, 0}, {fox, hare, wolf, deer}, {fox, deer, 0, hare, wolf, 0}, 5},
    };
    for (const auto& [before, chosen, after, friendSlot] : cases) {
        team::applySelection(lineUp(before, fox, friendSlot), chosen, team::Seating::HEALERS_BEHIND);
        EXPECT_EQ(memory.formation()->slots(), after);
    }
    // Teams of their own, such as the dreamland's, seat in plain order.
    team::applySelection(lineUp({fox, 0, 0, 0, 0, 0}, fox, 5), {fox, frog});
    EXPECT_EQ(memory.formation()->slots(), (Slots{fox, frog, 0, 0, 0, 0}));
}

TEST_F(TeamTest, TheGrowthButtonFollowsTheSelectedCard) {
    LUserCard* young = own(FOX);
    LUserCard* grown = own(WOLF);
    grown->level(grown->maxLevel());
    lineUp({young->recordId(), grown->recordId(), 404, 0, 0, 0}, young->recordId(), 5);
    auto* page = open<LBandDetailView>();
    const auto isEnabled = [&](const char* name) { return cast<engine::Button>(page->findByName(name))->isEnabled(); };
    const auto select = [&](int slot) {
        page->slotSelected(slot);
        page->reloadData();
    };
    // Nothing has been selected yet, so the page starts on the fox, which is both the captain and
    // in slot 0.
    EXPECT_TRUE(isEnabled("btnEnhance"));
    EXPECT_EQ(memory.enhanceTargetCard(), young);

    // At its highest level the wolf can evolve but not be enhanced, so the fox has to be cleared
    // as the enhance target.
    select(1);
    EXPECT_TRUE(isEnabled("btnEvolve") && !isEnabled("btnTip"));
    EXPECT_EQ(memory.evolveSrcCard(), grown);
    EXPECT_EQ(memory.enhanceTargetCard(), nullptr);

    while (LUserCard* next = grown->createEvolveTargetCard()) grown->cardSpec(next->cardSpec());
    // The spec has changed, so the highest level is read again. With no further form left, only
    // the tip button remains.
    grown->level(grown->maxLevel());
    select(1);
    EXPECT_TRUE(!isEnabled("btnEvolve") && isEnabled("btnTip"));
    EXPECT_EQ(memory.evolveSrcCard(), nullptr);

    // A card that the player does not own.
    select(2);
    EXPECT_FALSE(isEnabled("btnEnhance") || isEnabled("btnTip"));

    // Makes the fox the target again, so the null below can only come from removing the page.
    select(0);
    page->removeFromParent();
    EXPECT_EQ(memory.enhanceTargetCard(), nullptr);
}

TEST_F(TeamTest, ALegendFightDoesNotStartOnceItsTimeIsUp) {
    memory.curStage(LStageConfigSpec::getStage(99, 1));
    // An end equal to the server time is already too late. The touch then has to open a popup and
    // leave no scene waiting.
    memory.legendEndTime(memory.serverTime());
    auto* check = open<LBandAdjustmentView>();
    check->type(FIGHT_CAMPAIGN);

    const Point button = check->findByName("btnFight")->worldBoundingBox().center();
    engine::TouchDispatcher::instance().began(button);
    engine::TouchDispatcher::instance().ended(button);
    EXPECT_FALSE(mlib::MScreenManager::isAllPopupsClosed());
    EXPECT_EQ(engine::director().pendingScene(), nullptr);
}

TEST_F(TeamTest, TheButtonShowsTheCaptainFirstAndNoMoreThanItHasRoomFor) {
    Slots ids;
    for (unsigned cardId : {BEE, SNAIL, MOUSE, HARE, FROG}) ids.push_back(own(cardId)->recordId());
    lineUp({ids[0], 0, ids[1], 0, ids[2], 0}, ids[1], 1);
    auto* button = open<LBandButton>();
    const auto portraits = [&] {
        Slots shown;
        for (const char* number : {"1", "2", "3", "4", "5"}) {
            const auto* card =
                cast<LCardViewMedium>(button->findByName(std::string("cardViewMedium") + number))->userCard();
            // An empty portrait is noted as 0.
            shown.push_back(card ? card->recordId() : 0);
        }
        return shown;
    };
    // The captain moves to the front, the others follow in slot order, and empty slots are skipped
    // rather than shown as gaps.
    EXPECT_EQ(portraits(), (Slots{ids[1], ids[0], ids[2], 0, 0}));

    // A captain who is not owned leaves the first portrait empty. Four places remain for five
    // cards, so the last card is not shown.
    lineUp({ids[0], ids[1], ids[2], ids[3], ids[4], 0}, 404, 5);
    memory.dispatchEvent(events::BAND_CHANGED);
    EXPECT_EQ(portraits(), (Slots{0, ids[0], ids[1], ids[2], ids[3]}));
}

}  // namespace
