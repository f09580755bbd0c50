#pragma once

#include <string>

#include "Classes/views/shared/LScene.h"
#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/Json.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine
class LBattleReport;
class LBattleView;
class LHttpRequest;
class LHttpResponse;
class LUserSpirit;

/// The two fighters' names above the field: the members of the layout "BattleNameBar".
class BattleNameBar {
public:
    void bind(engine::Bindings& layout);
    void show(const std::string& attacker, bool isAttackerLegend, const std::string& defender, bool isDefenderLegend);
    /// Fits the bar to the names.
    void adjustName();

private:
    /// The two names share the room that the layout gives them together, so that a long name takes what a short one
    /// leaves before it shrinks.
    void shareRoom();

    Ref<engine::Layer> layerName;
    Ref<engine::Scale9Sprite> spriteNameBG;
    Ref<engine::Label> lblNameAtk, lblVS, lblNameDef;
    float ownRoom = 0;
};

/// The frame of a scene that fetches one fight from the server and plays it. It starts the battle music. A scene
/// derives with `FromLayout<ArenaScene, "ArenaScene.ccbi", BattleHostScene>`, binds `viewBattle` and calls `fight`.
class BattleHostScene : public LScene, public engine::LayoutClient {
public:
    BattleHostScene();

    Property<Ref<LBattleView>> viewBattle;

    /// Sends the request. A lost connection offers to try again; any other failure leads out of the scene.
    void fight();
    /// Where the background stands at a step of the way: a fight starts at 1 and dashes to 2, its top.
    Point getBgPosition(unsigned step) const;

protected:
    /// Null sends nothing.
    virtual LHttpRequest* createFightRequest() = 0;
    /// By default `takeFight`, the fury bars and `enterField`.
    virtual void onFightReply(LHttpResponse& reply);
    /// Where a failed request leads once its alert is closed; by default home.
    virtual void leave();

    /// Shows "campaign/MAP.jpg" at step 1.
    void showMap(const std::string& map);
    /// Shows one of the maps of a comma-separated list, drawn by chance; none for an empty list.
    void showOneOfMaps(const std::string& maps);
    /// Hands the battle view the report, the type and the starting fury of a reply.
    void takeFight(LHttpResponse& reply);
    void takeReport(LBattleReport* report, unsigned battleType);
    /// The attackers dash in, and the fight begins. The wait for the dash runs on `clock`'s actions, the scene's
    /// unless another node is named.
    void enterField(engine::Node* clock = nullptr);
    bool hasWon() const;
    /// Switches the speed control off, plays the jingle and shows the popup.
    void showResult(engine::Node* resultView);
    /// The spirit of one side of a reply's "battle"; null when it has none.
    static LUserSpirit* spiritOf(JsonView side);

private:
    void onFightFailed(LHttpResponse& reply);
    void leaveWhenAlertIsClosed();
};
