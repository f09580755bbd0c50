/*
 * Checks who hears a touch or a back key, and in what order, by putting pads on a stage and
 * comparing the notes they leave. The fixture's pad helper gives a pad its name, priority and
 * parent, and the pad writes its marks through the stage's note function. Taking the notes also
 * empties them, so a second comparison in a test covers just what came later.
 */
#include "engine/input/Keypad.h"
#include "engine/scene/Layer.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

/// Claims every touch and notes what it hears as `name` (began), `name^` (ended) and `name~` (cancelled).
struct Pad : Layer {
    explicit Pad(std::function<void(std::string)> note) : note(std::move(note)) {
        setTouchEnabled(true);
        // Lets a claimed touch travel on to the next pad, so that a test can see the whole order.
        setSwallowsTouches(false);
    }
    bool touchBegan(const Touch&) override {
        note("");
        if (whenTouched) whenTouched();
        return true;
    }
    void touchEnded(const Touch&) override { note("^"); }
    void touchCancelled(const Touch&) override { note("~"); }
    void backKeyPressed() override { note("<"); }

    std::function<void(std::string)> note;
    std::function<void()> whenTouched;
};

struct InputTest : support::StageTest {
    Pad* pad(const std::string& name, int priority = 0, Node* parent = nullptr) {
        Pad* layer = add(make<Pad>([this, name](const std::string& mark) { note(name + mark)(); }), parent);
        layer->setTouchPriority(priority);
        return layer;
    }
};

TEST_F(InputTest, AsksByPriorityThenChildrenAndLaterSiblingsFirst) {
    pad("urgent", -1);
    Pad* parent = pad("parent");
    pad("early", 0, parent);
    pad("late", 0, parent);
    pad("top", 1);
    Pad* hidden = pad("hidden", -5);
    // Hiding a pad takes its children out as well, so priority -5 brings a touch to neither of the
    // two.
    hidden->setVisible(false);
    pad("inHidden", -5, hidden);
    finger().began({1, 1});
    EXPECT_EQ(takeNotes(), "urgent late early parent top");
}

TEST_F(InputTest, ASwallowedTouchGoesNoFurther) {
    pad("below", 2);
    Pad* wall = pad("wall", 1);
    wall->setSwallowsTouches(true);
    pad("above");
    tap({1, 1});
    EXPECT_EQ(takeNotes(), "above wall above^ wall^");
    EXPECT_EQ(finger().lastClaimant(), wall);
}

TEST_F(InputTest, ReceiversMayChangeDuringDispatch) {
    Pad* first = pad("first", 0);
    Pad* removed = pad("removed", 1);
    Pad* demoted = pad("demoted", 2);
    pad("last", 3);
    // Changes the receivers in the middle of a dispatch. The removed pad is no longer asked, the
    // new one waits for the next touch, and demoted falls behind last (4 against 3) only from then
    // on.
    first->whenTouched = [&] {
        removed->removeFromParent();
        first->removeFromParent();
        demoted->setTouchPriority(4);
        pad("new", -1);
    };
    finger().began({1, 1});
    tick();
    finger().ended({1, 1});
    EXPECT_EQ(takeNotes(), "first demoted last demoted^ last^");
    finger().began({1, 1});
    EXPECT_EQ(takeNotes(), "new last demoted");
}

TEST_F(InputTest, ATouchIsCancelledWhenItsLayerOrSceneCanNoLongerFinishIt) {
    Pad* layer = pad("a");
    finger().began({1, 1});
    layer->setTouchEnabled(false);
    // The cancel has already taken the place of the end, so lifting the finger adds no note.
    finger().ended({1, 1});
    EXPECT_EQ(takeNotes(), "a a~");

    layer->setTouchEnabled(true);
    finger().began({1, 1});
    director().replaceScene(Scene::create());
    tick();
    finger().ended({1, 1});
    EXPECT_EQ(takeNotes(), "a a~");
}

TEST_F(InputTest, TheBackKeyReachesOnlyKeypadLayers) {
    pad("deaf");
    EXPECT_FALSE(keypad::press(keypad::Key::Back));
    pad("back")->setKeypadEnabled(true);
    pad("front")->setKeypadEnabled(true);
    EXPECT_TRUE(keypad::press(keypad::Key::Back));
    EXPECT_EQ(takeNotes(), "front< back<");
}

}  // namespace
}  // namespace engine
