/*
 * Declares the fuse screen and the state that links its steps. The choice is held in currentProp,
 * while targetName and fuseCount carry the result from the selection and the reply to the tip
 * shown after the effects. The blocker holds back input during a request and the play that follows
 * it.
 */
#pragma once

#include <array>
#include <string>

#include "Classes/views/common/View.h"
#include "Classes/views/props/InputBlocker.h"
#include "Classes/views/shared/LMainSceneTab.h"

namespace mlib {
class MEvent;
}
class LCardViewSmall;
class LGemBatchFuseView;
class LGemFuseListView;
class LUserProp;

/// The gem fuse screen: the player's gems in a row, four of the chosen one in the material slots, the gem they make
/// and its price, and the buttons that fuse once or open the batch fusion.
class LGemFuseView : public FromLayout<LGemFuseView, "GemFuseView.ccbi">, public LMainSceneTab {
public:
    LGemFuseListView* tableView() const { return table; }
    Property<Ref<LUserProp>> currentProp;
    LGemBatchFuseView* batchFuseView() const { return batchFuse; }

    void reloadData() override;
    void refreshGemList();
    void changeGemSelection(LUserProp* gem);
    // The choice's row in the list, or 0 if it is not there.
    unsigned getIndex() const;
    void clearMaterials();
    static bool isCurrentGemEnough(const LUserProp* gem);
    // Set fuseCount before this call; the effects and the tip show it.
    void showGemFuseEffects(bool batch);
    void showTip();
    void onFuseTapped();
    void onBatchFuseTapped();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void adjustCost();
    void onGemSelectionChanged(mlib::MEvent* event);
    void onDetailTapped(mlib::MEvent* event);
    // Takes the answer worked out when the effects started, not a fresh check.
    void afterEffect(bool enoughLeft);
    // Returns seconds, measured on the first filled slot.
    float playMaterialEffects(Point target);

    Ref<engine::Node> tableViewContent;
    std::array<Ref<engine::Node>, 4> layerMaterials;
    std::array<Ref<LCardViewSmall>, 4> viewMaterials;
    Ref<engine::Node> layerTarget;
    Ref<LCardViewSmall> viewTarget;
    Ref<engine::Label> lblTargetGemNum;
    Ref<engine::Sprite> spriteTargetMask;
    Ref<engine::Node> layerCost;
    Ref<engine::Label> lblCostTitle;
    Ref<engine::Sprite> spriteCost;
    Ref<engine::Label> lblCost;
    Ref<engine::Button> btFuse;
    Ref<engine::Button> btBatchFuse;
    Ref<engine::Button> btnDisableCover;
    Ref<LGemFuseListView> table;
    // Keeps the popup alive until it has posted its result.
    Ref<LGemBatchFuseView> batchFuse;
    InputBlocker blocker;
    std::string targetName;
    unsigned fuseCount = 0;
};
