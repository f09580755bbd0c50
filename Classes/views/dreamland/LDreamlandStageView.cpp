/*
 * Shows the stages of the current dreamland campaign as a table, with a foldable rule panel, the
 * attempts left and a mop-up panel. LMemory supplies the campaign and carries the chosen stage and
 * scroll offset on to the team tab. A reload fetches the stage list first, then the attempts, then
 * the mop-up panel and the table, because the rows are drawn from the first two. Each row draws
 * its own stage and reports taps on its boss card, so that the list can tell them from taps on the
 * row.
 */
#include "Classes/views/dreamland/LDreamlandStageView.h"

#include <cmath>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LActivity.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/RuleFold.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/cards/LCardDetailView.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/common/LTipsView.h"
#include "Classes/views/dreamland/DreamlandFetch.h"
#include "Classes/views/dreamland/DreamlandRules.h"
#include "Classes/views/dreamland/LDreamlandDropDownEntryView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/shared/RowSize.h"
#include "engine/files/UserDefaults.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine;

const LayoutLoader<LDreamlandStageView> LDreamlandStageViewLoader;
const LayoutLoader<LDreamlandStageCellView> LDreamlandStageCellViewLoader;

namespace {

constexpr int TAB_BUTTONS = 2;
constexpr int BACK_PRIORITY = -11;
constexpr int RULE_PRIORITY = -5;
constexpr float RULE_TEXT_ROOM = 40;
constexpr float RULE_TEXT_TOP = 20;
constexpr float MOPUP_PLACE = 125;
constexpr float REMAIN_PADDING = 20;
constexpr float TEAM_BLOCK_SECONDS = 0.3f;

LMemory* memory() {
    return LMemory::SharedInstance();
}

LCampaignConfigSpec* campaign() {
    return memory()->curDreamlandCampaignSpec();
}

}  // namespace

// ---- A stage ----

void LDreamlandStageCellView::bind(Bindings& layout) {
    picture.bind(layout);
    layout.member("spriteStageTypeBg", spriteStageTypeBg);
    layout.member("nodeStars", nodeStars);
    layout.member("spriteStar1", spriteStar1);
    layout.member("spriteStar2", spriteStar2);
    layout.member("spriteCompleted", spriteCompleted);
    layout.member("spriteCompletedGray", spriteCompletedGray);
    layout.member("layerLock", layerLock);
    layout.member("lblMoonNum", lblMoonNum);
}

// Expects stageConfig, isLocked and isAchieved to be set already. The grey flag dims an unlocked
// stage too, as when no attempts are left, and swaps its completed mark for the grey one.
void LDreamlandStageCellView::reloadData(bool grey) {
    const LStageConfigSpec* stage = stageConfig();
    if (!stage) return;
    layerLock->setVisible(isLocked());
    // Rows are reused and a listener is added at the end of each reload. Without this, one tap on
    // the boss card would run onViewTapped once for every reload the row has had.
    picture.cardStageIcon()->removeAllEventListeners();
    showStars();
    // A reused row may still show the mark of the stage it held before.
    if (!isAchieved()) {
        spriteCompleted->setVisible(false);
        spriteCompletedGray->setVisible(false);
    }
    const bool isDim = isLocked() || grey;
    spriteStageTypeBg->setImage(isDim ? "2bg/bg_cell_brown_4.png" : "2bg/bg_cell_brown_3.png");
    if (!isLocked() && isAchieved()) {
        spriteCompleted->setVisible(!grey);
        spriteCompletedGray->setVisible(grey);
    }
    if (const LReward* first = stage->rewards().first()) lblMoonNum->setText("+" + std::to_string(first->getNum()));
    picture.show(*stage);
    picture.cardStageIcon()->setVisible(true);
    picture.cardStageIcon()->addEventListener(LCardViewSmall::EVENT_TAPPED, [this] { onViewTapped(); });
}

void LDreamlandStageCellView::silenceBossCard() {
    // The table sounds for every touch on a row.
    picture.cardStageIcon()->btn()->isPlayEffect(false);
}

void LDreamlandStageCellView::showStars() {
    nodeStars->removeAllChildren();
    // The two stars placed in the layout serve as a ruler: their distance is the step between the
    // stars created here. Stage 3 gets three stars, at 0, 1 and 2 steps from the node's origin.
    const float pitch = spriteStar2->positionX() - spriteStar1->positionX();
    for (unsigned star = 0; star < stageConfig()->stage(); ++star) {
        auto* sprite = Sprite::create("2misc/misc_star_on.png");
        sprite->setPosition(star * pitch, 0);
        nodeStars->addChild(sprite);
    }
}

