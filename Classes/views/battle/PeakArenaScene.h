#pragma once

#include <vector>

#include "Classes/views/battle/BattleHostScene.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine
class LPeakArenaRewardView;

/// A peak arena match: the rounds of one reply, team against team, played one after another in the same scene,
/// then the score. Also the replay of one stored round.
class PeakArenaScene : public FromLayout<PeakArenaScene, "PeakArenaScene.ccbi", BattleHostScene> {
public:
    enum EMOD : unsigned {
        EMOD_FIGHT = 0,   ///< against LMemory::peakArenaOpponent
        EMOD_REPLAY = 1,  ///< LMemory::playingRecordId's round LMemory::playingRecordDetailId
    };

    /// Read once the entering transition has finished.
    static inline unsigned s_eWorkMode = EMOD_FIGHT;
    static engine::Scene* scene(unsigned mode);

    PeakArenaScene();
    ~PeakArenaScene() override;

    Property<unsigned> oldRank;
    Property<bool> isReplay;

    void work();
    /// The frame's `fight`, for the stored round.
    void replayRecord();
    void reloadData();
    void onEnter() override;
    void onEnterTransitionFinished() override;

    void fightRound();
    void fightEnded();
    void onSkipTapped();

protected:
    LHttpRequest* createFightRequest() override;
    void onFightReply(LHttpResponse& reply) override;

private:
    void bind(engine::Bindings& layout) override;
    void offerSkip();
    void onRoundEnded();
    void takeRounds(JsonView rounds);
    /// The portraits of the next round's cards, one a frame while this round plays, so that the change of teams
    /// neither downloads nor decodes them.
    void prepareNextRound();
    void prepareComingPicture();

    BattleNameBar nameBar;
    Ref<engine::Button> btnSkip;
    /// Built while the match is fetched, and its pictures decoded while the last blow falls, so that the frame that
    /// shows the score has only its words to fill in.
    Ref<LPeakArenaRewardView> result;
    bool isQuit = false;
    unsigned nextRound = 1;
    unsigned winCount = 0;
    unsigned loseCount = 0;
    std::vector<Json::Value> battles;
    std::vector<std::string> comingPictures;
};
