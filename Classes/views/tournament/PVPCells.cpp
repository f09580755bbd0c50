/*
 * Draws a tournament match as two sides, one above the other, with the round as the title.
 * LPVPCellView picks the source, a fought match's record or the two entrants of a coming one, and
 * hands each side its data. Each side copies that into plain fields, whichever form it came in,
 * and its reloadData draws from them alone. So a side has to be parsed before it is reloaded,
 * which the cell's reloadData sees to.
 */
#include "Classes/views/tournament/PVPCells.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LPVPRecord.h"
#include "Classes/module/LPVPSignUp.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Names.h"
#include "Classes/views/battle/CrossPVPScene.h"
#include "Classes/views/shared/LUserCardViewMedium.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;

const LayoutLoader<LPVPSingleCellView> LPVPSingleCellViewLoader;
const LayoutLoader<LPVPCellView> LPVPCellViewLoader;

namespace {

constexpr float NAME_GAP = 10;
/// The round before any other: the preparation.
constexpr unsigned PREPARATION = 2;

}  // namespace

// ---- A side ----

void LPVPSingleCellView::bind(engine::Bindings& layout) {
    layout.member("layerInfo", layerInfo);
    layout.member("lblName", lblName);
    layout.member("lblLevel", lblLevel);
    layout.member("lblServer", lblServer);
    layout.member("lblAbility", lblAbility);
    layout.member("viewCard", viewCard);
    layout.member("lblDes", lblDes);
}

// The values are copied, so the entrant is not needed afterwards. Null only clears hasPlayer: the
// old values stay in the fields, but reloadData does not show them.
void LPVPSingleCellView::parseSignUp(const LPVPSignUp* entrant) {
    hasPlayer = entrant != nullptr;
    if (!entrant) return;
    name = entrant->name();
    level = entrant->level();
    serverName = entrant->serverName();
    isLegend = entrant->isLegend();
    battleAbility = entrant->battleAbility();
    captainCard = entrant->captainCard();
}

// Fills the same fields as parseSignUp from a record's JSON. A value that is not an object counts
// as nobody, just as an empty object does.
void LPVPSingleCellView::parseInfo(JsonView info) {
    hasPlayer = info.isObject() && !info.raw().empty();
    if (!hasPlayer) return;
    name = info["name"].asString();
    level = info["level"].asUInt();
    serverName = info["server_name"].asString();
    isLegend = info["is_legend"].asBool();
    battleAbility = info["ba"].asUInt();
    captainCard = info["captain"].asUInt();
}

void LPVPSingleCellView::reloadData() {
    viewCard->setVisible(hasPlayer);
    layerInfo->setVisible(hasPlayer);
    lblDes->setVisible(!hasPlayer);
    if (!hasPlayer) {
        // An empty side is either still waiting for its opponent to be drawn or has a bye; only
        // the waiting flag tells them apart.
        lblDes->setText(tr(waiting ? "等待分配对手" : "轮空"));
        return;
    }
    lblName->setText(name);
    lblLevel->setText("(" + mlib::trf("Lv%u", level) + ")");
    // Placed after both texts are set, so that the level follows the name at its final width.
    lutils::arrange_nodes_Horizontal(lblName, {{NAME_GAP, lblLevel}});
    lutils::set_legend_name_color(lblName, "", isLegend);
    lblServer->setText(serverName);
    lblAbility->setText(std::to_string(battleAbility));
    // The data holds only the captain's card id, so a card is built from its spec for display and
    // given the entrant's level. The card's own level layer is hidden, as the level already stands
    // beside the name.
    viewCard->card(LUserCard::create(LMainSpec::getCardById(captainCard)));
    if (viewCard->card()) viewCard->card()->level(level);
    viewCard->layerLevel()->setVisible(false);
    viewCard->reloadData();
}

// ---- A match ----

void LPVPCellView::bind(engine::Bindings& layout) {
    layout.member("lbTitle", lbTitle);
    layout.member("playerTop", playerTop);
    layout.member("playerBtm", playerBtm);
    layout.member("btnPlay", btnPlay);
    layout.member("spriteVictory", spriteVictory);
    layout.tap("onPlayTapped", this, &LPVPCellView::onPlayTapped);
}

void LPVPCellView::reloadData() {
    // A recycled cell may still show the result and replay button of another match, so both start
    // hidden.
    spriteVictory->setVisible(false);
    btnPlay->setVisible(false);
    lbTitle->setText(status() == PREPARATION ? tr("准备阶段") : lutils::get_pvp_round_name(round()));
    if (isUseRecord() && pvpRecord()) {
        const LPVPRecord* record = pvpRecord();
        spriteVictory->setVisible(true);
        // The player is always on top, and the result his.
        const bool first = selfId() == record->player1();
        // Say player1 is 17, player2 is 42 and the record says won. For selfId 17, info1 is on top
        // and the result is a victory; for 42, info2 is on top and isWon becomes false. The
        // record's result is thus player1's.
        const Json::Value& top = first ? record->info1() : record->info2();
        const Json::Value& bottom = first ? record->info2() : record->info1();
        isWon(first ? record->isWon() : !record->isWon());
        playerTop->parseInfo(top);
        playerBtm->parseInfo(bottom);
        mlib::change_sprite_frame(spriteVictory, isWon() ? "misc_duel_victory.png" : "misc_pvp_fail.png");
        // Without an opponent there was no fight to replay, so a bye gets no button.
        btnPlay->setVisible(bottom.isObject() && !bottom.empty());
    } else if (!isUseRecord()) {
        playerTop->parseSignUp(infoTop());
        playerBtm->parseSignUp(infoBtm());
        // Only an empty lower side during the preparation is waiting; in any other status it reads
        // as a bye.
        playerBtm->isWaiting(status() == PREPARATION && !infoBtm());
    }
    playerTop->reloadData();
    playerBtm->reloadData();
}

void LPVPCellView::onPlayTapped() {
    if (!pvpRecord()) return;
    // The scene is created without arguments, so the record's id is left in LMemory before it is
    // built.
    LMemory::SharedInstance()->pvpRecordId(pvpRecord()->recordId());
    mlib::MScreenManager::closeAllPopups();
    engine::director().replaceScene(CrossPVPScene::scene());
}