void LDreamlandStageCellView::onViewTapped() {
    if (isLocked()) return;
    const LReward* boss = picture.cardStageIcon()->data();
    if (!boss) return;
    // Sent before the popup opens, so the list has its cancel flag up when the table reports the
    // same touch.
    dispatchEvent(EVENT_TOUCHED);
    auto* detail = LCardDetailView::createWithCCB(winSize());
    detail->userCard(cast<LUserCard>(boss->context()));
    detail->btnEnhance()->setVisible(false);
    detail->btnEvolve()->setVisible(false);
    lutils::popup_card_detail_view(detail);
}

// ---- The list ----

void LDreamlandStageView::bind(Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("lblMoonNum", lblMoonNum);
    layout.member("lblRemainTimes", lblRemainTimes);
    layout.member("spriteRemainTimesBg", spriteRemainTimesBg);
    layout.member("tableViewContent", tableViewContent);
    layout.member("lblTitle", lblTitle);
    layout.member("btnBack", btnBack);
    layout.member("dropDownView", dropDownView);
    layout.member("layerDropDown", layerDropDown);
    layout.member("viewDragDown", viewDragDown);
    layout.member("layerRuleDesc", layerRuleDesc);
    layout.member("spriteRuleDescBG", spriteRuleDescBG);
    layout.member("spriteRuleDescBacking", spriteRuleDescBacking);
    layout.member("lblRuleDesc", lblRuleDesc);
    layout.member("nodeRuleMinSize", nodeRuleMinSize);
    layout.member("nodeRuleMaxSize", nodeRuleMaxSize);
    layout.member("layerRuleDescDragBar", layerRuleDescDragBar);
    layout.member("spriteRuleDescDragIcon", spriteRuleDescDragIcon);
    layout.tap("onHelpTapped", [] { LFusionTipsView::showFusionTipsView(dreamland::rulesText()); });
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_DREAMLAND, nullptr, true); });
}

void LDreamlandStageView::onLoaded() {
    memory()->addEventListener(
        dreamland::EVENT_MOP_UP_REFRESH_INFO, [this] { refreshInfo(); }, this);
    memory()->addEventListener(
        dreamland::EVENT_MOP_UP_REFRESH_ALL, [this] { reloadData(); }, this);
    tabTop->tabTop()->adjustBtnBG(TAB_BUTTONS);
    tableSize = tableViewContent->contentSize();
    btnBack->setTouchPriority(BACK_PRIORITY);
    setUpRulePanel();
}

// Sizes the panel to its text, then hands its parts over to the drag-down view. It runs once at
// load, so the text is that of the campaign current at that moment.
void LDreamlandStageView::setUpRulePanel() {
    lblRuleDesc->setText(dreamland::ruleTextOf(campaign() ? campaign()->type() : 0));
    ruleMin = nodeRuleMinSize->contentSize();
    ruleMax = nodeRuleMaxSize->contentSize();
    // Folded height plus text plus room, capped at the layout's maximum. With a folded height of
    // 60 and a text of 100, the panel is 200 high; if the maximum is 180, it stays at 180.
    ruleHeight = std::min(ruleMin.height + lblRuleDesc->height() + RULE_TEXT_ROOM, ruleMax.height);
    layerRuleDesc->setContentSize({ruleMax.width, ruleHeight});
    lblRuleDesc->setPositionY(ruleHeight - RULE_TEXT_TOP);
    const float scale = director().contentScaleFactor();
    for (engine::Scale9Sprite* plate : {spriteRuleDescBacking.get(), spriteRuleDescBG.get()}) {
        // Preferred sizes of the plates are given before content scaling, hence the division;
        // positions are not divided.
        plate->setPreferredSize(Size(ruleMax.width, ruleHeight) / scale);
        plate->setPosition(ruleMax.width / 2, ruleHeight / 2);
    }

    MDragDownView* panel = viewDragDown;
    panel->setViewSize(ruleMax.width, ruleMin.height, ruleHeight);
    panel->listener(this);
    panel->setDefaultDuration(MDragDownView::DEFAULT_DURATION);
    panel->setAnchorPoint({0, 0});
    panel->setIgnoresAnchorForPosition(true);
    const Size holder = panel->parent()->contentSize();
    panel->setPosition((holder.width - ruleMax.width) / 2, holder.height - ruleHeight);
    panel->setTouchPriority(RULE_PRIORITY);
    // The layer has to leave its layout parent before the panel takes it in. The Ref member keeps
    // it alive in between, and the same goes for the drag bar below.
    layerRuleDesc->removeFromParent();
    panel->setContainer(layerRuleDesc);
    layerRuleDescDragBar->removeFromParent();
    panel->setDragBar(layerRuleDescDragBar);
}

