/*
 * Declares the gem screen, which keeps both pages loaded and shows one of them by its mode;
 * callers can reach either page through viewMount and viewFuse.
 */
#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

namespace mlib {
class MEvent;
}
class LGemFuseView;
class LGemMountingView;
class LTabButton;

/// The gem screen: the mounting of gems into equipment and the fusing of gems, under two buttons. It opens on
/// mounting.
class LMainSceneGemView : public FromLayout<LMainSceneGemView, "MainSceneGemView.ccbi">, public LMainSceneTab {
public:
    enum Mode : unsigned { MODE_MOUNT = 0, MODE_FUSE = 1 };

    // Handed to the mounting page by reloadData, in mounting mode only.
    Property<unsigned> type;
    unsigned curMod() const { return mode; }
    LGemMountingView* viewMount() const { return mount; }
    LGemFuseView* viewFuse() const { return fuse; }

    void reloadData() override;
    void onTabShown() override;
    void onTabHidden() override;
    void onMountTapped();
    void onFuseTapped();
    void onCloseTapped();
    void onMountEffectFinished(mlib::MEvent* event);

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LGemMountingView> mount;
    Ref<LGemFuseView> fuse;
    Ref<LTabButton> btnMount;
    Ref<LTabButton> btnFuse;
    // Changed only by onMountTapped and onFuseTapped, each of which then reloads the screen.
    unsigned mode = MODE_MOUNT;
};
