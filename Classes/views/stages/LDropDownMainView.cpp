/*
 * Passes the campaign, the stages and the panel's height on to the entry it hosts. The setters
 * only store; reloadData copies the height and makes the entry redraw, so it comes last.
 */
#include "Classes/views/stages/LDropDownMainView.h"

#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/stages/DropDownEntryView.h"

const LayoutLoader<LDropDownMainView> LDropDownMainViewLoader;

namespace {
constexpr int ABOVE_OTHER_ROWS = 10000;
}

void LDropDownMainView::bind(engine::Bindings& layout) {
    layout.member("entryView", entryView);
}

void LDropDownMainView::onEnterTransitionFinished() {
    TableViewCell::onEnterTransitionFinished();
    // The panel hangs over the rows below, which could otherwise be drawn on top of it.
    setZOrder(ABOVE_OTHER_ROWS);
}

void LDropDownMainView::setCurrentStagePack(LCampaignConfigSpec* campaign) {
    entryView->currentStageSpec(campaign);
}

void LDropDownMainView::setStagePacks(Array<LStageConfigSpec> stages) {
    auto reversed = Array<LStageConfigSpec>::create();
    // Testing before the decrement lets an unsigned index reach 0 and stop: 3 stages give 2, 1, 0,
    // and an empty list gives nothing.
    for (size_t index = stages.size(); index-- > 0;) reversed.add(stages[index]);
    entryView->stageConfigArray(reversed);
}

void LDropDownMainView::reloadData() {
    entryView->contentHeight(contentHeight());
    entryView->reloadData();
}
