#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/common/View.h"

namespace mlib {
class MControl;
class MEvent;
class MGrid;
}  // namespace mlib
class LInfluenceSpec;
class LInfoBarForSelectCards;
class LUserCard;
class LUserCardViewMedium;
class LUserFormation;

// The board of the formation screens: a grid of six card views that can be dragged, over a grid of six holders.
// Both grids are three places of 168 by 196 wide, and a view's index is its slot.
namespace team {

/// Fills `grid` with holders and returns their level plates, in slot order. A plate is drawn `plateScale` times its
/// preferred size, which makes its corners that much finer.
std::vector<Ref<engine::Scale9Sprite>> buildHolders(mlib::MGrid* grid, float plateScale);
/// A view that leaves its hint, its empty slot and its level plate to the board.
LUserCardViewMedium* createCardView();
void leaveExtrasToBoard(LUserCardViewMedium* view);
/// Shows the slot's own card in `view` with its plate, or the hint to choose one. The friend's slot is the screen's.
void fillSlotView(LUserCardViewMedium* view, const LUserFormation& formation, unsigned slot,
                  engine::Scale9Sprite* plate);
/// Marks the view of the selected slot, and no other.
void markSelected(mlib::MGrid* grid, int slot);
void layOut(mlib::MGrid* grid, Array<engine::Node> nodes);

/// The slot of the board's view that a touch landed on; nothing for a node that is not one of its views.
std::optional<int> slotOf(mlib::MGrid* grid, const engine::Node* view);
/// A tap on the troop in `slot`: a card other than the chosen one becomes the chosen one, which `reload` shows; the
/// chosen card again, or an empty slot, asks `pick` for a card.
void tapTroop(Property<int>& selected, int slot, bool hasCard, const std::function<void()>& reload,
              const std::function<void()>& pick);

/// Colours a level plate by the card's star; plain for null.
void paintPlate(engine::Scale9Sprite* plate, const LUserCard* card);
void paintEmptyPlate(engine::Scale9Sprite* plate);

/// For MControl::EVENT_MOVED: the level stays behind on its plate, so a card in the air shows none.
void liftCard(mlib::MEvent* event);

struct Drop {
    int from;
    int to;
};
/// For MControl::EVENT_DROPPED on any board of card views: plays the sound, and finds the other slot that the dropped
/// view's centre lies on.
std::optional<Drop> landCard(mlib::MGrid* grid, mlib::MEvent* event);

/// For MControl::EVENT_DROPPED on a board of the player's main team: swaps the two slots in the team, and the selection
/// stays with its card.
void swapInMainTeam(mlib::MGrid* grid, mlib::MEvent* event, Property<int>& selected);

/// The skill's name in its star's colour, or that there is none.
void showCaptainSkill(engine::Label* label, const LInfluenceSpec* skill);

/// The order in which a list of cards to pick shows them, as the sort orders give it.
using CardOrder = int (*)(const LUserCard*, const LUserCard*);
/// A list of cards to pick for a team, several at most `most`, centred in `content` and filled from the top, with
/// `chosen` picked.
LCardTableView* addPickerList(engine::Node* content, LCardTableView::CellMode mode, unsigned most,
                              Array<LUserCard> chosen);
/// Shows `cards` in the list in `order`, with the supply that its picks leave.
void showPickable(LCardTableView* list, Array<LUserCard> cards, CardOrder order);

/// The bar beside a list of cards to pick for a team, slid in: it shows the supply of the picks and calls `onOk`, for
/// `owner`, when its button is tapped.
LInfoBarForSelectCards* openPickerBar(const LCardTableView* list, engine::Object* owner, std::function<void()> onOk);
/// The supply of the list's picks on the bar; nothing without a bar or a list.
void showPickedSupply(LInfoBarForSelectCards* bar, const LCardTableView* list);

/// The figures under a board, as the team screens bind them.
struct Totals {
    engine::Label* lblSupply;
    engine::Label* lblAbility;
    engine::Label* lblInfluence;
    mlib::MControl* supplyLayer;
    mlib::MControl* abilityLayer;
};
/// The team's supply against the player's, its ability, the tooltips that explain both, and the captain's skill.
void showTotals(const Totals& totals, const LUserFormation& formation, unsigned ability, const LInfluenceSpec* skill);

}  // namespace team