void LDreamlandStageView::onEnter() {
    FromLayout::onEnter();
    memory()->addEventListener(
        "EVENT_STAGE_VIEW_RELOAD", [this] { reloadData(); }, this);
    memory()->addEventListener(
        events::BUY_STAGE_ADMISSION_FINISH, [this] { reloadData(); }, this);
}

void LDreamlandStageView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    if (campaign()) lblTitle->setText(campaign()->name());
    reloadData();
}

void LDreamlandStageView::onExit() {
    // Drops the listeners of both onLoaded and onEnter, since all were registered with this as
    // their owner.
    memory()->removeEventListenerFor(this);
    FromLayout::onExit();
}

void LDreamlandStageView::reloadData() {
    if (!campaign()) return;
    campaignId = campaign()->campaign_id();
    // The key holds user and campaign, so each player sees the rule unfolded on the first visit to
    // each dreamland and folded from then on. It is written before the panel opens, so a later
    // reload folds it.
    const std::string shownKey = format("_dreamland_rule_detail_showed_%u_%u", memory()->userId(), campaignId);
    if (userDefaults::getString(shownKey) != "true") {
        userDefaults::setString(shownKey, "true");
        userDefaults::flush();
        viewDragDown->show(0);
    } else {
        viewDragDown->hide(0);
    }
    stageConfigArray(LStageConfigSpec::getStages(campaignId));
    refreshInfo();
    refreshDropDownView();
    refreshTableView();
}

void LDreamlandStageView::refreshInfo() {
    const LUser* player = memory()->hostProfile();
    lblMoonNum->setText(std::to_string(player ? player->moon() : 0));
    const dreamland::Attempts attempts = dreamland::attemptsOf(campaignId);
    // Kept for the rows: at zero they are drawn grey and ignore taps.
    limitCount(attempts.left);
    lblRemainTimes->setText(mlib::tr("今日剩余次数：") + std::to_string(attempts.left) + "/" +
                            std::to_string(attempts.limit));
    spriteRemainTimesBg->setPreferredSize(
        {lblRemainTimes->width() + REMAIN_PADDING, spriteRemainTimesBg->preferredSize().height});
    lblRemainTimes->setPosition(spriteRemainTimesBg->contentCenter());
}

void LDreamlandStageView::refreshDropDownView() {
    dropDownView->setCampaignPack(campaign());
    dropDownView->setStagePacks(stageConfigArray());
    dropDownView->selectStage(dreamland::passedStage(campaignId));
    dropDownView->reloadData();
}

void LDreamlandStageView::refreshTableView() {
    const bool hasPassed = dreamland::passedStage(campaignId) != 0;
    layerDropDown->setVisible(hasPassed);
    // Without a passed stage the mop-up panel is hidden, and the list grows by the height it
    // leaves free. The table is rebuilt on each refresh because its view size depends on this.
    const Size size = hasPassed ? tableSize : Size{tableSize.width, tableSize.height + MOPUP_PLACE};
    tableViewContent->setContentSize(size);
    tableViewContent->removeAllChildren();
    auto* table = TableView::create(this, size);
    table->setDelegate(this);
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint({0.5f, 0});
    table->setPosition(size.width / 2, 0);
    table->setFillOrder(TableView::FillOrder::TopDown);
    tableViewContent->addChild(table);
    tableView(table);
    table->reloadData();
    if (shouldFixPos()) {
        table->setContentOffset(memory()->dreamlandStageOffset());
    } else {
        setStageViewPos();
    }
}

size_t LDreamlandStageView::tableCellCount(TableView*) {
    const size_t stages = stageConfigArray().size();
    // One row more than there are stages. tableCellAt hides it, which leaves an empty row's height
    // at the end of the list.
    return stages == 0 ? 0 : stages + 1;
}

Size LDreamlandStageView::tableCellSizeAt(TableView*, size_t) {
    return measureRow<LDreamlandStageCellView>(winSize());
}

TableViewCell* LDreamlandStageView::tableCellAt(TableView* table, size_t index) {
    auto* cell = table->dequeue<LDreamlandStageCellView>("LDreamlandStageCellView");
    if (!cell) {
        cell = LDreamlandStageCellView::createWithCCB(winSize());
        cell->setIdentifier("LDreamlandStageCellView");
        cell->parentDispatcher(this);
        cell->addEventListener(
            LDreamlandStageCellView::EVENT_TOUCHED, [this] { shouldCancelTouch(true); }, this);
    }
    const auto& stages = stageConfigArray();
    if (index >= stages.size()) {
        cell->setVisible(false);
        return cell;
    }
    cell->setVisible(true);
    cell->silenceBossCard();
    // The array is read from its end: with 10 stages, row 0 shows element 9 and row 9 shows
    // element 0. openTeam has to use the same mapping, or a tap would open another stage than the
    // one shown.
    LStageConfigSpec* stage = stages[stages.size() - index - 1];
    const unsigned passed = dreamland::passedStage(campaignId);
    const unsigned number = stage->stage();
    cell->stageConfig(stage);
    cell->isAchieved(passed != 0 && number <= passed);
    // With 3 passed, stages 1 to 3 are achieved, 4 is open and 5 onwards are locked. With none
    // passed, stage 1 alone is open.
    cell->isLocked(passed != 0 ? number > passed + 1 : number != 1);
    cell->reloadData(limitCount() == 0 || cell->isLocked());
    return cell;
}

