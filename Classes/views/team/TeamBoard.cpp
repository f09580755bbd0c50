/*
 * Holds the building blocks shared by team screens: the board of slots, dragging and tapping on
 * it, the totals and the card picker. The functions keep no state; the grid, the views and the
 * selection come from the caller, while the player's data is read from LMemory. The position of a
 * node in its grid serves as its slot number, so grids must be filled in slot order. Drops and
 * taps change the selection or the formation, and redrawing is left to the caller.
 */
#include "Classes/views/team/TeamBoard.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/specs/LInfluenceSpec.h"
#include "Classes/utils/CardLooks.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/Nodes.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/cardlist/LInfoBarForSelectCards.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/shared/LUserCardViewMedium.h"
#include "Classes/views/team/TeamRules.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MSprite.h"

namespace team {
namespace {

constexpr Size PLACE_SIZE{168, 196};
constexpr Size PLATE_SIZE{120, 24};
constexpr float PLATE_INSET = 13;
constexpr float ROW_GAP = 10;
constexpr float HOLDER_SCALE = 0.42f;
// The vertical anchor lies a little under the middle, which lifts the picture by 1.5 percent of
// its height.
constexpr Point HOLDER_ANCHOR{0.5f, 0.485f};

engine::Scale9Sprite* createPlate(float scale) {
    const float density = engine::director().contentScaleFactor();
    const float inset = PLATE_INSET / density;
    auto* plate = engine::Scale9Sprite::create("tbg_for_card_s9_0.png");
    plate->setInsets({inset, inset, inset, inset});
    plate->setPreferredSize({PLATE_SIZE.width / scale / density, PLATE_SIZE.height / scale / density});
    plate->setScale(scale * density);
    plate->setAnchorPoint({0.5f, 0});
    plate->setPosition(PLACE_SIZE.width / 2, 0);
    return plate;
}

engine::Node* createHolder(engine::Node* plate) {
    auto* holder = engine::Layer::create();
    holder->setContentSize(PLACE_SIZE);
    // Layers disregard their anchor by default; this makes the centre anchor below count.
    holder->setIgnoresAnchorForPosition(false);
    holder->setAnchorPoint({0.5f, 0.5f});

    auto* well = mlib::MSprite::create("card_holder_m.png");
    well->setAnchorPoint(HOLDER_ANCHOR);
    well->setPosition(holder->contentCenter());
    // Multiplies the scale the sprite already has instead of replacing it.
    well->setScale(well->scale() * HOLDER_SCALE);
    // The well goes in first, so the plate is drawn over it.
    holder->addChild(well);
    holder->addChild(plate);
    return holder;
}

}  // namespace

// The plates come back in slot order, so plates[slot] can be handed to fillSlotView for that slot.
// The grid gets the holders, each with its plate as a child.
std::vector<Ref<engine::Scale9Sprite>> buildHolders(mlib::MGrid* grid, float plateScale) {
    std::vector<Ref<engine::Scale9Sprite>> plates;
    Array<engine::Node> holders;
    for (unsigned slot = 0; slot < LUserFormation::SLOT_COUNT; ++slot)
        holders.add(createHolder(plates.emplace_back(createPlate(plateScale))));
    layOut(grid, holders);
    return plates;
}

LUserCardViewMedium* createCardView() {
    auto* view = LUserCardViewMedium::createWithCCB(engine::winSize());
    leaveExtrasToBoard(view);
    return view;
}

void leaveExtrasToBoard(LUserCardViewMedium* view) {
    view->setSelectCardHintVisible(false);
    view->setSlotVisible(false);
    view->setLevelBGVisible(false);
}

// Expects a view fresh from createCardView, because an empty slot does not clear a card set
// earlier. A record id of 0 marks the slot as empty.
void fillSlotView(LUserCardViewMedium* view, const LUserFormation& formation, unsigned slot,
                  engine::Scale9Sprite* plate) {
    view->isDragable(true);
    view->isDisabled(false);
    if (const unsigned recordId = formation.recordIdAt(slot); recordId != 0) {
        LUserCard* card = LMemory::SharedInstance()->getUserCard(recordId);
        view->card(card);
        view->setVisible(true);
        paintPlate(plate, card);
        return;
    }
    // An empty slot of the player's own invites a pick and cannot be dragged. The friend's slot
    // gets no such hint and stays draggable.
    if (slot != formation.slotFriend()) {
        view->setSelectCardHintVisible(true);
        view->isDragable(false);
    }
    paintEmptyPlate(plate);
}

// Gives no slot for a null view or one outside the grid, so callers need not check first.
std::optional<int> slotOf(mlib::MGrid* grid, const engine::Node* view) {
    if (!view || !grid->nodes().contains(view)) return std::nullopt;
    return static_cast<int>(grid->nodes().indexOf(view));
}

// With slot 2 selected, a tap on a card in slot 4 selects 4 and reloads; a second tap on 4 opens
// the picker. An empty slot opens it at the first tap and leaves the selection alone.
void tapTroop(Property<int>& selected, int slot, bool hasCard, const std::function<void()>& reload,
              const std::function<void()>& pick) {
    if (hasCard && slot != selected()) {
        selected(slot);
        reload();
    } else {
        pick();
    }
}

// Each node must be an LUserCardViewMedium, as the cast is used unchecked. A slot number that
// matches no node clears every mark.
void markSelected(mlib::MGrid* grid, int slot) {
    int index = 0;
    for (engine::Node* view : grid->nodes())
        cast<LUserCardViewMedium>(view)->spriteSelected()->setVisible(index++ == slot);
}

void layOut(mlib::MGrid* grid, Array<engine::Node> nodes) {
    grid->gapHorizontal(0);
    grid->gapVertical(ROW_GAP);
    grid->padding(0);
    grid->nodes(nodes);
}

void paintPlate(engine::Scale9Sprite* plate, const LUserCard* card) {
    lutils::change_s9sprite_for_card_lv(plate, card ? card->star() : 0, lutils::LEVEL_PLATE_PLAIN);
}

void paintEmptyPlate(engine::Scale9Sprite* plate) {
    lutils::change_s9sprite_for_card_lv(plate, 0, lutils::LEVEL_PLATE_BLUE);
}

// Hides the level for the drag. landCard does not show it again, so the caller has to redraw after
// the drop, even if nothing was swapped.
void liftCard(mlib::MEvent* event) {
    if (auto* view = event->target<LUserCardViewMedium>()) view->layerLevel()->setVisible(false);
}

std::optional<Drop> landCard(mlib::MGrid* grid, mlib::MEvent* event) {
    LAudio::playEffect(AudioEffect_t::CardDragDrop);
    const Array<engine::Node> views = grid->nodes();
    engine::Node* dropped = event->target<engine::Node>();
    if (!dropped || !views.contains(dropped)) return std::nullopt;

    // The dropped view is left out because its centre lies within itself. If the view from slot 1
    // is let go with its centre over slot 4, the result is from 1, to 4; over no other view there
    // is no drop.
    engine::Node* target = views.find(
        [dropped](engine::Node* view) { return view != dropped && lutils::is_center_in_view(dropped, view); });
    if (!target) return std::nullopt;
    return Drop{static_cast<int>(views.indexOf(dropped)), static_cast<int>(views.indexOf(target))};
}

void swapInMainTeam(mlib::MGrid* grid, mlib::MEvent* event, Property<int>& selected) {
    const auto drop = landCard(grid, event);
    LUserFormation* formation = LMemory::SharedInstance()->formation();
    if (!drop || !formation) return;
    // Worked out before the swap, so that the selection and the friend's slot both still describe
    // the old arrangement.
    selected(selectionAfterSwap(selected(), drop->from, drop->to, formation->slotFriend()));
    formation->swap(drop->from, drop->to);
}

void showCaptainSkill(engine::Label* label, const LInfluenceSpec* skill) {
    label->setText(skill ? skill->name() : mlib::tr("无队长技能"));
    lutils::set_label_color_by_star(label, skill ? skill->star() : 0, false);
}

// The player's profile must be loaded, as it is used without a check. The ability comes from the
// caller, which decides whose strength is shown.
void showTotals(const Totals& totals, const LUserFormation& formation, unsigned ability, const LInfluenceSpec* skill) {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    totals.lblSupply->setText(engine::format("%u/%u", formation.supply(), player->supply()));
    totals.lblAbility->setText(std::to_string(ability));
    totals.abilityLayer->tooltip(LIconTooltipView::create(mlib::tr("团队的作战能力。"), "icon_battle_ability.png"));
    totals.supplyLayer->tooltip(LIconTooltipView::create(mlib::tr("可携带卡牌的总领导力。"), "icon_cost.png"));
    totals.lblInfluence->setVisible(true);
    showCaptainSkill(totals.lblInfluence, skill);
}

// The content node becomes the list's parent; the returned pointer is for further setup. The limit
// is set before the chosen cards go in.
LCardTableView* addPickerList(engine::Node* content, LCardTableView::CellMode mode, unsigned most,
                              Array<LUserCard> chosen) {
    auto* list = LCardTableView::create(mode, LCardTableView::kSelectModeMulti, content->contentSize());
    list->setIgnoresAnchorForPosition(false);
    list->setAnchorPoint({0.5f, 0.5f});
    list->setPosition(content->contentCenter());
    list->setFillOrder(engine::TableView::FillOrder::TopDown);
    list->maxSelection(most);
    list->selectedCards(std::move(chosen));
    content->addChild(list);
    return list;
}

// The cards are sorted before the list receives them, and the list is redrawn last, once its cards
// and supply limit are up to date.
void showPickable(LCardTableView* list, Array<LUserCard> cards, CardOrder order) {
    mlib::sort_ccarray(cards, order);
    list->cards(std::move(cards));
    list->updateMaxSupply();
    list->reloadData();
}

LInfoBarForSelectCards* openPickerBar(const LCardTableView* list, engine::Object* owner, std::function<void()> onOk) {
    auto* bar = LInfoBarForSelectCards::createWithCCB(engine::winSize());
    lutils::popup_info_bar(bar);
    // Filled at once, so the bar counts the cards that were selected beforehand and not just later
    // changes.
    showPickedSupply(bar, list);
    bar->addEventListener(LInfoBarForSelectCards::EVENT_OK_TAPPED, std::move(onOk), owner);
    return bar;
}

void showPickedSupply(LInfoBarForSelectCards* bar, const LCardTableView* list) {
    // Either may be missing, so this can be called on a change of selection before the bar is
    // open.
    if (!bar || !list) return;
    bar->supply(supplyOf(list->selectedCards()));
    bar->reloadData();
}

}  // namespace team
