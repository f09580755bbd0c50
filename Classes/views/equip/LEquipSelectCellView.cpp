/*
 * Draws the two kinds of selection row, one for equipment and one for mounts, from the item that
 * the list puts into them. Rows are recycled, so each reload sets every mark and label again
 * instead of relying on what the previous item left. Wearers are found through the record id
 * stored in the item, and the currently selected main card decides the selected mark and, for
 * equipment, whether the piece can be used. The icon's tap listener is attached when the row
 * enters the screen.
 */
#include "Classes/views/equip/LEquipSelectCellView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/Names.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/equip/EquipRules.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LUserCardViewSmall.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"

const LayoutLoader<LEquipSelectCellView> LEquipSelectCellViewLoader;
const LayoutLoader<LEquipMountSelectCellView> LEquipMountSelectCellViewLoader;

namespace {

// Kind code that LReward::create receives together with the mount's id and the mount itself.
constexpr unsigned REWARD_MOUNT = 19;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

const char* attributeIcon(unsigned slot) {
    switch (slot) {
        case LUserCard::Weapon: return "icon_atk.png";
        case LUserCard::Armor: return "icon_def.png";
        case LUserCard::Necklace: return "icon_hp.png";
        default: return "";
    }
}

/// The wearer's name, after the worn sign; or "未装备" at the right edge when nobody wears it.
void showWearer(LUserCard* wearer, engine::Label* label, engine::Layer* sign, float freeRight) {
    // A wearer without a spec has no name to show and counts as nobody. With a wearer the label is
    // anchored at its left edge and starts where the sign ends: a sign at 10 with a width of 40
    // puts the name at 50. Otherwise the label is anchored at its right edge and ends at
    // freeRight. Both anchors must be set, as a recycled row may come from the other case.
    if (wearer && wearer->mainSpec()) {
        label->setText(wearer->mainSpec()->name());
        label->setAnchorPoint({0, 0.5f});
        label->setPositionX(sign->positionX() + sign->width());
        sign->setVisible(true);
    } else {
        label->setText(mlib::tr("未装备"));
        label->setAnchorPoint({1, 0.5f});
        label->setPositionX(freeRight);
        sign->setVisible(false);
    }
}

}  // namespace

void LEquipSelectCellView::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("lblName", lblName);
    layout.member("lblAttr1", lblAttr1);
    layout.member("iconAttr1", iconAttr1);
    layout.member("spriteSelected", spriteSelected);
    layout.member("spriteInBand", spriteInBand);
    layout.member("spriteEquipIcon", spriteEquipIcon);
    layout.member("spriteGemDrilled", spriteGemDrilled);
    layout.member("mountGemViewL", mountGemViewL);
    layout.member("viewEquipInfo", viewEquipInfo);
    layout.member("equipIconLayer", equipIconLayer);
    layout.member("lblEquippedTo", lblEquippedTo);
    layout.member("lblProfWarning", lblProfWarning);
    layout.member("spriteDisable", spriteDisable);
}

void LEquipSelectCellView::onEnterTransitionFinished() {
    TableViewCell::onEnterTransitionFinished();
    if (!piece) {
        setVisible(false);
        return;
    }
    LCardViewSmall* icon = viewCard->viewCard();
    icon->parentDispatcher(this);
    // Entering the screen can happen more than once for the same row; the old listener is removed
    // first so that one tap is not handled twice.
    icon->removeEventListenerFor(this);
    icon->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LEquipSelectCellView::onDetailTapped);
}

void LEquipSelectCellView::card(LUserEquipCard* newPiece) {
    // The same piece is not drawn again, so a change inside it shows only after a direct
    // reloadData. A new row that receives null also returns here and is hidden when it enters the
    // screen.
    if (newPiece == piece) return;
    piece = newPiece;
    if (piece)
        reloadData();
    else
        setVisible(false);
}

void LEquipSelectCellView::reloadData() {
    if (!piece) {
        setVisible(false);
        return;
    }
    // Resets what a recycled row may still show before the checks below turn parts on again.
    equipIconLayer->setVisible(false);
    setVisible(true);
    spriteSelected->setVisible(false);
    spriteDisable->setVisible(false);
    bool drilled = false;
    // One slot is enough, and every status from SlotOpened upwards counts, so this depends on the
    // order of the status codes.
    for (const auto& slot : piece->gemSet()) drilled |= slot.status >= LUserEquipCard::SlotOpened;
    spriteGemDrilled->setVisible(drilled);
    mountGemViewL->setVisible(false);
    // main() is the wearer's record id, 0 when nobody wears the piece. The band sign needs the
    // wearer's card itself, whereas the equip icon needs only an id other than 0.
    LUserCard* wearer = memory().getUserCard(piece->main());
    spriteInBand->setVisible(wearer && wearer->isInBand());
    spriteEquipIcon->setVisible(piece->main() != 0);
    lblProfWarning->setVisible(false);
    lblEquippedTo->setVisible(false);
    viewCard->userCard(piece->asCard());
    lblName->setText(piece->name());
    lblAttr1->setText(std::to_string(piece->attr()));
    LUserCard* mainCard = memory().mainCardCurSel();
    spriteSelected->setVisible(mainCard && piece->main() == mainCard->recordId());
    mlib::change_sprite_frame(iconAttr1, attributeIcon(piece->type()));
    // Without a selected main card there is nobody to compare with, and the row shows neither a
    // wearer nor a profession warning.
    if (mainCard) {
        if (equip::suits(piece, mainCard)) {
            lblEquippedTo->setVisible(true);
        } else {
            // The mask holds the professions the piece asks for; a piece without a spec passes 0.
            const unsigned mask = piece->cardSpec() ? piece->cardSpec()->profession() : 0;
            lblProfWarning->setText(lutils::get_profession_name(mask));
            lblProfWarning->setVisible(true);
            spriteDisable->setVisible(true);
        }
    }
    // The label's visibility carries the result of the check above: only a piece that suits the
    // main card names its wearer.
    if (lblEquippedTo->isVisible()) showWearer();
    for (const auto& slot : piece->gemSet()) {
        // The row has room for one gem, so the first mounted slot with both a family and a level
        // wins. With the slots opened, mounted and mounted, the second is drawn and the third is
        // never looked at.
        if (slot.status != LUserEquipCard::SlotMounted || slot.family == 0 || slot.level == 0) continue;
        LPropSpec* gem = LPropSpec::getPropByFamilyAndProperty(slot.family, slot.level);
        mountGemViewL->data(gem ? LReward::create(gem) : nullptr);
        mountGemViewL->setVisible(true);
        break;
    }
}

