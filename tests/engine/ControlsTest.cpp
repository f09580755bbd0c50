/*
 * Plays touches and typed text to buttons, sliders and edit boxes on a test stage and reads back
 * what they report and show. The fixture is also the edit boxes' delegate, so delegate calls and
 * button handlers write into the same notes. Controls put in place measure 200 by 60 around
 * INSIDE, with OUTSIDE well away from them.
 */
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/Slider.h"
#include "engine/render/Image.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "tests/support/Folders.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

constexpr Point INSIDE{100, 100};
constexpr Point OUTSIDE{400, 400};

struct ControlsTest : support::StageTest, EditBoxDelegate {
    template <class T>
    T* place(T* control) {
        control->setContentSize({200, 60});
        // The position is that of the centre, so the control covers x 0 to 200 and y 70 to 130.
        control->setPosition(INSIDE);
        return add(control);
    }
    EditBox* focusedBox() {
        EditBox* box = place(EditBox::create());
        box->setDelegate(this);
        tap(INSIDE);
        return box;
    }

    void editBoxEditingBegan(EditBox*) override { note("began")(); }
    void editBoxEditingEnded(EditBox*) override { note("ended")(); }
    void editBoxReturned(EditBox*) override { note("returned")(); }
    void editBoxTextChanged(EditBox* box, const std::string& text) override {
        note(text)();
        // Changing the text from within the callback checks that the box does not report a change
        // made by code.
        if (text == "150") box->setText("99");
    }
};

TEST_F(ControlsTest, AButtonReportsTheEventsOfItsMask) {
    Button* button = place(Button::create());
    // Bit 4 is masked out, so the second move outside leaves no note, while the exit (16), the
    // return (8) and the release inside (32) do.
    button->on(static_cast<ControlEvent>(255 & ~4),
               [this](Control*, ControlEvent event) { note(std::to_string(static_cast<int>(event)))(); });
    finger().began(INSIDE);
    EXPECT_EQ(button->state(), ControlState::Highlighted);
    for (const Point point : {INSIDE, OUTSIDE, OUTSIDE, INSIDE}) finger().moved(point);
    finger().ended(INSIDE);
    EXPECT_EQ(takeNotes(), "1 2 16 8 32");

    drag(INSIDE, OUTSIDE);
    finger().began(INSIDE);
    finger().cancelled();
    EXPECT_EQ(takeNotes(), "1 16 64 1 128");
    EXPECT_EQ(button->state(), ControlState::Normal);
}

TEST_F(ControlsTest, ADisabledButtonLetsTheTouchThrough) {
    place(Button::create())->onTap(note("below"));
    Button* button = place(Button::create());
    button->onTap(note("above"));
    tap(INSIDE);
    button->setEnabled(false);
    tap(INSIDE);
    EXPECT_EQ(takeNotes(), "above below");
}

TEST_F(ControlsTest, AHandlerMayRemoveTheButtonAndOtherHandlers) {
    const Weak<Button> button = place(Button::create());
    // After this tick the pool no longer holds the button, so the handler takes away its parent's
    // hold in the middle of the tap. The button must still live until the tap is over.
    tick();
    button->onTap([&] {
        button->removeHandler("dropped");
        button->removeFromParent();
    });
    button->onTap(note("dropped"), "dropped");
    button->onTap(note("kept"), "kept");
    tap(INSIDE);
    EXPECT_EQ(takeNotes(), "kept");
    EXPECT_THAT(button->handlerNames(), testing::ElementsAre("kept"));
    tick();
    EXPECT_FALSE(button);
}

TEST_F(ControlsTest, StatesFallBackToTheNormalLook) {
    Button* button = place(Button::create(Scale9Sprite::create(), "Buy"));
    button->setBackground(Scale9Sprite::create(), ControlState::Disabled);
    button->setTitle("Sold", ControlState::Disabled);
    button->setTitleColor(colors::RED, ControlState::Disabled);
    // Both states share one label, whose text and colour are exchanged when the state changes.
    EXPECT_EQ(button->titleLabel(ControlState::Disabled), button->titleLabel());

    button->setEnabled(false);
    EXPECT_EQ(button->titleLabel()->text(), "Sold");
    EXPECT_EQ(button->titleLabel()->fillColor(), colors::RED);
    EXPECT_FALSE(button->background()->isVisible());
    EXPECT_EQ(button->background(ControlState::Disabled)->contentSize(), Size(200, 60));

    button->setEnabled(true);
    // Selected has no look of its own here, so it shows the normal one.
    button->setSelected(true);
    EXPECT_EQ(button->titleLabel()->text(), "Buy");
    EXPECT_EQ(button->titleLabel()->fillColor(), colors::WHITE);
    EXPECT_TRUE(button->background()->isVisible());
}

TEST_F(ControlsTest, AButtonLaysOutWhenItsLoadingEnds) {
    Button* button = Button::create();
    button->setLoading(true);
    button->setTitle("Enhance");
    EXPECT_EQ(button->width(), 0);
    button->setLoading(false);
    EXPECT_GT(button->titleLabel()->width(), 0);
    EXPECT_GT(button->width(), button->titleLabel()->width());
}

