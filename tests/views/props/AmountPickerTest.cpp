/*
 * Drives an amount picker, made of a titled edit box and a slider with a label at either end,
 * inside a minimal host dialog loaded from an inline layout. The host hands its bindings and two
 * callbacks to the picker and records what comes back, so a test can compare the picker's state
 * with its reports. A test chooses a style, loads the host, resets the picker to a highest amount
 * and then types or moves the slider. The style has to be chosen before the load, because the
 * picker takes it while the host is constructed.
 */
#include <gmock/gmock.h>

#include "Classes/views/props/AmountPicker.h"
#include "engine/controls/Slider.h"
#include "tests/support/ViewTest.h"

namespace {

/// A dialog that has nothing but a picker.
class PickerHost : public InLayout<PickerHost> {
public:
    // Static because the host is built from a layout and gets no constructor arguments. The
    // initializer of picker reads it, so pointing it elsewhere later changes the next host, not
    // one that exists.
    static const AmountStyle* style;
    AmountPicker picker{*style};
    std::vector<unsigned> taken;
    // Holds numbers as they were typed, before any limit applies: with a highest amount of 37, a
    // typed 50 is recorded here as 50.
    std::vector<long long> previewed;

private:
    void bind(engine::Bindings& layout) override { picker.bind(layout); }
    void onLoaded() override {
        picker.load([this](unsigned amount) { taken.push_back(amount); },
                    [this](long long typed) { previewed.push_back(typed); });
    }
};
const AmountStyle* PickerHost::style = &amount_styles::GEM_FUSE;
const LayoutLoader<PickerHost> PickerHostLoader;

constexpr const char* HOST = R"(<PickerHost size="500,300">
  <Layer name="layerAmount" size="100%,60" top="0">
    <Label name="lblAmountTitle" text="=Amount" font="24" left="0"/>
    <Layer name="layerAmountInput" size="110,58" left="200"><EditBox name="editNum" size="110,58" font="24"/></Layer>
  </Layer>
  <Layer name="layerProgressBar" size="100%,76" bottom="0">
    <Label name="lblMin" font="24" pos="30,50%"/>
    <Node name="placeholderSlider" anchor="0.5,0.5" pos="50%,50%"/>
    <Label name="lblMax" font="24" pos="100%-30,50%"/>
  </Layer>
</PickerHost>)";

class AmountPickers : public support::ViewTest {
protected:
    // Sets the shared style before loading; in the other order the picker would be built with the
    // style of the host before it.
    PickerHost* host(const AmountStyle& style) {
        PickerHost::style = &style;
        return load<PickerHost>(HOST);
    }
    static std::string label(PickerHost* view, const char* name) {
        return static_cast<engine::Label*>(view->findByName(name))->text();
    }
    // Plays a whole edit in the order begin, change, end. The box gets the text before the change
    // is reported, so the box and the reported text agree.
    static void type(AmountPicker& picker, const std::string& text) {
        auto* box = picker.box();
        picker.editBoxEditingBegan(box);
        box->setText(text);
        picker.editBoxTextChanged(box, text);
        picker.editBoxEditingEnded(box);
    }
};

TEST_F(AmountPickers, ResetShowsTheRangeAndTakesTheFirstAmountOnce) {
    auto* lowFirst = host(amount_styles::SALE);
    lowFirst->picker.reset(37);
    EXPECT_EQ(label(lowFirst, "lblMin"), "1");
    EXPECT_EQ(label(lowFirst, "lblMax"), "37");
    EXPECT_THAT(lowFirst->taken, testing::ElementsAre(1u));
    EXPECT_EQ(lowFirst->picker.box()->text(), "1");

    // The style decides at which end the picker starts: SALE at 1, FRAGMENT_FUSE at the highest
    // amount, here 3. The single element also shows that a reset reports its amount once.
    auto* highFirst = host(amount_styles::FRAGMENT_FUSE);
    highFirst->picker.reset(3);
    EXPECT_THAT(highFirst->taken, testing::ElementsAre(3u));
}

