/*
 * Brings up single prop, gem and equipment views as popups, filled from the player's data in
 * LMemory. Each function builds its view, hands it the data, pops it up and ends by letting the
 * session settle. The table at the end ties the functions to the words a script uses.
 */
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/views/props/LGemListView.h"
#include "Classes/views/props/LGemMountingView.h"
#include "Classes/views/props/LPropFragmentDetailView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "mlib/ccext/MScreenManager.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// The player's own stack of that prop.
LUserProp* ownStack(unsigned propId) {
    for (auto* prop : LMemory::SharedInstance()->props())
        if (prop->propId() == propId) return prop;
    // A prop the player does not hold gets a new stack with amount 0, so the caller has a stack to
    // show either way.
    return LUserProp::create(propId, 0);
}

void fragmentDetail(Session& session, Arguments& arguments) {
    auto* view = LPropFragmentDetailView::createWithCCB(engine::winSize());
    view->prop(ownStack(static_cast<unsigned>(arguments.number())));
    mlib::MScreenManager::popup(view);
    session.settle();
}

void gemList(Session& session, Arguments&) {
    const Size size{600, 700};
    auto* holder = engine::Layer::create(size);
    auto* list = LGemListView::create(size);
    list->cards(LMemory::SharedInstance()->getGemProps());
    holder->addChild(list);
    // The list gets its gems first and is told to reload afterwards, so the cells are built from
    // those gems.
    list->reloadData();
    mlib::MScreenManager::popup(holder);
    session.settle();
}

void mountingCell(Session& session, Arguments&) {
    auto* cell = LGemMountingCellView::createWithCCB(engine::winSize());
    cell->card(LMemory::SharedInstance()->equipments().first());
    cell->showSelectEffect();
    mlib::MScreenManager::popup(cell);
    session.settle();
}

const Verb verbs[] = {
    {"fragmentdetail", "PROP", "opens the detail of the player's stack of that fragment", fragmentDetail},
    {"gemlist", "", "pops up a list of the player's gems to mount", gemList},
    {"mountingcell", "", "pops up the cell of the player's first equipment, selected", mountingCell},
};

}  // namespace
}  // namespace drive
