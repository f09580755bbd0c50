/*
 * Switches the spirits' tab between the break-down, spirit and exploration pages and carries news
 * from one page to another. The page buttons set curTabIndex and then call reloadData, which
 * derives the selected button, the visible page and the background from that one number. Events
 * from the pages come back here and refresh the break-down list or recheck the spirit on show. The
 * guide's lesson follows the conversation number kept in LMemory: a step plays when the number
 * matches, and closing its conversation moves the number on.
 */
#include "Classes/views/spirits/LSpiritEntryView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LTipsView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/spirits/LSpiritCardBreakDownView.h"
#include "Classes/views/spirits/LSpiritExploreView.h"
#include "Classes/views/spirits/LSpiritListView.h"
#include "Classes/views/spirits/LSpiritView.h"
#include "Classes/views/spirits/SpiritRules.h"
#include "mlib/c++/MLocalizationManager.h"

using mlib::tr;

const LayoutLoader<LSpiritEntryView> LSpiritEntryViewLoader;

namespace {

// Steps of the lesson in the order they are reached. The hub itself shows 56, 60, 63 and 64; at 57
// it hands over to the exploration page, and 61 is set just before the spirit page is told that it
// is shown.
constexpr unsigned CONVERSATION_HUB = 56;
constexpr unsigned CONVERSATION_EXPLORE = 57;
constexpr unsigned CONVERSATION_SPIRIT_TAB = 60;
constexpr unsigned CONVERSATION_SPIRIT_CARD = 61;
constexpr unsigned CONVERSATION_CAPTAIN = 63;
constexpr unsigned CONVERSATION_CAMPAIGN = 64;
constexpr float TITLE_MARGIN = 32;

bool isAt(unsigned conversation) {
    return LMemory::SharedInstance()->curConversationID() == conversation;
}

void goTo(unsigned conversation) {
    LMemory::SharedInstance()->curConversationID(conversation);
}

}  // namespace

void LSpiritEntryView::bind(engine::Bindings& layout) {
    layout.member("tabTopWithBG", tabTopWithBG);
    layout.member("btnResolve", btnResolve);
    layout.member("btnSpirit", btnSpirit);
    layout.member("btnExplore", btnExplore);
    layout.member("viewExplore", viewExplore);
    layout.member("viewSpirit", viewSpirit);
    layout.member("spiritBreakDownView", spiritBreakDownView);
    layout.member("btnDisableAll", btnDisableAll);
    layout.tap("onResolveTapped", this, &LSpiritEntryView::onResolveTapped);
    layout.tap("onSpiritTapped", this, &LSpiritEntryView::onSpiritTapped);
    layout.tap("onExploreTapped", this, &LSpiritEntryView::onExploreTapped);
    layout.tap("onCloseTapped", this, &LSpiritEntryView::onCloseTapped);
    layout.tap("onTipsTapped", this, &LSpiritEntryView::onTipsTapped);
}

// Hides the exploration and spirit pages until the enter transition ends; reloadData then shows
// the one that curTabIndex names.
void LSpiritEntryView::onLoaded() {
    tabTopWithBG()->tabTop()->adjustBtnBG(2);
    btnDisableAll()->setVisible(false);
    btnSpirit()->setSelected(true);
    btnResolve()->setSelected(false);
    btnExplore()->setSelected(false);
    viewExplore()->setVisible(false);
    viewSpirit()->setVisible(false);

    viewExplore()->addEventListener(LSpiritExploreView::EVENT_SPIRIT_OPEN_FIRST_TAB, this,
                                    &LSpiritEntryView::onOpenFirstTab);
    viewExplore()->addEventListener(LSpiritExploreView::EVENT_SPIRIT_REFRESH_VIEW, this,
                                    &LSpiritEntryView::refreshBreakDownList);
    viewExplore()->addEventListener(LSpiritExploreView::EVENT_REFRESH_VIEW_DATA, this,
                                    &LSpiritEntryView::recheckShownSpirit);
    spiritBreakDownView()->addEventListener(LBreakDownPage::EVENT_REFRESH_VIEW_DATA, this,
                                            &LSpiritEntryView::recheckShownSpirit);
    viewSpirit()->addEventListener(LSpiritView::EVENT_SPIRITVIEW_REFRESH_VIEW, this,
                                   &LSpiritEntryView::onSpiritChanged);

    if (LMemory::SharedInstance()->language() == "fr-fr") {
        // With a button 200 wide, the title has to fit into 200 - 32 = 168.
        for (LTabButton* button : {btnResolve(), btnSpirit()})
            lutils::setFontSizeByLength(button->titleLabel(), button->width() - TITLE_MARGIN);
    }
}

void LSpiritEntryView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

// Leaving the tab does not pass through the page buttons, so the break-down bars have to be closed
// here as well.
void LSpiritEntryView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    closeBreakDownBars();
    Layer::onExit();
}

void LSpiritEntryView::selectButtons(unsigned page) {
    btnResolve()->setSelected(page == PAGE_BREAK_DOWN);
    btnSpirit()->setSelected(page == PAGE_SPIRIT);
    btnExplore()->setSelected(page == PAGE_EXPLORE);
}

