/*
 * Opens two shop views as popups without going through a shop screen. Both verbs read a number,
 * build the view from it, pop it up and let the session settle.
 */
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/views/deposit/ShopDetails.h"
#include "Classes/views/shop/LShopItemCellView.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MScreenManager.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

void itemDetail(Session& session, Arguments& arguments) {
    const auto id = static_cast<unsigned>(arguments.number());
    LShopConfigSpec* item = LShopConfigSpec::getItemById(id);
    // Checked before any view is built, so an unknown id ends the verb with a message and leaves
    // the screen as it was.
    if (!item) throw Failure("there is no shop item " + std::to_string(id));
    // The row is not put on screen here. It gets the item and is handed to the detail view, which
    // needs a row to act through when its button buys.
    auto* row = LShopItemCellView::createWithCCB(engine::winSize());
    row->item(item);
    auto* view = LItemDetailView::createWithCCB(engine::winSize());
    view->viewShopItemCell(row);
    view->item(item);
    mlib::MScreenManager::popup(view);
    session.settle();
}

void shopBar(Session& session, Arguments& arguments) {
    auto* bar = LInfoBarForShop::createWithCCB(engine::winSize());
    bar->shelf(arguments.number());
    mlib::MScreenManager::popup(bar);
    session.settle();
}

const Verb verbs[] = {
    {"itemdetail", "ITEM", "opens the detail of a shop item, whose buy button buys it as its row would", itemDetail},
    {"shopbar", "SHELF", "opens the balance bar of a badge shop (2) or the guild shop (4)", shopBar},
};

}  // namespace
}  // namespace drive
