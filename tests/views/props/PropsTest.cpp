/*
 * Tests the views and rules for props and gems against the sample world, which the fixtures load
 * in their constructors so that specs can be looked up by id in the test bodies. The icon and
 * detail tests feed one view several props in turn, to catch anything left over from the prop
 * before. The gem rules are called directly with numbers and specs, while the gem views are filled
 * through their setters and then asked what they show.
 */
#include <gmock/gmock.h>

#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LGemConfigSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/views/props/GemRules.h"
#include "Classes/views/props/LGemMountingView.h"
#include "Classes/views/props/LGemTransformView.h"
#include "Classes/views/props/LPropDetailView.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "mlib/ccext/MScreenManager.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/ViewTest.h"

namespace {

class PropViews : public support::ViewTest {
protected:
    PropViews() { support::loadSampleWorld(); }

    static LPropViewSmall* icon() { return add(LPropViewSmall::createWithCCB({100, 100})); }
};

TEST_F(PropViews, AnIconShowsItsStackInItsStarsFrame) {
    struct Case {
        unsigned propId;
        int amount;
        const char* frame;
        bool fragmentMask, boxMask;
    };
    // 2105 a gem of five stars, 101 the drill of four, 711 a box of three, 3101 a card fragment.
    const Case cases[] = {{2105, 12345, "empty_purple_s.png", false, false},
                          {101, 0, "empty_blue_s.png", false, false},
                          {2101, 3, "empty_white_s.png", false, false},
                          {3101, 7, "empty_green_s.png", true, false},
                          {711, 2, "empty_green_s.png", false, false}};
    // One icon serves all cases, so the mask of fragment 3101 must be gone again when 711 follows
    // it.
    auto* view = icon();
    for (const auto& [propId, amount, frame, fragmentMask, boxMask] : cases) {
        view->data(LUserProp::create(propId, amount));
        EXPECT_EQ(view->lblNum()->text(), std::to_string(amount)) << propId;
        EXPECT_EQ(view->spriteFrame()->imageName(), frame) << propId;
        EXPECT_EQ(view->spriteFragmentMask()->isVisible(), fragmentMask) << propId;
        EXPECT_EQ(view->spriteBoxMask()->isVisible(), boxMask) << propId;
        EXPECT_TRUE(view->cardSprite()->isVisible()) << propId;
    }

    // Without a prop the icon must blank itself, or it would go on showing the 711 from the last
    // case.
    view->data(nullptr);
    EXPECT_FALSE(view->cardSprite()->isVisible());
    EXPECT_FALSE(view->spriteFrame()->isVisible());
    EXPECT_EQ(view->lblNum()->text(), "");
}

// The frame ends just below the texts, however short, and grows again for a supporter's block, never past its layout;
// its background follows, and its title, ribbon and close button keep their places at its top.
TEST_F(PropViews, APropsDetailEndsItsFrameBelowItsTexts) {
    using engine::Node;
    auto* detail = show<LPropDetailView>();
    const float layoutHeight = detail->height();
    // Relies on the order of children: the frame comes first in the dialog, the background first
    // in the frame.
    Node* frame = detail->children().front().get();
    Node* background = frame->children().front().get();
    Node* lower = detail->findByName("layerDetailInfo");
    // Edges are compared in world coordinates, since the nodes have different parents.
    const auto bottomOf = [](Node* node) { return node->worldBoundingBox().origin.y; };
    const auto topOf = [](Node* node) {
        return node->worldBoundingBox().origin.y + node->worldBoundingBox().size.height;
    };
    // Collects the frame's children that lie wholly in the upper half, measured at the full layout
    // height before a prop is set. The background reaches below the middle and stays out, so it is
    // checked by itself.
    std::vector<std::pair<Node*, float>> atTop;  // each with its distance from the top
    for (const auto& child : frame->children())
        if (bottomOf(child.get()) > bottomOf(detail) + layoutHeight / 2)
            atTop.emplace_back(child.get(), topOf(detail) - topOf(child.get()));
    // Without this the loop over atTop could pass by having nothing to check.
    ASSERT_GE(atTop.size(), 3u);
    // Takes the height from the dialog at the time of the call, so the same check serves the short
    // and the grown frame. The text layer must end 34 above the bottom edge, within a tolerance of
    // 1.
    const auto expectFitted = [&](const char* when) {
        EXPECT_NEAR(bottomOf(lower) - bottomOf(detail), 34, 1) << when;
        EXPECT_NEAR(bottomOf(background), bottomOf(detail), 1) << when;
        EXPECT_NEAR(topOf(background), topOf(detail), 1) << when;
        for (const auto& [node, distance] : atTop) EXPECT_NEAR(topOf(detail) - topOf(node), distance, 1) << when;
    };

    detail->prop(LPropSpec::getPropById(711));  // a box: one line of description, one of origin
    const float shortHeight = detail->height();
    EXPECT_LT(shortHeight, layoutHeight - 150);
    expectFitted("short texts");

    // The supporter's block needs room of its own, so the height must rise again, at most to that
    // of the layout.
    detail->setSupport(true, "Ann");
    EXPECT_GT(detail->height(), shortHeight);
    EXPECT_LE(detail->height(), layoutHeight);
    expectFitted("with a supporter");

    // Taking the supporter away must bring back the first height exactly; a fit that added to the
    // current height instead of measuring the texts anew would drift here.
    detail->setSupport(false, "");
    EXPECT_FLOAT_EQ(detail->height(), shortHeight);
}

TEST_F(PropViews, GreyStaysThroughANewStackAndATapReachesTheOwner) {
    auto* view = icon();
    // Grey is set before there is any data, so filling the icon must not reset it.
    view->setGray(true);
    view->data(LUserProp::create(2101, 4));
    EXPECT_TRUE(view->isGray());

    int taps = 0;
    view->addEventListener(LPropViewSmall::EVENT_TAPPED,
                           [&taps](mlib::MEvent* event) { taps += event->target() != nullptr; });
    view->onTapped();
    EXPECT_EQ(taps, 1);
    // The icon lets touches pass, so something beneath it, such as a scrolling list, can still get
    // them.
    EXPECT_FALSE(view->swallowsTouches());
}

}  // namespace