// The leading :: is needed to reach the free function, which this method's name hides. The piece
// is used unchecked, so callers must have made sure that there is one.
void LEquipSelectCellView::showWearer() {
    ::showWearer(memory().getUserCard(piece->main()), lblEquippedTo, equipIconLayer, viewEquipInfo->width());
}

/// While the guide talks, the icon counts as part of the row.
void LEquipSelectCellView::onDetailTapped() {
    if (memory().curConversationID() != 0 || !piece) return;
    // Posted before the detail is created, so the row tap is dropped even if no detail comes back.
    dispatchEvent(EVENT_CANCEL_CELL_TOUCHED);
    engine::Node* detail = screens::createEquipDetail(piece);
    if (!detail) return;
    // Closing the detail redraws the row through reloadData, because card() would skip the
    // unchanged piece.
    if (auto* dispatcher = dynamic_cast<mlib::MEventDispatcher*>(detail))
        dispatcher->addEventListener(events::CARDDETAILVIEW_CLOSED, this, &LEquipSelectCellView::reloadData);
    lutils::popup_card_detail_view(detail);
}

void LEquipMountSelectCellView::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("lblName", lblName);
    layout.member("lblSpeed", lblSpeed);
    layout.member("lblTalent", lblTalent);
    layout.member("layerEquipTo", layerEquipTo);
    layout.member("lblEquipHint", lblEquipHint);
    layout.member("spriteSelected", spriteSelected);
    layout.member("spriteStatusInBandOn", spriteStatusInBandOn);
    layout.member("spriteStatusEquipOn", spriteStatusEquipOn);
}

void LEquipMountSelectCellView::onEnterTransitionFinished() {
    TableViewCell::onEnterTransitionFinished();
    if (!mount) {
        setVisible(false);
        return;
    }
    // Here viewCard is the tappable icon itself, not a wrapper as in the equipment row.
    viewCard->parentDispatcher(this);
    viewCard->removeEventListenerFor(this);
    viewCard->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LEquipMountSelectCellView::onDetailTapped);
}

void LEquipMountSelectCellView::userMount(LUserMount* newMount) {
    mount = newMount;
    reloadData();
}

void LEquipMountSelectCellView::reloadData() {
    // Sets visibility both ways, so a row hidden by null appears again once it is given a mount.
    setVisible(mount != nullptr);
    if (!mount) return;
    viewCard->data(LReward::create(REWARD_MOUNT, mount->mountId(), mount.get()));
    if (mount->mountSpec()) lblName->setText(mount->getName());
    char number[32];
    // Two decimals, so 1.256 reads "1.26". The buffer serves both numbers, and each must reach its
    // label before the next is printed.
    std::snprintf(number, sizeof number, "%.2f", mount->getFinalSpeed());
    lblSpeed->setText(number);
    std::snprintf(number, sizeof number, "%.2f", mount->getRealTalent());
    lblTalent->setText(number);
    // A rider without a spec is treated as none. The name is moved right by the width of the sign;
    // the "未装备" text takes the place of the hidden sign at 0.
    LUserCard* rider = memory().getUserCard(mount->main());
    if (rider && rider->mainSpec()) {
        lblEquipHint->setText(rider->mainSpec()->name());
        lblEquipHint->setPositionX(layerEquipTo->width());
        layerEquipTo->setVisible(true);
    } else {
        lblEquipHint->setText(mlib::tr("未装备"));
        lblEquipHint->setPositionX(0);
        layerEquipTo->setVisible(false);
    }
    // Both signs come from the mount's own state and do not depend on whether the rider was found
    // above.
    spriteStatusInBandOn->setVisible(mount->isInBand());
    spriteStatusEquipOn->setVisible(mount->isEquiped());
    LUserCard* mainCard = memory().mainCardCurSel();
    spriteSelected->setVisible(mainCard && mount->main() == mainCard->recordId());
}

/// The mount's own detail is the mounts' screen.
void LEquipMountSelectCellView::onDetailTapped() {
    if (!mount) return;
    dispatchEvent(EVENT_CANCEL_MOUNTCELL_TOUCHED);
    engine::Node* detail = screens::createMountDetail(mount);
    if (!detail) return;
    if (auto* dispatcher = dynamic_cast<mlib::MEventDispatcher*>(detail))
        dispatcher->addEventListener(events::MOUNTDETAILVIEW_CLOSED, this, &LEquipMountSelectCellView::reloadData);
    lutils::popup_card_detail_view(detail);
}