TEST_F(ControlsTest, AHitImageLimitsTouchesToItsOpaqueParts) {
    const support::TemporaryFolder folder;
    Image* image = Image::create(2, 2);
    // One opaque pixel at the top left of four. Stretched over the control it covers x 0 to 100
    // and y 100 to 130, as image rows run downwards and the stage's y upwards.
    image->setPixel(0, 0, colors::WHITE);
    ASSERT_TRUE(image->savePng(folder.path() / "shape.png"));
    Button* button = place(Button::create());
    button->setHitImage(folder.path() / "shape.png");
    button->onTap(note("hit"));
    tap({50, 85});
    tap({150, 115});
    EXPECT_EQ(takeNotes(), "");
    tap({50, 115});
    EXPECT_EQ(takeNotes(), "hit");
}

TEST_F(ControlsTest, ASliderClampsAndReportsEverySet) {
    Slider* slider = place(Slider::create(Node::create(), Node::create(), Node::create()));
    slider->setMaximumValue(9);
    slider->onValueChanged([&](float value) {
        note(std::to_string(std::lround(value)))();
        // Setting the value from its own handler must not call the handler again, or one set would
        // leave several notes.
        slider->setValue(std::round(value));
    });
    slider->setMinimumValue(1);
    slider->setValue(0);
    slider->setValue(50);
    EXPECT_EQ(takeNotes(), "1 1 9");

    // Touching at 105 of 200 gives 1 + 8 * 105 / 200 = 5.2, noted as 5; far to the left it clamps
    // to 1.
    drag({105, 100}, {-300, 100});
    EXPECT_EQ(takeNotes(), "5 1");

    // The maximum drops below the minimum here, and value and thumb must still end up at definite
    // places.
    slider->setMaximumValue(0);
    slider->setMinimumValue(1);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(slider->thumb()->positionX(), 0);
}

TEST_F(ControlsTest, AnEditBoxTellsItsDelegateOnlyWhatThePlayerDid) {
    EditBox* box = focusedBox();
    ime::insertText("150");
    EXPECT_EQ(box->text(), "99");
    ime::deleteBackward();
    // The line break is not inserted: it ends the editing and reports the return.
    ime::insertText("1\n");
    EXPECT_EQ(takeNotes(), "began 150 9 91 ended returned");

    tap(INSIDE);
    tap(INSIDE);
    tap(OUTSIDE);
    ime::insertText("lost");
    EXPECT_EQ(takeNotes(), "began ended");

    tap(INSIDE);
    box->removeFromParent();
    // Removal closes the keyboard input without telling the delegate that editing ended.
    EXPECT_EQ(takeNotes(), "began");
    EXPECT_FALSE(ime::isActive());
}

TEST_F(ControlsTest, AnEditBoxFiltersWhatIsTyped) {
    using Mode = EditBox::InputMode;
    // Characters are filtered one by one: 1.2.3 loses only its second point. The limit of 3 counts
    // characters, not bytes, so the six bytes of ёжи fit.
    const struct {
        Mode mode;
        int maxLength;
        const char *typed, *kept;
    } cases[] = {
        {Mode::Numeric, EditBox::UNLIMITED, "-1a2.3", "123"},
        {Mode::Decimal, EditBox::UNLIMITED, "1.2.3", "1.23"},
        {Mode::SingleLine, 3, "ё\tжики", "ёжи"},
    };
    EditBox* box = focusedBox();
    for (const auto& test : cases) {
        box->setText("");
        box->setInputMode(test.mode);
        box->setMaxLength(test.maxLength);
        ime::insertText(test.typed);
        EXPECT_EQ(box->text(), test.kept);
    }
    box->setPassword(true);
    ime::deleteBackward();
    EXPECT_EQ(box->text(), "ёж");
    EXPECT_EQ(box->textLabel()->text(), "••");
}

TEST_F(ControlsTest, AnEditBoxShowsTheEndOfALongText) {
    EditBox* box = place(EditBox::create());
    box->setText(std::string(100, 'a') + "end");
    EXPECT_THAT(box->textLabel()->text(), testing::EndsWith("aaaend"));
    EXPECT_LT(box->textLabel()->width(), box->width());

    // Joined emoji show whole, and go whole at a backspace.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    std::string families;
    for (int i = 0; i < 40; ++i) families += family;
    box->setText(families);
    EXPECT_THAT(box->textLabel()->text(), testing::StartsWith(family));
    // A whole multiple of the size means that no family was cut; each has 18 bytes, three emoji of
    // 4 and two joiners of 3.
    EXPECT_EQ(box->textLabel()->text().size() % family.size(), 0u);
    EditBox* typing = focusedBox();
    typing->setText("Лис" + family);
    ime::deleteBackward();
    EXPECT_EQ(typing->text(), "Лис");
}

}  // namespace
}  // namespace engine
