/*
 * Runs the part of a card-picking screen that its subclasses share. Once the entry transition
 * ends, the subclass makes its list, the bar opens on that list and the cards load; the bar is
 * closed as the view leaves. Taps go on to the subclass through virtual calls, and a confirmed
 * filter only asks for another reloadData.
 */
#include "Classes/views/team/TeamPickerList.h"

#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUserCard.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/cardlist/LInfoBarForSelectCards.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/team/TeamBoard.h"

namespace {

constexpr int TITLE_BAR_BUTTONS = 2;

}  // namespace

LTeamPickerList::LTeamPickerList() : filter(LCardFilter::create()) {}

// Defaulted here, where the classes held by the Ref members are complete; the header only declares
// them.
LTeamPickerList::~LTeamPickerList() = default;

void LTeamPickerList::bind(engine::Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("tableViewContent", tableViewContent);
    layout.tap("onBackTapped", [this] { onBackTapped(); });
    layout.tap("onFilterTapped", this, &LTeamPickerList::onFilterTapped);
}

void LTeamPickerList::onLoaded() {
    tabTop->tabTop()->adjustBtnBG(TITLE_BAR_BUTTONS);
}

void LTeamPickerList::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // The list has to exist before showInfoBar, which hands tableView to the bar.
    createTable();
    if (!viewInfoBar) showInfoBar();
    reloadData();
}

void LTeamPickerList::onExitTransitionStart() {
    closeInfoBar();
    Layer::onExitTransitionStart();
}

// onExitTransitionStart may already have closed the bar, so closeInfoBar has to bear a second
// call.
void LTeamPickerList::onExit() {
    closeInfoBar();
    Layer::onExit();
}

void LTeamPickerList::showInfoBar() {
    viewInfoBar = team::openPickerBar(tableView, this, [this] { save(); });
}

void LTeamPickerList::closeInfoBar() {
    lutils::forget_info_bar(viewInfoBar);
}

void LTeamPickerList::onSelectionChanged() {
    team::showPickedSupply(viewInfoBar, tableView);
}

void LTeamPickerList::onFilterTapped() {
    // The filter leaves the star toggles as they are and hides the coin cards' row.
    LCardFilterView::open(filter, LCardFilterView::FLAG_MONSTER | LCardFilterView::FLAG_EQUIPMENT, this,
                          [this] { reloadData(); });
}
