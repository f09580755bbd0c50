/*
 * Declares a screen that serves as data source and delegate of its own notice table. Loading goes
 * through bind, which fills the members from the layout, and then onLoaded, which adds the table.
 * reloadData uses the labels and the table without checking them, so it needs both steps done; it
 * can be called again whenever the player, server or notices change.
 */
#pragma once

#include "Classes/views/shared/LScene.h"
#include "engine/base/Prelude.h"
#include "engine/controls/TableView.h"
#include "engine/layout/Layout.h"

namespace engine {
class Button;
class Label;
class Scene;
class Sprite;
}  // namespace engine

/// A returning player's start screen: who and where they are, the notices, and the way into the game.
class LandingScene : public FromLayout<LandingScene, "LandingScene.ccbi", LScene>,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate {
public:
    static engine::Scene* scene();
    LandingScene();

    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showPlayer();
    void updateTableScrollAble();
    void onPlayTapped();
    void onChooseServerTapped();
    void onSimulateBattleTapped();

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSizeAt(engine::TableView* table, size_t index) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

    // These come from the layout through bind, except `table`, which onLoaded creates.
    Ref<engine::Sprite> spriteBG;
    Ref<engine::Node> placeholderList;
    Ref<engine::Sprite> spriteFirstCard;
    Ref<engine::Button> btnServer;
    Ref<engine::Label> lblLevel;
    Ref<engine::Label> lblNickName;
    Ref<engine::Label> lblServer;
    Ref<engine::Button> btnSimulateBattle;
    Ref<engine::TableView> table;
};
