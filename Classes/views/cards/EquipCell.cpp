/*
 * Explains an equipment attribute by looking its type up in a constant table and copying icon,
 * name and text into the caller's cell.
 */
#include "Classes/views/cards/EquipCell.h"

#include "mlib/c++/MLocalizationManager.h"

namespace {

struct SubAttribute {
    EquipSubAttrType_t type;
    const char* icon;
    const char* name;
    const char* text;
};

// Holds the untranslated texts, which also serve as translation keys. EQUIP_SUB_ATTR_NONE has no
// row, so looking it up changes nothing.
constexpr SubAttribute SUB_ATTRIBUTES[] = {
    {EQUIP_SUB_ATTR_PIERCE, "2icon/icon_def_break.png", "破甲（破甲）：",
     "成比例增加卡牌的攻击力。卡牌的攻击越高，效果越明显。"},
    {EQUIP_SUB_ATTR_ARMOR, "2icon/icon_def.png", "护甲（护甲）：", "成比例降低敌方卡牌的攻击力，与破甲对应。"},
    {EQUIP_SUB_ATTR_HIT, "2icon/icon_hit.png", "命中（命中）：", "降低敌方卡牌的闪避几率，与闪避对应。"},
    {EQUIP_SUB_ATTR_DODGE, "2icon/icon_dex.png", "闪避（闪避）：", "增加卡牌的闪避几率。"},
    {EQUIP_SUB_ATTR_CRITICAL, "2icon/icon_crit.png", "暴击（暴击）：", "增加卡牌的暴击几率。"},
    {EQUIP_SUB_ATTR_TOUGHNESS, "2icon/icon_tough.png", "韧性（韧性）：", "降低敌方卡牌的暴击几率，与暴击对应。"},
    {EQUIP_SUB_ATTR_HEAL, "2icon/icon_heal.png", "被治疗（被治疗）：", "增加卡牌被治疗时回复的生命值。"},
};

}  // namespace

void _get_EQUIPCELL_byType(EquipSubAttrType_t type, EQUIPCELL& cell) {
    for (const SubAttribute& attribute : SUB_ATTRIBUTES) {
        // Translated at each lookup, so the result follows the language in force at that moment.
        if (attribute.type == type) cell = {attribute.icon, mlib::tr(attribute.name), mlib::tr(attribute.text)};
    }
}
