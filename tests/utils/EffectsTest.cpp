/*
 * Runs the helpers behind the game's views on a stage and checks what a player would notice: how
 * far bars fill, which touches get through, where marks lie and which pixels a cut picture has.
 * The fixture supplies experience gaps for three levels, a player's experience and a bar, and
 * notes chosen events in `heard`. A test calls a helper, turns the clock frame by frame and then
 * looks at the nodes, so what it expects of a motion holds only for the time run before.
 */
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/CampaignCells.h"
#include "Classes/utils/CardLooks.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/utils/Nodes.h"
#include "Classes/utils/ProgressBars.h"
#include "Classes/utils/ViewEvents.h"
#include "engine/render/Alpha.h"
#include "engine/render/Image.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MSprite.h"
#include "mlib/ccext/MUtils.h"
#include "tests/utils/UtilsTest.h"

using namespace lutils;
using engine::Node;
using engine::Sprite;

namespace {

class Effects : public UtilsTest {
protected:
    Effects() {
        // The player's 80 points are 40 percent of level 20's gap of 200, which is where the
        // experience bar comes to rest in the tests below.
        for (auto [level, gap] : {std::pair{18, 100}, {19, 150}, {20, 200}}) {
            auto* row = addRow<LLevelConfigSpec>();
            row->level(level), row->expGap(gap);
        }
        player.exp(80);
        // Tests compare `heard` as a whole, so an event added here must also be added to their
        // expected lists.
        listenTo({events::LEVEL_UP_START_FOR_EXP_PROG, events::LEVEL_UP_CONTINUE, events::SHOW_REWARD,
                  events::PROGRESSBAR_END, events::INFOBAR_SHOW_END});
    }

    Node* addBox(Rect box, Node* parent = nullptr) {
        Node* node = add(Node::create(), parent);
        node->setPosition(box.origin);
        node->setContentSize(box.size);
        return node;
    }

    // Checks the start after a single frame and the end after 1.1 seconds more. The tolerance
    // allows for that first frame: a fill of 100 percent a second covers 100 / 30, about 3.3, in
    // it.
    void expectFill(float from, float to) {
        tick();
        EXPECT_NEAR(bar->percentage(), from, 100 * FRAME + 0.1f);
        run(1.1f);
        EXPECT_FLOAT_EQ(bar->percentage(), to);
    }

