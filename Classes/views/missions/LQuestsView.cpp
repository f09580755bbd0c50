/*
 * Lists the player's available quests in a table and claims a met quest's rewards when its row is
 * tapped. Every row comes from the quest list in the shared memory object, which the page asks
 * again on each table callback, so nothing is cached here and a reload shows the current state.
 * One off-table row is filled first to measure each height; recycled rows are then filled the same
 * way for display. A claim runs from tap to blocker, then an energy warning if needed, then the
 * request, whose success shows the rewards and reloads the list.
 */
#include "Classes/views/missions/LQuestsView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserQuest.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LQuestSpec.h"
#include "Classes/utils/Rewards.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/missions/QuestRules.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/shared/RowSize.h"
#include "Classes/views/social/LMainSceneFriendMailView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MUtils.h"

using namespace engine;
using mlib::tr;

const LayoutLoader<LQuestCellView> LQuestCellViewLoader;
const LayoutLoader<LQuestsView> LQuestsViewLoader;

namespace {

constexpr float TEXT_TOP = 23;
constexpr float TEXT_LEFT = 145;
constexpr int BLOCKER_PRIORITY = -150;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

/// The size of a row as its layout has it; the table's fixed size, kept for the life of the process.
Size loadedRowSize() {
    return measureRow<LQuestCellView>(director().winSize());
}

}  // namespace

// ---- A row ----

void LQuestCellView::bind(Bindings& layout) {
    layout.member("layerContainer", layerContainer);
    layout.member("layerCCB", layerCCB);
    layout.member("lblTitle", lblTitle);
    layout.member("lblText", lblText);
    layout.member("lblNum", lblNum);
    layout.member("lblProgress", lblProgress);
    layout.member("bgSelect", bgSelect);
    layout.member("bgSelectExt", bgSelectExt);
    layout.member("bgUnselect", bgUnselect);
    layout.member("bgUnselectExt", bgUnselectExt);
    layout.member("nodeCompleted", nodeCompleted);
    layout.member("viewImage", viewImage_);
}

void LQuestCellView::onLoaded() {
    viewImage_->listener(this);
    viewImage_->isIgnoreTips(false);
    // The handler reads the icon's data when tapped, so a recycled row opens the reward it shows
    // now and one listener is enough.
    viewImage_->addEventListener(
        LCardViewSmall::EVENT_TAPPED, [this] { LReward::showDetail(viewImage_->data()); }, this);
    // Taken before adjust() ever changes the height, so it stays the layout's own size; the blank
    // row is measured with it.
    originSize(contentSize());
}

void LQuestCellView::onEnterTransitionFinished() {
    TableViewCell::onEnterTransitionFinished();
    reloadData();
}

// Safe to call again on a recycled row: each part is set or hidden anew. The text must be set
// before adjust(), which takes the row's height from it.
void LQuestCellView::reloadData() {
    LUserQuest* shown = quest();
    if (!shown || !shown->spec()) {
        setVisible(false);
        return;
    }
    setVisible(true);
    const LQuestSpec& spec = *shown->spec();
    lblText->setText(spec.desc());
    showProgress();

    const bool isMet = shown->isExpectationMet();
    // Only the lit parts are switched; the unselected plates keep their visibility.
    for (Node* lit : std::initializer_list<Node*>{nodeCompleted.get(), bgSelect.get(), bgSelectExt.get()})
        lit->setVisible(isMet);

    // A row without a reward keeps neither the count nor the icon of a quest that it showed before.
    const LReward* first = spec.rewards() && !spec.rewards().empty() ? spec.rewards()[0] : nullptr;
    lblNum->setVisible(first);
    viewImage_->setVisible(first);
    if (first) {
        lblNum->setText(lutils::get_reward_num(first));
        viewImage_->data(spec.rewards()[0]);
    }
    adjust();
}

// Needs a quest with a spec, which reloadData() checks first. For quest types that show no
// progress, both the title and the count are hidden.
void LQuestCellView::showProgress() {
    const LQuestSpec& spec = *quest()->spec();
    const bool counted = quests::showsProgress(spec.type());
    lblTitle->setVisible(counted);
    lblProgress->setVisible(counted);
    if (!counted) return;
    // The count starts where the title ends, so the title's width must be final by now.
    lblProgress->setPosition(lblTitle->positionX() + lblTitle->width(), lblTitle->positionY());
    // Only the first expected value is the target; with none it is 0. A value of 3 with a first
    // expectation of 5 reads "3/5".
    const unsigned target = spec.expected().empty() ? 0 : spec.expected()[0];
    lblProgress->setText(std::to_string(quest()->value()) + "/" + std::to_string(target));
}

