/*
 * Lets the player choose the cards of the brave arena's formation and then arrange them. Both
 * screens work on the one formation held by the run in memory, so a change made in either is what
 * the other draws next. The choice writes its slots at once, sends them, and puts the old ones
 * back if the request fails. The arranging screen swaps slots locally with each drag and sends the
 * result only when the player goes back. Both return to the fight view with their opponent.
 */
#include "Classes/views/arena/LBraveArenaTeamViews.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/BraveArena.h"
#include "Classes/utils/CardLooks.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/arena/ArenaTeamRules.h"
#include "Classes/views/arena/BraveArenaCards.h"
#include "Classes/views/arena/LBraveArenaCardListView.h"
#include "Classes/views/cardlist/LInfoBarForSelectCards.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LSwitchTabParam.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/team/TeamBoard.h"
#include "mlib/c++/MEvent.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MSprite.h"

using mlib::tr;

const LayoutLoader<LBraveArenaTeamSelectListView> LBraveArenaTeamSelectListViewLoader;
const LayoutLoader<LBraveArenaTeamView> LBraveArenaTeamViewLoader;

namespace {

constexpr int TITLE_BAR_BUTTONS = 2;
/// The info bar's cap is the brave arena's.
constexpr unsigned BRAVE_SUPPLY = 2;
constexpr Size HOLDER_SIZE{168, 210};
constexpr float HOLDER_SCALE = 0.42f;
constexpr float PLATE_INSET = 8;
constexpr Size PLATE_SIZE{240, 48};

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Null while memory has no run, so callers check it before they touch slots or captain.
LUserFormation* runFormation() {
    LUserBraveArenaSelf* self = memory().braveArenaSelf();
    return self ? self->formation() : nullptr;
}

// The opponent goes along as the tab's data, because the fight view can't draw its other side
// without it.
void backToFight(LUserBraveArenaOpponent* opponent) {
    auto* parameter = LSwitchTabParam::create();
    parameter->data(opponent);
    MainScene::pushTab(TAB_BRAVE_ARENA_FIGHT, parameter);
}

/// A slot's holder, with the plate that its card colours.
engine::Node* createHolder(std::vector<Ref<engine::Scale9Sprite>>& plates) {
    // The plate's size and insets are divided by the density and its scale is multiplied by it, so
    // the plate covers the same area on every screen. At density 2 it is 120 by 24 at scale 1; at
    // density 1 it is 240 by 48 at scale 0.5, which comes to the same.
    const float density = engine::director().contentScaleFactor();
    auto* holder = engine::Layer::create();
    holder->setContentSize(HOLDER_SIZE);
    holder->setIgnoresAnchorForPosition(false);
    holder->setAnchorPoint({0, 0});
    auto* well = mlib::MSprite::create("card_holder_m.png");
    // The factor is applied on top of the scale that the sprite already has, which a plain
    // setScale would discard.
    well->setScale(well->scale() * HOLDER_SCALE);
    well->setAnchorPoint({0.5f, 1});
    well->setPosition(HOLDER_SIZE.width / 2, HOLDER_SIZE.height);
    holder->addChild(well);
    auto* plate = engine::Scale9Sprite::create("tbg_for_card_s9_0.png");
    const float inset = PLATE_INSET / density;
    plate->setInsets({inset, inset, inset, inset});
    plate->setPreferredSize({PLATE_SIZE.width / density, PLATE_SIZE.height / density});
    plate->setScale(density * 0.5f);
    plate->setAnchorPoint({0.5f, 0});
    plate->setPosition(HOLDER_SIZE.width / 2, 0);
    holder->addChild(plate);
    // Plates are collected in the order of creation, so a plate's index is its slot as long as the
    // holders are built from slot 0 upwards.
    plates.emplace_back(plate);
    return holder;
}

}  // namespace

// ---- The choice of cards ----

LBraveArenaTeamSelectListView::LBraveArenaTeamSelectListView() : filter(LCardFilter::create()) {}

// Defined here because the header only declares the classes that the view's references hold.
LBraveArenaTeamSelectListView::~LBraveArenaTeamSelectListView() = default;

void LBraveArenaTeamSelectListView::bind(engine::Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("tableViewContent", tableViewContent);
    layout.tap("onBackTapped", this, &LBraveArenaTeamSelectListView::onBackTapped);
    layout.tap("onFilterTapped", this, &LBraveArenaTeamSelectListView::onFilterTapped);
}

