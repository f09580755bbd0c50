/*
 * Fills an equipment page in two halves from the user's item and its spec row. The base half draws
 * the card, header, main attribute and two sub-attributes; the detail half draws gems and
 * description and stacks the blocks by the heights they return. userEquipCard stores the item and
 * runs both. Either half stops when row() is null, so the show functions use row() and equip
 * unchecked. onLoaded has to record the gem area's height before the first drawing.
 */
#include "Classes/views/cards/LEquipCardDetailView.h"

#include "Classes/module/LReward.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Names.h"
#include "Classes/utils/Texts.h"
#include "Classes/views/cards/EquipCell.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"

using mlib::tr;

const LayoutLoader<LEquipCardDetailView> LEquipCardDetailViewLoader;

namespace {

/// "Крит: " as a caption.
std::string withoutColon(const std::string& name) {
    // find gives npos, the largest value, for a colon that is absent, so min picks the one
    // present, or the earlier of two. With neither, substr(0, npos) keeps the whole name.
    return name.substr(0, std::min(name.find(':'), name.find("：")));
}

}  // namespace

void LEquipCardDetailView::bind(engine::Bindings& layout) {
    DetailSheet::bind(layout);
    layout.member("layerContentRoot", layerContentRoot);
    layout.member("layerEquipAttr", layerEquipAttr);
    layout.member("spriteHp", spriteHp);
    layout.member("spriteAtk", spriteAtk);
    layout.member("spriteArmor", spriteArmor);
    layout.member("lblEquipAttr", lblEquipAttr);
    // Layout names count from 1 and the array from 0, so subAttributes[0] takes layerSubAttr1.
    for (size_t i = 0; i < subAttributes.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        layout.member("layerSubAttr" + number, subAttributes[i].area);
        layout.member("spriteSubAttr" + number, subAttributes[i].icon);
        layout.member("lblSubAttrName" + number, subAttributes[i].caption);
        layout.member("lblSubAttr" + number, subAttributes[i].value);
    }

    layout.member("layerGemContent", layerGemContent);
    layout.member("layerGemTitle", layerGemTitle);
    layout.member("layerGem", layerGem);
    layout.member("spriteGemBG", spriteGemBG);
    layout.member("lblNoGems", lblNoGems);
    for (size_t i = 0; i < gemPlaces.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        layout.member("layerGemView" + number, gemPlaces[i].place);
        layout.member("gemView" + number, gemPlaces[i].gem);
        layout.member("spriteGemLock" + number, gemPlaces[i].socket);
        layout.member("gemFrame" + number, gemPlaces[i].frame);
        layout.member("spriteGemAdd" + number, gemPlaces[i].addSign);
    }

    layout.member("layerDescContent", layerDescContent);
    layout.member("layerDescTitle", layerDescTitle);
    layout.member("layerDesc", layerDesc);
    layout.member("spriteDescBG", spriteDescBG);
    layout.member("lblDesc", lblDesc);
    layout.member("lblDesc2", lblDesc2);
}

void LEquipCardDetailView::onLoaded() {
    DetailSheet::onLoaded();
    // Saved here because showGems sets the layer to 0 for an item without usable slots and needs
    // the original height to open it again.
    gemAreaHeight = layerGem->height();
}

void LEquipCardDetailView::userEquipCard(LUserEquipCard* newEquip) {
    equip = newEquip;
    reloadData();
}

LEquipSpec* LEquipCardDetailView::row() const {
    return equip ? equip->cardSpec() : nullptr;
}

void LEquipCardDetailView::reloadData() {
    reloadData_BaseInfo();
    reloadData_DetailInfo();
}

void LEquipCardDetailView::reloadData_BaseInfo() {
    if (!row()) return;
    viewCard->userEquipCard(equip);
    viewCard->professionView()->setVisible(false);
    showHeader(row()->name(), row()->star(), row()->star(), equip->level(), row()->max_level());
    showMainAttribute();
    showSubAttributes();
}

void LEquipCardDetailView::showMainAttribute() {
    const unsigned type = row()->type();
    lblEquipAttr->setText(std::to_string(equip->attr()));
    spriteAtk->setVisible(type == LEquipSpec::KIND_WEAPON);
    spriteArmor->setVisible(type == LEquipSpec::KIND_ARMOR);
    spriteHp->setVisible(type == LEquipSpec::KIND_NECKLACE);
    switch (type) {
        case LEquipSpec::KIND_WEAPON:
            return explain(layerEquipAttr, tr("攻击：增加卡牌攻击造成的伤害。"), "icon_atk.png");
        case LEquipSpec::KIND_ARMOR: return explain(layerEquipAttr, tr("防御：抵御卡牌受到的攻击。"), "icon_def.png");
        case LEquipSpec::KIND_NECKLACE: return explain(layerEquipAttr, tr("生命：增加卡牌的生命值。"), "icon_hp.png");
        // Other kinds show none of the three icons, and empty texts are passed in place of the
        // previous item's explanation.
        default: return explain(layerEquipAttr, "", "");
    }
}

