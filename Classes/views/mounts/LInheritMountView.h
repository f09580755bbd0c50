#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LHttpResponse;
class LMountListView;
class LUserMount;

/// Inheritance: a trained mount that nobody rides passes its level on to another and is used up. The upper panel
/// holds the source, the lower one the target with its speed now and after.
class LInheritMountView : public FromLayout<LInheritMountView, "InheritMountView.ccbi">, public mlib::MEventDispatcher {
public:
    enum Side : int { SIDE_NONE = 0, SIDE_SOURCE = 1, SIDE_TARGET = 2 };
    enum Comparison : int { SPEED_RISES = 0, SPEED_SAME = 1, SPEED_FALLS = 2 };

    ~LInheritMountView() override;

    Property<Ref<LUserMount>> inheritMount;    ///< the source
    Property<Ref<LUserMount>> inheritedMount;  ///< the target
    /// Which side tab 91 chooses for.
    Property<int> side{SIDE_NONE};
    Property<int> comparison{SPEED_SAME};

    void reloadData();
    void showInheritEffect();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void showPreview();
    void onOkTapped();
    void onBackTapped();
    void onSelectedUpCardTapped();
    void onSelectedDownCardTapped();
    void inherited(LHttpResponse& reply);

    bool isSourceChosen = false;
    bool isTargetChosen = false;
    Ref<engine::Button> btnOk, btnBack;
    Ref<engine::Sprite> mountSprite, coinSprite, speedSprite, qualitificationSprite, greenArrowSprite, redArrowSprite;
    Ref<engine::Label> consumTitleLbl, upSelectedTitle, inheritDes1lbl, inheritDes2lbl, inheritNamelbl;
    Ref<engine::Label> downSelectedTitle, inheritedDes1lbl, inheritedNamelbl, lblSpeed, lblQualitification;
    Ref<engine::Label> lblSpeedAdded, consumelbl;
    Ref<LCardViewMedium> inheritBigViewCard, inheritedBigViewCard;
    Ref<engine::Scale9Sprite> sprseprate1, sprseprate2;
};

/// The list from which the inheritance screen takes its source or its target.
class LMountInheritListView : public FromLayout<LMountInheritListView, "MountInheritListView.ccbi">,
                              public mlib::MEventDispatcher,
                              public LMainSceneTab {
public:
    enum Mode : unsigned { ModeSource = 0, ModeTarget = 1 };

    /// Not owned: it stays below on the tab stack.
    Property<LInheritMountView*> contextView;
    Property<Ref<LMountListView>> tableView;
    void setMode(const Mode& newMode, bool force);
    /// Whether it is the pick of the other side.
    bool isMountSelected(LUserMount* mount) const;
    void reloadData() override;
    void onTabShown() override {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCellTapped(mlib::MEvent* event);

    Mode mode = ModeSource;
    Ref<engine::Layer> tableViewContent, layerEmpty;
    Ref<engine::Sprite> spriteMask;
    Ref<engine::Scale9Sprite> spriteEmptyBG;
    Ref<engine::Label> lblEmpty;
    Ref<engine::Button> btnMount;
};
