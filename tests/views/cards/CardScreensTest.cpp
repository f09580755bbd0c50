/*
 * Opens the card screens (filter, detail popup, hero sheet, equipment page, bonds and the swipe
 * viewer) and checks what they show and what they write back to memory. Most tests prepare cards
 * and player data, open one view, then find its children by name anywhere in the running scene.
 * Because of that search, views sharing child names must not be open together when one of them is
 * read. The Viewer fixture adds finger swipes on a controlled clock. The last two tests check pure
 * calculations without a scene.
 */
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserPartner.h"
#include "Classes/specs/LPartnerSpec.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/cards/Collection.h"
#include "Classes/views/cards/LCardDetailView.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/cards/LCardScrollView.h"
#include "Classes/views/cards/LEquipCardDetailView.h"
#include "Classes/views/cards/LMainCardDetailView.h"
#include "Classes/views/cards/LPartnerCellView.h"
#include "Classes/views/cards/LPartnerSmallView.h"
#include "Classes/views/cards/SwipeRules.h"
#include "Classes/views/growth/LEnhancePreviewView.h"
#include "engine/base/Clock.h"
#include "engine/render/ProgressTimer.h"
#include "tests/views/cardlist/CardListTest.h"

using engine::Node;
using mlib::tr;

namespace {

class CardScreens : public CardListTest {
protected:
    static constexpr unsigned LAST_FORM = 10163;

    template <class T = Node>
    static T* named(const std::string& name) {
        // The search covers the whole scene, popups included, and the name says nothing about
        // which view the node belongs to.
        return cast<T>(engine::director().runningScene()->findByName(name));
    }
    static std::string text(const std::string& name) { return named<engine::Label>(name)->text(); }
    static bool shows(const std::string& name) { return named(name)->isVisibleInTree(); }