void LBraveArenaTeamSelectListView::onLoaded() {
    tabTop->tabTop()->adjustBtnBG(TITLE_BAR_BUTTONS);
}

void LBraveArenaTeamSelectListView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // The table must exist before the info bar, which reads its supply from it.
    initTableView();
    if (!viewInfoBar) {
        viewInfoBar = LInfoBarForSelectCards::createWithCCB(engine::winSize());
        viewInfoBar->supply(tableView->getCurSupply());
        viewInfoBar->type(BRAVE_SUPPLY);
        lutils::popup_info_bar(viewInfoBar);
        viewInfoBar->addEventListener(LInfoBarForSelectCards::EVENT_OK_TAPPED, this,
                                      &LBraveArenaTeamSelectListView::onInfoBarTapped);
    }
    reloadData();
}

void LBraveArenaTeamSelectListView::onExit() {
    // Covers leaving by any way other than the back button. After onBackTapped the bar is already
    // gone and this does nothing.
    removeInfoBar(false);
    Layer::onExit();
}

void LBraveArenaTeamSelectListView::initTableView() {
    // This runs at each finished transition, so the earlier table has to go first or two would lie
    // on top of each other.
    if (tableView) tableView->removeFromParent();
    tableView = LBraveArenaCardListView::create(tableViewContent->contentSize());
    tableView->setIgnoresAnchorForPosition(false);
    tableView->setAnchorPoint({0.5f, 0.5f});
    tableView->setPosition(tableViewContent->contentCenter());
    tableViewContent->addChild(tableView);
    tableView->addEventListener(LBraveArenaCardListView::EVENT_SELECTION_CHANGED, this,
                                &LBraveArenaTeamSelectListView::onSelectionChanged);
    tableView->addEventListener(
        LBraveArenaCardListView::EVENT_CELL_TAPPED, [] {}, this);
    tableView->maxSelection(arena::MAX_CARDS);
    auto selected = Array<LUserBraveArenaSelfCard>::create();
    // The cards now in the formation start out selected. Slots with record id 0 are empty and are
    // skipped, as are ids for which memory has no card. Slots of 5, 0 and 8 thus select cards 5
    // and 8.
    if (const LUserFormation* formation = runFormation())
        for (const unsigned recordId : formation->slots())
            if (LUserBraveArenaSelfCard* card = recordId ? memory().getBraveArenaSelfCard(recordId) : nullptr)
                selected.add(card);
    tableView->selectedCards(selected);
}

void LBraveArenaTeamSelectListView::reloadData() {
    // The filter's callback and the transition both end up here, so the table or the cards may
    // still be absent.
    if (!tableView || !memory().braveArenaSelfCards()) return;
    // Filtering comes before sorting, so only the cards that will be shown are put in order.
    const auto cards = filter->filterCards(memory().braveArenaSelfCards());
    mlib::sort_ccarray(cards, lutils::sort_brave_arena_card);
    tableView->cards(cards);
    tableView->reloadData();
}

void LBraveArenaTeamSelectListView::onSelectionChanged() {
    // The selection listener is attached before the first selection is set, and at that time the
    // bar may not exist yet. It gets its first supply when it is created.
    if (!viewInfoBar) return;
    viewInfoBar->supply(tableView->getCurSupply());
    viewInfoBar->reloadData();
}

void LBraveArenaTeamSelectListView::onFilterTapped() {
    // The filter view works on the same filter object that reloadData applies, so the callback
    // only has to reload.
    LCardFilterView::open(filter, LCardFilterView::FLAG_MONSTER, this, [this] { reloadData(); });
}

void LBraveArenaTeamSelectListView::onInfoBarTapped() {
    LUserFormation* formation = runFormation();
    if (!formation) return;
    std::vector<unsigned> chosen;
    for (const LUserBraveArenaSelfCard* card : tableView->selectedCards()) chosen.push_back(card->card_record_id());
    // A copy, not a reference: the failure handler needs the slots as they were before the next
    // line replaces them.
    const std::vector<unsigned> before = formation->slots();
    // The formation takes the new slots before the request is made, as the request gets no slots
    // passed to it.
    formation->slots(arena::replaceChosen(before, chosen));

    auto* request = LMessageCenter::SharedInstance()->braveArenaUpdateFormation();
    // Holding a reference keeps the view alive until the answer arrives. Success takes the same
    // way out as the back button.
    request->onSuccess([self = Ref(this)] { self->onBackTapped(); });
    // The server keeps the formation that it had, and so does the screen; the bar stays for another try.
    request->onAnyFailure([formation = Ref(formation), before] { formation->slots(before); });
    request->send();
}