// Brings buttons, pages and background in line with curTabIndex, so a caller has to set the page
// first. The index is unsigned and needs an upper check alone: 7 becomes PAGE_SPIRIT, 2 stays
// PAGE_EXPLORE.
void LSpiritEntryView::reloadData() {
    // An unknown page keeps the spirit page, which the tab opens on by default.
    if (curTabIndex() > PAGE_EXPLORE) curTabIndex(PAGE_SPIRIT);
    const unsigned page = curTabIndex();
    selectButtons(page);
    viewExplore()->setVisible(page == PAGE_EXPLORE);
    viewSpirit()->setVisible(page == PAGE_SPIRIT);
    spiritBreakDownView()->setVisible(page == PAGE_BREAK_DOWN);
    tabTopWithBG()->updateBG(page == PAGE_BREAK_DOWN ? LTabTopWithBG::BG_YELLOW : LTabTopWithBG::BG_DEFAULT);
}

void LSpiritEntryView::closeBreakDownBars() {
    spiritBreakDownView()->closeViewInFoBarNum();
    spiritBreakDownView()->closeViewInfoBar();
}

// A tap on the page already open returns at once, so its bar is not asked for twice.
void LSpiritEntryView::onResolveTapped() {
    if (curTabIndex() == PAGE_BREAK_DOWN) return;
    selectButtons(PAGE_BREAK_DOWN);
    viewExplore()->setVisible(false);
    curTabIndex(PAGE_BREAK_DOWN);
    spiritBreakDownView()->showViewInFoBarTab();
    reloadData();
}

void LSpiritEntryView::onSpiritTapped() {
    if (curTabIndex() == PAGE_SPIRIT) return;
    selectButtons(PAGE_SPIRIT);
    viewExplore()->setVisible(false);
    curTabIndex(PAGE_SPIRIT);
    // Tested before reloadData, which hides the break-down page and would make this condition
    // false.
    if (spiritBreakDownView()->isVisible()) closeBreakDownBars();
    reloadData();
}

void LSpiritEntryView::onExploreTapped() {
    if (curTabIndex() == PAGE_EXPLORE) return;
    selectButtons(PAGE_EXPLORE);
    viewExplore()->setVisible(true);
    curTabIndex(PAGE_EXPLORE);
    if (spiritBreakDownView()->isVisible()) closeBreakDownBars();
    reloadData();
    // The lesson's next step belongs to the exploration page, so it is started there, once that
    // page is on show.
    if (!guide::isDone(NEWBIE_SPIRIT) && isAt(CONVERSATION_EXPLORE)) viewExplore()->onTabShown();
}

void LSpiritEntryView::onCloseTapped() {
    MainScene::switchTab(TAB_HOME);
}

void LSpiritEntryView::onTipsTapped() {
    LFusionTipsView::showFusionTipsView(tr(spirits::RULES));
}

// The table gets the new list before the page reloads; the other order would redraw the page from
// the old list.
void LSpiritEntryView::refreshBreakDownList() {
    spiritBreakDownView()->tableView()->spirits(LMemory::SharedInstance()->getUserBreakDownSpirits());
    spiritBreakDownView()->reloadData();
}

// Runs after spirits were broken down, when the one on show may be gone. A spirit the player no
// longer owns is replaced by null before the page reloads; with none on show there is nothing to
// do.
void LSpiritEntryView::recheckShownSpirit() {
    LSpiritView* page = viewSpirit();
    LUserSpirit* shown = page->userSpirit();
    if (!shown) return;
    if (!LMemory::SharedInstance()->isMySpirit(shown)) page->userSpirit(nullptr);
    page->reloadData();
}

void LSpiritEntryView::onSpiritChanged() {
    refreshBreakDownList();
    // The captain cannot be broken down, so it never stays picked.
    if (LUserSpirit* captain = LMemory::SharedInstance()->getBandSpirit())
        spiritBreakDownView()->tableView()->selectedSpirits().remove(captain);
}

// Answers the confirm tap at step 60 of the lesson. The captured Ref keeps the hub alive until the
// conversation closes, since the spirit page is reached through it.
void LSpiritEntryView::onOpenFirstTab() {
    guide::whenClosed(LDialogView::showConversation(CONVERSATION_SPIRIT_TAB, btnSpirit()), [self = Ref(this)] {
        goTo(CONVERSATION_SPIRIT_CARD);
        self->viewSpirit()->onTabShown();
    });
}

// Passes the call on to the spirit page and plays the lesson steps that start on the hub: 56
// points at the exploration button, 63 at the captain button. Step 56 also needs the lesson to be
// unfinished, while 63 depends on the number alone.
void LSpiritEntryView::onTabShown() {
    if (curTabIndex() == PAGE_SPIRIT) viewSpirit()->onTabShown();
    if (!guide::isDone(NEWBIE_SPIRIT) && isAt(CONVERSATION_HUB)) {
        guide::whenClosed(LDialogView::showConversation(CONVERSATION_HUB, btnExplore()),
                          [] { goTo(CONVERSATION_EXPLORE); });
    }
    if (isAt(CONVERSATION_CAPTAIN)) {
        guide::whenClosed(LDialogView::showConversation(CONVERSATION_CAPTAIN, viewSpirit()->btnCaptain()), [] {
            // Looked up when the captain's conversation has closed, not when it opens, because the
            // running scene may differ by then. Without a running main scene the last conversation
            // gets a null node.
            MainScene* scene = MainScene::getRunningView();
            engine::Node* campaign = scene ? scene->btnNavCamp() : nullptr;
            guide::whenClosed(LDialogView::showConversation(CONVERSATION_CAMPAIGN, campaign), [] {
                goTo(0);
                // The lesson is over: exploring costs coins from now on.
                guide::skipSpiritLesson();
            });
        });
    }
}
