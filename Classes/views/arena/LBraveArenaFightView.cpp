/*
 * Shows the run's team against a stage's opponent and leads on to the fight. The view reads the
 * player's side from memory and takes the opponent as a property, then hands each to a band, which
 * tells by the object's class whose cards it draws and whether its free icons offer adding. Every
 * tab change from here carries the opponent along or the map page taken from it, since the next
 * screen needs it to find the way back.
 */
#include "Classes/views/arena/LBraveArenaFightView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/utils/Advice.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/arena/BraveArenaCards.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LSwitchTabParam.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LBraveArenaFightBandView> LBraveArenaFightBandViewLoader;
const LayoutLoader<LBraveArenaFightView> LBraveArenaFightViewLoader;

namespace {

constexpr float NAME_GAP = 5;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

std::string levelText(unsigned level) {
    return "(" + mlib::trf("Lv%u", level) + ")";
}

}  // namespace

// ---- A side ----

void LBraveArenaFightBandView::bind(engine::Bindings& layout) {
    layout.member("viewCardCaptain", viewCardCaptain);
    layout.members("viewCard", cardViews);
}

void LBraveArenaFightBandView::onLoaded() {
    // All five icons share one handler, so a tap on any of them, filled or free, opens the same
    // choice of cards.
    viewCardCaptain->addEventListener(LBraveArenaCardViewSmall::EVENT_BRAVE_FIGHT_CARD_VIEW_TAPPED, this,
                                      &LBraveArenaFightBandView::onFightCardViewTapped);
    for (auto& view : cardViews)
        view->addEventListener(LBraveArenaCardViewSmall::EVENT_BRAVE_FIGHT_CARD_VIEW_TAPPED, this,
                               &LBraveArenaFightBandView::onFightCardViewTapped);
}

void LBraveArenaFightBandView::userBraveArena(engine::Object* newSide) {
    side = newSide;
    reloadData();
}

void LBraveArenaFightBandView::reloadData() {
    // The class of the side decides the drawing. A null side matches neither branch, so the icons
    // then keep what they showed before.
    if (auto* self = dynamic_cast<LUserBraveArenaSelf*>(side.get())) {
        viewCardCaptain->userBraveArena(self->getCaptainCard());
        updateCardsExceptCaptain(self->getCardsExceptCaptain(), true);
    } else if (auto* opponent = dynamic_cast<LUserBraveArenaOpponent*>(side.get())) {
        viewCardCaptain->userBraveArena(opponent->getCaptainCard());
        // The opponent's captain place must not offer a plus, because nothing can be added there.
        viewCardCaptain->setAddVisible(false);
        updateCardsExceptCaptain(opponent->getCardsExceptCaptain(), false);
    }
}

template <class Cards>
void LBraveArenaFightBandView::updateCardsExceptCaptain(Cards cards, bool offersAdding) {
    // Without a list the four icons stay as they are; they are not cleared.
    if (!cards) return;
    // Icons beyond the last card are emptied explicitly, since a reload may bring fewer cards than
    // before. With two cards, icons 0 and 1 take them, while 2 and 3 get null and show a plus only
    // if offersAdding is set.
    for (size_t i = 0; i < cardViews.size(); ++i) {
        if (i < cards.size()) {
            cardViews[i]->userBraveArena(cards.at(i));
            cardViews[i]->setAddVisible(false);
        } else {
            cardViews[i]->userBraveArena(nullptr);
            cardViews[i]->setAddVisible(offersAdding);
        }
    }
}

// The band keeps no link to its view, so it climbs its parents until it meets the fight view.
// Outside such a view the result is null.
LUserBraveArenaOpponent* LBraveArenaFightBandView::getOpponent() const {
    for (const engine::Node* node = parent(); node; node = node->parent())
        if (auto* view = dynamic_cast<const LBraveArenaFightView*>(node)) return view->userOpponent();
    return nullptr;
}