void LBraveArenaTeamSelectListView::onBackTapped() {
    // Closed here with its animation, ahead of the tab change, whose onExit would otherwise close
    // it without one.
    removeInfoBar(true);
    backToFight(opponent());
}

void LBraveArenaTeamSelectListView::removeInfoBar(bool animated) {
    // Clearing the pointer at the end makes a second call harmless and lets the next entry build a
    // new bar.
    if (!viewInfoBar) return;
    if (animated)
        lutils::close_info_bar(viewInfoBar);
    else
        MainScene::closeInforBar(viewInfoBar);
    viewInfoBar = nullptr;
}

// ---- The formation ----

void LBraveArenaTeamView::bind(engine::Bindings& layout) {
    layout.member("lblTitle", lblTitle);
    layout.member("gridBand", gridBand);
    layout.member("gridBandBg", gridBandBg);
    layout.member("supplyLayer", supplyLayer);
    layout.member("lblSupply", lblSupply);
    layout.member("abilityLayer", abilityLayer);
    layout.member("lblAbility", lblAbility);
    layout.member("layerInfluence", layerInfluence);
    layout.member("lblInfluence", lblInfluence);
    layout.member("btnCaptain", btnCaptain);
    layout.member("btnAttack", btnAttack);
    layout.tap("onCaptainTapped", this, &LBraveArenaTeamView::onCaptainTapped);
    layout.tap("onAttackTapped", this, &LBraveArenaTeamView::onAttackTapped);
    layout.tap("onBackTapped", this, &LBraveArenaTeamView::onBackTapped);
}

void LBraveArenaTeamView::onLoaded() {
    supplyLayer->tooltip(LIconTooltipView::create(tr("可携带卡牌的总领导力"), "icon_cost.png"));
    abilityLayer->tooltip(LIconTooltipView::create(tr("团队的作战能力"), "icon_battle_ability.png"));
    gridBand->addEventListener(mlib::MControl::EVENT_DROPPED, this, &LBraveArenaTeamView::onTroopDragged);
    gridBand->addEventListener(mlib::MControl::EVENT_TAPPED, this, &LBraveArenaTeamView::onTroopTapped);
    gridBand->addEventListener(mlib::MControl::EVENT_MOVED, this, &LBraveArenaTeamView::onTroopMoved);
    // The holders are built once and stay; reloadBandCard replaces only the cards above them and
    // recolours the plates.
    Array<engine::Node> holders;
    for (unsigned slot = 0; slot < LUserFormation::SLOT_COUNT; ++slot) holders.add(createHolder(slotFrames));
    team::layOut(gridBandBg, holders);
}

void LBraveArenaTeamView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LBraveArenaTeamView::reloadData() {
    const LUserFormation* formation = runFormation();
    if (!formation) return;
    // A slot is picked only while none is selected, so later reloads keep the player's choice. It
    // must be settled before the calls below, which mark it and decide the captain button by it.
    if (slotSelected() == arena::NO_SLOT) slotSelected(arena::selectionFor(*formation, arena::NO_SLOT, true));
    reloadBandCard();
    updateSelectCard();
    updateInfo();
    updateCaptainBUtton();
}

// Builds a fresh view for every slot, so earlier selection marks are lost and updateSelectCard has
// to run afterwards. It relies on reloadData having checked that there is a formation.
void LBraveArenaTeamView::reloadBandCard() {
    const LUserFormation* formation = runFormation();
    Array<engine::Node> views;
    for (unsigned slot = 0; slot < LUserFormation::SLOT_COUNT; ++slot) {
        auto* view = LBraveArenaCardViewMedium::createWithCCB(engine::winSize());
        view->isDragable(true);
        view->isDisabled(false);
        view->setSlotVisible(false);
        view->setLevelHPVisible(false);
        const unsigned recordId = formation->recordIdAt(slot);
        if (recordId != 0) {
            // The slot may name a card that memory lacks. The view is then given null and the
            // plate is coloured as for 0 stars.
            LUserBraveArenaSelfCard* card = memory().getBraveArenaSelfCard(recordId);
            view->braveArenaCard(card);
            const LUserCard* face = card ? card->user_card() : nullptr;
            lutils::change_s9sprite_for_card_lv(slotFrames[slot], face ? face->star() : 0, lutils::LEVEL_PLATE_PLAIN);
        } else {
            // An empty slot keeps its place in the grid, so cards can be counted by slot, but it
            // can be neither tapped nor dragged.
            view->isDisabled(true);
            view->isDragable(false);
            lutils::change_s9sprite_for_card_lv(slotFrames[slot], 0, lutils::LEVEL_PLATE_BLUE);
        }
        views.add(view);
    }
    team::layOut(gridBand, views);
}