TEST_F(AmountPickers, TypedAmountsEndWithinTheRange) {
    struct Case {
        const AmountStyle* style;
        const char* typed;
        unsigned amount;
    };
    // A negative number is the lowest amount in every dialog, also in those that once compared it unsigned.
    const Case cases[] = {{&amount_styles::SALE, "500", 37},      {&amount_styles::GEM_FUSE, "500", 37},
                          {&amount_styles::BOX_OPENING, "0", 1},  {&amount_styles::GEM_FUSE, "-5", 1},
                          {&amount_styles::BOX_OPENING, "-5", 1}, {&amount_styles::GEM_TRANSFORM, "12x", 12},
                          {&amount_styles::FRAGMENT_FUSE, "", 1}, {&amount_styles::GEM_FUSE, "", 1}};
    // With a range of 1 to 37, 500 is cut to 37 and 12x keeps its leading digits. For
    // FRAGMENT_FUSE the empty text must really move the amount, from its start at the top down to
    // 1.
    for (const auto& [style, typed, amount] : cases) {
        auto* view = host(*style);
        view->picker.reset(37);
        type(view->picker, typed);
        EXPECT_EQ(view->picker.amount(), amount) << style->name << " " << typed;
        EXPECT_EQ(view->picker.box()->text(), std::to_string(amount)) << style->name << " " << typed;
        EXPECT_EQ(view->picker.amountToSend(), amount) << style->name << " " << typed;
    }
}

TEST_F(AmountPickers, OnlySomeDialogsTakeTheNumberWhileItIsTyped) {
    auto* follows = host(amount_styles::SALE);
    follows->picker.reset(37);
    follows->picker.editBoxEditingBegan(follows->picker.box());
    follows->picker.box()->setText("12");
    follows->picker.editBoxTextChanged(follows->picker.box(), "12");
    EXPECT_EQ(follows->picker.amount(), 12u);
    EXPECT_EQ(follows->picker.box()->text(), "12");
    EXPECT_THAT(follows->previewed, testing::ElementsAre(12));

    auto* waits = host(amount_styles::GEM_FUSE);
    waits->picker.reset(37);
    // No end of editing follows, so GEM_FUSE keeps the 1 it got from the reset although the
    // preview already reports 50.
    waits->picker.editBoxTextChanged(waits->picker.box(), "50");
    EXPECT_EQ(waits->picker.amount(), 1u);
    EXPECT_THAT(waits->previewed, testing::ElementsAre(50));
}

TEST_F(AmountPickers, AnEmptyRangeSendsNothing) {
    auto* view = host(amount_styles::GEM_FUSE);
    view->picker.reset(0);
    EXPECT_EQ(label(view, "lblMax"), "0");
    type(view->picker, "9");
    EXPECT_EQ(view->picker.amountToSend(), 0u);

    view->picker.reset(1);
    // The fraction is cut, not rounded: 1.9 must send 1, as 2 would be more than there is.
    view->picker.slider()->setValue(1.9f);
    EXPECT_EQ(view->picker.amountToSend(), 1u);
}

TEST_F(AmountPickers, TheAmountRowStaysCentred) {
    auto* view = host(amount_styles::SALE);
    const auto* title = view->findByName("lblAmountTitle");
    const auto* frame = view->findByName("layerAmountInput");
    // The layout puts the title at 0 and the input frame at 200, which would leave margins of 0
    // and 190. Equal margins and a gap of 10 therefore show that the picker has moved both.
    const float left = title->positionX();
    const float right = 500 - (frame->positionX() + frame->width());
    EXPECT_NEAR(left, right, 0.5f);
    EXPECT_NEAR(frame->positionX(), title->positionX() + title->width() + 10, 0.5f);
}

}  // namespace