    // Initialised after the base classes, so the scene that add needs is already running.
    engine::ProgressTimer* bar = add(engine::ProgressTimer::create());
};

TEST_F(Effects, TheExperienceBarFillsFromWhereItWas) {
    // Before the gain of 30 the player had 80 - 30 = 50 of 200, hence 25 percent.
    play_animation_for_exp(bar, 30, 20);
    expectFill(25, 40);
    // A gain of 81 exceeds the 80 points held, which would start the bar at -1; it starts at 0
    // instead.
    play_animation_for_exp(bar, 81, 20);
    expectFill(0, 40);
    EXPECT_THAT(heard, ElementsAre(events::SHOW_REWARD, events::SHOW_REWARD));
}

TEST_F(Effects, TheExperienceBarWaitsAtEachLevelUp) {
    memory.shouldShowLevelUpView(true);
    // The gain is 30 to finish level 18, all 150 of level 19 and 80 into level 20. The bar so
    // starts at 70 of 100 and needs three fills, each of the later ones released by an event.
    play_animation_for_exp(bar, 30 + 150 + 80, 18);
    expectFill(70, 100);
    memory.dispatchEvent(events::LEVEL_UP_CONTINUE_FOR_EXP_PROG);
    expectFill(0, 100);
    memory.dispatchEvent(events::LEVEL_UP_END_FOR_EXP_PROG);
    expectFill(0, 40);
    // Nothing is left to fill, so a further event must not move the bar.
    memory.dispatchEvent(events::LEVEL_UP_CONTINUE_FOR_EXP_PROG);
    expectFill(40, 40);
    EXPECT_THAT(heard,
                ElementsAre(events::LEVEL_UP_START_FOR_EXP_PROG, events::LEVEL_UP_CONTINUE, events::SHOW_REWARD));
}

TEST_F(Effects, BarsRunTheirCourseAndSaySo) {
    Node* strip = Node::create();
    strip->setContentSize({200, 40});
    popup_info_bar(strip);
    show_progress_bar(bar, {100, 50}, 1);
    // The first leg takes one second to reach 100. The second begins again at 0 and is 0.2 seconds
    // old here, hence 20; it reaches 50 at 1.5 seconds, before the next look at 1.6.
    run(1.2f);
    EXPECT_NEAR(bar->percentage(), 20, 3);
    run(0.4f);
    EXPECT_NEAR(strip->positionX(), 640 + 200 - 170, 0.01);
    EXPECT_THAT(heard, ElementsAre(events::INFOBAR_SHOW_END, events::PROGRESSBAR_END));
}

TEST_F(Effects, BlockersSwallowTouchesForTheirTime) {
    struct Probe : engine::Layer {
        // The count is at least 1 when it is returned, so the probe claims every touch that gets
        // to it.
        bool touchBegan(const engine::Touch&) override { return ++touches; }
        int touches = 0;
    };
    auto* probe = add(make<Probe>());
    probe->setTouchEnabled(true);
    probe->setTouchPriority(-100);
    // Resets the count with each tap, so the answers do not depend on each other.
    const auto reaches = [&](Point point) { return tap(point), std::exchange(probe->touches, 0) == 1; };

    disable_fullscreen(0.5f);
    run(0.4f);
    EXPECT_FALSE(reaches({300, 900}));
    run(0.2f);
    EXPECT_TRUE(reaches({300, 900}));

    // A time of 0 sets no limit: the blocker still stands after five seconds and goes only when
    // all are closed. The box lies at 110 to 160 across and 120 to 170 up in the world, and each
    // outside point misses one edge by 5.
    disable_fullscreen_except(0, addBox({10, 20, 50, 50}, addBox({100, 100, 0, 0})));
    run(5);
    EXPECT_TRUE(reaches({130, 140}));
    for (Point outside : {Point{105, 140}, {165, 140}, {130, 115}, {130, 175}}) EXPECT_FALSE(reaches(outside));
    closeAllDisableFullscreens();
    EXPECT_TRUE(reaches({105, 140}));
}

TEST_F(Effects, ADraggedCardIsInASlotFromItsLeftEdgeOn) {
    // The slot spans 110 to 160 in the world. The first card's centre is at 100 + 10 = 110, on the
    // left edge, and counts; the second's is at 150 + 10 = 160, on the right edge, and does not.
    const Node* slot = addBox({10, 10, 50, 50}, addBox({100, 100, 0, 0}));
    EXPECT_TRUE(is_center_in_view(addBox({100, 120, 20, 20}), slot));
    EXPECT_FALSE(is_center_in_view(addBox({150, 120, 20, 20}), slot));
}

TEST_F(Effects, OneEffectContainerLiesAboveABattle) {
    Node* battle = addBox({});
    battle->setName("battle");
    // The search goes from the node up through its parents to the one named "battle". The bar is
    // only a sibling of the battle, so it gets null below.
    Node* container = get_effect_container_for_battle(addBox({}, battle));
    EXPECT_EQ(container, scene->children().back());
    EXPECT_EQ(container, get_effect_container_for_battle(battle));
    EXPECT_EQ(get_effect_container_for_battle(bar), nullptr);
}

TEST_F(Effects, FasterBattlesNeedALevelOrVip) {
    // Speed 3 is asked for each time. A required level of 21 allows 1, while 20 is enough for 2,
    // and only VIP time that has not run out allows 3.
    config.battleSpeed2Level(21);
    EXPECT_EQ(change_speed_if_vip_expire(3), 1u);
    config.battleSpeed2Level(20);
    EXPECT_EQ(change_speed_if_vip_expire(3), 2u);
    player.vipTime(NOW + 1);
    EXPECT_EQ(change_speed_if_vip_expire(3), 3u);
    restore_battle_speed();
    EXPECT_EQ(engine::director().timeScale(), 2);
}

TEST_F(Effects, TutorialMarksFitTheirTarget) {
    Node* container = addBox({5, 5, 0, 0});
    // Targets are converted to the container's space, so 105, 205 becomes 100, 200 in a container
    // at 5, 5.
    add_newbie_frame(addBox({105, 205, 120, 200}), container);
    add_newbie_frame_animation(addBox({105, 205, 120, 200}), container);
    add_newbie_frame_animation(addBox({0, 0, 60, 60}), container);
    const auto marks = container->children();
    EXPECT_EQ(marks[0]->boundingBox(), Rect(100, 200, 120, 200));
    // The animated mark is a square as wide as the target and centred on its height: 200 + (200 -
    // 120) / 2 = 240.
    EXPECT_EQ(marks[1]->boundingBox(), Rect(100, 240, 120, 120));
    EXPECT_EQ(marks[2]->scale(), 1);
}

TEST_F(Effects, EveryDecorationHasItsPicturesAndOutlivesAPurgeOfTheCaches) {
    for (unsigned family : {446, 447}) {
        auto* row = addRow<LMainSpec>();
        row->cardId(family), row->familyId(family);
        show_card_effect(scene, scene, family);
    }
    show_spirit_effect(scene, 11);
    for (unsigned badge : {19, 20, 21, 22, 28, 29}) EXPECT_TRUE(run_badge_effect_if_need(scene, badge));
    EXPECT_FALSE(run_badge_effect_if_need(scene, 1));
    run_card_small_effect(add(Sprite::create()), 5);
    run_notify_animate(add(Sprite::create()));
    run_notify_lantern_animate(addBox({}));
    const auto sprite = [&] { return add(Sprite::create()); };
    // Goes through four types, each in grey and in colour; the grey call gets a sprite with a
    // picture in second place, the other an empty one.
    for (unsigned type = 6; type <= 9; ++type) {
        Sprite* background = add(Sprite::create("bg_cell_blue_border.png"));
        for (bool gray : {true, false})
            changeDreamlandCampaignFlag(sprite(), gray ? add(Sprite::create("clear.png")) : sprite(), sprite(),
                                        background, engine::Label::create(), type, gray);
    }
    EXPECT_THAT(log.errors(), IsEmpty());

    clear_cache();
    // Taken after the purge, so that only errors from the running animations count.
    const auto errorsSoFar = log.errors();
    // Gives the animations time to change frames with the caches empty.
    run(2);
    scene->forEachDescendant([](Node* node) {
        if (auto* each = cast<Sprite>(node)) {
            EXPECT_TRUE(each->frame());
        }
    });
    EXPECT_EQ(log.errors(), errorsSoFar);
}

TEST_F(Effects, AMapCellIsCutOnceInColourAndOnceInGrey) {
    const std::string picture = "2bg/bg_campaign_mask_red.png";
    Sprite* cell = Sprite::create();
    const auto texture = [&](bool gray) {
        EXPECT_EQ(change_texture_for_campaign_map_cell(cell, picture, gray), 0);
        return cell->texture();
    };
    auto* colored = texture(false);
    auto* grey = texture(true);
    EXPECT_NE(grey, colored);
    // Going back to colour must find the first texture again, not cut a second one.
    EXPECT_EQ(texture(false), colored);
    // Cut when first drawn, as the picture cut at once would be.
    engine::Image* cut = mlib::get_special_ccimage(picture, "2bg/bg_campaign_map_cell_mask.jpg");
    ASSERT_TRUE(cut);
    EXPECT_TRUE(colored->needsDecoding());
    EXPECT_EQ(colored->size(), cut->size());
    // Both as the renderer takes them, weighed by their alpha.
    const auto weighed = [](const engine::Image* image) {
        // A missing image gives an empty list. Weighing by alpha makes fully transparent pixels
        // equal whatever their colour.
        std::vector<std::uint32_t> words;
        for (int y = 0; image && y < image->height(); ++y) {
            for (int x = 0; x < image->width(); ++x) {
                const engine::Color4 pixel = image->pixel(x, y);
                words.push_back(engine::alpha::premultiplied(pixel.r | pixel.g << 8 | pixel.b << 16 |
                                                             std::uint32_t(pixel.a) << 24));
            }
        }
        return words;
    };
    EXPECT_EQ(weighed(colored->image()), weighed(cut));
    // Greys the picture in place, so the comparison in colour has to come first.
    mlib::image_to_gray(cut);
    EXPECT_EQ(weighed(grey->image()), weighed(cut));
    // Without this, two empty lists would have passed as equal above.
    EXPECT_FALSE(weighed(cut).empty());
    // A picture that cannot be found gives -2 and leaves the cell with the texture it had.
    EXPECT_EQ(change_texture_for_campaign_map_cell(cell, "nowhere.jpg", false), -2);
    EXPECT_EQ(cell->texture(), colored);
}

TEST_F(Effects, CardSignsAndPlates) {
    auto* card = LUserCard::create(addRow<LMainSpec>());
    // A card on a mission gets a sign when any band is asked for, but none for the main band.
    card->inMission(true);
    Sprite* sign = Sprite::create();
    set_in_band_status_sprite(sign, card, BAND_ANY);
    EXPECT_EQ(sign->imageName(), "icon_status_inband_green.png");
    set_in_band_status_sprite(sign, card, BAND_MAIN);
    EXPECT_FALSE(sign->isVisible());

    auto* plate = engine::Scale9Sprite::create("clear.png", {90, 30});
    change_s9sprite_for_card_lv(plate, 7, LEVEL_PLATE_BLUE);
    EXPECT_EQ(plate->imageName(), "tbg_blue_s9_3.png");
    // The new picture must not change the size that the plate was given.
    EXPECT_EQ(plate->contentSize(), Size(90, 30));
}

TEST_F(Effects, GreyAndFadeReachGrandchildrenButNotTheNodeItself) {
    auto* root = add(mlib::MSprite::create("icon_coin.png"));
    // The plain node in between is no sprite, so the helpers have to pass through it to reach the
    // grandchild.
    auto* grandchild = add(mlib::MSprite::create("icon_coin.png"), add(Node::create(), root));
    set_gray_for_all_children(root, true);
    fade_in_out_for_all_children(root, false, 0.2f);
    // Longer than the fade of 0.2 seconds, so the opacity is final.
    run(0.3f);
    EXPECT_TRUE(grandchild->isGray());
    EXPECT_EQ(grandchild->opacity(), 0);
    EXPECT_FALSE(root->isGray());
    EXPECT_EQ(root->opacity(), 255);
}

}  // namespace