// Counts the grid's views as slots, so their order must be that in which reloadBandCard added
// them. With slotSelected at -1 none is marked.
void LBraveArenaTeamView::updateSelectCard() {
    int slot = 0;
    for (engine::Node* view : gridBand->nodes())
        cast<LBraveArenaCardViewMedium>(view)->setSelect(slot++ == slotSelected());
}

void LBraveArenaTeamView::updateInfo() {
    // The ability and the maximum supply belong to the run, the supply used and the captain's
    // influence to its formation, so both objects are needed here.
    const LUserBraveArenaSelf* self = memory().braveArenaSelf();
    const LUserFormation* formation = self ? self->formation() : nullptr;
    if (!formation) return;
    lblSupply->setText(engine::format("%u/%u", formation->supplyForBrave(), self->getMaxSupply()));
    lblAbility->setText(std::to_string(self->ability()));
    lblInfluence->setVisible(true);
    team::showCaptainSkill(lblInfluence, formation->getInfluenceForBrave());
}

void LBraveArenaTeamView::updateCaptainBUtton() {
    const LUserFormation* formation = runFormation();
    // Record id 0 stands for no selection as well as for an empty slot. If the selected slot holds
    // card 17, the button is enabled while card 9 is captain and disabled once 17 is.
    const unsigned selected = formation && slotSelected() != arena::NO_SLOT ? formation->recordIdAt(slotSelected()) : 0;
    btnCaptain->setEnabled(selected != 0 && selected != formation->captain());
}

void LBraveArenaTeamView::onTroopTapped(mlib::MEvent* event) {
    auto* view = event->target<LBraveArenaCardViewMedium>();
    const auto slot = team::slotOf(gridBand, view);
    // Empty slots, slots without a card and the slot already selected change nothing. Otherwise
    // the mark and the button are updated in place, without rebuilding the cards.
    if (!slot || view->isDisabled() || !view->braveArenaCard() || *slot == slotSelected()) return;
    slotSelected(*slot);
    updateSelectCard();
    updateCaptainBUtton();
}

void LBraveArenaTeamView::onTroopMoved(mlib::MEvent* event) {
    if (auto* view = event->target<LBraveArenaCardViewMedium>()) view->levelAndHealth()->setVisible(false);
}

void LBraveArenaTeamView::onTroopDragged(mlib::MEvent* event) {
    // The selection is worked out from the same two slots as the swap, so that it fits the new
    // arrangement when reloadData draws it.
    if (const auto drop = team::landCard(gridBand, event)) {
        // The run's formation has no friend's place.
        slotSelected(team::selectionAfterSwap(slotSelected(), drop->from, drop->to, team::NO_SLOT));
        if (LUserFormation* formation = runFormation()) formation->swapBraveFormation(drop->from, drop->to);
    }
    // This also runs when the card landed on no slot, as the rebuilt grid puts it back in its
    // place. The flag makes onBackTapped send the formation.
    reloadData();
    isFormationChanged(true);
}

void LBraveArenaTeamView::onCaptainTapped() {
    const LUserFormation* formation = runFormation();
    const unsigned recordId = formation && slotSelected() != arena::NO_SLOT ? formation->recordIdAt(slotSelected()) : 0;
    if (recordId == 0) return;
    auto* request = LMessageCenter::SharedInstance()->braveArenaSetCaptain(recordId);
    // The page is redrawn only after success; until then, or after a failure, it goes on showing
    // the old captain.
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

void LBraveArenaTeamView::onAttackTapped() {
    lutils::brave_arena_fight(userOpponent());
}

void LBraveArenaTeamView::onBackTapped() {
    // Drags are sent here in one request rather than one by one. The player doesn't wait for the
    // answer, and the flag is cleared so that the same change isn't sent again.
    if (isFormationChanged()) LMessageCenter::SharedInstance()->braveArenaUpdateFormation()->sendInBackground();
    isFormationChanged(false);
    backToFight(userOpponent());
}
