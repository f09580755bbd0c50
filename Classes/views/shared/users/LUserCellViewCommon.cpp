/*
 * Draws the part of a row that is the same in every list and opens the captain's detail when the
 * card is tapped. `reloadData` passes the captain to the card and the profession sign, then sets
 * the texts, the VIP animation and the background. The view may be reloaded for another player at
 * any time, so each step also undoes what the previous player left behind. Taps arrive as events
 * of the card, which `onLoaded` connects.
 */
#include "Classes/views/shared/users/LUserCellViewCommon.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LUserCardViewSmall.h"
#include "engine/actions/Actions.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LUserCellViewCommon> LUserCellViewCommonLoader;

namespace {
constexpr float GAP_BEFORE_NAME = 5;
constexpr int VIP_FRAME_RATE = 12;
}  // namespace

void LUserCellViewCommon::bind(engine::Bindings& layout) {
    layout.member("spriteBG", spriteBG);
    layout.member("viewCard", viewCard);
    layout.member("viewProfession", viewProfession);
    layout.member("lblLevel", lblLevel);
    layout.member("lblName", lblName);
    layout.member("spriteVIP", spriteVIP);
}

void LUserCellViewCommon::onLoaded() {
    // The card keeps its touches, so a tap on the captain opens the detail without also counting
    // as a tap on the row. The peak arena's rows switch this off again.
    viewCard()->shouldSwallowsTouchesByMe(true);
    viewCard()->parentDispatcher(this);
    viewCard()->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LUserCellViewCommon::onDetailTapped);
}

// Compares ids, not pointers, so a second object for the same player still matches. Without a user
// or a host profile the answer is false.
bool LUserCellViewCommon::isHostPlayer(const LOtherUser* user) {
    const LUser* host = LMemory::SharedInstance()->hostProfile();
    return user && host && user->userId() == host->userId();
}

void LUserCellViewCommon::setCellState(CellState state) {
    spriteBG()->setImage(state == HostPlayer ? "2bg/bg_cell_brown_1.png" : "2bg/bg_cell_brown_2.png");
    cellState = state;
}

void LUserCellViewCommon::reloadData() {
    setVisible(otherUser() != nullptr);
    if (!otherUser()) return;
    LUserCard* captain = otherUser()->captain();
    viewCard()->userCard(captain);
    viewProfession()->card(captain);
    viewProfession()->setVisible(captain != nullptr);
    showName();
    showVipSign();
    // Overrides any state set from outside before the reload.
    setCellState(isHostPlayer(otherUser()) ? HostPlayer : OtherPlayer);
}

void LUserCellViewCommon::showName() {
    lblLevel()->setText("(" + mlib::trf("Lv%u", otherUser()->level()) + ")");
    lblName()->setText(otherUser()->nickname());
    // The plain white and the outline go on first, so that a colour given to a legend's name
    // doesn't stay for the next player.
    lblName()->setFillColor({255, 255, 255});
    lblName()->enableStroke({0, 0, 0}, 2);
    lutils::set_legend_name_color(lblName(), "", otherUser()->isLegend());
    // Comes after both texts are set, since the name is placed by the width that the level takes
    // up.
    lutils::arrange_nodes_Horizontal(lblLevel(), {{GAP_BEFORE_NAME, lblName()}});
}

void LUserCellViewCommon::showVipSign() {
    // Without this, each reload for a VIP would add one more endless animation to the sprite.
    spriteVIP()->stopAllActions();
    spriteVIP()->setVisible(otherUser()->isVip());
    if (otherUser()->isVip())
        spriteVIP()->runAction(engine::actions::repeatForever(lutils::animate_sheet("eff_vip", VIP_FRAME_RATE)));
}

// Rank 3 gets the image `misc_rank_3.png` and no label; rank 4 gets the plain shield and the text
// "4". The label may be a bitmap label or an ordinary one, and the cast that fits sets the text. A
// hidden label keeps its old text.
void LUserCellViewCommon::updateRank(unsigned rank, engine::Sprite* rankSprite, Node* rankLabel) {
    const bool hasMedal = rank <= LAST_MEDAL_RANK;
    rankSprite->setImage(hasMedal ? engine::format("2misc/misc_rank_%u.png", rank) : "2misc/misc_rank_bg.png");
    rankLabel->setVisible(!hasMedal);
    if (hasMedal) return;
    if (auto* label = cast<engine::BitmapLabel>(rankLabel)) label->setText(std::to_string(rank));
    if (auto* label = cast<engine::Label>(rankLabel)) label->setText(std::to_string(rank));
}

void LUserCellViewCommon::onDetailTapped() {
    auto* memory = LMemory::SharedInstance();
    LUserCard* captain = otherUser() ? otherUser()->captain() : nullptr;
    // While a guide conversation is running, its id is not 0 and the detail stays shut.
    if (!captain || memory->curConversationID() != 0) return;
    Node* detail = screens::createCardDetail(captain);
    if (cellFlag() == NotesCaptainFamily && captain->mainSpec())
        memory->friendCardFamilyId(captain->mainSpec()->familyId());
    if (detail) lutils::popup_card_detail_view(detail);
}
