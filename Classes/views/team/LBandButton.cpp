/*
 * Draws the team's portraits from the current formation and switches between two tabs when tapped.
 * reloadData runs on entering and again at each BAND_CHANGED, until onExit removes the listener. A
 * touch inside the bounds only plays the expanding timeline; the change of tab comes from
 * onBtnTapped.
 */
#include "Classes/views/team/LBandButton.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/team/TeamRules.h"

const LayoutLoader<LBandButton> LBandButtonLoader;

namespace {
constexpr float LONG_TITLE_SHRINK = 6;
}

void LBandButton::bind(engine::Bindings& layout) {
    layout.member("lblTitle", lblTitle);
    layout.member("btnCover", btnCover);
    layout.members("cardViewMedium", cardViews);
    layout.tap("onBtnTapped", this, &LBandButton::onBtnTapped);
}

void LBandButton::onLoaded() {
    const std::string& language = LMemory::SharedInstance()->language();
    // A title of size 24 becomes 18 in these languages.
    if (language == "pt-br" || language == "pt-br_fake")
        lblTitle()->setFontSize(lblTitle()->fontSize() - LONG_TITLE_SHRINK);

    // The fan hears a touch before its cover does, and lets it through.
    setTouchPriority(touchPriority() - 1);
    setSwallowsTouches(false);
}

void LBandButton::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    btnCover()->setVisible(true);
    reloadData();
    LMemory::SharedInstance()->addEventListener(events::BAND_CHANGED, this, &LBandButton::reloadData);
    setTouchEnabled(true);
}

void LBandButton::onExit() {
    Layer::onExit();
    LMemory::SharedInstance()->removeEventListenerFor(this);
}

void LBandButton::reloadData() {
    const LUserFormation* formation = LMemory::SharedInstance()->formation();
    // Without a formation an empty line-up is drawn, so no portraits of an earlier team stay
    // behind.
    const team::LineUp lineUp = formation ? team::lineUpOf(*formation) : team::LineUp{};
    cardViews.front()->userCard(lineUp.captain);
    // The captain takes view 0, so the others are shifted by one: view 1 shows others[0] and view
    // 4 shows others[3]. A line-up, even an empty one, must therefore hold at least four others.
    for (size_t index = 1; index < cardViews.size(); ++index) cardViews[index]->userCard(lineUp.others.at(index - 1));
    runTimeline("default");
}

bool LBandButton::touchBegan(const engine::Touch& touch) {
    // The bounding box is given in the parent's space, so the touch is converted to that space
    // first.
    if (!boundingBox().contains(parent()->convertToNodeSpace(touch.location))) return false;
    runTimeline("expand");
    return true;
}

void LBandButton::onBtnTapped() {
    MainScene::playMusicOnBtnTapped();
    MainScene::switchTab(MainScene::getCurTab() == TAB_TEAM ? TAB_HOME : TAB_TEAM);
}
