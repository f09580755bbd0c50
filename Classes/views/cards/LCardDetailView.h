#pragma once

#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LEquipCardDetailView;
class LMainCardDetailView;
class LTabTopForDetailView;
class LUserCard;
class LUserEquipCard;

/// The popup that shows one character card or one piece of equipment, with the actions that its opener allows.
///
///     auto* detail = LCardDetailView::createWithCCB(engine::winSize());
///     detail->showLock(true);  // the flags first: setting the card draws
///     detail->userCard(card);
///     detail->addEventListener(LCardDetailView::EVENT_CLOSED, this, &LBandView::reloadData);
///     lutils::popup_card_detail_view(detail);
class LCardDetailView : public FromLayout<LCardDetailView, "CardDetailView.ccbi">, public mlib::MEventDispatcher {
public:
    /// Only the close button posts it.
    static constexpr const char* EVENT_CLOSED = events::CARDDETAILVIEW_CLOSED;
    /// Posted on the client state after that, with the character card as its context.
    static constexpr const char* EVENT_REFRESH_BAGVIEW = "event_refresh_bagview";

    Property<bool> showLock;
    Property<bool> showEquip;
    /// Shows the action area. Drawing then makes the card the growth screens' target in the client state.
    Property<bool> showEnhanceOrEvolve;

    Property<Ref<LTabTopForDetailView>> tabTop;
    Property<Ref<LMainCardDetailView>> viewCardMain;
    Property<Ref<LEquipCardDetailView>> viewCardEquip;
    Property<Ref<engine::Button>> btnClose;
    Property<Ref<engine::Button>> btnDisableAll;
    Property<Ref<engine::Layer>> layerOperator;
    Property<Ref<engine::Scale9Sprite>> spriteOperatorBG;
    Property<Ref<engine::Button>> btnUnlock;
    Property<Ref<engine::Button>> btnLock;
    Property<Ref<engine::Button>> btnEnhance;
    Property<Ref<engine::Button>> btnEvolve;
    Property<Ref<engine::Button>> btnEquip;

    LUserCard* userCard() const { return card; }
    void userCard(LUserCard* newCard);
    LUserEquipCard* userEquipCard() const { return equip; }
    void userEquipCard(LUserEquipCard* newEquip);
    bool isMainCard() const;
    bool isEquipCard() const { return userEquipCard() != nullptr; }

    /// Covers every control, for as long as the guide talks.
    void setDisableAll(bool disabled);
    void reloadData();

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    enum class GrowthPage : unsigned { Enhance = 0, Evolve = 1 };

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCloseTapped();
    void onEnhanceTapped();
    void onEvolveTapped();
    void onEquipTapped();

    void showPage();
    void offerCardGrowth();
    void offerEquipGrowth();
    void arrangeActions();
    void sendLock(bool lock);
    void goToGrowth(GrowthPage page);

    Ref<LUserCard> card;
    Ref<LUserEquipCard> equip;
    // The button shows, but only explains why the card cannot grow.
    bool enhanceBlocked = false;
    bool evolveBlocked = false;
};
