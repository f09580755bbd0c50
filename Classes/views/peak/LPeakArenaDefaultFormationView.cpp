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
#include "Classes/views/peak/PeakRetFun.h"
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
    const LUserPeakArena* record = memory().userPeakArena();
    for (size_t team = 0; team < formationCards.size(); ++team) {
        auto& slots = formationCards[team];
        std::array<bool, 5> filled{};
        for (auto& slot : slots) {
            // Each place hears its taps once, however often the rows are redrawn.
            if (!listening)
                slot->addEventListener(LCardViewSmall::EVENT_TAPPED, this,
                                       &LPeakArenaDefaultFormationView::formationCardTapped);
            slot->formationIndex = static_cast<int>(team);
        }
        const LUserFormation* formation = record ? record->formationAt(static_cast<unsigned>(team)) : nullptr;
        size_t next = 1;
        if (formation) {
            for (const unsigned recordId : formation->slots()) {
                if (recordId == 0) continue;
                LUserCard* card = memory().getUserCard(recordId);
                if (recordId == formation->captain()) {
                    slots[0]->reloadData(card, true);
                    filled[0] = true;
                } else if (next < slots.size()) {
                    filled[next] = true;
                    slots[next++]->reloadData(card, false);
                }
            }
        }
        for (size_t place = 0; place < slots.size(); ++place)
            if (!filled[place]) slots[place]->reloadData(nullptr, false);
    }
    listening = true;
}

void LPeakArenaDefaultFormationView::formationCardTapped(mlib::MEvent* event) {
    switchBandSelect(event);
}

void LPeakArenaDefaultFormationView::switchBandSelect(mlib::MEvent* event) {
    auto* slot = event->currentTarget<LPeakArenaCardViewSmall>();
    if (!slot) return;
    memory().peakArenaSelectFormationIndex(static_cast<unsigned>(slot->formationIndex));
    if (slot->viewCard()->data()) {
        MainScene::pushTab(TAB_PEAK_ARENA_TEAM, engine::String::create("0"));
    } else {
        MainScene::pushTab(TAB_PEAK_ARENA_TEAM_SELECT, PeakRetFun::create([] {
                               MainScene::popTab();
                               open();
                           }));
    }
}

void LPeakArenaDefaultFormationView::swap(unsigned from, unsigned to) {
    auto* request = LMessageCenter::SharedInstance()->swapPeakArenaFormation();
    request->with("tmpFormation", false)->with("src", from)->with("des", to);
    request->isBackground(false);
    request->onSuccess([] { memory().dispatchEvent(EVENT_RELOAD); });
    request->send();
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
