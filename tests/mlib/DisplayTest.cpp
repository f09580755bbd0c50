/*
 * Checks the display and device helpers: scaling to the frame, gray images, node measurements and
 * sorting, and asking Java for the language. They use shared engine state, such as the director
 * and the table of Java methods, so a test that changes it puts it back or defines what it needs
 * first.
 */
#include "engine/activity/Activity.h"
#include "engine/base/Prelude.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "mlib/ccext/MUtils.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

using namespace mlib;

namespace {

TEST(Display, ScaleFollowsTheFrame) {
    // The factor is the frame's width over 640: 600 gives 0.9375 and 1600 gives 2.5. The 768 frame
    // stays at 1, and so does an empty frame.
    for (const auto& [frame, factor] : {std::pair{Size{600, 1024}, 0.9375f},
                                        {Size{640, 960}, 1.f},
                                        {Size{768, 1024}, 1.f},
                                        {Size{1600, 2560}, 2.5f},
                                        {Size{0, 0}, 1.f}})
        EXPECT_EQ(get_content_scale_factor(frame), factor) << frame.width;

    engine::director().setFrameSize({1080, 1920});
    initialize_resolution();
    EXPECT_EQ(engine::winSize().width, 640);
    // The width is fixed at 640 and the height follows: 1080 / 640 is 1.6875, and 1920 / 1.6875 is
    // about 1137.8.
    EXPECT_NEAR(engine::winSize().height, 1137.8, 0.1);
    engine::director().reset();
}

TEST(Display, GrayKeepsAlpha) {
    auto* image = engine::Image::create(2, 1, {255, 0, 0, 255});
    image->setPixel(1, 0, {0, 255, 0, 9});
    EXPECT_NE(create_gray_texture(image), nullptr);
    // The image itself is changed. Green weighs more than red: 255 * 0.299 is about 76 and 255 *
    // 0.587 about 150.
    EXPECT_EQ(image->pixel(0, 0), (Color4{76, 76, 76, 255}));
    EXPECT_EQ(image->pixel(1, 0), (Color4{150, 150, 150, 9}));
}

TEST(Display, MeasuresAndSortsNodes) {
    auto* root = make<engine::Node>();
    auto* middle = make<engine::Node>();
    auto* leaf = make<engine::Node>();
    root->addChild(middle);
    middle->addChild(leaf);
    middle->setScale(3);
    leaf->setScale(0.5f);
    // Scales multiply up the tree: 0.5 * 3 * 1.
    EXPECT_EQ(get_real_scale(leaf), 1.5f);
    EXPECT_EQ(get_root_parent_of_node(leaf), root);
    // A node without a parent has no root parent, not itself.
    EXPECT_EQ(get_root_parent_of_node(root), nullptr);
    EXPECT_NEAR(get_angle({1, 1}, {2, 0}), -45, 1e-4);

    const auto nodes = Array<engine::Node>::create({root, middle, leaf});
    sort_ccarray(nodes,
                 [](engine::Node* a, engine::Node* b) { return static_cast<int>(10 * (a->scale() - b->scale())); });
    EXPECT_TRUE(nodes[0] == leaf && nodes[1] == root && nodes[2] == middle);
}

TEST(Device, AMissingJavaMethodGivesTheDefault) {
    namespace activity = engine::activity;
    const support::LogCapture log;
    activity::define(activity::JavaClass::App, "getSystemLanguage", "()Ljava/lang/String;",
                     [](auto&) { return "ru-ru"; });
    EXPECT_EQ(get_system_language(), "ru-ru");
    activity::undefine(activity::JavaClass::App, "getSystemLanguage");
    EXPECT_EQ(get_system_language(), "en-us");
    // Exactly one error: the call that found its method must log none.
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("do not exist----------")));
}

}  // namespace
