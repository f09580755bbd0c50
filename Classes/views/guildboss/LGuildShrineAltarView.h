#pragma once

#include <array>
#include <tuple>

#include "Classes/module/LGuildBossStatus.h"
#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LGuildBossView;
class LGuildShrineAltarSlotView;
namespace mlib {
class MRemoteSprite;
}

/// An altar's choice of boss and level before it is opened: the chosen boss with a level selector, or a sign to choose.
/// The level lives in the altar's idle placeholder; nothing is sent.
class LGuildShrineAltarBossView : public FromLayout<LGuildShrineAltarBossView, "GuildShrineAltarBossView.ccbi">,
                                  public mlib::MEventDispatcher {
public:
    LGuildBossStatus* boss() const { return boss_; }
    void boss(LGuildBossStatus* status);
    void reloadData();
    void updateSelectLevel();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onTapped();
    void onReduceTapped();
    void onIncreaseTapped();

    Ref<LGuildBossStatus> boss_;
    Ref<engine::Layer> layerBoss, layerSelectLevel;
    Ref<LCardViewSmall> viewBoss;
    Ref<engine::Sprite> spriteReset, spriteAdd;
    Ref<engine::Label> lblSelectLevel;
};

/// One of the five summoning materials of an altar; its tag in the layout, 1 to 5, is its slot.
class LGuildShrineAltarMaterialView
    : public FromLayout<LGuildShrineAltarMaterialView, "GuildShrineAltarMaterialView.ccbi">,
      public mlib::MEventDispatcher {
public:
    LGuildBossStatus* boss() const { return boss_; }
    void boss(LGuildBossStatus* status);
    void reloadData();

private:
    void bind(engine::Bindings& layout) override;
    void onTapped();
    unsigned index() const;

    Ref<LGuildBossStatus> boss_;
    Ref<LCardViewSmall> viewMaterial;
    Ref<engine::Sprite> spriteAdd;
};

/// The question before a member puts one of the materials in, or the hint where to find it.
class LGuildShrineAltarMaterialFillView
    : public FromLayout<LGuildShrineAltarMaterialFillView, "GuildShrineAltarMaterialFillView.ccbi">,
      public mlib::MEventDispatcher {
public:
    /// Holds both and reloads.
    void setBoss(LGuildBossStatus* status, unsigned slotIndex);
    LGuildBossStatus* boss() const { return boss_; }
    void boss(LGuildBossStatus* status) { boss_ = status; }
    unsigned slot() const { return slot_; }
    void slot(unsigned slotIndex) { slot_ = slotIndex; }
    void reloadData();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCloseTapped();
    void onConfirmTapped();

    Ref<LGuildBossStatus> boss_;
    unsigned slot_ = 0;
    Ref<LCardViewSmall> viewProp;
    Ref<engine::Label> lblHint, lblName, lblAmountTitle, lblAmount;
    Ref<engine::Button> btnClose, btnConfirm;
};

/// An altar before its boss is summoned: the choice of boss, the opening, the five materials and the summoning, with
/// their effects.
class LGuildShrineAltarSlotView : public FromLayout<LGuildShrineAltarSlotView, "GuildShrineAltarSlotView.ccbi">,
                                  public mlib::MEventDispatcher {
public:
    LGuildBossStatus* boss() const { return boss_; }
    /// Holds the status and reloads.
    void boss(LGuildBossStatus* status);
    void reloadData();

    void onMaterialFilled(LGuildBossStatus* status, unsigned slot, unsigned result);
    void showActiveEffect();
    void showSummonEffect();

    engine::Point getCenterPosition() const;
    /// The middle of material view `index` (0 to 4); (0, 0) for any other.
    engine::Point getMaterialPosition(unsigned index) const;

    bool isSummonEffPlaying() const { return isSummonEffPlaying_; }
    void isSummonEffPlaying(bool playing) { isSummonEffPlaying_ = playing; }

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onActiveTapped();
    void onSummonTapped();
    void onDisableTapped();

    Ref<LGuildBossStatus> boss_;
    Ref<engine::Layer> layerBoss;
    Ref<LGuildShrineAltarBossView> viewBoss;
    std::array<Ref<LGuildShrineAltarMaterialView>, 5> viewMaterials;
    Ref<engine::Button> btnActive, btnSummon, btnDisable;
    bool isSummonEffPlaying_ = false;
};

/// The altar shown in the shrine: its boss, and below it the slot until the boss is summoned, then the fight panel.
/// It asks the server for the guild's bosses every 5 s while it is on screen.
class LGuildShrineAltarView : public FromLayout<LGuildShrineAltarView, "GuildShrineAltarView.ccbi">,
                              public mlib::MEventDispatcher {
public:
    unsigned altar() const { return altar_; }
    /// Sets the altar and reloads.
    void altar(unsigned number);
    void reloadData();
    void reloadBoss();
    /// The poll.
    void getBossStatus();

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void poll(float);
    /// Asks once for each boss whose day is over; the poll brings whatever follows.
    void onBossComplete();

    unsigned altar_ = 1;
    /// The boss last asked about on its completion: altar, family and summoning time.
    std::tuple<unsigned, unsigned, unsigned> completedBoss{};
    Ref<mlib::MRemoteSprite> spriteBoss;
    Ref<engine::Layer> layerInfo;
    Ref<engine::Label> lblLevel, lblName;
    Ref<LGuildShrineAltarSlotView> viewAltarSlot;
    Ref<LGuildBossView> viewBoss;
};

namespace guildboss {
/// The rotation in degrees of a beam that starts at `from` and points at `to`.
float beamRotation(engine::Point from, engine::Point to);
}  // namespace guildboss
