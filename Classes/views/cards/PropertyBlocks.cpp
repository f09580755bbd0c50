/*
 * Fills the skill, influence and suit sections of a card's detail page. Each block is first bound
 * to its layout nodes; show then sets texts, colours and icons, and ends in fit, which hands the
 * nodes to a layout helper and returns its result, for the caller to place what follows. A suit
 * section that does not apply is hidden and answers 0. Suit levels 1 to 3 belong to five stars and
 * level 4 to six.
 */
#include "Classes/views/cards/PropertyBlocks.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LInfluenceSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"

namespace cards {
namespace {

/// The levels below it are those of a five-star suit.
constexpr unsigned SIX_STAR_LEVEL = 4;
constexpr unsigned TOP_STAR = 6;
constexpr Point RUSSIAN_STAR_SHIFT{-10, -6};

constexpr Color3 FIVE_STAR_COLOR{225, 107, 255};
constexpr Color3 SIX_STAR_COLOR{255, 166, 51};
constexpr Color3 BONUS_COLOR{88, 36, 0};
constexpr Color3 UNREACHED_COLOR{107, 107, 107};

// Ties a bonus type to its text and its two icons, the grey one for a level not yet reached.
struct BonusLook {
    LUserCard::SuitBonus type;
    const char* format;
    const char* icon;
    const char* grayIcon;
};

// The formats are also the keys for the translation, so changing a text here means changing it
// there too.
constexpr BonusLook BONUS_LOOKS[] = {
    {LUserCard::SuitHp, "生命+%d", "icon_hp.png", "icon_hp_d.png"},
    {LUserCard::SuitDamage, "攻击+%d", "icon_atk.png", "icon_atk_d.png"},
    {LUserCard::SuitArmor, "防御+%d", "icon_armor.png", "icon_armor_d.png"},
};

struct Bonus {
    int type;
    int value;
};

// Levels count from 1, so level 1 reads the first pair and level 4 the last. The level is not
// checked and must lie between 1 and 4.
Bonus bonusOf(const LMainSpec* row, unsigned level) {
    const Bonus bonuses[] = {{row->equipbonus1Type(), row->equipbonus1Value()},
                             {row->equipbonus2Type(), row->equipbonus2Value()},
                             {row->equipbonus3Type(), row->equipbonus3Value()},
                             {row->equipbonus4Type(), row->equipbonus4Value()}};
    return bonuses[level - 1];
}

bool isRussian() {
    return LMemory::SharedInstance()->language() == "ru-ru";
}

/// The blanks leave room for the star.
std::string gradeText(unsigned level) {
    if (level == SIX_STAR_LEVEL) return "6         ";
    // Level 2 gives a 5, the gap and then +2. The gap is wider in Russian, which goes with the
    // star's shift in adjustToLanguage.
    return (isRussian() ? "5        +" : "5      +") + std::to_string(level);
}

}  // namespace

// Builds the node names from the parts, so several blocks can share one layout. A stem of Skill
// and a suffix of _1 would look for layerSkillContent_1. The names must match the layout exactly.
void SkillBlock::bind(engine::Bindings& layout, const std::string& stem, const std::string& suffix) {
    layout.member("layer" + stem + "Content" + suffix, content);
    layout.member("layer" + stem + "Title" + suffix, title);
    layout.member("layer" + stem + "Name" + suffix, nameBar);
    layout.member("sprite" + stem + "NameBG" + suffix, nameBackground);
    layout.member("lbl" + stem + "Name" + suffix, name);
    layout.member("lbl" + stem + "Desc" + suffix, description);
    layout.member("sprite" + stem + "Icon" + suffix, icon);
}

float SkillBlock::show(const LSkillSpec* skill, unsigned level) {
    // Without a skill the block stays in place and says that there is none, with description and
    // icon hidden. The level is then ignored.
    name->setText(skill ? skill->name() + " " + mlib::trf("Lv%u", level) : mlib::tr("无"));
    description->setVisible(skill != nullptr);
    icon->setVisible(skill != nullptr);
    if (skill) {
        description->setText(skill->desc());
        mlib::change_sprite_frame(icon, "skills/" + skill->icon());
    }
    return fit();
}

float SkillBlock::show(const LInfluenceSpec* influence) {
    name->setText(influence ? influence->name() : mlib::tr("无"));
    // Star 0 is passed for a missing influence, so the name does not keep the colour of the one
    // shown before.
    lutils::set_label_color_by_star(name, influence ? influence->star() : 0, false);
    description->setVisible(influence != nullptr);
    if (influence) description->setText(influence->desc());
    return fit();
}

float SkillBlock::fit() {
    return lutils::adjust_detail_skill_content(content, title, {nameBar, nameBackground, name, icon, description});
}

void SuitBlock::bind(engine::Bindings& layout) {
    layout.member("layerEquipSuitContent", content);
    layout.member("layerEquipSuitTitle", title);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The layout numbers its rows from 1, the array from 0.
        const std::string number = std::to_string(i + 1);
        layout.member("layerEquipSuitName_" + number, rows[i].bar);
        layout.member("spriteEquipSuitNameBG_" + number, rows[i].background);
        layout.member("lblStarName_" + number, rows[i].grade);
        layout.member("lblSuitName_" + number, rows[i].name);
        layout.member("spriteEquipSuitStar_" + number, rows[i].star);
        layout.member("spriteEquipSuitIcon_" + number, rows[i].icon);
        layout.member("lblEquipSuitDesc_" + number, rows[i].bonus);
    }
}

