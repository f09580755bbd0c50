/*
 * Opens the popup that orders the peak teams and binds its close button; the shared base does the
 * work on the teams.
 */
#include "Classes/views/peak/LPeakArenaDefaultFormationView.h"

#include "Classes/memory/LMemory.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LPeakArenaDefaultFormationView> LPeakArenaDefaultFormationViewLoader;

namespace {

constexpr const char* FORMATION_CHANGED = "event_peak_arena_formation_changed";

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void LPeakArenaDefaultFormationView::open() {
    mlib::MScreenManager::popup(createWithCCB(engine::winSize()));
}

void LPeakArenaDefaultFormationView::bind(engine::Bindings& layout) {
    bindTeams(layout);
    layout.tap("onCloseTapped", this, &LPeakArenaDefaultFormationView::onCloseTapped);
}

// The event goes out after closing and makes LPeakArenaOpponentsView draw its team strip again, as
// the order may have changed here.
void LPeakArenaDefaultFormationView::onCloseTapped() {
    mlib::MScreenManager::closePopup(this);
    memory().dispatchEvent(FORMATION_CHANGED);
}