void LQuestCellView::adjust() {
    const float height = quests::rowHeight(lblText->height());
    const float scale = director().contentScaleFactor();
    setContentSize({width(), height});
    setIgnoresAnchorForPosition(true);
    const float inner = layerContainer->width();
    layerContainer->setContentSize({inner, height});
    layerContainer->setPosition(width() * 0.5f, height * 0.5f);
    layerCCB->setPositionY(height * 0.5f);
    for (Scale9Sprite* plate : {bgSelect.get(), bgUnselect.get()}) {
        // Plate sizes are divided by the content scale factor while positions are not: with an
        // inner width of 600 and a factor of 2, the preferred width is 300.
        plate->setPreferredSize({inner / scale, height / scale});
        plate->setPosition(inner * 0.5f, height * 0.5f);
    }
    for (Scale9Sprite* plate : {bgSelectExt.get(), bgUnselectExt.get()}) {
        plate->setPreferredSize({inner * 0.72f / scale, height * 0.6f / scale});
        plate->setPosition(inner * 0.6f, height * 0.6f);
    }
    // Measured down from the top edge, so the text keeps its distance from the top as the row
    // grows: a height of 120 puts it at y = 97.
    lblText->setPosition(TEXT_LEFT, height - TEXT_TOP);
}

mlib::MToolTipPlacement LQuestCellView::onPrepareShowToolTip(mlib::MControl* control) {
    const Node* tip = control ? control->tooltip() : nullptr;
    return {mlib::MToolTipPosition::Left, tip ? tip->contentSize() : Size{}, control ? control->scaleX() : 0};
}

// ---- The page ----

void LQuestsView::bind(Bindings& layout) {
    layout.member("placeholderList", placeholderList_);
    layout.member("layerTitleBar", layerTitleBar_);
    layout.tap("onBackTapped", this, &LQuestsView::onBackTapped);
}

void LQuestsView::onLoaded() {
    table(TableView::create(this, placeholderList_->contentSize()));
    table()->setIgnoresAnchorForPosition(false);
    table()->setAnchorPoint({0.5f, 0.5f});
    table()->setPosition(placeholderList_->contentCenter());
    table()->setFillOrder(TableView::FillOrder::TopDown);
    table()->setPlaysTapSound(false);
    table()->setDelegate(this);
    placeholderList_->addChild(table());
}

void LQuestsView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // The refresh comes before the reload because the table callbacks read the quests straight
    // from memory.
    memory().refreshQuests();
    reloadData();
}

void LQuestsView::reloadData() {
    dispatchEvent(LMainSceneFriendMailView::EVENT_RELOAD_QUEST);
    table()->reloadData();
}

// The title bar's visibility marks whether this has been done. Without that check a second call
// would add the bar's height again: a list of 500 with a bar of 60 becomes 560 once and stays
// there.
void LQuestsView::showAsHubPage() {
    if (!layerTitleBar_->isVisible()) return;
    layerTitleBar_->setVisible(false);
    const Size list = placeholderList_->contentSize();
    placeholderList_->setContentSize({list.width, list.height + layerTitleBar_->height()});
    table()->setContentSize(placeholderList_->contentSize());
    table()->setPosition(placeholderList_->contentCenter());
    table()->reloadData();
}

void LQuestsView::onBackTapped() {
    MainScene::switchTab(TAB_HOME, nullptr, true);
}

// Rows run through the list backwards: with three quests, row 0 shows quests[2], row 2 shows
// quests[0], and row 3, the blank one, gets null. The bounds check also keeps the subtraction from
// wrapping below zero.
LUserQuest* LQuestsView::questAt(size_t index) const {
    const Array<LUserQuest> quests = memory().availableQuests();
    if (!quests || index >= quests.size()) return nullptr;
    return quests[quests.size() - 1 - index];
}

size_t LQuestsView::tableCellCount(TableView*) {
    const Array<LUserQuest> quests = memory().availableQuests();
    // One row more than there are quests, for the blank row at the end; an empty or null list has
    // no rows at all, not even the blank one.
    return quests && !quests.empty() ? quests.size() + 1 : 0;
}

Size LQuestsView::tableCellSize(TableView*) {
    return loadedRowSize();
}

