#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LShopView;
class LVIPView;

/// The two panes of the VIP tab.
enum VIPEntry_t : unsigned { VIP_ENTRY_INFORMATION = 0, VIP_ENTRY_SHOP = 1 };

/// The VIP tab: the privileges with the way to open VIP, and the daily VIP shop, one at a time. A VIP player starts on
/// the shop, everybody else on the privileges; a tab argument chooses instead.
class LVIPEntryView : public FromLayout<LVIPEntryView, "VIPEntryView.ccbi">, public mlib::MEventDispatcher {
public:
    LVIPEntryView();

    Property<unsigned> curMod;  ///< a VIPEntry_t
    Property<LVIPView*> vipView;
    Property<LShopView*> shopView;

    void reloadData();
    void setNotifySprite(bool animate);

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void show(unsigned mode);

    Ref<LVIPView> vipPane;
    Ref<LShopView> shopPane;
    Ref<engine::Button> btnVip, btnVipShop;
    Ref<engine::Sprite> spriteHasNotify;
};
