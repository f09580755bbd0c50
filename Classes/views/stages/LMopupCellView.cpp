/*
 * Draws one stage of the mop-up panel and reports taps on it. reloadData turns the stage and the
 * selection into a single state, from which the text colour, the mask and the frame picture all
 * follow, so they cannot disagree.
 */
#include "Classes/views/stages/LMopupCellView.h"

#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Images.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/stages/StageRules.h"

using stages::MopupCellState;

const LayoutLoader<LMopupCellView> LMopupCellViewLoader;

namespace {
constexpr Color3 OPEN_TEXT{255, 255, 255};
constexpr Color3 CLOSED_TEXT{158, 158, 158};
}  // namespace

void LMopupCellView::bind(engine::Bindings& layout) {
    picture.bind(layout);
    layout.member("spriteSelect", spriteSelect);
    layout.member("lblstage", lblstage);
    layout.member("spriteMask", spriteMask);
    layout.tap("onStageTapped", [this] { dispatchEvent(EVENT_TAPPED); });
}

void LMopupCellView::onLoaded() {
    picture.cardStageIcon()->isShowForm(false);
}

void LMopupCellView::reloadData() {
    const LStageConfigSpec* stage = stageConfig();
    // Without a stage the cell keeps whatever it showed before.
    if (!stage) return;
    const MopupCellState state = stages::mopupCellStateOf(*stage, isSelect());
    const bool isOpen = state == MopupCellState::Open || state == MopupCellState::OpenChosen;
    lblstage->setText(stage->info());
    lblstage->setFillColor(isOpen ? OPEN_TEXT : CLOSED_TEXT);
    spriteMask->setVisible(!isOpen);
    // The state's numeric value selects the picture, so reordering MopupCellState would change
    // which one appears.
    spriteSelect->setImage(lutils::get_mopup_cell(stage->stage(), static_cast<unsigned>(state)));
    picture.show(*stage);
}
