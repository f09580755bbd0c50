/*
 * Pairs four equipment tabs with their view builders. The selection tab cannot open without a
 * number in its context, while the growth tab takes one only to choose its starting page, and the
 * other two set nothing from the context.
 */
#include "Classes/views/cards/LMainCardForEquipView.h"
#include "Classes/views/equip/LEquipHelpView.h"
#include "Classes/views/equip/LEquipSelectView.h"
#include "Classes/views/equip/LMainSceneEquipGrowthView.h"
#include "Classes/views/home/tabs/TabRow.h"

namespace {

engine::Node* buildEquipSelect(const TabRequest& request) {
    const auto slot = request.requiredNumber();
    // The view is created only when a number was given, so a non-null view also guarantees that
    // `*slot` below holds a value.
    auto* view = slot ? request.create<LEquipSelectView>() : nullptr;
    if (view) view->selectType(*slot);
    return view;
}

engine::Node* buildEquipGrowth(const TabRequest& request) {
    auto* view = request.create<LMainSceneEquipGrowthView>();
    if (const auto page = request.number(); view && page) {
        view->curMod(*page);
        view->type(1);
    }
    return view;
}

const TabRow rows[] = {
    // The required number is its `selectType`.
    {TAB_EQUIP_SELECT, buildEquipSelect},

    {TAB_MAIN_CARD_FOR_EQUIP, plainTab<LMainCardForEquipView>},

    {TAB_EQUIP_HELP, plainTab<LEquipHelpView>},

    // An optional number is its `curMod`, and then `type` is 1.
    {TAB_EQUIP_GROWTH, buildEquipGrowth},
};

}  // namespace
