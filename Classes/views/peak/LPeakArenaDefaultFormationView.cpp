#include "Classes/views/peak/LPeakArenaDefaultFormationView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/arena/LPeakArenaCardViewSmall.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/peak/PeakTeamRows.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "mlib/c++/MEvent.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LPeakArenaDefaultFormationView> LPeakArenaDefaultFormationViewLoader;

namespace {

constexpr const char* FORMATION_CHANGED = "event_peak_arena_formation_changed";

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

LPeakArenaDefaultFormationView::~LPeakArenaDefaultFormationView() {
    memory().removeEventListenerFor(this);
}

void LPeakArenaDefaultFormationView::open() {
    mlib::MScreenManager::popup(createWithCCB(engine::winSize()));
}

void LPeakArenaDefaultFormationView::bind(engine::Bindings& layout) {
    for (size_t team = 0; team < formationCards.size(); ++team)
        layout.members("formation" + std::to_string(team + 1) + "Card", formationCards[team]);
    layout.tap("onCloseTapped", this, &LPeakArenaDefaultFormationView::onCloseTapped);
    layout.tap("onSwap12Tapped", this, &LPeakArenaDefaultFormationView::onSwap12Tapped);
    layout.tap("onSwap23Tapped", this, &LPeakArenaDefaultFormationView::onSwap23Tapped);
}

void LPeakArenaDefaultFormationView::onLoaded() {
    memory().addEventListener(
        EVENT_RELOAD, [this] { reloadData(); }, this);
}

void LPeakArenaDefaultFormationView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LPeakArenaDefaultFormationView::reloadData() {
    peak::showTeamRows(
        formationCards,
        [this](LPeakArenaCardViewSmall& place) {
            place.addEventListener(LCardViewSmall::EVENT_TAPPED, this,
                                   &LPeakArenaDefaultFormationView::formationCardTapped);
        },
        listening);
}

void LPeakArenaDefaultFormationView::formationCardTapped(mlib::MEvent* event) {
    switchBandSelect(event);
}

void LPeakArenaDefaultFormationView::switchBandSelect(mlib::MEvent* event) {
    if (auto* place = event->currentTarget<LPeakArenaCardViewSmall>()) peak::openTeamPlace(*place, [] { open(); });
}

void LPeakArenaDefaultFormationView::swap(unsigned from, unsigned to) {
    peak::swapTeams(from, to, false, [] { memory().dispatchEvent(EVENT_RELOAD); });
}

void LPeakArenaDefaultFormationView::onSwap12Tapped() {
    swap(1, 2);
}

void LPeakArenaDefaultFormationView::onSwap23Tapped() {
    swap(2, 3);
}

void LPeakArenaDefaultFormationView::onCloseTapped() {
    mlib::MScreenManager::closePopup(this);
    memory().dispatchEvent(FORMATION_CHANGED);
}
