#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LDepositGiftPackSpec;
namespace mlib {
class MRemoteSprite;
}

/// A pack of the deposits' total: what is still missing, or its claim, and a preview of its rewards. It redraws each
/// time it enters the screen; a row without a pack is blank.
class LDepositGiftpackCellView
    : public FromLayout<LDepositGiftpackCellView, "DepositGiftpackCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher {
public:
    /// The claim is done and its rewards popup closed.
    static constexpr const char* EVENT_AWARD_TAPPED = "event_award_tapped";
    /// The player leaves for the deposit shop.
    static constexpr const char* EVENT_CLOSE_DEPOSITPOPUP = "event_close_depositpopup";

    Property<Ref<LDepositGiftPackSpec>> depositGiftPackSpec;

    void reloadData();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBuyTapped();
    void onAwardTapped();
    void onRewardViewTapped();
    void showFirstPayFrame();

    Ref<engine::Label> lblDepositTips, lblReceive, lblFirstDepositTips, lblFirstReceive;
    /// The light ground that the first purchase's brown hint needs on its crimson row.
    Ref<engine::Node> firstReceiveGround;
    Ref<engine::Button> btnAward, btnBuy, btnRewardView;
    Ref<mlib::MRemoteSprite> spriteContent;
    Ref<engine::Node> spriteDisEnable, spriteEnable, firstPaySprite;
    Ref<engine::Layer> placeHoderLayer;
};

/// The strip beside the deposits' packs with the player's total so far.
class LInforBarForTotalDepositView : public FromLayout<LInforBarForTotalDepositView, "InfoBarForTotalDeposit.ccbi"> {
public:
    void reloadData();
    void onEnterTransitionFinished() override;

    Property<Ref<engine::Label>> lblCostDes, lblTotalRecharge;

private:
    void bind(engine::Bindings& layout) override;
    Ref<engine::Label> lblDialogWord;
};
