#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

/// The arena hall: a door to each of the ladder, the brave arena and the peak arena, each with its lock and its red
/// dot. A door loads what its screen needs before it opens it.
class LArenaEntryView : public FromLayout<LArenaEntryView, "ArenaEntryView.ccbi">, public LMainSceneTab {
public:
    void onTabShown() override;
    void reloadData() override;
    void onEnterTransitionFinished() override;

    void onArenaTapped();
    void onBraveArenaTapped();
    void onPeakArenaTapped();

    void doInitUserArena();
    void doBraveArenaGenerateData();
    void doBraveArenaGetData();
    void getBraveArenaData();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showPeakArenaUnlock();
    void restorePeakArenaTeam();

    Ref<engine::Layer> layerArena, layerBraveArena, layerPeakArena;
    Ref<engine::Sprite> spriteArenaLock, spriteBraveArenaLock, spritePeakArenaLock;
    Ref<engine::Sprite> spriteArenaNotify, spriteBraveArenaNotify, spritePeakArenaNotify;
    Ref<engine::Button> btnArena, btnBraveArena, btnPeakArena, btnDisableAll;
};
