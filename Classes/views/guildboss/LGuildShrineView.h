#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LGuildBossRankEntryView;
class LGuildShrineAltarView;
class LSubTabButton;
class LTabButton;
class LTabTopForFunction;

/// Tab 25: the guild's shrine. Its altars page holds the three altar tabs, each with its notice sign, and the altar
/// shown below them; its ranking page holds the damage ranking of the altars' bosses.
class LGuildShrineView : public FromLayout<LGuildShrineView, "GuildShrineView.ccbi">, public LMainSceneTab {
public:
    enum Type : unsigned { TYPE_SHRINE = 0, TYPE_RANK = 1 };
    static constexpr unsigned ALTARS = 3;

    Type type() const { return type_; }
    void type(Type type);
    /// Selects and shows an altar; the client state remembers it.
    void updateAltarTab(unsigned altar);
    /// Refreshes the three notice signs.
    void tick();

    void onTabShown() override {}
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onShrineTapped();
    void onRankTapped();
    void onChatTapped();
    void onBackTapped();
    void onAltarTapped(engine::Control* sender);
    void onAltarDisableTapped(engine::Control* sender);
    void onAltarHelpTapped();

    Ref<LTabTopForFunction> tabTop;
    Ref<LTabButton> btnShrine, btnRank;
    Ref<engine::Layer> layerShrine, layerRank, layerAltar;
    std::array<Ref<LSubTabButton>, ALTARS> btnAltar;
    std::array<Ref<engine::Button>, ALTARS> btnAltarDisable;
    std::array<Ref<engine::Sprite>, ALTARS> spriteNotify;
    Ref<LGuildShrineAltarView> viewAltar;
    Ref<LGuildBossRankEntryView> rankEntryView;
    Type type_ = TYPE_SHRINE;
};
