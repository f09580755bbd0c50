#include "Classes/views/cards/LMainCardDetailView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/views/cards/LMainCardDetailViewProperty.h"
#include "Classes/views/cards/LPartnersView.h"
#include "Classes/views/common/LTipsView.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LTabButton.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LMainCardDetailView> LMainCardDetailViewLoader;

namespace {

constexpr unsigned CONVERSATION_ABOUT_BONDS = 126;

/// Every card of a family has the bonds of its base card. Null when there are none.
LMainSpec* bondHolderOf(const LUserCard* card) {
    const LMainSpec* row = card ? card->mainSpec() : nullptr;
    LMainSpec* base = row ? LMainSpec::getMinStarCardByFamilyId(row->familyId()) : nullptr;
    return base && !base->partners().empty() ? base : nullptr;
}

}  // namespace

void LMainCardDetailView::bind(engine::Bindings& layout) {
    layout.member("btnProperty", btnProperty);
    layout.member("btnPartner", btnPartner);
    layout.member("btnHelp", btnHelp);
    layout.member("viewProperty", viewProperty);
    layout.member("viewPartner", viewPartner);
    layout.tap("onPropertyTapped", this, &LMainCardDetailView::onPropertyTapped);
    layout.tap("onPartnerTapped", this, &LMainCardDetailView::onPartnerTapped);
    layout.tap("onHelpTapped", this, &LMainCardDetailView::onHelpTapped);
}

const engine::Node* LMainCardDetailView::opacityGauge() const {
    return btnProperty();
}

void LMainCardDetailView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LMainCardDetailView::userCard(LUserCard* newCard) {
    card = newCard;
    viewProperty()->userCard(card);
    viewPartner()->card(bondHolderOf(card));
}

void LMainCardDetailView::reloadData() {
    viewProperty()->reloadData();
    viewPartner()->reloadData();
    updateTabState();
}

void LMainCardDetailView::switchTab(unsigned newTab) {
    tab(newTab);
    updateTabState();
}

void LMainCardDetailView::updateTabState() {
    btnProperty()->setSelected(tab() == PROPERTY_TAB);
    btnPartner()->setSelected(tab() == PARTNER_TAB);
    btnHelp()->setVisible(tab() == PARTNER_TAB);
    viewProperty()->setVisible(tab() == PROPERTY_TAB);
    viewPartner()->setVisible(tab() == PARTNER_TAB);
}

void LMainCardDetailView::onPropertyTapped() {
    dispatchEvent(EVENT_PROPERTY_TAPPED);
    switchTab(PROPERTY_TAB);
}

void LMainCardDetailView::onPartnerTapped() {
    LMemory* memory = LMemory::SharedInstance();
    if (memory->isFirstEnterPartnerView()) {
        LDialogView::showConversation(CONVERSATION_ABOUT_BONDS);
        memory->isFirstEnterPartnerView(false);
        memory->save();
    }
    dispatchEvent(EVENT_PARTNER_TAPPED);
    switchTab(PARTNER_TAB);
}

void LMainCardDetailView::onHelpTapped() {
    LFusionTipsView::showFusionTipsView(mlib::tr(
        "    将同一羁绊中的所有卡牌上阵，可以激活该羁绊，获得相应属性的加成。\n    战斗胜利可以增加该羁绊的经验。"));
}
