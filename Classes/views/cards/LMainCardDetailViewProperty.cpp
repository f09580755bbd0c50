#include "Classes/views/cards/LMainCardDetailViewProperty.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/specs/LInfluenceSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Images.h"
#include "Classes/utils/Names.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"

using mlib::tr;

const LayoutLoader<LMainCardDetailViewProperty> LMainCardDetailViewPropertyLoader;

namespace {

constexpr float PROFESSION_TIP_ICON_SCALE = 0.5f;

/// A card of the player's brave-arena team has the equipment and skills that it entered with.
LUserBraveArenaSelfCard* braveArenaSnapshot(const LUserCard* card) {
    return cast<LUserBraveArenaSelfCard>(card->context());
}

LUserEquipCard* wornBy(const LUserCard* card, LUserCard::EquipSlot slot) {
    const bool isWeapon = slot == LUserCard::Weapon;
    const unsigned recordId = isWeapon ? card->weapon() : card->necklace();
    if (recordId == 0) return nullptr;
    if (const auto* snapshot = braveArenaSnapshot(card)) return isWeapon ? snapshot->weapon() : snapshot->necklace();
    return LMemory::SharedInstance()->getEquipCard(recordId);
}

/// "1520+380": the card's own value and what its equipment adds.
std::string statText(int own, const LUserEquipCard* equip, int suitBonus) {
    return equip ? engine::format("%d+%d", own, equip->attr() + suitBonus) : std::to_string(own);
}

}  // namespace

void LMainCardDetailViewProperty::bind(engine::Bindings& layout) {
    DetailSheet::bind(layout);
    layout.member("layerProfession", layerProfession);
    layout.member("professionView", professionView);
    layout.member("lblProfession", lblProfession);
    layout.member("layerAttack", layerAttack);
    layout.member("lblAttack", lblAttack);
    layout.member("layerHP", layerHP);
    layout.member("lblHP", lblHP);
    layout.member("layerSupply", layerSupply);
    layout.member("lblSupply", lblSupply);
    layout.member("layerHPAtkForNewbiew", layerHPAtkForNewbiew);
    bindBlocks(layout);
}

void LMainCardDetailViewProperty::bindBlocks(engine::Bindings& layout) {
    normalSkill.bind(layout, "Skill");
    specialSkill.bind(layout, "SpecialSkill");
    secondSpecialSkill.bind(layout, "SpecialSkill", "_2");
    suit.bind(layout);

    layout.member("layerInfluenceSkillContent", influenceSkill.content);
    layout.member("layerInfluenceNameTitle", influenceSkill.title);
    layout.member("layerInfluenceName", influenceSkill.nameBar);
    layout.member("spriteInfluenceBG", influenceSkill.nameBackground);
    layout.member("lblInfluenceSkillName", influenceSkill.name);
    layout.member("lblInfluenceSkillDesc", influenceSkill.description);

    layout.member("layerDescContent", description.content);
    layout.member("layerDescTitle", description.title);
    layout.member("layerDesc", description.box);
    layout.member("spriteDescBG", description.background);
    layout.member("lblDesc", description.text);

    layout.member("layerOriginContent", origin.content);
    layout.member("layerOriginTitle", origin.title);
    layout.member("layerOriginDesc", origin.box);
    layout.member("spriteOriginDescBG", origin.background);
    layout.member("lblOriginDesc", origin.text);
}

void LMainCardDetailViewProperty::onLoaded() {
    suit.adjustToLanguage();
    DetailSheet::onLoaded();
    explain(layerAttack, tr("攻击：决定卡牌攻击造成的伤害。"), "icon_atk.png");
    explain(layerHP, tr("生命：决定卡牌的生命值。"), "icon_hp.png");
    explain(layerSupply, tr("领导力：上阵该卡牌需要的领导力。"), "icon_cost.png");
}