void SuitBlock::adjustToLanguage() {
    if (!isRussian()) return;
    // The shift is added to the current position, so a second call would move the stars again.
    // Call it once after bind.
    for (const Row& row : rows) row.star->setPosition(row.star->position() + RUSSIAN_STAR_SHIFT);
}

// Needs a card, unlike the skill blocks, which accept null.
float SuitBlock::show(const LUserCard* card) {
    content->setVisible(card->isShowEquipSuit());
    if (!content->isVisible()) return 0;

    // The block may have shown another card before, and fit goes by what is visible. All rows are
    // hidden first and showRow brings back those in use.
    for (const Row& row : rows) {
        row.bar->setVisible(false);
        row.bonus->setVisible(false);
    }
    auto freeRow = rows.begin();
    for (unsigned level = 1; level < SIX_STAR_LEVEL; ++level) {
        // Rows are taken in order without gaps: a card with levels 2 and 3 but not 1 fills the
        // first two rows. A level the card has but has not reached still shows, in grey.
        if (card->equip_suit_have(level)) showRow(*freeRow++, card, level, card->equip_suit_reach(level));
    }
    const bool wearsSixStars = card->equip_suit_reach_6_star();
    // The last row is reserved for six stars. It appears in colour once that suit is worn, and in
    // grey for a card that can rise to six stars but does not wear it yet.
    if (wearsSixStars || card->maxStar() == TOP_STAR) showRow(rows.back(), card, SIX_STAR_LEVEL, wearsSixStars);
    return fit();
}

// Colours and star depend on both the level and whether it is reached; an unreached level looks
// the same grey for five and six stars.
void SuitBlock::showRow(Row& row, const LUserCard* card, unsigned level, bool isReached) {
    const bool isSixStar = level == SIX_STAR_LEVEL;
    const Color3 brightColor = isSixStar ? SIX_STAR_COLOR : FIVE_STAR_COLOR;
    const char* brightStar = isSixStar ? "misc_equip_suit_star_6.png" : "misc_equip_suit_star.png";

    row.bar->setVisible(true);
    row.bonus->setVisible(true);
    row.grade->setText(gradeText(level));
    row.grade->setFillColor(isReached ? brightColor : UNREACHED_COLOR);
    row.name->setFillColor(isReached ? brightColor : UNREACHED_COLOR);
    row.bonus->setFillColor(isReached ? BONUS_COLOR : UNREACHED_COLOR);
    mlib::change_sprite_frame(row.star, isReached ? brightStar : "misc_equip_suit_star_d.png");

    // The bonus comes from the card's spec by level, and its type picks the text and icon. A type
    // of SuitArmor with a value of 30 ends in +30 beside the armour icon, grey if unreached.
    const Bonus bonus = bonusOf(card->mainSpec(), level);
    for (const BonusLook& look : BONUS_LOOKS) {
        if (static_cast<int>(look.type) != bonus.type) continue;
        row.bonus->setText(mlib::trf(look.format, bonus.value));
        mlib::change_sprite_frame(row.icon, isReached ? look.icon : look.grayIcon);
    }
}

float SuitBlock::fit() {
    // Only the rows that show, so that the six-star one moves up when there are fewer than three levels above it.
    std::vector<lutils::DetailRow> shown;
    for (const Row& row : rows) {
        // The visibility of the bar stands for the whole row, so this must run after the rows have
        // been chosen.
        if (row.bar->isVisible()) shown.push_back({row.bar, row.background, row.name, row.icon, row.bonus});
    }
    return lutils::adjust_detail_equip_suit_content(content, title, shown);
}

}  // namespace cards
