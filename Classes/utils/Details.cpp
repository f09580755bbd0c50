/*
 * Opens the detail view that suits a reward, prop or piece of equipment. The views come from the
 * screen hooks, so this code picks a type and passes the subject on. open_detail_view pops its
 * view up itself, while openCardDetailViewForProp only returns one for the caller to show.
 * popup_card_detail_view also hides the main scene for as long as the popup is open.
 */
#include "Classes/utils/Details.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LSceneContext.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/Tabs.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"

namespace lutils {
namespace {

using engine::Node;

void setMainSceneVisible(bool visible) {
    if (Node* mainScene = screens::runningMainScene()) mainScene->setVisible(visible);
}

/// Pops up the view that `create` makes of the context, if that is a T.
template <class T>
bool popupDetail(engine::Object* context, Node* (*create)(T*)) {
    // A null context or one of another type pops up nothing and answers false, which lets a caller
    // try the next type.
    T* subject = cast<T>(context);
    if (subject) mlib::MScreenManager::popup(create(subject));
    return subject != nullptr;
}

/// The row of what a fragment fuses into; null for any other prop.
LSpecsBase* wholeOf(const LPropSpec* prop) {
    const auto id = mlib::value_from_string<unsigned>(prop->property());
    if (prop->family() == LUserProp::CardFragment) return LMainSpec::getCardById(id);
    if (prop->family() == LUserProp::EquipFragment) return LEquipSpec::getEquipById(id);
    return nullptr;
}

}  // namespace

void popup_card_detail_view(Node* view) {
    // The view has a popup container only after this call, so the lookup must follow it.
    mlib::MScreenManager::popup(view);
    auto* container = mlib::MPopupContainer::getPopupContainer(view);
    // Without a container no close event would arrive to show the main scene again, so it is not
    // hidden.
    if (!container || !screens::runningMainScene()) return;
    setMainSceneVisible(false);
    container->addEventListener(mlib::MPopupContainer::EVENT_POPUP_CLOSED, [] { setMainSceneVisible(true); });
}

bool open_detail_view(LReward* reward) {
    if (!reward) return false;
    engine::Object* context = reward->context();
    switch (reward->type()) {
        case LReward::Card: return popupDetail(context, screens::createCardDetail);
        // Equipment is taken from equipItem and not from the context that the other types use.
        case LReward::Equip: return popupDetail(reward->equipItem(), screens::createEquipDetail);
        case LReward::Prop: return popupDetail(context, screens::createPropDetail);
        case LReward::Spirit: return popupDetail(context, screens::createSpiritDetail);
        case LReward::Mount:
            // A mount reward carries either a player's mount or a row of the mount table. The
            // second is tried only if the first cast fails, so at most one view opens.
            return popupDetail<LUserMount>(context, screens::createMountDetail) ||
                   popupDetail<LMountSpec>(context, screens::createMountDetail);
        default: return false;
    }
}

Node* openCardDetailViewForProp(unsigned propId) {
    LPropSpec* prop = LPropSpec::getPropById(propId);
    LSpecsBase* whole = prop ? wholeOf(prop) : nullptr;
    // A fragment shows the whole card or equipment it fuses into, wrapped in a new LUserCard.
    // Other props, and fragments whose target is not found, show the prop itself.
    return whole ? screens::createCardDetail(LUserCard::create(whole)) : screens::createPropDetail(prop);
}

void switchEquipGrowthViewForEquip(LUserEquipCard* equip, unsigned growthType) {
    LMemory::SharedInstance()->equipGrowthViewContext(nullptr);
    // The home stage is switched to first, so that the growth screen is pushed on top of it.
    screens::switchToStage(STAGE_HOME);
    screens::pushEquipGrowth(growthType, equip);
}

}  // namespace lutils
