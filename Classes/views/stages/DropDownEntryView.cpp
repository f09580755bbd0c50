/*
 * Runs the drop-down panel in which a stage is chosen and mopped up. The choice lives in LMemory,
 * not in the cells: chooseStage stores it, and reloadData derives stageSpec from it and redraws
 * the labels and the one grid that fits. onMopup then checks bag, energy and verdict before
 * sendMopup goes to the server, and its reply leads back to reloadData. Whether the panel is open
 * is kept in LMemory too, so a new panel starts as the last one was left.
 */
#include "Classes/views/stages/DropDownEntryView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/stages/FightEntry.h"
#include "Classes/views/stages/LMopupCellView.h"
#include "Classes/views/stages/LMopupRewardView.h"
#include "Classes/views/stages/StageRules.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine;
using stages::MopupVerdict;

const LayoutLoader<DropDownEntryView> DropDownEntryViewLoader;

namespace {

struct GridNames {
    size_t cells;
    const char* suffix;
};
// Must stay in rising order, as reloadProperLayer takes the first grid that is large enough. The
// constructor builds grids in the same order, and bind pairs the two by index.
constexpr GridNames GRIDS[] = {{2, "For2"}, {4, "For4"}, {5, "For5"}, {6, "For6"}, {10, ""}};

constexpr Color3 ATTEMPTS_LEFT{100, 255, 118};
constexpr Color3 NO_ATTEMPTS{255, 12, 12};
constexpr float ATTEMPTS_GAP = 1;
constexpr float MOPUP_BLOCK_SECONDS = 0.5f;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

void showNoAttemptsAlert() {
    LAlertView::ShowAlertTextWithHighestPriority(mlib::tr("该关卡已无可攻击次数"));
}

void playFanfare() {
    // Kept between calls, so that a new fanfare cuts off the one before instead of playing over
    // it.
    static int lastFanfare = LAudio::NOT_PLAYED;
    LAudio::stopEffect(lastFanfare);
    lastFanfare = LAudio::playEffect(AudioEffect_t::BattleDropDownWin);
}

}  // namespace

DropDownEntryView::DropDownEntryView() : isListVisible(memory().isMopup9GridVisible()) {
    for (const GridNames& names : GRIDS) grids.emplace_back(names.cells);
}

void DropDownEntryView::bind(Bindings& layout) {
    layout.member("placeholderContent", placeholderContent);
    layout.member("spriteBg", spriteBg);
    layout.member("layerCenter", layerCenter);
    layout.member("btnSwallowTouch", btnSwallowTouch);
    layout.member("lblstage", lblstage);
    layout.member("lblEliteStage", lblEliteStage);
    layout.member("lblPower", lblPower);
    for (size_t grid = 0; grid < grids.size(); ++grid) {
        // The first cell of the four-cell grid is bound as mopupCell1For4; the ten-cell grid has
        // no suffix.
        for (size_t cell = 0; cell < grids[grid].size(); ++cell)
            layout.member(format("mopupCell%zu%s", cell + 1, GRIDS[grid].suffix), grids[grid][cell]);
    }
    layout.tap("OnListVisible", this, &DropDownEntryView::OnListVisible);
    layout.tap("onMopup", this, &DropDownEntryView::onMopup);
    layout.tap("onBackTapped", [this] { SetListVisible(false); });
}

void DropDownEntryView::onLoaded() {
    for (const Grid& grid : grids) {
        for (size_t index = 0; index < grid.size(); ++index)
            grid[index]->addEventListener(
                LMopupCellView::EVENT_TAPPED, [this, index] { chooseStage(index); }, this);
    }
    reloadData();
}

void DropDownEntryView::onEnter() {
    Layer::onEnter();
    // Bought energy changes the figure in lblPower. The listener is removed in onExit, so the
    // shared LMemory does not call a panel that is off stage.
    memory().addEventListener(events::BUY_ENERGY_SUCCESS, this, &DropDownEntryView::reloadData);
}

void DropDownEntryView::onExit() {
    memory().removeEventListenerFor(this);
    Layer::onExit();
}

void DropDownEntryView::reloadData() {
    layOutPanel();
    // Cleared first, so that a panel without a chosen stage does not keep the old name and energy.
    lblstage->setText("");
    lblPower->setText("");
    stageSpec = currentStageSpec() ? stages::chosenMopupStage(*currentStageSpec(), stageConfigArray()) : nullptr;
    if (stageSpec) {
        showChosenStage();
        reloadProperLayer();
    }
    SetListVisible(isListVisible);
}

void DropDownEntryView::layOutPanel() {
    // The content takes its new size first, then the parts are placed at the centre of that size;
    // only the height changes.
    const Size size{placeholderContent->width(), contentHeight()};
    placeholderContent->setContentSize(size);
    spriteBg->setPreferredSize(size);
    btnSwallowTouch->setPreferredSize(size);
    for (Node* part : std::initializer_list<Node*>{layerCenter, spriteBg, btnSwallowTouch})
        part->setPosition(size.center());
}