    LCardDetailView* openDetail(LUserCard* card) {
        // An earlier detail left open would have buttons of the same names, and named() could
        // return those.
        mlib::MScreenManager::closeAllPopups();
        auto* detail = LCardDetailView::createWithCCB(engine::winSize());
        // Set before the card, so that the choice between enhancing and evolving is already asked
        // for when the card arrives.
        detail->showEnhanceOrEvolve(true);
        detail->userCard(card);
        mlib::MScreenManager::popup(detail);
        return detail;
    }
    void showSheet(LUserCard* card) {
        auto* page = LMainCardDetailView::createWithCCB(engine::winSize());
        page->userCard(card);
        add(page);
    }
    // The top level is read from the spec because the card does not exist yet when its level is
    // passed to own().
    LUserCard* ownAtTopLevel(unsigned cardId) { return own(cardId, LMainSpec::getCardById(cardId)->maxLevel()); }
};

TEST_F(CardScreens, FilterWritesOnlyOnApplyAndADisabledStarAsOff) {
    auto* filter = LCardFilter::create();
    // Holds a reference of its own, so the filter outlives the frames that run() steps through.
    const Ref<LCardFilter> keep = filter;
    bool sawNewValues = false;
    LCardFilterView::open(filter, LCardFilterView::FLAG_STAR4, filter, [&] { sawNewValues = !filter->star3(); });
    run(1);
    tap(named("btnStar3"));
    // This star is disabled by FLAG_STAR4, so the tap is not what turns it off; applying does
    // that.
    tap(named("btnStar4"));
    // The tap on star 3 has changed only the view so far. The filter keeps its old value until the
    // view is applied.
    EXPECT_TRUE(filter->star3());
    EXPECT_FALSE(shows("btnFrog"));

    tap(named("layerStar6")->worldBoundingBox().center() - Point{0, 110});  // Apply
    // The callback already read star 3 as off, so the values are written before it is called.
    EXPECT_TRUE(sawNewValues);
    EXPECT_FALSE(filter->star4());
    // Star 5 was never touched, and the frog button is hidden. Applying must leave both values as
    // they were.
    EXPECT_TRUE(filter->star5() && filter->frog());
}

TEST_F(CardScreens, DetailMakesAGrowingCardTheTargetAndNotItsOwnMaterial) {
    LUserCard *fox = own(FOX), *bee = own(BEE), *wolf = own(WOLF);
    memory.enhanceTargetCard(wolf);
    memory.enhanceMaterialCards(Array<LUserCard>::create({fox, bee}));
    openDetail(fox);
    EXPECT_TRUE(shows("btnEnhance"));
    // The fox was listed as a material for the wolf. Opening it makes it the target, so it has to
    // leave the list, while the bee may stay.
    EXPECT_EQ(memory.enhanceTargetCard(), fox);
    ASSERT_EQ(memory.enhanceMaterialCards().size(), 1u);
    EXPECT_EQ(memory.enhanceMaterialCards().first(), bee);

    // With no target beforehand, opening the wolf empties the list altogether, even though the bee
    // is a different card.
    memory.enhanceTargetCard(nullptr);
    openDetail(wolf);
    EXPECT_TRUE(memory.enhanceMaterialCards().empty());
}

TEST_F(CardScreens, DetailOffersEvolutionAtTheTopLevelOrSaysWhyNot) {
    LUserCard* fox = ownAtTopLevel(FOX);
    // This early in the campaign a card at its top level still gets the enhance button, which only
    // explains itself when tapped. From campaign 2 the evolve button takes its place.
    memory.hostProfile()->campaign(1);
    memory.hostProfile()->stage(1);
    tap(openDetail(fox)->btnEnhance());
    EXPECT_EQ(takeTooltip(), tr("这张卡牌已经升级到了满级。"));

    memory.hostProfile()->campaign(2);
    openDetail(fox);
    EXPECT_TRUE(shows("btnEvolve") && !shows("btnEnhance"));
    EXPECT_EQ(memory.evolveSrcCard(), fox);
    EXPECT_EQ(memory.evolveDstCard()->cardId(), FOX + 1);

    tap(openDetail(ownAtTopLevel(LAST_FORM))->btnEvolve());
    EXPECT_EQ(takeTooltip(), tr("这张卡牌不能再进阶了。"));
    // The last form has no next one, so the refused tap must leave the fox as the source of the
    // evolution.
    EXPECT_EQ(memory.evolveSrcCard(), fox);
}

TEST_F(CardScreens, DetailOfEquipmentNeverLocksAndChoosesItsGrowth) {
    LUserEquipCard* blade = arm(own(FOX));
    auto* detail = show<LCardDetailView>();
    // Asks for the lock on purpose: equipment must show neither lock button even then.
    detail->showLock(true);
    detail->showEnhanceOrEvolve(true);
    detail->userEquipCard(blade);
    EXPECT_FALSE(detail->btnLock()->isVisible() || detail->btnUnlock()->isVisible());
    EXPECT_TRUE(detail->btnEnhance()->isVisible() && detail->viewCardEquip()->isVisible());
    EXPECT_EQ(memory.enhanceTargetEquipCard(), blade);
}

TEST_F(CardScreens, SheetTakesTheWeaponOfABraveArenaCardFromItsSnapshot) {
    LUserCard* fox = own(FOX);
    // The fox wears a blade of its own besides the one in the snapshot, so the sheet has two
    // weapons to choose from.
    arm(fox);
    const Ref<LUserBraveArenaSelfCard> snapshot = LUserBraveArenaSelfCard::create();
    snapshot->weapon(LUserEquipCard::create(LEquipSpec::getEquipById(BLADE)));
    snapshot->weapon()->level(20);
    fox->context(snapshot);
    showSheet(fox);
    EXPECT_EQ(text("lblAttack"), engine::format("%d+%d", fox->damage(), snapshot->weapon()->attr()));
    EXPECT_EQ(text("lblHP"), std::to_string(fox->hp()));
}

// The lists count what the equipment adds, the detail shows the hero's part and the gear's apart, and the altar shows
// only the hero's own part, which enhancing raises, under a caption that says so.
TEST_F(CardScreens, ListsCountTheGearTheDetailSplitsItAndTheAltarNamesTheHerosOwnPart) {
    LUserCard* fox = own(FOX, 5);
    const int gear = arm(fox, 10)->attr();
    // The totals are worked out on request, so this has to follow arm() for the gear to be
    // included.
    fox->setTotalValue();
    // With gear worth 0 the total and the hero's own part would be equal, and the checks below
    // could not tell them apart.
    ASSERT_GT(gear, 0);
    ASSERT_EQ(fox->total_damage_calculate(), fox->damage() + gear);

    auto* list =
        add(LCardTableView::create(LCardTableView::kCellModeTeam, LCardTableView::kSelectModeMulti, LIST_SIZE));
    list->cards(memory.mainCards());
    list->reloadData();
    EXPECT_EQ(cast<engine::Label>(list->cellAt(0)->findByName("lblAttack"))->text(),
              std::to_string(fox->total_damage_calculate()));
    // The list has a lblAttack too, and text() would search it along with the sheet opened next.
    list->removeFromParent();

    auto* sheet = add(LMainCardDetailView::createWithCCB(engine::winSize()));
    sheet->userCard(fox);
    sheet->reloadData();
    EXPECT_EQ(text("lblAttack"), engine::format("%d+%d", fox->damage(), gear));
    sheet->removeFromParent();

    // The altar view is handed no card. It takes the target from memory, which must be set before
    // the reload.
    memory.enhanceTargetCard(fox);
    add(LEnhancePreviewView::createWithCCB({640, 1004}))->reloadData();
    EXPECT_EQ(text("lblDamage"), std::to_string(fox->damage()));
    EXPECT_EQ(text("lblHp"), std::to_string(fox->hp()));
    std::set<std::string> captions;
    // Captions are gathered by their text from the visible labels, so the check does not depend on
    // node names.
    engine::director().runningScene()->forEachDescendant([&](Node* node) {
        if (auto* label = cast<engine::Label>(node); label && label->isVisibleInTree()) captions.insert(label->text());
    });
    EXPECT_TRUE(captions.contains(tr("Own attack")) && captions.contains(tr("Own health")));
    EXPECT_EQ(tr("Own attack"), "базовая");
}

TEST_F(CardScreens, SheetStacksLongTextsAndAShortSuitWithoutOverlap) {
    LUserCard* fox = own(LAST_FORM);
    LMainSpec* row = fox->mainSpec();
    // Twelve extra sentences make the description taller than usual, which has to push everything
    // below it down and bring up the scroll arrow.
    for (int i = 0; i < 12; ++i) row->desc() += " Очень длинный рассказ о подвигах героя.";
    // Without its first bonus the suit is one row short. The second bonus moves up into row 1, and
    // the last row used by the bonuses is hidden instead of leaving a gap.
    row->equipbonus1Type(0);
    row->equipbonus1Value(0);
    showSheet(fox);

    EXPECT_EQ(text("lblEquipSuitDesc_1"), mlib::trf("攻击+%d", row->equipbonus2Value()));
    EXPECT_FALSE(shows("layerEquipSuitName_3"));
    // Holds the bottom edge of the block above, starting from the top of the content. Y grows
    // upwards, so each block's top may not exceed it, and at the end it must still lie inside the
    // content.
    float above = named("layerDetailContent")->worldBoundingBox().maxY();
    for (const char* name : {"lblSkillDesc", "lblSpecialSkillDesc", "lblSpecialSkillDesc_2", "lblInfluenceSkillDesc",
                             "lblDesc", "lblEquipSuitDesc_2", "layerEquipSuitName_4", "lblOriginDesc"}) {
        const Rect box = named(name)->worldBoundingBox();
        EXPECT_LE(box.maxY(), above) << name;
        above = box.minY();
    }
    EXPECT_GE(above, named("layerDetailContent")->worldBoundingBox().minY());
    EXPECT_TRUE(shows("spriteScrollArrow"));
}

TEST_F(CardScreens, EquipmentPageSkipsLockedSlotsAndRegainsItsGemArea) {
    using Equip = LUserEquipCard;
    auto* page = show<LEquipCardDetailView>();
    Equip* blade = arm(own(FOX));
    // Four default slots leave nothing to show, so the gem area folds to height 0. The second call
    // on the same page has to unfold it again.
    blade->gemSet(std::vector<Equip::GemInfo>(4));
    page->userEquipCard(blade);
    EXPECT_EQ(named("layerGem")->height(), 0);

    // The default first slot is skipped and the others move up: the mounted gem takes view 1, the
    // closed slot view 2 and the opened one view 3. View 4 is left over and hidden.
    blade->gemSet({{}, {21, 1, Equip::SlotMounted}, {0, 0, Equip::SlotClosed}, {0, 0, Equip::SlotOpened}});
    page->userEquipCard(blade);
    EXPECT_GT(named("layerGem")->height(), 0);
    EXPECT_TRUE(shows("gemFrame1") && !shows("spriteGemLock1"));
    EXPECT_TRUE(shows("spriteGemLock2") && !shows("spriteGemAdd2"));
    EXPECT_TRUE(shows("spriteGemAdd3"));
    EXPECT_FALSE(shows("layerGemView4"));
}

TEST_F(CardScreens, BondShowsItsLevelAndOnlyNamesTheMembersOfAnotherPlayersCard) {
    LPartnerSpec* bond = LPartnerSpec::getSpecById(1);
    bond->maxLvl(3);
    bond->levelValues({100, 200, 250, 400, 500});
    auto* record = LUserPartner::create();
    record->partnerId(1);
    // 1000 is more than the first four level values together (950), so maxLvl, not the experience,
    // holds the bond at level 3 and the progress at 100.
    record->exp(1000);
    memory.partners().add(record);
    // Names the family of the bond's first member as the other player's card, which is why that
    // member counts as in the band although it is not lit.
    memory.friendCardFamilyId(bond->places().front());

    auto* row = LPartnerCellView::createWithCCB(engine::winSize());
    row->partner(bond);
    // In this mode a tap may only bring up the member's name, so a tap event reaching the listener
    // fails the test.
    row->addEventListener(LPartnerSmallView::EVENT_TAPPED, [] { ADD_FAILURE(); });
    add(row);
    EXPECT_THAT(text("lblType"), testing::EndsWith(" + 3%"));
    EXPECT_EQ(named<engine::ProgressTimer>("prog")->percentage(), 100);
    EXPECT_TRUE(shows("layerLv3") && !shows("layerLv4"));

    auto* captain = named<LPartnerSmallView>("viewPartner0");
    EXPECT_TRUE(captain->isInBand() && !captain->isLightOn());
    tap(captain);
    EXPECT_EQ(text("lblText"), captain->card()->name());
    // The first member sits near the left edge, so its name bubble must be shifted to stay at
    // least 10 inside.
    EXPECT_GE(named("lblText")->parent()->worldBoundingBox().minX(), 10);
}

class Viewer : public CardScreens {
protected:
    Viewer() { viewer = LCardScrollView::open(Array<engine::Object>::create({own(FOX), own(WOLF), own(TIGER)}), 0); }