void LDreamlandStageView::tableCellTouched(TableView*, TableViewCell* touched) {
    // A tap on the boss card has already opened the card detail. The flag swallows this one touch
    // and is cleared, so the next tap on a row works again.
    if (shouldCancelTouch()) return shouldCancelTouch(false);
    auto* cell = dynamic_cast<LDreamlandStageCellView*>(touched);
    if (!cell || !cell->isVisible() || limitCount() == 0 || cell->isLocked()) return;
    const size_t index = touched->index();
    // If this campaign has not timed out, the team tab opens directly. Otherwise, if the campaign
    // list as a whole has timed out too, it is fetched again and the campaign's window is checked
    // before opening. The row index is captured rather than the cell, as cells are reused while
    // the request runs.
    if (!memory()->isDreamlandCampaignsTimeout(campaignId, 0)) return openTeam(index);
    if (!memory()->isDreamlandCampaignsTimeout(0, 0)) return;
    dreamland::fetchOpenCampaigns([self = Ref(this), index] {
        if (dreamland::isWithinWindow(self->campaignId)) return self->openTeam(index);
        dreamland::alertClosed();
    });
}

void LDreamlandStageView::openTeam(size_t index) {
    const auto& stages = stageConfigArray();
    // Covers the empty last row and a stage list that has become shorter while a fetch was
    // running.
    if (index >= stages.size()) return;
    memory()->curDreamlandStageSpec(stages[stages.size() - index - 1]);
    // A later refreshTableView with shouldFixPos set scrolls back to this offset.
    memory()->dreamlandStageOffset(tableView()->contentOffset());
    lutils::disable_fullscreen(TEAM_BLOCK_SECONDS);
    MainScene::switchTab(TAB_DREAMLAND_TEAM, nullptr, true);
}

// Centres the row of the reached stage. With 20 stages, rows 100 high and a view of 500, rows is
// 21 and half is 2.5. For 10 reached stages the offset is -(21 - 10 + 0.5 - 2.5) * 100 = -900,
// which puts the middle of the tenth row in the middle of the view.
void LDreamlandStageView::setStageViewPos() {
    const auto& stages = stageConfigArray();
    const unsigned reached = dreamland::reachedStage(campaignId);
    size_t passed = 0;
    for (const LStageConfigSpec* stage : stages) passed += stage->stage() <= reached;
    const double rows = static_cast<double>(stages.size() + 1);
    const double cellHeight = tableCellSizeAt(tableView(), 0).height;
    const double viewHeight = tableView()->viewSize().height;
    // Leaves the offset alone if fewer than two whole rows fit. The height test comes first, so
    // there is no division by zero.
    if (cellHeight <= 0 || std::floor(viewHeight / cellHeight) <= 1) return;
    double half = viewHeight / cellHeight / 2;
    // Rounds up only past the half: 2.8 becomes 3, while 2.5 and 2.2 stay as they are.
    if (std::ceil(half) - half < 0.5) half = std::ceil(half);
    const float x = tableView()->contentOffset().x;
    // Near the start there are too few rows above to centre on, so the table keeps its position.
    // Near the end the offset stops at 0, the end of the list, instead of scrolling past it.
    if (passed <= half) return;
    if (rows - half + 1 <= passed) return tableView()->setContentOffset({x, 0});
    tableView()->setContentOffset({x, static_cast<float>(-(rows - passed + 0.5 - half) * cellHeight)});
}

void LDreamlandStageView::dragDownViewAction(MDragDownView* view) {
    lutils::follow_rule_fold(view, lblRuleDesc, spriteRuleDescDragIcon, 90, 270);
    const double shown = view->getVisibleSize().height;
    const float scale = director().contentScaleFactor();
    spriteRuleDescBG->setPreferredSize({spriteRuleDescBG->preferredSize().width, static_cast<float>(shown / scale)});
    // Keeps the plate's top edge fixed while its lower edge follows the drag. With a maximum
    // height of 200 and 80 showing, the centre lies at 160 and the plate covers 120 to 200.
    spriteRuleDescBG->setPosition(ruleMax.width / 2, static_cast<float>(view->getViewMaxHeight() - shown / 2));
}