LMainSpec* LMainCardDetailViewProperty::row() const {
    return userCard() ? userCard()->mainSpec() : nullptr;
}

void LMainCardDetailViewProperty::reloadData() {
    reloadData_BaseInfo();
    reloadData_DetailInfo();
}

void LMainCardDetailViewProperty::reloadData_BaseInfo() {
    if (!row()) return;
    viewCard->userCard(userCard());
    showHeader(row()->name(), row()->star(), row()->maxStar(), userCard()->level(), row()->maxLevel());
    showProfession();
    showAttackAndHealth();
    lblSupply->setText(std::to_string(row()->supply()));
}

void LMainCardDetailViewProperty::showProfession() {
    const unsigned profession = userCard()->profession();
    professionView->card(userCard());
    lblProfession->setText(lutils::get_profession_name(profession));
    explain(layerProfession, lutils::get_profession_tooltip(profession), lutils::get_profession_icon(profession),
            PROFESSION_TIP_ICON_SCALE);
}

void LMainCardDetailViewProperty::showAttackAndHealth() {
    const LUserCard* card = userCard();
    lblAttack->setText(statText(card->damage() + card->getExtDamageByGuildTech(), wornBy(card, LUserCard::Weapon),
                                card->equip_suit_bonus_attr(LUserCard::SuitDamage)));
    lblHP->setText(statText(card->hp() + card->getExtHPByGuildTech(), wornBy(card, LUserCard::Necklace),
                            card->equip_suit_bonus_attr(LUserCard::SuitHp)));
}

void LMainCardDetailViewProperty::reloadData_DetailInfo() {
    if (!row()) return;
    const LUserCard* card = userCard();
    const LSkillSpec* second = row()->getSpecialSkill_2();
    const unsigned influenceId = card->recordId() != 0 ? card->influence() : row()->influence();
    secondSpecialSkill.content->setVisible(second != nullptr);
    description.content->setVisible(!row()->desc().empty());

    struct Block {
        Node* layer;
        float height;
    };
    // A second special skill or a suit that is missing keeps its gap; a missing description does not.
    std::vector<Block> blocks{
        {normalSkill.content, normalSkill.show(row()->getSkill(), skillLevel(card->normalSkill()))},
        {specialSkill.content, specialSkill.show(row()->getSpecialSkill(), skillLevel(card->activeSkill()))},
        {secondSpecialSkill.content, second ? secondSpecialSkill.show(second, skillLevel(card->specialSkill())) : 0},
        {influenceSkill.content,
         influenceSkill.show(influenceId ? LInfluenceSpec::getSkillById(influenceId) : nullptr)},
    };
    if (description.content->isVisible()) blocks.push_back({description.content, showText(description, row()->desc())});
    blocks.push_back({suit.layer(), suit.show(card)});
    blocks.push_back({origin.content, showText(origin, row()->origin().empty() ? tr("无") : row()->origin())});

    float contentHeight = 0;
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
        contentHeight += BLOCK_GAP + block->height;
        block->layer->setPositionY(contentHeight);
    }
    fitFrame(height(), contentHeight);
}

unsigned LMainCardDetailViewProperty::skillLevel(unsigned skillRecordId) const {
    if (braveArenaSnapshot(userCard())) {
        if (const auto* frozen = LUserBraveArenaCardSkill::getCardSkillForSelf(skillRecordId)) return frozen->level();
    }
    const LUserSkill* skill =
        skillRecordId ? LMemory::SharedInstance()->getUserSkillByRecordId(skillRecordId) : nullptr;
    return skill ? skill->level() : 1;
}

float LMainCardDetailViewProperty::showText(cards::TextBlock& block, const std::string& text) {
    block.text->setText(text);
    const float boxHeight = block.text->height() + TEXT_PADDING;
    resizeBox(block.box, block.background, boxHeight);
    placeInBox(block.text, boxHeight);
    return block.title->height() + boxHeight;
}
