#pragma once

#include <functional>
#include <string>

#include "Classes/views/common/View.h"
#include "engine/controls/EditBox.h"

namespace engine {
class Slider;
}

/// What one dialog's amount picker does differently. Each batch dialog has a row in `amount_styles`; a new dialog adds
/// a row there (or keeps a style of its own beside it) and hands it to its `AmountPicker`.
struct AmountStyle {
    /// While the player types, the slider follows the typed number (and so the amount is taken at once), or only the
    /// dialog's preview of the typed number changes and the amount waits for the end of the editing.
    enum class Typing { MovesSlider, PreviewOnly };

    const char* name;
    Typing typing;
    /// The amount shown first: the lowest or the highest.
    bool startsAtHighest;
    /// The layout has the title and frame of the box in "layerAmount", centred by the picker.
    bool hasAmountRow;
    engine::EditBox::InputMode input;
};

namespace amount_styles {
extern const AmountStyle SALE;            ///< selling part of a prop stack
extern const AmountStyle BOX_OPENING;     ///< opening boxes of a stack
extern const AmountStyle GEM_FUSE;        ///< fusing sets of four gems
extern const AmountStyle FRAGMENT_FUSE;   ///< fusing cards from fragments
extern const AmountStyle GEM_TRANSFORM;   ///< changing gems into another kind
extern const AmountStyle BATCH_TRAINING;  ///< training a mount several times
}  // namespace amount_styles

/// The slider, the edit box and the bound labels of a batch dialog, kept in step. It binds the layout members
/// "placeholderSlider", "layerProgressBar", "lblMin", "lblMax" and "editNum" (and, with an amount row, "layerAmount",
/// "lblAmountTitle" and "layerAmountInput"); the slider is made here. The lowest amount is 1; with a highest of 0 the
/// amount is 0 and nothing is to be sent.
///
///     picker.bind(layout);                          // in the dialog's bind
///     picker.load([this](unsigned) { reloadData(); }, [this](long long typed) { showPrice(typed); });  // onLoaded
///     picker.reset(highest);                        // when the highest is known
///     if (const unsigned n = picker.amountToSend()) send(n);
class AmountPicker : public engine::EditBoxDelegate {
public:
    explicit AmountPicker(const AmountStyle& style) : style(style) {}

    void bind(engine::Bindings& layout);
    /// Makes the slider. `changed` hears each amount taken; `typed` each number typed before it is taken (it may be
    /// negative or above the highest), and may be empty.
    void load(std::function<void(unsigned)> changed, std::function<void(long long)> typed = {});
    /// Sets the range 1..highest and shows the first amount, which `changed` hears.
    void reset(unsigned highest);

    unsigned amount() const { return amount_; }
    unsigned highest() const { return highest_; }
    /// Moves the slider there, within the range; `changed` hears the result.
    void setAmount(long long value);
    /// The amount for the request: an empty box counts as the lowest, and the amount is kept within 1..highest.
    /// 0 when there is nothing to send.
    unsigned amountToSend();
    /// Hides the labels of the lowest and the highest amount.
    void hideBounds();
    /// Centres the amount title and the box in their row.
    void adjustAmount();

    engine::EditBox* box() const { return editNum; }
    engine::Slider* slider() const { return slider_; }
    engine::Node* progressBar() const { return layerProgressBar; }

    /// What the box's text holds: a signed decimal number from its start, 0 without one.
    static long long typedNumber(const std::string& text);

    void editBoxEditingBegan(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxEditingEnded(engine::EditBox* box) override;

private:
    void onSliderChanged(float value);
    void showAmount();
    unsigned clamped(long long value) const;

    const AmountStyle& style;
    std::function<void(unsigned)> changed;
    std::function<void(long long)> typed;
    Ref<engine::Node> placeholderSlider;
    Ref<engine::Node> layerProgressBar;
    Ref<engine::Label> lblMin;
    Ref<engine::Label> lblMax;
    Ref<engine::EditBox> editNum;
    Ref<engine::Node> layerAmount;
    Ref<engine::Label> lblAmountTitle;
    Ref<engine::Node> layerAmountInput;
    Ref<engine::Slider> slider_;
    unsigned amount_ = 0;
    unsigned highest_ = 0;
    bool isResetting = false;
    bool isEditing = false;
};
