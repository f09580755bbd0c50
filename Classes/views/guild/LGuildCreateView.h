#pragma once

#include "Classes/views/common/View.h"

class LEditBox;
namespace mlib {
class MRemoteSprite;
}

/// Founding a guild: its name, and a price in cash or in coin beside the player's balances.
class LGuildCreateView : public FromLayout<LGuildCreateView, "GuildCreateView.ccbi"> {
public:
    void reloadData();
    /// `payKind` is the request's currency.
    void createGuild(unsigned payKind);
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void sendCreation(const std::string& name, unsigned payKind);

    Ref<LEditBox> txtName;
    Ref<engine::Label> lblCashCost;
    Ref<engine::Label> lblCoinCost;
    Ref<engine::Label> lblCashTotal;
    Ref<engine::Label> lblCoinTotal;
    Ref<mlib::MRemoteSprite> badgeSprite;
};