void LBraveArenaFightBandView::onFightCardViewTapped() {
    // Taps on the opponent's side, or before a side is set, end here.
    if (!dynamic_cast<LUserBraveArenaSelf*>(side.get())) return;
    auto* parameter = LSwitchTabParam::create();
    parameter->back_data(getOpponent());
    MainScene::switchTab(TAB_BRAVE_ARENA_TEAM_SELECT, parameter);
}

// ---- The view ----

void LBraveArenaFightView::bind(engine::Bindings& layout) {
    layout.member("lblTitle", lblTitle);
    layout.member("viewBandSelf", viewBandSelf);
    layout.member("layerSelfInfo", layerSelfInfo);
    layout.member("lblSelfNickname", lblSelfNickname);
    layout.member("lblSelfLevel", lblSelfLevel);
    layout.member("lblSelfAbility", lblSelfAbility);
    layout.member("viewBandOppo", viewBandOppo);
    layout.member("layerOppoInfo", layerOppoInfo);
    layout.member("lblOppoNickname", lblOppoNickname);
    layout.member("lblOppoLevel", lblOppoLevel);
    layout.member("btnFight", btnFight);
    layout.tap("onCloseTapped", this, &LBraveArenaFightView::onCloseTapped);
    layout.tap("onFightTapped", this, &LBraveArenaFightView::onFightTapped);
}

void LBraveArenaFightView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LBraveArenaFightView::reloadData() {
    LUserBraveArenaSelf* self = memory().braveArenaSelf();
    LUserBraveArenaOpponent* opponent = userOpponent();
    if (opponent) lblTitle->setText(opponent->getStageInfo());
    // A run without cards in its formation can't go on to the team page.
    btnFight->setEnabled(self && !self->isFormationEmpty());
    viewBandSelf->userBraveArena(self);
    viewBandOppo->userBraveArena(opponent);
    if (self) {
        lblSelfNickname->setText(self->nickname());
        lblSelfLevel->setText(levelText(self->level()));
        lblSelfAbility->setText(std::to_string(self->ability()));
    }
    if (opponent) {
        lblOppoNickname->setText(opponent->nickname());
        lblOppoLevel->setText(levelText(opponent->level()));
    }
    // This must follow the texts above, as the positions come from the labels' new widths.
    adjustInfo(layerSelfInfo, lblSelfNickname, lblSelfLevel);
    adjustInfo(layerOppoInfo, lblOppoNickname, lblOppoLevel);
}

// Name, gap and level are centred as one block. In a box 200 wide, a name of 80 and a level of 35
// make 120 with the gap, so the name starts at 40 and the level at 125.
void LBraveArenaFightView::adjustInfo(engine::Layer* box, engine::Label* first, engine::Label* second) {
    const float total = first->width() + second->width() + NAME_GAP;
    first->setPositionX((box->width() - total) * 0.5f);
    second->setPositionX(first->positionX() + first->width() + NAME_GAP);
}

void LBraveArenaFightView::onCloseTapped() {
    auto* parameter = LSwitchTabParam::create();
    // The map reopens at the opponent's page, or at page 1 when there is no opponent. The number
    // travels as a string.
    const unsigned page = userOpponent() ? userOpponent()->getMapPage() : 1;
    parameter->data(engine::String::create(std::to_string(page)));
    MainScene::switchTab(TAB_BRAVE_ARENA, parameter);
}

void LBraveArenaFightView::onFightTapped() {
    const LUserBraveArenaSelf* self = memory().braveArenaSelf();
    if (!self || !self->formation()) return;
    // Only a supply above the maximum is refused; a team that uses it up exactly may go on.
    if (self->formation()->supplyForBrave() > self->getMaxSupply()) return lutils::show_out_of_supply_alert_view();
    auto* parameter = LSwitchTabParam::create();
    parameter->back_data(userOpponent());
    MainScene::switchTab(TAB_BRAVE_ARENA_TEAM, parameter);
}
