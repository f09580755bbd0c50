/*
 * Draws one character card or one piece of equipment and offers the actions its flags allow. Each
 * reloadData hides the parts, decides which buttons apply, spaces them out and then fills the
 * matching page. Offering growth also writes the card into the shared LMemory, and the growth
 * screens are later opened without being handed a card, so drawing here has effects beyond the
 * popup. The setters draw at once, which is why the flags have to come first.
 */
#include "Classes/views/cards/LCardDetailView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/cards/LEquipCardDetailView.h"
#include "Classes/views/cards/LMainCardDetailView.h"
#include "Classes/views/cards/LMainCardDetailViewProperty.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/equip/LEquipView.h"
#include "Classes/views/growth/EnhanceRules.h"
#include "Classes/views/growth/EvolveRules.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/team/LMainSceneTeamView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::MScreenManager;
using mlib::tr;

const LayoutLoader<LCardDetailView> LCardDetailViewLoader;

namespace {

constexpr float ACTION_GAP = 12;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Without an earlier target the material list starts empty. With one, the materials already picked
// are kept, less the card itself. The test has to come before the new target is stored, or it
// would always find one.
void chooseToEnhance(LUserCard* card) {
    if (!memory().enhanceTargetCard()) memory().enhanceMaterialCards(Array<LUserCard>::create());
    memory().enhanceTargetCard(card);

    // A card cannot be its own material.
    memory().enhanceMaterialCards().removeIf(
        [card](const LUserCard* other) { return growth::isSameCard(other, card); });
}

// Both cards go into the client state first, since refreshEvolveMaterials is given neither of
// them.
void chooseToEvolve(LUserCard* card, LUserCard* evolved) {
    memory().evolveSrcCard(card);
    memory().evolveDstCard(evolved);
    growth::refreshEvolveMaterials();
}

void chooseToEvolve(LUserEquipCard* equip) {
    bool enough = false;
    memory().evolveSrcEquipCard(equip);
    memory().evolveDstEquipCard(equip->createEvolveTargetCard());
    // This call also fills in `enough`, so the flag can be stored only afterwards.
    memory().equipEvolveMaterials(memory().getEvolveMaterials(equip, enough));
    memory().isEquipEvolveMaterialEnough(enough);
}

}  // namespace

void LCardDetailView::bind(engine::Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("viewCardMain", viewCardMain);
    layout.member("viewCardEquip", viewCardEquip);
    layout.member("btnClose", btnClose);
    layout.member("btnDisableAll", btnDisableAll);
    layout.member("layerOperator", layerOperator);
    layout.member("spriteOperatorBG", spriteOperatorBG);
    layout.member("btnUnlock", btnUnlock);
    layout.member("btnLock", btnLock);
    layout.member("btnEnhance", btnEnhance);
    layout.member("btnEvolve", btnEvolve);
    layout.member("btnEquip", btnEquip);
    layout.tap("onCloseTapped", this, &LCardDetailView::onCloseTapped);
    layout.tap("onLockTapped", [this] { sendLock(true); });
    layout.tap("onUnlockTapped", [this] { sendLock(false); });
    layout.tap("onEnhanceTapped", this, &LCardDetailView::onEnhanceTapped);
    layout.tap("onEvolveTapped", this, &LCardDetailView::onEvolveTapped);
    layout.tap("onEquipTapped", this, &LCardDetailView::onEquipTapped);
}

// The action area belongs to the property tab. The partner tab hides it, and coming back shows it
// again only if the opener allowed it.
void LCardDetailView::onLoaded() {
    setDisableAll(false);
    const auto onPropertyTab = [this] {
        layerOperator()->setVisible(showEnhanceOrEvolve());
        tabTop()->tabTop()->adjustBtnBG(1);
    };
    const auto onPartnerTab = [this] {
        layerOperator()->setVisible(false);
        tabTop()->tabTop()->adjustBtnBG(2);
    };
    viewCardMain()->addEventListener(LMainCardDetailView::EVENT_PROPERTY_TAPPED, onPropertyTab, this);
    viewCardMain()->addEventListener(LMainCardDetailView::EVENT_PARTNER_TAPPED, onPartnerTab, this);
}

void LCardDetailView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    layerOperator()->setVisible(showEnhanceOrEvolve());
    reloadData();
}

void LCardDetailView::onExit() {
    // The id lives in the shared client state, so it is reset here to keep it from outlasting the
    // popup.
    memory().friendCardFamilyId(0);
    Layer::onExit();
}

// Null is stored without a redraw, so the old card stays on screen until the next reloadData.
void LCardDetailView::userCard(LUserCard* newCard) {
    card = newCard;
    if (card) reloadData();
}

void LCardDetailView::userEquipCard(LUserEquipCard* newEquip) {
    equip = newEquip;
    if (equip) reloadData();
}

bool LCardDetailView::isMainCard() const {
    return card && card->isMainCard();
}

void LCardDetailView::setDisableAll(bool disabled) {
    btnDisableAll()->setVisible(disabled);
}

