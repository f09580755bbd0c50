// The feature screens that the main scene and the home stage open.

#include "Classes/views/account/LMenuView.h"
#include "Classes/views/account/LRaiderSystemView.h"
#include "Classes/views/account/NameForms.h"
#include "Classes/views/campaign/LCampaignEntry.h"
#include "Classes/views/campaign/LCampaignMapScene.h"
#include "Classes/views/guild/LGuildStage.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/home/ScreenHooks.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/team/LBandCardViewSmall.h"
#include "Classes/views/team/LBandView.h"
#include "Classes/views/team/LMainSceneTeamView.h"
#include "engine/scene/Director.h"

namespace screens {

// The listener is added only for a callback that holds something, since calling an empty
// std::function throws. The dialog is returned either way.
engine::Node* createNicknameDialog(std::function<void()> onClosed) {
    auto* dialog = LNicknameSettingView::createWithCCB(engine::winSize());
    if (dialog && onClosed) dialog->addEventListener(LNicknameSettingView::EVENT_CLOSED, std::move(onClosed));
    return dialog;
}

engine::Node* createChangeNameDialog() {
    return LChangeNameView::createWithCCB(engine::winSize());
}

engine::Node* createSettingsMenu() {
    return LMenuView::createWithCCB(engine::winSize());
}

engine::Node* createRaiderSystem(Size size) {
    return LRaiderSystemView::createWithCCB(size);
}

void openCampaignMap(unsigned page) {
    LCampaignMapScene::open(page);
}

// Without a type the entry keeps the one it was created with. The optional leaves 0 free to be
// passed as a type of its own.
engine::Node* createCampaignEntry(std::optional<unsigned> type) {
    auto* entry = LCampaignEntry::createWithCCB(engine::winSize());
    if (entry && type) entry->type(*type);
    return entry;
}

engine::Node* createGuildStage() {
    return LGuildStage::createWithCCB(engine::winSize());
}

// Opens the team tab first and then runs its equip tap handler, as if the player had tapped there.
// If the tab's view is of another type, the switch still stands.
void openTeamEquipment() {
    if (auto* tab = cast<LMainSceneTeamView>(MainScene::switchTab(TAB_TEAM))) tab->onEquipTapped();
}

// Gives null for a node that is not an LBandView. The index is passed on unchecked, so it must be
// a place the band has.
engine::Node* bandCellCard(engine::Node* band, size_t index) {
    auto* view = cast<LBandView>(band);
    return view ? view->bandCard(index)->viewCard() : nullptr;
}

}  // namespace screens