// Made on first use and kept by the page for measuring only. It is never handed to the table, so
// filling it cannot disturb a visible row.
LQuestCellView* LQuestsView::sizingRow() {
    if (!forSizeQuestsCell()) {
        forSizeQuestsCell(LQuestCellView::createWithCCB(director().winSize()));
        forSizeQuestsCell()->stopAllActions();
    }
    return forSizeQuestsCell();
}

Size LQuestsView::tableCellSizeAt(TableView*, size_t index) {
    LQuestCellView* row = sizingRow();
    LUserQuest* shown = questAt(index);
    // The blank row must leave before reloadData(), which would hide the sizing row without laying
    // it out and leave it at the previous quest's height.
    if (!shown) return row->originSize();
    row->quest(shown);
    row->reloadData();
    lastRowSize = row->contentSize();
    return lastRowSize;
}

TableViewCell* LQuestsView::tableCellAt(TableView* list, size_t index) {
    auto* row = list->dequeue<LQuestCellView>();
    if (!row) {
        // Listeners are attached only when a row is created. Adding them to dequeued rows as well
        // would stack up one more handler on each reuse.
        row = LQuestCellView::createWithCCB(contentSize());
        row->parentDispatcher(this);
        row->viewImage()->addEventListener(
            events::QUEST_VIEW_TOUCHED, [this] { shouldCancelTouch(true); }, this);
    }
    row->quest(questAt(index));
    row->reloadData();
    return row;
}

void LQuestsView::tableCellTouched(TableView*, TableViewCell* cell) {
    auto* row = dynamic_cast<LQuestCellView*>(cell);
    LUserQuest* touched = row ? row->quest() : nullptr;
    if (!touched || !touched->spec()) return;
    // Reads and clears the flag in one step, so an icon touch cancels just one row tap. This comes
    // before the met check so that touching the icon of an unmet quest does not leave the flag set
    // and swallow the next tap.
    if (std::exchange(shouldCancelTouch(), false)) return;
    if (!touched->isExpectationMet()) return;

    // Raised before the energy check, so it covers both the warning and the request. Every path
    // from here must end in closeBlocker(): through complete(), or by declining the warning.
    if (!completionBlocker) {
        completionBlocker = Layer::create();
        completionBlocker->setContentSize(mlib::get_design_resolution_size());
        mlib::MScreenManager::popup(completionBlocker, {.modal = false, .color = mlib::MPopupOptions::HALF_DARK});
        // Popups that open later, such as the energy warning, stack above it.
        if (auto* container = mlib::MPopupContainer::getPopupContainer(completionBlocker)) {
            container->priority(BLOCKER_PRIORITY);
            mlib::MScreenManager::setTouchPriorityForAllChildren(container, BLOCKER_PRIORITY);
        }
    }

    const LUser* player = memory().hostProfile();
    const int extra = touched->spec()->check_energy();
    // Without a player profile there is no energy to compare, so the claim goes ahead with no
    // warning.
    if (!player || !quests::exceedsEnergyCap(player->realEnergy(), extra, player->getUserEnergyLimit()))
        return complete(touched);

    // The alert answers later, when a reload may have dropped the quest from the list; this
    // reference keeps it alive until then, as the captured self does for the page.
    Ref<LUserQuest> held = touched;
    LAlertView::ShowAlert(tr("奖励领取后你的体力将超过上限。是否确认领取？"), tr("体力上限"), tr("取消"),
                          tr("确定(OK)"), [self = Ref(this), held](const std::string& key) {
                              if (key == LAlertView::BUTTON2) return self->complete(held);
                              self->closeBlocker();
                          });
}

// The quest is used only to read its id before the request is sent, so the callbacks do not depend
// on it staying alive.
void LQuestsView::complete(LUserQuest* quest) {
    auto* request = LMessageCenter::SharedInstance()->completeQuest(quest->spec()->quest_id());
    // The blocker, raised by the tap, comes down when the claim ends, however it ends. The page may be left while the
    // claim is under way; it stays until the reply has been shown.
    request->lock<LQuestsView>(
        this, [](LQuestsView&) {}, [](LQuestsView& view) { view.closeBlocker(); });
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        LRewardsPreview::showRewardsPreview(LRewardsPreview::TASK_RECEIVED, reply.contextArray<LComplexReward>());
        self->reloadData();
    });
    request->send();
}

// Does nothing when no blocker is up, so it may be called more than once. Clearing the reference
// lets the next claim raise a new one.
void LQuestsView::closeBlocker() {
    if (!completionBlocker) return;
    mlib::MScreenManager::closePopup(completionBlocker);
    completionBlocker = nullptr;
}
