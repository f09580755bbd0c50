#include "Classes/views/growth/LEnhanceMaterialListView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/cardlist/LInfoBarForEnhanceMaterials.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/growth/EnhanceRules.h"
#include "Classes/views/growth/EvolveRules.h"
#include "Classes/views/home/MainScene.h"
#include "mlib/c++/mlib_utils.h"

using namespace growth;

const LayoutLoader<LEnhanceMaterialListView> LEnhanceMaterialListViewLoader;

namespace {

constexpr float TIPS_PADDING = 50;
constexpr float BAR_ARRIVAL_SECONDS = 0.45f;

}  // namespace

void LEnhanceMaterialListView::bind(engine::Bindings& layout) {
    LGrowthListView::bind(layout);
    layout.member("emptyLayer", emptyLayer);
    layout.member("spriteTipsBg", spriteTipsBg);
    layout.member("lblTips", lblTips);
}

void LEnhanceMaterialListView::onLoaded() {
    LGrowthListView::onLoaded();
    spriteTipsBg->setContentSize({lblTips->width(), lblTips->height() + TIPS_PADDING});
}

void LEnhanceMaterialListView::onExit() {
    closeInfoBar();
    Layer::onExit();
}

bool LEnhanceMaterialListView::isForCharacter() const {
    return type() == LUserCard::CharacterKind;
}

Property<Ref<LCardFilter>>& LEnhanceMaterialListView::storedFilter() const {
    return memory().filterEnhanceMaterial;
}

unsigned LEnhanceMaterialListView::excludedKinds() const {
    using Filter = LCardFilterView;
    return Filter::FLAG_MONSTER | (isForCharacter() ? Filter::FLAG_EQUIPMENT : Filter::FLAG_CHARACTER);
}

Array<LUserCard> LEnhanceMaterialListView::candidates() const {
    auto cards = filtered(isForCharacter() ? materialCandidates(memory().enhanceTargetCard()) : Array<LUserCard>());
    // They are kept for the first evolution.
    if (!isEvolveOpen()) cards.removeIf(isStarter);
    mlib::sort_ccarray(cards, lutils::sort_card_material);
    return cards;
}

void LEnhanceMaterialListView::reloadData() {
    // The new table starts from the stored pick, which an open bar would misreport.
    closeInfoBar();
    replaceTable(isForCharacter() ? LCardTableView::kCellModeEnhanceMaterialVavud
                                  : LCardTableView::kCellModeEnhanceMaterialEquip,
                 LCardTableView::kSelectModeMulti);
    tableView->maxSelection(cardlist::MATERIAL_SLOTS);
    tableView->selectedCards(memory().enhanceMaterialCards().copy());
    tableView->addEventListener(LCardTableView::EVENT_SELECTION_CHANGED, this,
                                &LEnhanceMaterialListView::onSelectionChanged);

    const auto cards = candidates();
    emptyLayer->setVisible(isForCharacter() && isArenaCard(memory().enhanceTargetCard()) && cards.empty());
    tableView->showsEmptyNotice(!emptyLayer->isVisible());
    showCards(cards);
}

void LEnhanceMaterialListView::onTabShown() {
    if (isEnhanceGuided())
        showEnhanceStep(GUIDE_ENHANCE_MATERIAL_ROW, "kNewbieConverEnhanceSacrificeCard", holdFirstRow());
}

void LEnhanceMaterialListView::onSelectionChanged() {
    if (tableView->selectedCards().empty()) return closeInfoBar();
    if (!viewInfoBar) return openInfoBar();
    viewInfoBar->selectedCards(tableView->selectedCards());
    viewInfoBar->reloadData();
}

void LEnhanceMaterialListView::onOkTapped() {
    memory().enhanceMaterialCards(tableView->selectedCards());
    MainScene::popTab();
}

void LEnhanceMaterialListView::openInfoBar() {
    viewInfoBar = LInfoBarForEnhanceMaterials::createWithCCB(engine::winSize());
    viewInfoBar->selectedCards(tableView->selectedCards());
    viewInfoBar->addEventListener(LInfoBarForEnhanceMaterials::EVENT_OK_TAPPED, this,
                                  &LEnhanceMaterialListView::onOkTapped);
    lutils::popup_info_bar(viewInfoBar);
    if (!isEnhanceGuided()) return;
    lutils::disable_fullscreen(BAR_ARRIVAL_SECONDS);
    memory().addEventListener(events::INFOBAR_SHOW_END, this, &LEnhanceMaterialListView::pointAtInfoBar);
}

void LEnhanceMaterialListView::pointAtInfoBar() {
    memory().removeEventListenerFor(this);
    showEnhanceStep(GUIDE_ENHANCE_MATERIAL_OK, "kNewbieConverEnhanceOk", viewInfoBar->btnOK());
}

void LEnhanceMaterialListView::closeInfoBar() {
    memory().removeEventListenerFor(this);
    lutils::forget_info_bar(viewInfoBar);
}
