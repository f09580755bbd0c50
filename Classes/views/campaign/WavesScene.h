#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LScene.h"
#include "engine/layout/Layout.h"

class LAlertView;
class LBattleView;
class LHttpRequest;
class LHttpResponse;
class LStageConfigSpec;

/// The frame of a scene that fights a stage's waves one after the other: the dash from one enemy to the next, the go
/// button between two waves, the auto-move switch and its tip, and the quit alert with its commit. A scene derives
/// with `FromLayout<CampaignScene, "CampaignScene.ccbi", WavesScene>` and binds the controls that it names.
class WavesScene : public LScene, public engine::LayoutClient {
public:
    Property<Ref<LBattleView>> viewBattle;
    /// The go effect beside `lblGo`, made when the scene has come in.
    Property<Ref<engine::Sprite>> spriteGo;

protected:
    static constexpr int MOVE_ACTION_TAG = 1;

    /// Asks for the run's current wave.
    virtual void fight() = 0;
    /// What the go button and auto-move lead to once a wave is won.
    virtual void goOn() = 0;
    virtual Point getBgPosition(unsigned step) = 0;
    /// The dash has ended.
    virtual void onMoveEnded() = 0;
    virtual void onFightEnded() = 0;
    virtual void showLost() = 0;
    /// The run's commit as a quit.
    virtual LHttpRequest* createQuitRequest() = 0;
    /// The switch that this mode saves.
    virtual bool isAutoMoveOn() const = 0;
    virtual void isAutoMoveOn(bool on) = 0;
    virtual bool showsAutoMoveTip() const { return isAutoMoveOn(); }

    /// Binds the controls of this frame, which both scenes' layouts name alike; the auto-move switch's tap is each
    /// scene's.
    void bindWaves(engine::Bindings& layout);
    /// The stage's land, at the wave that the run has reached; then the first request.
    void enterWaves(const LStageConfigSpec* stage);
    void onExit() override;

    void createGoEffect();
    void showGo(bool show);
    void onGoTapped();
    /// The next wave, or the one still owed.
    void fightNextWave();
    /// Takes a wave's reply into the field.
    void takeWave(LHttpResponse& reply);
    /// A won wave that is not the last: on by itself, or the go button with the cards to rearrange.
    void awaitNextWave();
    /// The background at `step` of `count` equal steps up.
    Point scrollPosition(unsigned count, unsigned step);
    void moveToNextFight();
    void doMoveToNextFight(bool isEnter);

    void onAutoMoveTapped();
    void showAutoMoveBtnEff();
    void showAutoMoveTipEff();

    void onQuitTapped();
    void closeQuitDialog();
    void doQuitCampaign();
    /// True while a quit is being committed; a fight that ends meanwhile is played out if the quit is refused.
    bool holdsFightEnd();

    Ref<engine::Button> btnGo, btnQuit, btnAutoMove;
    Ref<engine::Label> lblAutoMove, lblGo;
    Ref<engine::Sprite> spriteAutoMove, spriteAutoMoveP, spriteAutoMoveBg;
    Ref<engine::Layer> layerAutoMoveTip, layerAutoMove, layerAutoGo;
    Weak<LAlertView> quitAlert;

    bool isQuitCommitted = false;
    /// The run's wave has been asked for without an answer, so going on asks for the same one.
    bool isWaveOwed = false;

private:
    void onQuitFailed(LHttpResponse& reply);

    bool hasFightEndedDuringQuit = false;
};
