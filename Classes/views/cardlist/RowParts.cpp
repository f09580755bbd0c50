#include "Classes/views/cardlist/RowParts.h"

#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Images.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"

namespace cardlist {
namespace {

using engine::Bindings;
using engine::Sprite;

/// An empty frame, for an item that is not found, leaves the border's picture.
void showSlot(Sprite* mark, Sprite* border, unsigned recordId, const std::string& frame) {
    mark->setVisible(recordId != 0);
    border->setVisible(recordId != 0);
    if (recordId != 0 && !frame.empty()) mlib::change_sprite_frame(border, frame);
}

std::string equipFrame(const LUserCard* card, LUserCard::EquipSlot slot) {
    const LUserEquipCard* item = card->getUserEquipByType(slot);
    return item ? lutils::get_equip_frame(item->star()) : "";
}

std::string mountFrame(const LUserCard* card) {
    const LUserMount* mount = card->getUserMount();
    return mount ? lutils::get_mount_frame(mount->getStar()) : "";
}

}  // namespace

std::string nameOf(const LUserCard* card) {
    if (card->isMainCard()) return card->mainSpec()->name();
    return card->isEquipCard() ? card->equipSpec()->name() : "";
}

unsigned breakDownOutput(const LUserCard* card) {
    return card->isMainCard() ? card->mainSpec()->breakDownOutput() : 0;
}

void showGem(LCardViewSmall* view, const LUserCard* card) {
    const bool hasGem = card->gem_type() != 0 && card->gem_level() != 0;
    LPropSpec* gem = hasGem ? LPropSpec::getPropByFamilyAndProperty(card->gem_type(), card->gem_level()) : nullptr;
    view->setVisible(gem != nullptr);
    if (gem) view->data(LReward::create(gem));
}

void showVerdict(engine::Label* label, Verdict verdict, Color3 allowed, Color3 refused) {
    label->setText(mlib::tr(verdict.text));
    label->setFillColor(verdict.isAllowed ? allowed : refused);
}

void TotalsPart::bindPart(Bindings& layout) {
    layout.member("lblHP", lblHP);
    layout.member("lblAttack", lblAttack);
}

void TotalsPart::showPart(LUserCard* card) {
    card->setTotalValue();
    lblHP()->setText(std::to_string(card->total_hp_calculate()));
    lblAttack()->setText(std::to_string(card->total_damage_calculate()));
}

void GearPart::bindPart(Bindings& layout) {
    layout.member("spriteStatusWeaponOn", spriteStatusWeaponOn);
    layout.member("spriteStatusArmorOn", spriteStatusArmorOn);
    layout.member("spriteStatusNecklaceOn", spriteStatusNecklaceOn);
    layout.member("spriteStatusMountOn", spriteStatusMountOn);
    layout.member("spriteStatusWeaponBorder", spriteStatusWeaponBorder);
    layout.member("spriteStatusArmorBorder", spriteStatusArmorBorder);
    layout.member("spriteStatusNecklaceBorder", spriteStatusNecklaceBorder);
    layout.member("spriteStatusMountBorder", spriteStatusMountBorder);
}

void GearPart::showPart(LUserCard* card) {
    showSlot(spriteStatusWeaponOn(), spriteStatusWeaponBorder(), card->weapon(), equipFrame(card, LUserCard::Weapon));
    showSlot(spriteStatusArmorOn(), spriteStatusArmorBorder(), card->armor(), equipFrame(card, LUserCard::Armor));
    showSlot(spriteStatusNecklaceOn(), spriteStatusNecklaceBorder(), card->necklace(),
             equipFrame(card, LUserCard::Necklace));
    showSlot(spriteStatusMountOn(), spriteStatusMountBorder(), card->mount(), mountFrame(card));
}

void LockPart::bindPart(Bindings& layout) {
    layout.member("spriteStatusLockOn", spriteStatusLockOn);
}

void LockPart::showPart(LUserCard* card) {
    spriteStatusLockOn()->setVisible(card->locked());
}

void BandPart::bindPart(Bindings& layout) {
    layout.member("spriteStatusInBandOn", spriteStatusInBandOn);
    layout.member("layerStatusInBand", layerStatusInBand);
}

void BandPart::showPart(LUserCard* card) {
    lutils::set_in_band_status_sprite(spriteStatusInBandOn(), card, bandCellFlag());
}

void SupplyPart::bindPart(Bindings& layout) {
    layout.member("lblSupply", lblSupply);
}

void SupplyPart::showPart(LUserCard* card) {
    lblSupply()->setText(std::to_string(supplyOf(card)));
}

void MaterialExpPart::bindPart(Bindings& layout) {
    layout.member("lblExp", lblExp);
}

void MaterialExpPart::showPart(LUserCard* card) {
    lblExp()->setText(std::to_string(materialExp(card)));
}

void AttributePart::bindPart(Bindings& layout) {
    layout.member("spritePropertyIcon", spritePropertyIcon);
    layout.member("lblPropertyValue", lblPropertyValue);
}

void AttributePart::showPart(LUserCard* card) {
    lblPropertyValue()->setText(std::to_string(card->attr()));
    if (const LEquipSpec* spec = card->equipSpec())
        mlib::change_sprite_frame(spritePropertyIcon(), lutils::get_equip_icon(spec->type()));
}

void EquipMarksPart::bindPart(Bindings& layout) {
    layout.member("spriteStatusEquipOn", spriteStatusEquipOn);
    layout.member("spriteStatusGemOn", spriteStatusGemOn);
    layout.member("mountGemView", mountGemView);
}

void EquipMarksPart::showPart(LUserCard* card) {
    spriteStatusEquipOn()->setVisible(card->main() != 0);
    spriteStatusGemOn()->setVisible(card->slot_open() != 0);
    showGem(mountGemView(), card);
}

}  // namespace cardlist