    /// The card of the only page, once that is fully there; else 0.
    unsigned settledCard() {
        run(1.2f);
        const auto pages = viewer->viewContent()->children();
        // During a turn there may be a second page or a half faded one. Returning 0 then makes the
        // comparison with a card id fail instead of reading the wrong page.
        if (pages.size() != 1 || pages[0]->opacity() != 255) return 0;
        return cast<LMainCardDetailView>(pages[0].get())->userCard()->cardId();
    }
    /// Each move is the finger's next x, reached after `seconds`.
    static void swipe(float startX, std::initializer_list<float> moves, double seconds) {
        auto& finger = engine::TouchDispatcher::instance();
        Point place{startX, 300};
        finger.began(place);
        for (float x : moves) {
            // The clock moves before the finger does, so the speed of each move is its distance
            // divided by `seconds`.
            engine::clock::advance(seconds);
            finger.moved(place = {x, place.y});
        }
        finger.ended(place);
    }

    Ref<LCardScrollView> viewer;
};

TEST_F(Viewer, TurnsByALongDragOrAFlickAndStopsAtTheEnds) {
    // The same 280 to the left is covered twice. In 1 second it is too short and too slow to turn
    // the page; in 0.1 seconds its speed alone turns it.
    swipe(500, {220}, 1);
    EXPECT_EQ(settledCard(), FOX);
    swipe(500, {220}, 0.1);
    EXPECT_EQ(settledCard(), WOLF);
    swipe(600, {100, 250}, 0.1);  // flicked back from beyond half way
    EXPECT_EQ(settledCard(), WOLF);
    // 500 to the left is far enough to turn the page even at a slow pace.
    swipe(600, {100}, 1);
    EXPECT_EQ(settledCard(), TIGER);
    EXPECT_FALSE(shows("btnRight"));
    swipe(400, {600, 100}, 0.1);  // half faded, then flicked past the end
    EXPECT_EQ(settledCard(), TIGER);
}

TEST_F(Viewer, KeepsOnePageThroughQuickArrowTaps) {
    tap(viewer->btnRight());
    // Lets only part of the page change pass, so the next tap lands in the middle of it. It must
    // still count, and no extra page may be left behind.
    run(0.1f);
    tap(viewer->btnRight());
    EXPECT_EQ(settledCard(), TIGER);
    tap(viewer->btnLeft());
    run(0.1f);
    tap(viewer->btnRight());
    EXPECT_EQ(settledCard(), TIGER);
}

TEST_F(Viewer, TakesNoSwipeWithoutItsArrows) {
    memory.dispatchEvent(LCardScrollView::EVENT_HIDE_ARROW);
    // The same slow drag turns a page while the arrows are shown, so only their absence can stop
    // it here.
    swipe(600, {100}, 1);
    EXPECT_EQ(settledCard(), FOX);
    EXPECT_FALSE(shows("btnRight"));
    memory.dispatchEvent(LCardScrollView::EVENT_SHOW_ARROW);
    EXPECT_TRUE(shows("btnRight"));
}

TEST(SwipeRules, FadeOutOverTheFirstHalfAndInOverTheSecond) {
    // The opacity falls to 0 at half way and rises again on the next page. A quarter gives 255 *
    // (1 - 2 * 0.25) = 127.5, cut to 127, and three quarters gives the same with step 1. Exactly
    // half still belongs to the old page, and 1.4 is held at one full step.
    const std::tuple<float, int, int> cases[] = {{0, 0, 255},     {0.25f, 0, 127}, {-0.5f, 0, 0},
                                                 {0.75f, 1, 127}, {-1, -1, 255},   {1.4f, 1, 255}};
    for (const auto& [progress, step, opacity] : cases) {
        EXPECT_EQ(cards::swipeLook(progress).step, step) << progress;
        EXPECT_EQ(cards::swipeLook(progress).opacity, opacity) << progress;
    }
}

TEST(Collection, CutsTheShareOffAfterTwoDecimals) {
    // 2/3 would round to 66.67 but is cut to 66.66, and 3/7 is 42.857..., cut to 42.85. Trailing
    // zeros are dropped, and a total of 0 gives 0% without a division.
    const std::pair<collection::Progress, const char*> cases[] = {{{0, 0}, "0/0(0%)"},
                                                                  {{2, 3}, "2/3(66.66%)"},
                                                                  {{1, 2}, "1/2(50%)"},
                                                                  {{3, 7}, "3/7(42.85%)"},
                                                                  {{7, 7}, "7/7(100%)"}};
    for (const auto& [progress, expected] : cases) EXPECT_EQ(progress.textWithShare(), expected);
}

}  // namespace
