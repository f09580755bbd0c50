// The stage list's steps of the new player's guide.

#include "Classes/memory/LMemory.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/utils/Conversations.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/stages/LStageCellView.h"
#include "Classes/views/stages/LStageView.h"
#include "mlib/ccext/MAnalysisManager.h"

namespace {

// Row n holds stage n.
constexpr size_t FIRST_STAGE_ROW = 1;
constexpr size_t SECOND_STAGE_ROW = 2;
constexpr size_t THIRD_STAGE_ROW = 3;

// The guide moves on when the dialog closes. If no dialog is shown, it stays at its step.
void pointAndGoOn(guide::Step step, engine::Node* target, guide::Step next) {
    if (auto* dialog = LDialogView::showConversation(step, target))
        dialog->addEventListener(LDialogView::EVENT_CLOSED, [next] { guide::goTo(next); });
}

}  // namespace

bool LStageView::isWhollyInView(const engine::Node* cell) const {
    // A row without a cell counts as out of view, which makes holdListOn scroll to it.
    if (!cell) return false;
    const Rect list = tableView->worldBoundingBox();
    const Rect row = cell->worldBoundingBox();
    // One unit of tolerance absorbs rounding. For a list from 100 to 500, a row starting at 99.5
    // passes and one starting at 98 does not.
    return row.minY() >= list.minY() - 1 && row.maxY() <= list.maxY() + 1;
}

/// Null, and the list stays free, when the row is not a plain stage row.
LStageCellView* LStageView::holdListOn(size_t row) {
    if (row >= rows.size() || rows[row].kind != stages::RowKind::Stage) return nullptr;
    // Stops the player from scrolling and also serves as the mark that isHeldByGuide reads. It is
    // set after the check above, so a refused row leaves the list free.
    tableView->setDirection(engine::ScrollView::Direction::None);
    // A row that the list's edge cuts would have the guide point at what lies beyond the edge, such as the bottom bar.
    if (!isWhollyInView(tableView->cellAt(row))) tableView->scrollToCell(row);
    // Asked for again, because the scroll may have brought the cell into being just now.
    return cast<LStageCellView>(tableView->cellAt(row));
}

// The scroll direction is the only record of the hold. Setting it to anything else releases the
// list for reloads and offset changes too.
bool LStageView::isHeldByGuide() const {
    return tableView->direction() == engine::ScrollView::Direction::None;
}

// The branches exclude one another, so one call shows at most one step, and the second stage comes
// before the third.
void LStageView::guideToStage() {
    auto* analysis = MAnalysisManager::sharedInstance();
    if (!guide::isDone(NEWBIE_SECOND_STAGE)) {
        analysis->logEvent("flagSecondFight.conversationID.kNewbieConverFirstToStage");
        LDialogView::showConversation(guide::SECOND_STAGE_ROW, holdListOn(SECOND_STAGE_ROW));
    } else if (!guide::isDone(NEWBIE_THIRD_STAGE)) {
        LStageCellView* cell = holdListOn(THIRD_STAGE_ROW);
        mutedPreview = cell ? cell->btnPreView() : nullptr;
        // The guide wants the whole row touched, and a live preview button would take part of that
        // touch. reloadRows mutes it again after a reload.
        if (mutedPreview) mutedPreview->setTouchEnabled(false);
        LDialogView::showConversation(guide::THIRD_STAGE_ROW, cell);
    } else if (const MainScene* mainScene = MainScene::getRunningView();
               mainScene && guide::isAt(guide::EVOLVE_BUTTON)) {
        analysis->logEvent("flagfithFight.conversationID.kNewbieConverCamp1Stage6");
        pointAndGoOn(guide::EVOLVE_BUTTON, mainScene->btnAltar(), guide::EVOLVE_ENTERED);
    } else if (guide::isAt(guide::HERO_STAGE_PREVIEW)) {
        const LStageCellView* cell = holdListOn(FIRST_STAGE_ROW);
        // Here the button itself is the target, so it is not muted. Without a cell the dialog gets
        // no target.
        pointAndGoOn(guide::HERO_STAGE_PREVIEW, cell ? cell->btnPreView() : nullptr, guide::HERO_STAGE_FIGHT);
    }
}

void LStageView::activityDialog() {
    const unsigned conversation = LMemory::SharedInstance()->curConversationID();
    const bool introducesActivity =
        conversation >= CONVERSATION_CAMPAIGN_201 && conversation <= CONVERSATION_CAMPAIGN_206;
    // Both conditions must hold, and the range includes its two ends. Any other campaign or
    // conversation leaves the guide where it is.
    if (campaignConf()->type() != CAMPAIGN_ACTIVITY || !introducesActivity) return;
    LDialogView::showConversation(conversation);
    guide::goTo(guide::NONE);
}
