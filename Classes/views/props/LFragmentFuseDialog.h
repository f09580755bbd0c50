#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/props/AmountPicker.h"
#include "Classes/views/props/InputBlocker.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LPropViewSmall;
class LUserCard;
class LUserProp;

/// What the two fragment fuse dialogs share: the card to be made and what it costs, the blocking layer while the
/// request runs, the fusion effect, the success layer and the closing buttons.
class FragmentFuseParts {
public:
    void bind(engine::Bindings& layout);
    /// OK tells the opener and closes the dialog; Cancel only closes it.
    template <class Dialog>
    void bindClosing(engine::Bindings& layout, Dialog* dialog) {
        layout.tap("onOkTapped", [dialog] { closeDialog(dialog, dialog, true); });
        layout.tap("onCancelTapped", [dialog] { closeDialog(dialog, dialog, false); });
    }
    static void closeDialog(engine::Node* popup, mlib::MEventDispatcher* dialog, bool tellOpener);
    void load();
    /// The card of the prop's fragments, or null.
    static LUserCard* cardOf(LUserProp* prop);
    /// Shows before or after success, as the flag says.
    void showState(bool success);
    /// Draws the card to be made and its title; answers its fuse cost and need, 0 without a card.
    void drawCard(LUserProp* prop, unsigned& need, int& cost, bool& isCloneCard);
    /// Red and disabled when the player's coins are short.
    void showCost(long long cost);
    /// The use row: fragments and coins, or coins alone, or fragments alone when fusing is free.
    void placeUseRow(long long cost, Point withBoth, Point coinsOnly);
    void showCardName(const std::string& suffix);
    /// Plays the fusion over `owner`, then `done`.
    void playEffect(engine::Node* owner, std::function<void()> done);
    /// The fades of success; `settled` runs when the fuse button has faded.
    void fadeToSuccess(std::function<void()> settled);

    Ref<engine::Label> lblName;
    Ref<LCardViewMedium> cardView;
    Ref<engine::Sprite> spriteMain;
    Ref<engine::Sprite> spriteEquip;
    Ref<LPropViewSmall> viewProp;
    Ref<engine::Label> lblFragmentNum;
    Ref<engine::Label> lblMagicNum;
    Ref<engine::Label> lblCost;
    Ref<engine::Sprite> spriteCoin;
    Ref<engine::Node> layerUse;
    Ref<engine::Label> lblcostpatch;
    Ref<engine::Button> fuseButton;
    Ref<engine::Node> layerInformation;
    Ref<engine::Node> layerSuccess;
    Ref<engine::Label> lblSuccess;
    Ref<engine::Label> lblCardName;
    Ref<engine::Button> btnCancel;
    Ref<engine::Button> btnOk;
    Ref<engine::Node> placeholder;
    InputBlocker blockLayer;
    Ref<LUserCard> userCard;
};

/// The popup that fuses one card from fragments, and then shows it. OK posts EVENT_FUSE_DIALOG_CLOSE.
class LFragmentFuseDialog : public FromLayout<LFragmentFuseDialog, "FragmentFuseDialog.ccbi">,
                            public mlib::MEventDispatcher {
public:
    Property<unsigned> magicPropNum;
    Property<bool> isPriority;
    Property<Ref<LUserProp>> prop;
    Property<bool> isSuccess;
    LUserCard* userCard() const { return parts.userCard; }
    const FragmentFuseParts& dialogParts() const { return parts; }

    void reloadData();
    void fuseSpiritFragment();
    void showSuccessLayer();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    FragmentFuseParts parts;
};

/// The same for several cards at once, chosen with the amount picker; it starts at the most that can be made.
class LFragmentBatchFuseDialog : public FromLayout<LFragmentBatchFuseDialog, "FragmentBatchFuseDialog.ccbi">,
                                 public mlib::MEventDispatcher {
public:
    Property<unsigned> magicPropNum;
    Property<bool> isPriority;
    Property<Ref<LUserProp>> prop;
    Property<bool> isSuccess;
    unsigned selectedValue() const { return picker.amount(); }
    LUserCard* userCard() const { return parts.userCard; }

    void resetSlider();
    /// The most cards that the fragments and clones allow, whatever the coins.
    unsigned highest() const;
    void reloadData();
    void fuseSpiritFragment();
    void showSuccessLayer();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showUses(unsigned count);

    FragmentFuseParts parts;
    AmountPicker picker{amount_styles::FRAGMENT_FUSE};
};
