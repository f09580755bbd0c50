#pragma once

#include "Classes/views/battle/BattleHostScene.h"
#include "Classes/views/battle/LArenaRewardView.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

/// A fight of the ladder arena, against `LMemory::opponent`.
class ArenaScene : public FromLayout<ArenaScene, "ArenaScene.ccbi", BattleHostScene> {
public:
    static engine::Scene* scene();

    Property<unsigned> badgeGot;
    /// The player's rank before the fight.
    Property<unsigned> oldRank;
    virtual bool isReplay() const { return false; }

    void reloadData();
    void replay(unsigned) {}
    void onEnter() override;
    void onEnterTransitionFinished() override;

protected:
    LHttpRequest* createFightRequest() override;
    void onFightReply(LHttpResponse& reply) override;

private:
    void bind(engine::Bindings& layout) override;
    void offerSkip();
    void onSkipTapped();
    void doQuitCampaign();
    void onFightEnded();
    void fightEnded();

    BattleNameBar nameBar;
    Ref<engine::Button> btnSkip;
    /// Made while the scene opens, so that the end of the fight only fills it in.
    Ref<LArenaRewardView> result;
    bool isQuit = false;
};

/// An earlier arena fight: the record `LMemory::playingRecordId`, and its fight `LMemory::playingRecordDetailId`.
class ArenaReplayScene : public FromLayout<ArenaReplayScene, "ArenaReplayScene.ccbi", ArenaScene> {
public:
    static engine::Scene* scene();

    bool isReplay() const override { return true; }

private:
    LHttpRequest* createFightRequest() override;
    void onFightReply(LHttpResponse& reply) override;
};
