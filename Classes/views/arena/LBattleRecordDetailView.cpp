/*
 * Shows the fights of one battle record in a popup, with both teams and a replay button in each
 * row and the score above. showPreview takes the record from LMemory, and once the popup has
 * entered, reloadData hands each fight found to a row, counts the wins and lets adjust shrink the
 * background by the hidden rows. A row builds its card views once when it is loaded and afterwards
 * only fills or hides them. A replay passes through LMemory as well, where the row leaves the
 * fight's id.
 */
#include "Classes/views/arena/LBattleRecordDetailView.h"

#include "Classes/audio/AudioEffects.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleRecord.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/views/arena/LPeakArenaCardViewSmall.h"
#include "Classes/views/battle/PeakArenaScene.h"
#include "engine/scene/Director.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LBattleRecordDetailView> LBattleRecordDetailViewLoader;
const LayoutLoader<LBattleRecordDetailCellView> LBattleRecordDetailCellViewLoader;

namespace {

constexpr unsigned SLOTS = 6;
constexpr size_t ROWS = 3;
constexpr float TALL_NAME = 70;
constexpr float SMALL_NAME_FONT = 20;
constexpr float NAME_FONT = 24;
constexpr float ROW_GAP = 6;
constexpr engine::Color3 AHEAD{0, 255, 0};
constexpr engine::Color3 BEHIND{255, 19, 19};

/// The font follows the height that the name takes at the larger size, as its box's width wraps it; a name that still
/// does not fit the box keeps the font and is cut, ending in an ellipsis.
void sizeName(engine::Label& name) {
    const engine::Size box = name.dimensions();
    name.setFontSize(NAME_FONT);
    // With height 0 the label grows with its wrapped text, so height() gives what the name needs:
    // 84 switches to the smaller font, while 56, or exactly 70, keeps the larger one.
    name.setDimensions({box.width, 0});
    name.setFontSize(name.height() > TALL_NAME ? SMALL_NAME_FONT : NAME_FONT);
    // The box is put back so that the text is cut to it, and so that the next call reads its real
    // height and not 0.
    name.setDimensions(box);
}

/// A troop's card at the troop's level; null for an empty place or a card that the tables lack.
LUserCard* cardOf(const LTroop* troop) {
    if (!troop || troop->isEmpty()) return nullptr;
    LMainSpec* spec = LMainSpec::getCardById(troop->cardId());
    if (!spec) return nullptr;
    // Built from the spec and not looked up among the player's cards, since a troop may belong to
    // the other side. Only the level is carried over.
    LUserCard* card = LUserCard::create(spec);
    card->level(troop->level());
    return card;
}

void showTeam(const std::vector<Ref<LPeakArenaCardViewSmall>>& views, Array<LTroop> troops) {
    for (size_t slot = 0; slot < views.size(); ++slot) {
        // A null list or one that is too short hides the remaining views: with 4 troops, views 4
        // and 5 disappear and the empty plates behind them show. Troops beyond the views are
        // ignored.
        LUserCard* card = troops && slot < troops.size() ? cardOf(troops.at(slot)) : nullptr;
        views[slot]->setVisible(card != nullptr);
        if (card) views[slot]->reloadData(card, false);
    }
}

}  // namespace

// ---- A fight ----

void LBattleRecordDetailCellView::bind(engine::Bindings& layout) {
    layout.member("btnReplay", btnReplay);
    layout.member("bgWon", bgWon);
    layout.member("bgLost", bgLost);
    layout.member("spWon", spWon);
    layout.member("spLost", spLost);
    layout.member("layerOurFormation", layerOurFormation);
    layout.member("layerTheirFormation", layerTheirFormation);
    layout.member("nodeSketchHolder", nodeSketchHolder);
    layout.tap("onReplayTapped", this, &LBattleRecordDetailCellView::onReplayTapped);
}

void LBattleRecordDetailCellView::onLoaded() {
    // The holder is only a pattern here: its size gives the step from card to card and its scale
    // is given to the cards and plates.
    const Size place = nodeSketchHolder->contentSize();
    const float scale = nodeSketchHolder->scale();
    float x = 0, y = place.height;
    for (unsigned slot = 0; slot < SLOTS; ++slot) {
        // The player's side decides where a row wraps, for both.
        if (layerOurFormation->width() <= x) {
            x = 0;
            y -= place.height;
        }
        for (auto [layer, views] :
             {std::pair{layerOurFormation.get(), &ourCards}, std::pair{layerTheirFormation.get(), &theirCards}}) {
            auto* view = LPeakArenaCardViewSmall::createWithCCB(engine::winSize());
            view->setIgnoresAnchorForPosition(false);
            view->setAnchorPoint({0, 0});
            view->setPosition({x, y});
            view->setScale(scale);
            auto* empty = engine::Sprite::create("card_bg_empty1.png");
            empty->setPosition(view->position());
            empty->setScale(scale);
            empty->setAnchorPoint(view->anchorPoint());
            // The plate is added before the card, so the card covers it and it appears when
            // showTeam hides the card.
            layer->addChild(empty);
            layer->addChild(view);
            // Appended in slot order, which makes the index the slot, as showTeam expects.
            views->push_back(view);
        }
        x += place.width;
    }
}

void LBattleRecordDetailCellView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LBattleRecordDetailCellView::reloadData() {
    const LBattleRecordDetail* fight = recordDetail();
    // A row that was given no fight also enters with the popup, and has nothing to draw.
    if (!fight) return;
    const bool lost = fight->won() == LBattleRecordDetail::Lost;
    bgWon->setVisible(!lost);
    spWon->setVisible(!lost);
    bgLost->setVisible(lost);
    spLost->setVisible(lost);
    showTeam(ourCards, fight->attackerTroops());
    showTeam(theirCards, fight->defenderTroops());
}

