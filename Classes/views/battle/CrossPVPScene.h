#pragma once

#include "Classes/views/battle/BattleHostScene.h"
#include "Classes/views/battle/LBattleResultBaseView.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

/// A fight of the cross-server tournament, `LMemory::pvpRecordId`, or the champion's final: the two names come with
/// the fight. Leaving it leads back to the tournament.
class CrossPVPScene : public FromLayout<CrossPVPScene, "CrossPVPScene.ccbi", BattleHostScene> {
public:
    static engine::Scene* scene();

    void reloadData() {}
    void onEnter() override;
    void onEnterTransitionFinished() override;

    void onFightEnded();
    void onQuitTapped();

protected:
    LHttpRequest* createFightRequest() override;
    void onFightReply(LHttpResponse& reply) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showNames(const std::string& bottom, const std::string& top);

    Ref<engine::Label> lblNameAtk, lblNameDef, lblVs;
    Ref<engine::Scale9Sprite> spriteLblBg;
    Ref<engine::Button> btnQuit;
    /// Made while the scene opens, so that the end of the fight only fills it in.
    Ref<LBattleResultBaseView> result;
    bool isEnded = false;
};
