#pragma once

#include "Classes/views/common/View.h"

class LGuild;
namespace mlib {
class MRemoteSprite;
}

/// One guild's badge, name, leader, level, members and introduction. From the guild list it has a join bar, from the
/// ranking none, and its frame is that much lower.
class LGuildInfoDetailView : public FromLayout<LGuildInfoDetailView, "GuildInfoDetailView.ccbi"> {
public:
    /// Null for no guild, and then nothing opens.
    static LGuildInfoDetailView* Open(LGuild* guild, bool joinEnable);

    LGuild* guild() const { return guild_; }
    void guild(LGuild* guild);
    void reloadData();
    void joinEnable(bool enable);
    void adjust();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onJoinTapped();

    Ref<LGuild> guild_;
    Ref<engine::Scale9Sprite> spriteBG;
    Ref<engine::Layer> layerTitle;
    Ref<engine::Layer> layerContent;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblFounder;
    Ref<mlib::MRemoteSprite> spriteBadge;
    Ref<engine::Label> lblLevel;
    Ref<engine::Label> lblMember;
    Ref<engine::Layer> layerIntroduction;
    Ref<engine::Label> lblIntroduction;
    Ref<engine::Layer> layerJoin;
    Ref<engine::Sprite> spriteEff;
};