void LBattleRecordDetailCellView::onReplayTapped() {
    if (!recordDetail()) return;
    // PeakArenaScene::scene is given only the mode, so the id has to be stored before the scene is
    // made.
    LMemory::SharedInstance()->playingRecordDetailId(recordDetail()->recordId());
    // The row belongs to a popup that closes here, so no member is used after this call.
    mlib::MScreenManager::closeAllPopups();
    engine::director().replaceScene(PeakArenaScene::scene(PeakArenaScene::EMOD_REPLAY));
}

// ---- The popup ----

LBattleRecordDetailView* LBattleRecordDetailView::showPreview(unsigned recordId) {
    auto* popup = createWithCCB(engine::winSize());
    // Set before the popup is shown, because reloadData runs when it has entered and draws nothing
    // without a record.
    popup->battleRecord(LMemory::SharedInstance()->getBattleRecord(recordId));
    mlib::MScreenManager::popupWithAnimation(popup, {.effect = AudioEffect_t::ReceiveAward});
    return popup;
}

void LBattleRecordDetailView::bind(engine::Bindings& layout) {
    layout.member("lblTitle", lblTitle);
    layout.member("lblMyName", lblMyName);
    layout.member("lblMyScore", lblMyScore);
    layout.member("lblHisName", lblHisName);
    layout.member("lblHisScore", lblHisScore);
    layout.member("btnClose", btnClose);
    layout.member("spriteBg", spriteBg);
    layout.member("layerHead", layerHead);
    layout.member("layerContent", layerContent);
    // reloadData indexes this list up to ROWS, so the layout has to supply at least three rows.
    layout.members("cellViews", cellViews);
    layout.tap("onCloseTapped", this, &LBattleRecordDetailView::onCloseTapped);
}

void LBattleRecordDetailView::onLoaded() {
    for (auto& row : cellViews) row->setVisible(false);
}

void LBattleRecordDetailView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LBattleRecordDetailView::reloadData() {
    const LBattleRecord* record = battleRecord();
    if (!record) return;
    auto* memory = LMemory::SharedInstance();
    // Hides the rows again on each reload, so that one whose fight is no longer found does not
    // stay with old contents.
    for (auto& row : cellViews) row->setVisible(false);
    unsigned mine = 0, his = 0;
    for (size_t i = 0; i < record->detailIds().size() && i < ROWS; ++i) {
        LBattleRecordDetail* fight = memory->getBattleRecordDetail(record->detailIds()[i]);
        // A fight whose details are not held leaves its row hidden and counts for neither side.
        if (!fight) continue;
        if (fight->won() == LBattleRecordDetail::Lost) ++his;
        if (fight->won() == LBattleRecordDetail::Won) ++mine;
        cellViews[i]->recordDetail(fight);
        cellViews[i]->setVisible(true);
        // Called directly because the row may have entered, and drawn itself, before it was given
        // this fight.
        cellViews[i]->reloadData();
    }
    const LUser* player = memory->hostProfile();
    lblMyName->setText(player ? player->nickname() : "");
    lblHisName->setText(record->attackerName().empty() ? mlib::tr("zu") : record->attackerName());
    // Comes after both texts are set, since the font depends on the height of the actual name.
    for (engine::Label* name : {lblMyName.get(), lblHisName.get()}) sizeName(*name);
    lblMyScore->setText(std::to_string(mine));
    lblHisScore->setText(std::to_string(his));
    // Both comparisons are strict: at 2 to 1 the leading score is green, and at 1 to 1 both take
    // the BEHIND colour.
    lblMyScore->setFillColor(mine > his ? AHEAD : BEHIND);
    lblHisScore->setFillColor(his > mine ? AHEAD : BEHIND);
    // Comes last because it counts the rows that are still hidden.
    adjust();
}

// Starts from the popup's own height, which it does not change, so repeated calls do not shrink
// the background further.
void LBattleRecordDetailView::adjust() {
    const float height = this->height();
    const auto hidden = static_cast<float>(
        std::count_if(cellViews.begin(), cellViews.end(), [](auto& row) { return !row->isVisible(); }));
    // Takes off the hidden rows and the gaps between them: two hidden rows of 100 give 200 + 12 -
    // 6 = 206. In a popup 600 high the background becomes 394 and the margin 103, which centres
    // it.
    float shrink = hidden != 0 ? hidden * cellViews[0]->height() + (ROW_GAP * hidden - ROW_GAP) : 0;
    shrink = std::max(shrink, 0.0f);
    const float background = height - shrink;
    const float margin = (height - background) / 2;
    spriteBg->setPreferredSize({spriteBg->width(), background});
    spriteBg->setPositionY(margin);
    layerHead->setPositionY(background + margin);
    // Anchored at its top edge, the content hangs right under the head: with the numbers above and
    // a head 60 high, the head stands at 497 and the content's top at 437.
    layerContent->setAnchorPoint({0.5f, 1});
    layerContent->setPositionY(background - layerHead->height() + margin);
}

void LBattleRecordDetailView::onCloseTapped() {
    // Listeners are told first, while the popup is still open; closing it may release the view.
    dispatchEvent(mlib::MPopupContainer::EVENT_POPUP_CLOSED);
    mlib::MScreenManager::closePopup(this);
}