void DropDownEntryView::showChosenStage() {
    const unsigned left = stages::attemptsLeft(*stageSpec);
    const unsigned limit = stageSpec->getRealLimit();
    lblEliteStage->setVisible(currentStageSpec()->type() != CAMPAIGN_NORMAL);
    lblEliteStage->setFillColor(left > 0 ? ATTEMPTS_LEFT : NO_ATTEMPTS);
    // A limit of 0 shows no count at all. Two attempts left of three read (2/3), in green; with
    // none left the colour is red.
    lblEliteStage->setText(limit == 0 ? "" : format("(%d/%d)", left, limit));
    lblstage->setText(stageSpec->info());
    lblPower->setText(format("%d/%d", stageSpec->energy(), memory().hostProfile()->realEnergy()));

    Node* line = lblstage->parent();
    // The line is made as wide as its two texts together, which is why both are set before it is
    // measured.
    line->setContentSize({lutils::arrange_nodes_Horizontal(lblstage, {{ATTEMPTS_GAP, lblEliteStage}}), line->height()});
}

void DropDownEntryView::reloadProperLayer() {
    const Array<LStageConfigSpec> shown = stageConfigArray();
    // Three stages go into the four-cell grid and leave its last cell hidden; the cells of all
    // other grids are hidden. An empty list fits the first grid but shows no cell.
    const auto used = std::find_if(grids.begin(), grids.end(), [&](auto& grid) { return grid.size() >= shown.size(); });
    for (auto grid = grids.begin(); grid != grids.end(); ++grid) {
        for (size_t index = 0; index < grid->size(); ++index) {
            LMopupCellView* cell = (*grid)[index];
            cell->setVisible(grid == used && index < shown.size());
            // Hidden cells are skipped, which also keeps the index within the list.
            if (!cell->isVisible()) continue;
            cell->isSelect(shown[index] == stageSpec.get());
            cell->stageConfig(shown[index]);
            cell->reloadData();
        }
    }
}

void DropDownEntryView::SetListVisible(bool visible) {
    placeholderContent->setVisible(visible);
    memory().isMopup9GridVisible(visible);
}

void DropDownEntryView::OnListVisible() {
    isListVisible = !isListVisible;
    SetListVisible(isListVisible);
}

void DropDownEntryView::chooseStage(size_t index) {
    // The index is looked up in the current list, and a cell without a stage behind it does
    // nothing.
    const LStageConfigSpec* stage = stageConfigArray().at(index);
    if (!stage) return;
    const MopupVerdict verdict = stages::mopupVerdictOf(*stage);
    // A stage not yet rated S ignores the tap without a message, while one out of attempts
    // explains itself. The other verdicts can still be chosen; onMopup deals with them.
    if (verdict == MopupVerdict::NotRatedS) return;
    if (verdict == MopupVerdict::NoAttempts) return showNoAttemptsAlert();

    // Activity stages are remembered by stage number, the others by their place in the list.
    // Tapping index 2 on an activity stage numbered 7 stores 7, on a normal one 2.
    const unsigned choice = stage->type() == CAMPAIGN_ACTIVITY ? stage->stage() : static_cast<unsigned>(index);
    memory().SetMopupStageindexBy(stages::baseCampaignNumber(stage->campaign(), stage->type()), stage->type(), choice);
    memory().save();
    // Comes after the choice is stored, because reloadData reads it back to find stageSpec.
    reloadData();
}

void DropDownEntryView::onMopup() {
    using namespace stages;
    lutils::disable_fullscreen(MOPUP_BLOCK_SECONDS);
    // The checks run from left to right and stop at the first that fails, so energy is not looked
    // at while the bag lacks room.
    if (!stageSpec || !checkBagRoom(EarlySelling::Hidden) || !checkEnergy(*stageSpec)) return;
    switch (mopupVerdictOf(*stageSpec)) {
        case MopupVerdict::Allowed: return sendMopup();
        case MopupVerdict::NotRatedS: return;
        case MopupVerdict::NoAttempts: return showNoAttemptsAlert();
        case MopupVerdict::VipOnly: checkVip(*stageSpec); return;
        case MopupVerdict::MayBuyAttempt:
            // After the purchase the whole check starts again, since bag, energy and verdict may
            // have changed meanwhile. The panel is reloaded first, so stageSpec is current.
            return offerAttempt(stageSpec, [self = Ref(this)] {
                self->reloadData();
                self->onMopup();
            });
    }
}

void DropDownEntryView::sendMopup() {
    auto* request =
        LMessageCenter::SharedInstance()->mopUp(stageSpec->campaign(), stageSpec->stage(), stageSpec->type());
    // The stage is captured as it was sent; a tap on another cell before the reply would change
    // stageSpec, and the rewards belong to the old one.
    request->onSuccess([self = Ref(this), stage = stageSpec](LHttpResponse& reply) {
        LMopupRewardView::applyAndShow(stage, reply);
        playFanfare();
        // Redrawn after the reply has been applied and before the event, so listeners meet a panel
        // that is up to date.
        self->reloadData();
        memory().dispatchEvent(events::AFTER_MOPUP_SUCCESS);
    });
    request->send();
}