// Starts from a blank state, because the steps below only switch things on. If both a character
// card and equipment are set, the character card wins for the growth buttons and for the page.
void LCardDetailView::reloadData() {
    enhanceBlocked = evolveBlocked = false;
    for (Node* node : std::initializer_list<Node*>{viewCardMain(), viewCardEquip(), btnLock(), btnUnlock(),
                                                   btnEnhance(), btnEvolve(), spriteOperatorBG()})
        node->setVisible(false);
    if (!card && !equip) {
        viewCardMain()->userCard(nullptr);
        viewCardEquip()->userEquipCard(nullptr);
        return;
    }

    // Shows the one button that would change the present state: unlock for a locked card, lock for
    // an open one.
    if (isMainCard() && showLock()) (card->locked() ? btnUnlock() : btnLock())->setVisible(true);
    btnEquip()->setVisible(showEquip());
    if (showEnhanceOrEvolve() && isMainCard())
        offerCardGrowth();
    else if (showEnhanceOrEvolve() && isEquipCard())
        offerEquipGrowth();
    // Has to follow every choice of button and precede the foot height, which depends on the
    // background's visibility set in there.
    arrangeActions();
    // The sheet and its hint stand above the buttons.
    const float foot = showEnhanceOrEvolve() && spriteOperatorBG()->isVisible() ? layerOperator()->height() : 0;
    viewCardMain()->viewProperty()->keepFootClear(foot);
    viewCardEquip()->keepFootClear(foot);
    showPage();
}

// A card that is no character card, with no equipment set, leaves both pages hidden and the tab as
// it was.
void LCardDetailView::showPage() {
    if (isMainCard()) {
        viewCardMain()->setVisible(true);
        viewCardMain()->userCard(card);
    } else if (isEquipCard()) {
        viewCardEquip()->setVisible(true);
        viewCardEquip()->userEquipCard(equip);
    } else {
        return;
    }
    tabTop()->tabTop()->adjustBtnBG(1);
}

// A card at level 30 of 50 gets Enhance. At 50 of 50 it gets Evolve if evolving is open, and
// otherwise an Enhance button that only explains. Evolve is blocked in the same way when there is
// no card to evolve into. The blocked cases leave the growth targets in the client state alone.
void LCardDetailView::offerCardGrowth() {
    if (card->level() < card->maxLevel()) {
        btnEnhance()->setVisible(true);
        chooseToEnhance(card);
    } else if (!growth::isEvolveOpen()) {
        btnEnhance()->setVisible(true);
        enhanceBlocked = true;
    } else {
        btnEvolve()->setVisible(true);
        LUserCard* evolved = card->createEvolveTargetCard();
        evolveBlocked = !evolved;
        if (evolved) chooseToEvolve(card, evolved);
    }
}

// Evolving takes precedence: Enhance is offered only to equipment that can't evolve now, and it
// becomes the enhance target only if it can still be enhanced.
void LCardDetailView::offerEquipGrowth() {
    if (equip->canEvolve()) {
        btnEvolve()->setVisible(true);
        return chooseToEvolve(equip);
    }
    btnEnhance()->setVisible(true);
    enhanceBlocked = !equip->canEnhance();
    if (!enhanceBlocked) memory().enhanceTargetEquipCard(equip);
}

void LCardDetailView::arrangeActions() {
    // The order of this list is the order on screen, from left to right.
    std::vector<engine::Button*> shown{btnUnlock(), btnLock(), btnEquip(), btnEnhance(), btnEvolve()};
    std::erase_if(shown, [](const Node* button) { return !button->isVisible(); });
    spriteOperatorBG()->setVisible(!shown.empty());

    const float step = btnEnhance()->width() + ACTION_GAP;
    // Centres the row, with x as the position of the first button. In a layer 640 wide with a step
    // of 160, three buttons stand at 160, 320 and 480, and a single one at 320. The size becomes a
    // float before 1 is taken off, so an empty list gives -1 and not a huge unsigned number.
    float x = (layerOperator()->width() - step * (static_cast<float>(shown.size()) - 1)) / 2;
    for (Node* button : shown) {
        button->setPositionX(x);
        x += step;
    }
}

void LCardDetailView::onCloseTapped() {
    dispatchEvent(EVENT_CLOSED);
    MScreenManager::closePopup(this);
    // With equipment alone on show, the context is null.
    memory().dispatchEvent(mlib::MEvent(EVENT_REFRESH_BAGVIEW, card));
}

// The buttons change only after the server agrees, when reloadData reads locked() again. The Ref
// keeps the view alive until then; if it has left the screen meanwhile, the redraw is skipped but
// the message still appears.
void LCardDetailView::sendLock(bool lock) {
    auto* request = LMessageCenter::SharedInstance()->lockCard(card, lock);
    request->onSuccess([self = Ref(this), lock] {
        if (self->isRunning()) self->reloadData();
        LTextTooltipView::show(lock ? tr("卡牌已锁定。") : tr("卡牌已解锁。"));
    });
    request->send();
}

void LCardDetailView::onEnhanceTapped() {
    if (enhanceBlocked)
        LTextTooltipView::show(tr("这张卡牌已经升级到了满级。"));
    else
        goToGrowth(GrowthPage::Enhance);
}

void LCardDetailView::onEvolveTapped() {
    if (evolveBlocked)
        LTextTooltipView::show(tr("这张卡牌不能再进阶了。"));
    else
        goToGrowth(GrowthPage::Evolve);
}

// Passes on only the page, 0 for Enhance and 1 for Evolve. The card to grow is the one that
// reloadData left in the client state.
void LCardDetailView::goToGrowth(GrowthPage page) {
    MScreenManager::closePopup(this);
    MainScene::pushTab(isMainCard() ? TAB_GROWTH : TAB_EQUIP_GROWTH, tabNumber(static_cast<unsigned>(page)));
}

void LCardDetailView::onEquipTapped() {
    if (!lutils::checkOpenConditionsForEquip(true)) return;
    // The switch closes every popup, this one too.
    auto* team = cast<LMainSceneTeamView>(MainScene::switchTab(TAB_TEAM));
    // The cast gives null if the switch didn't end on the team view, and then there is nothing to
    // hand the card to.
    if (!team) return;
    team->onEquipTapped();
    team->viewEquip()->userCard(userCard());
}