void LEquipCardDetailView::showSubAttributes() {
    EQUIPCELL cell;
    const auto show = [&cell](const SubAttribute& place, unsigned type, unsigned value) {
        place.area->setVisible(type != EQUIP_SUB_ATTR_NONE);
        // An absent attribute hides its whole area and returns before the lookup, since cell is
        // shared by both calls and could still hold the first one's text.
        if (type == EQUIP_SUB_ATTR_NONE) return;
        _get_EQUIPCELL_byType(static_cast<EquipSubAttrType_t>(type), cell);
        explain(place.area, cell.abbAndFullname + cell.text, cell.icon);
        mlib::change_sprite_frame(place.icon, cell.icon);
        place.caption->setText(withoutColon(cell.abbAndFullname));
        place.value->setText(lutils::get_equip_attr_string(static_cast<int>(value)));
    };
    show(subAttributes[0], row()->attr_1_type(), row()->attr_1());
    show(subAttributes[1], row()->attr_2_type(), row()->attr_2());
}

void LEquipCardDetailView::reloadData_DetailInfo() {
    if (!row()) return;
    const float gemHeight = showGems();
    // Positions count upwards from the bottom: the gem block starts at the top, the description a
    // gap below it, and the second gap stays free underneath. With blocks of 150 and 100 and a gap
    // of 10, the total is 270 and the description sits at 110.
    const float contentHeight = gemHeight + showDescriptions() + 2 * BLOCK_GAP;
    layerGemContent->setPositionY(contentHeight);
    layerDescContent->setPositionY(contentHeight - gemHeight - BLOCK_GAP);
    fitFrame(layerContentRoot->height(), contentHeight);
}

float LEquipCardDetailView::showGems() {
    // All places are hidden first so that none is left over from the previous item. filled then
    // packs the slots without holes: locked, opened, locked, mounted uses places 0 and 1. Unlocked
    // slots beyond the fourth are passed over.
    for (const GemPlace& place : gemPlaces) place.place->setVisible(false);
    size_t filled = 0;
    for (const auto& slot : equip->gemSet()) {
        if (LUserEquipCard::isGemSlotLocked(slot) || filled == gemPlaces.size()) continue;
        const GemPlace& place = gemPlaces[filled++];
        const bool isMounted = LUserEquipCard::isGemSlotMounted(slot);
        const bool isOpened = LUserEquipCard::isGemSlotOpened(slot);
        place.place->setVisible(true);
        if (isMounted) place.gem->data(LReward::create(LPropSpec::getPropByFamilyAndProperty(slot.family, slot.level)));
        place.socket->setVisible(isOpened || LUserEquipCard::isGemSlotClosed(slot));
        place.addSign->setVisible(isOpened);
        place.frame->setVisible(isMounted);
    }
    resizeBox(layerGem, spriteGemBG, filled > 0 ? gemAreaHeight : 0);
    spriteGemBG->setVisible(filled > 0);
    lblNoGems->setVisible(filled == 0);
    // The block keeps the height of its title and one place even without gems, which leaves room
    // for lblNoGems.
    return layerGemTitle->height() + gemPlaces[0].place->height();
}

float LEquipCardDetailView::showDescriptions() {
    const bool hasNone = row()->desc().empty() && row()->desc2().empty();
    lblDesc->setText(hasNone ? tr("无") : row()->desc());
    lblDesc2->setText(row()->desc2());

    // An empty label counts as 0 whatever height it reports, so a missing first text gives the
    // second no offset. With texts of 40 and 60 the box is 100 plus TEXT_PADDING, and the second
    // is offset by 40.
    const auto heightOf = [](const engine::Label* label) { return label->text().empty() ? 0 : label->height(); };
    const float boxHeight = heightOf(lblDesc) + heightOf(lblDesc2) + TEXT_PADDING;
    resizeBox(layerDesc, spriteDescBG, boxHeight);
    placeInBox(lblDesc, boxHeight);
    placeInBox(lblDesc2, boxHeight, heightOf(lblDesc));
    return layerDescTitle->height() + boxHeight;
}