namespace {

class GemRules : public support::ViewTest {
protected:
    GemRules() { support::loadSampleWorld(); }
};

TEST_F(GemRules, ABatchIsBoundByTheStackTheCoinsAndNinetyNine) {
    struct Case {
        int coins, cost, gems;
        unsigned most;
    };
    // A cost of 0 sets no limit of coins; a stack of fewer than four or no coins allows none.
    const Case cases[] = {{5 * 500, 500, 10, 2}, {3 * 500, 500, 40, 3}, {10'000'000, 500, 1000, 99},
                          {0, 0, 12, 3},         {499, 500, 40, 0},     {1000, 500, 3, 0},
                          {-5, 500, 8, 0},       {1000, -1, 8, 2}};
    for (const auto& [coins, cost, gems, most] : cases)
        EXPECT_EQ(gems::batchMaximum(coins, cost, gems), most) << coins << " " << cost << " " << gems;
}

TEST_F(GemRules, OnlyAGemBelowTheTopWithARowFuses) {
    // 2106 is the top of its family and has no next level, so nextLevel can return null and
    // callers must check for it.
    EXPECT_EQ(gems::nextLevel(LPropSpec::getPropById(2105))->prop_id(), 2106u);
    EXPECT_EQ(gems::nextLevel(LPropSpec::getPropById(2106)), nullptr);
    EXPECT_TRUE(gems::canFuse(LPropSpec::getPropById(2101)));
    // 101 is a drill, not a gem; neither it nor a null spec may fuse.
    EXPECT_FALSE(gems::canFuse(LPropSpec::getPropById(101)));
    EXPECT_FALSE(gems::canFuse(nullptr));

    std::vector<unsigned> others;
    // Candidates share the level of 2203, the last digit, and come from other families in rising
    // order; the gem itself is not offered.
    for (auto* gem : gems::transformCandidates(LPropSpec::getPropById(2203))) others.push_back(gem->propId());
    EXPECT_THAT(others, testing::ElementsAre(2103u, 2403u, 2503u, 2603u, 2703u, 2803u));
}

}  // namespace

namespace {

class GemViews : public support::ViewTest {
protected:
    GemViews() { support::loadSampleWorld(); }
};

TEST_F(GemViews, AShortListOfDestinationsLeavesTheRestEmpty) {
    auto* dialog = LGemTransformView::createWithCCB(engine::winSize());
    dialog->oldGemSpec(LGemConfigSpec::getGemsByFamilyAndLevel(21, 1));
    dialog->oldUserProp(LUserProp::create(2101, 5));
    // Two destinations for a dialog with more places: the places are numbered from 1, so gemDes2
    // gets the second entry, 2401.
    dialog->newUserProps(Array<LUserProp>::create({LUserProp::create(2201, 0), LUserProp::create(2401, 0)}));
    add(dialog);
    const auto destination = [dialog](int number) {
        return static_cast<LPropViewSmall*>(dialog->findByName("gemDes" + std::to_string(number)))->data();
    };
    EXPECT_EQ(destination(2)->propId(), 2401u);
    // Places past the end of the list must hold no prop at all, not a leftover or a repeated one.
    for (int number : {3, 6, 7, 8}) EXPECT_EQ(destination(number), nullptr) << number;
    EXPECT_EQ(dialog->amount(), 1u);
}

TEST_F(GemViews, ASlotBeyondTheEquipmentsSlotsShowsNothingToDo) {
    // The tag chooses the slot this view stands for, and 7 lies past the slots of the sample
    // equipment.
    auto* slot = load<LGemAtomicMountView>(R"(<LGemAtomicMountView tag="7" layout="props/GemSlot"/>)");
    auto* equip = LUserEquipCard::create(LEquipSpec::getEquipById(60120));
    ASSERT_NE(equip, nullptr);
    // This is a copy, so the changed status takes effect only once the set is handed back. With
    // the first slot mounted, a view that fell back to it would show a layer and fail the checks
    // below.
    auto slots = equip->gemSet();
    slots[0].status = LUserEquipCard::SlotMounted;
    equip->gemSet(slots);
    slot->currentEquip(equip);
    slot->reloadData();
    EXPECT_FALSE(slot->findByName("layerDrill")->isVisible());
    EXPECT_FALSE(slot->findByName("layerMount")->isVisible());
    // The handlers are called directly, past the hidden layers, and must themselves notice that
    // there is no slot and open no popup.
    slot->onDrillTapped();
    slot->onUnmountTapped();
    EXPECT_TRUE(mlib::MScreenManager::isAllPopupsClosed());
}

}  // namespace
