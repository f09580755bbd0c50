/*
 * Runs the page where a card is picked to be broken down. The first load fills the table from
 * LMemory, and selecting a cell leads to the break-down dialog, by way of a warning if the card
 * has been worked on. When the dialog reports a change, the page reloads itself and then tells its
 * own listeners. The table and the empty notice take turns, depending on whether there are cards.
 */
#include "Classes/views/cards/LCardBreakDownDetailView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/utils/Advice.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/cards/LCardBreakDownDialog.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MAnalysisManager.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;

const LayoutLoader<LCardBreakDownDetailView> LCardBreakDownDetailViewLoader;

namespace {

// Added to the height of the notice text to size its background.
constexpr float NOTICE_PADDING = 50;

/// What to ask before a card that the player has put work into is broken down; null for any other.
const char* warningFor(LUserCard* card) {
    // Skills are checked before equipment, so a card with both kinds of progress gets the skill
    // warning alone.
    if (LMemory::SharedInstance()->hasUpgradeSkill(card)) return "该zu已经升级过技能，是否确认分解？";
    for (const auto slot : LUserCard::EQUIP_SLOTS) {
        const LUserEquipCard* equip = card->getUserEquipByType(slot);
        // Empty slots are passed over. Level 1 counts as untouched, so equipment needs level 2 or
        // more to cause a warning.
        if (equip && equip->level() > 1) return "该zu已经升级过装备，是否确认分解？";
    }
    return nullptr;
}

}  // namespace

void LCardBreakDownDetailView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("lblMagicSoulNum", lblMagicSoulNum);
    layout.member("lblTips", lblTips);
    layout.member("spriteStageLabelBg", spriteStageLabelBg);
    layout.member("emptyCardLayer", emptyCardLayer);
    layout.member("magicSoulLayer", magicSoulLayer);
    layout.tap("onTipsTapped", this, &LCardBreakDownDetailView::onTipsTapped);
}

void LCardBreakDownDetailView::onLoaded() {
    tableView = LCardTableView::create(LCardTableView::kCellModeDecompose, LCardTableView::kSelectModeSingle,
                                       tableViewContent->contentSize());
    // This page shows emptyCardLayer instead, with a text of its own.
    tableView->showsEmptyNotice(false);
    tableView->addEventListener(LCardTableView::EVENT_SELECTION_CHANGED, this,
                                &LCardBreakDownDetailView::onBreakDownDialog);
    tableViewContent->addChild(tableView);
    magicSoulLayer->tooltip(LIconTooltipView::create(tr("万能分身：用于合成zu卡牌，可以替代任意zu卡的zu分身。"),
                                                     "icon_universal_fragment_main.png"));
}

void LCardBreakDownDetailView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // Loading waits until the page's entry transition has finished.
    firstLoad();
}

void LCardBreakDownDetailView::firstLoad() {
    // The flag is cleared before the load, so returning to the page does not load again; later
    // updates call reloadData directly.
    if (std::exchange(firstLoadPending, false)) reloadData();
}

void LCardBreakDownDetailView::reloadData() {
    const LMemory* memory = LMemory::SharedInstance();
    // The list is stored first, because both the table and tapButton read it from there.
    cards(memory->getBreakDownUserCard());
    tableView->cards(cards());
    tableView->reloadData();
    tapButton();
    lblMagicSoulNum->setText(std::to_string(memory->getFragmentNum(LUserProp::CardSoul)));
}

// Switches between table and notice by the stored cards, so it has to run after they are replaced.
void LCardBreakDownDetailView::tapButton() {
    tableView->setVisible(!cards().empty());
    emptyCardLayer->setVisible(cards().empty());
    if (!cards().empty()) return;
    lblTips->setText(tr("没有可以分解的卡牌，只有4★以上的卡牌才能分解。"));
    // The label's height depends on its text, so the text must be set before the background is
    // sized.
    spriteStageLabelBg->setPreferredSize({emptyCardLayer->width(), lblTips->height() + NOTICE_PADDING});
}

void LCardBreakDownDetailView::onTipsTapped() {
    MAnalysisManager::sharedInstance()->logEvent("cardBreakDown.help");
    lutils::show_fuse_tips_view();
}

void LCardBreakDownDetailView::onBreakDownDialog(mlib::MEvent* event) {
    // A counted reference, as the card has to outlive this call while the alert waits for an
    // answer.
    const Ref<LUserCard> card = event->context<LCardCellViewBase>()->userCard();
    const char* warning = warningFor(card);
    if (!warning) return openBreakDownDialog(card);

    // Holds both the page and the card until the player answers. Cancelling has no handler here
    // and leaves the card as it is.
    const auto goOn = [self = Ref(this), card] { self->openBreakDownDialog(card); };
    LAlertView::ShowAlert(tr(warning), tr("Tips"), tr("取消"), tr("确定(OK)"),
                          LAlertView::on(LAlertView::BUTTON2, goOn));
}

void LCardBreakDownDetailView::openBreakDownDialog(LUserCard* card) {
    // Reloads before posting, so listeners find this page already up to date.
    const auto refresh = [this] {
        reloadData();
        dispatchEvent(events::CARDBREAKDOWN_REFRESH_VIEW);
    };
    auto* dialog = LCardBreakDownDialog::createWithCCB(engine::winSize());
    // The listener is in place before the dialog is shown, so no refresh can be missed.
    dialog->addEventListener(LCardBreakDownDialog::EVENT_VIEW_REFRESH, refresh, this);
    dialog->userCard(card);
    mlib::MScreenManager::popupWithAnimation(dialog);
}
