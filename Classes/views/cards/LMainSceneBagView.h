/*
 * Declares a main scene tab made of two pages, each with a button. The page in sight is remembered
 * in curMod, which starts with the cards, and switchMode takes the page to change to.
 */
#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LCardsView;
class LPropInventoryView;
class LTabTopWithBG;

/// The bag, with a page of cards and a page of props.
class LMainSceneBagView : public FromLayout<LMainSceneBagView, "MainSceneBagView.ccbi">, public LMainSceneTab {
public:
    Property<Ref<LCardsView>> viewCards;
    Property<Ref<LPropInventoryView>> viewProp;
    Property<Ref<engine::Button>> btnCards;
    Property<Ref<engine::Button>> btnProp;

    void reloadData() override;
    /// Coming back into sight reloads nothing.
    void onTabShown() override {}
    void onTabWillHide() override;

    void onEnterTransitionFinished() override;

private:
    // The values have a gap, so code must not treat them as consecutive page indexes.
    enum class Mode : unsigned { Cards = 0, Props = 2 };

    void bind(engine::Bindings& layout) override;
    void switchMode(Mode mode);
    void showInfoBar();
    void closeInfoBar();
    void adjustBtnBG();

    Ref<LTabTopWithBG> tabTopWithBG;
    Ref<engine::Node> infoBar;
    Mode curMod = Mode::Cards;
};
