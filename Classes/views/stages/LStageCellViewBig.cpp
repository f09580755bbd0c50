/*
 * Puts the campaign's best clear on top of an ordinary stage row. `reloadData` passes the stage to
 * the inner row, which draws itself, and then shows either the first rank or a tip. A tap on the
 * cell's own button opens the ranks for that stage.
 */
#include "Classes/views/stages/LStageCellViewBig.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LStageRecord.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/stages/LStageCellView.h"
#include "Classes/views/stages/LStageRanksView.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LStageCellViewBig> LStageCellViewBigLoader;

void LStageCellViewBig::bind(engine::Bindings& layout) {
    layout.member("viewStage", viewStage);
    layout.member("layerRank", layerRank);
    layout.member("lblStageTime", lblStageTime);
    layout.member("lblPlayer", lblPlayer);
    layout.member("lblPlayerName", lblPlayerName);
    layout.member("nodePos", nodePos);
    layout.member("lblTip", lblTip);
    layout.member("btnBig", btnBig);
    layout.tap("onTapped", [this] { MainScene::pushTab(TAB_STAGE_RANKS, stageConfig()); });
    // A touch on the champion is no touch on the stage.
    layout.tap("onTabBtnBig", [this] { viewStage()->dispatchEvent(LStageCellView::EVENT_TOUCHED); });
}

void LStageCellViewBig::onLoaded() {
    // The touch goes on to what lies below, which is why the inner row has to announce the ones
    // already dealt with.
    btnBig->setSwallowsTouches(false);
}

void LStageCellViewBig::reloadData() {
    if (!stageConfig()) return;
    viewStage()->reloadData(stageConfig());
    // Null means that nobody has a record yet. Exactly one of the rank layer and the tip is
    // visible afterwards.
    const LStageRecord* best = LMemory::SharedInstance()->getStageRanks(stageConfig()->campaign()).first();
    layerRank->setVisible(best != nullptr);
    lblTip->setVisible(best == nullptr);
    if (best) showChampion(*best);
}

void LStageCellViewBig::showChampion(const LStageRecord& record) {
    lblStageTime->setText(mlib::trf("冠军时间：%s", stages::clearTimeText(record.minTime())));
    lblPlayer->setText(mlib::tr("冠军玩家："));
    lblPlayerName->setPositionX(lblPlayer->positionX() + lblPlayer->width());
    lblPlayerName->setText(record.nickname());
    // The position must be final here: a name starting at 120 with `nodePos` at 200 has 80 units
    // to fit into.
    lutils::setFontSizeByLength(lblPlayerName, nodePos->positionX() - lblPlayerName->positionX());
}
