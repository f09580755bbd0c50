#pragma once

#include <string>

/// The secondary attributes of equipment, as its table numbers them.
enum EquipSubAttrType_t : unsigned {
    EQUIP_SUB_ATTR_NONE = 0,
    EQUIP_SUB_ATTR_PIERCE = 1,
    EQUIP_SUB_ATTR_ARMOR = 2,
    EQUIP_SUB_ATTR_HIT = 3,
    EQUIP_SUB_ATTR_DODGE = 4,
    EQUIP_SUB_ATTR_CRITICAL = 5,
    EQUIP_SUB_ATTR_TOUGHNESS = 6,
    EQUIP_SUB_ATTR_HEAL = 7,
};

/// What explains an attribute. Its texts are translated.
struct EQUIPCELL {
    std::string icon;
    std::string abbAndFullname;  ///< Ends in a colon.
    std::string text;
};

/// Leaves the cell as it is for a type that names no attribute.
void _get_EQUIPCELL_byType(EquipSubAttrType_t type, EQUIPCELL& cell);
