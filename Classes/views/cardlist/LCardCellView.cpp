/*
 * Draws a list row for a character or a piece of equipment, with `detailFlags` choosing the parts
 * to show and the checks to run. Setting a card runs `reloadData`, which first switches the parts
 * and then lets the steps for the card's kind and the active modes fill them, so flags, selection
 * and used supply have to be in place by then. Rows are reused, so what one card changed has to be
 * put back for the next. Within the row, only the supply check turns `canSelect` off; the verdicts
 * on evolving, wearing and breaking down change the look alone.
 */
#include "Classes/views/cardlist/LCardCellView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LInfluenceSpec.h"
#include "Classes/utils/Colors.h"
#include "Classes/utils/Names.h"
#include "Classes/views/cardlist/CardDetailLink.h"
#include "Classes/views/cardlist/RowParts.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LUserCardViewSmall.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MNodeUtils.h"

using mlib::change_sprite_frame;
using mlib::tr;
using std::to_string;

namespace {

constexpr Color3 COLOR_PLAIN{217, 205, 170};
constexpr Color3 COLOR_BAD{255, 19, 19};
constexpr Color3 COLOR_GOOD{134, 255, 148};
constexpr float CAPTAIN_SKILL_X = 48;
constexpr float YIELD_GAP = 3;

void setUpStarGrid(mlib::MGrid* grid, float gap) {
    grid->padding(0);
    grid->gapHorizontal(gap);
    grid->gapVertical(0);
}

/// Empty for an unknown type.
const char* attributeIcon(unsigned equipType) {
    switch (equipType) {
        case LEquipSpec::KIND_WEAPON: return "icon_atk.png";
        case LEquipSpec::KIND_ARMOR: return "icon_def.png";
        case LEquipSpec::KIND_NECKLACE: return "icon_hp.png";
        default: return "";
    }
}

/// Why the character cannot wear the equipment; nothing when it can.
std::optional<std::string> wearWarning(const LEquipSpec* equipment, const LUserCard* character) {
    // The grade is tested before the profession, so a character that fails both is told of the
    // stars. An equal grade is enough: a 4-star character may wear 4-star equipment.
    if (character->star() < equipment->star()) return mlib::trf("只能装备给 %u 星以上的zu。", equipment->star());
    // Professions are bit masks, and one shared bit is enough: equipment for 0b011 suits a
    // character with 0b010, but not one with 0b100.
    if (equipment->profession() & character->profession()) return std::nullopt;
    return lutils::get_profession_name(equipment->profession());
}

// A card that is both in the band and locked is reported as in the band.
cardlist::Verdict breakDownVerdict(const LUserCard* card) {
    if (card->isInBand()) return {"已上阵"};
    if (card->locked()) return {"已锁定"};
    return {"可分解", true};
}

}  // namespace

const LayoutLoader<LCardCellView> LCardCellViewLoader;

// The strings have to match the names in the layout, so a rename has to be made in both places.
void LCardCellView::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("viewProfession", viewProfession);
    layout.member("mountGemView", mountGemView);
    layout.member("mountGemViewL", mountGemViewL);
    layout.member("gridBgStars", gridBgStars);
    layout.member("gridStars", gridStars);
    layout.member("lblName", lblName);
    layout.member("lblAttr1", lblAttr1);
    layout.member("lblAttr2", lblAttr2);
    layout.member("lblPrice", lblPrice);
    layout.member("lblSupply", lblSupply);
    layout.member("lblProfWarning", lblProfWarning);
    layout.member("lblEquippedTo", lblEquippedTo);
    layout.member("lblEvolve", lblEvolve);
    layout.member("lblEnhanceExp", lblEnhanceExp);
    layout.member("lblEquipLv", lblEquipLv);
    layout.member("lblCurLv", lblCurLv);
    layout.member("lblMaxLv", lblMaxLv);
    layout.member("lblBreakDownWarning", lblBreakDownWarning);
    layout.member("lblBreakPropNum", lblBreakPropNum);
    layout.member("lblBreakPropTips", lblBreakPropTips);
    layout.member("lblCaptianSkill", lblCaptianSkill);
    layout.member("viewStar", viewStar);
    layout.member("viewPrice", viewPrice);
    layout.member("viewSelect", viewSelect);
    layout.member("viewRadioSelect", viewRadioSelect);
    layout.member("layerInBandIcon", layerInBandIcon);
    layout.member("layerEquipIcon", layerEquipIcon);
    layout.member("layerWeapon", layerWeapon);
    layout.member("layerArmor", layerArmor);
    layout.member("layerNecklace", layerNecklace);
    layout.member("layerMount", layerMount);
    layout.member("layerLockIcon", layerLockIcon);
    layout.member("layerGem", layerGem);
    layout.member("viewSupply", viewSupply);
    layout.member("viewEquipInfo", viewEquipInfo);
    layout.member("viewAttr2", viewAttr2);
    layout.member("viewEvolve", viewEvolve);
    layout.member("viewEnhance", viewEnhance);
    layout.member("viewEquipAttr", viewEquipAttr);
    layout.member("viewLv", viewLv);
    layout.member("viewBreakDown", viewBreakDown);
    layout.member("spriteLock", spriteLock);
    layout.member("spriteSelected", spriteSelected);
    layout.member("spriteUnselected", spriteUnselected);
    layout.member("spriteRadioSelected", spriteRadioSelected);
    layout.member("spriteRadioUnselected", spriteRadioUnselected);
    layout.member("spriteWeaponIcon", spriteWeaponIcon);
    layout.member("spriteArmorIcon", spriteArmorIcon);
    layout.member("spriteNecklaceIcon", spriteNecklaceIcon);
    layout.member("spriteMountIcon", spriteMountIcon);
    layout.member("spriteInBand", spriteInBand);
    layout.member("spriteEquipIcon", spriteEquipIcon);
    layout.member("spriteGemDrilled", spriteGemDrilled);
    layout.member("iconAttr1", iconAttr1);
    layout.member("iconAttr2", iconAttr2);
    layout.member("spriteCaptain", spriteCaptain);
    layout.member("spriteDisabled", spriteDisabled);
    layout.member("viewInfluence", viewInfluence);
    layout.members("spriteStar", stars);
}

void LCardCellView::onLoaded() {
    setUpStarGrid(gridBgStars(), -5);
    setUpStarGrid(gridStars(), 2);
    // Both gem views start hidden; `showStarsAndGem` picks the side for each card.
    mountGemView()->setVisible(false);
    mountGemViewL()->setVisible(false);
    for (engine::Sprite* star : stars) star->setVisible(false);
    // Kept before any card is drawn, because `switchParts` moves both icons for equipment and
    // needs the way back for characters.
    lockIconPosition = layerLockIcon()->position();
    inBandIconPosition = layerInBandIcon()->position();
}

void LCardCellView::onEnter() {
    TableViewCell::onEnter();
    viewCard()->parentDispatcher(this);
    // A row can enter the scene many times. Without dropping the earlier listener first, one tap
    // would be handled once for each entry.
    viewCard()->removeEventListenerFor(this);
    viewCard()->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LCardCellView::onDetailTapped);
}

void LCardCellView::onEnterTransitionFinished() {
    TableViewCell::onEnterTransitionFinished();
    // Hides a row that has come in without a card, since `reloadData` has not run to do so.
    if (!shownCard) setVisible(false);
}

void LCardCellView::onDetailTapped() {
    if (!shownCard || !cardlist::canOpenDetail()) return;
    dispatchEvent(EVENT_TOUCHED);
    cardlist::openDetail(shownCard, {.lock = has(DETAIL_LOCK), .enhanceOrEvolve = has(MODE_TEAM)}, this,
                         [this] { reloadData(); });
}

void LCardCellView::card(LUserCard* card) {
    shownCard = card;
    // Null is stored without a redraw: the row keeps its last look until `reloadData` is called,
    // which then hides it.
    if (card) reloadData();
}

void LCardCellView::updateStatus(bool isRefused) {
    lblSupply()->setFillColor(canSelect() && !isRefused ? COLOR_PLAIN : COLOR_BAD);
}

void LCardCellView::enableSelection() {
    // A row refused for its supply stays grey here; it takes a `reloadData` that finds enough
    // supply to free it.
    if (canSelect()) showGreyed(false);
}

void LCardCellView::disableSelection() {
    showGreyed(true);
}

// The grey cover and the empty marks are opposites. Both the check box and the radio button are
// set, whichever the row shows, and the marks of a selected row are left alone.
void LCardCellView::showGreyed(bool isGreyed) {
    spriteDisabled()->setVisible(isGreyed);
    spriteUnselected()->setVisible(!isGreyed);
    spriteRadioUnselected()->setVisible(!isGreyed);
}

void LCardCellView::reloadData() {
    setVisible(shownCard != nullptr);
    if (!shownCard) return;
    // Clears the refusal of the row's previous card. It has to come before `showCharacter`, whose
    // supply check may refuse the new one.
    canSelect(true);
    // Comes before the steps that fill the row, because `showStarsAndGem` reads a visibility that
    // is set here.
    switchParts();
    showCommon();
    if (has(SHOW_CAPTAIN_SKILL)) showCaptainSkill();
    if (shownCard->isMainCard()) showCharacter();
    if (shownCard->isEquipCard()) showEquipment();
    // Comes after the equipment step, whose wearer check can clear the grey that a refused
    // breakdown sets.
    if (has(MODE_BREAK_DOWN)) showBreakDown();
    showStarsAndGem();
}

void LCardCellView::switchParts() {
    const bool isCharacter = shownCard->isMainCard();
    const bool isEquipment = shownCard->isEquipCard();
    // Every part listed is set both ways, so a reused row drops what its last card needed. `has`
    // is true if any of the given flags is set, so either supply flag shows the supply. With
    // `SHOW_GEAR` and `SHOW_LEVEL`, a character gets its gear marks and level while equipment in
    // the same list gets neither.
    const std::pair<Node*, bool> parts[] = {
        {layerLockIcon(), has(SHOW_LOCK)},
        {spriteLock(), has(SHOW_LOCK) && shownCard->locked()},
        {layerInBandIcon(), has(SHOW_IN_BAND)},
        {layerEquipIcon(), has(SHOW_WORN)},
        {layerWeapon(), has(SHOW_GEAR) && isCharacter},
        {layerArmor(), has(SHOW_GEAR) && isCharacter},
        {layerNecklace(), has(SHOW_GEAR) && isCharacter},
        {layerMount(), has(SHOW_GEAR) && isCharacter},
        {viewLv(), has(SHOW_LEVEL) && isCharacter},
        {viewStar(), has(SHOW_STARS)},
        {viewPrice(), has(SHOW_PRICE)},
        {viewSelect(), has(SHOW_CHECK_BOX)},
        {viewRadioSelect(), has(SHOW_RADIO_BUTTON)},
        {viewSupply(), has(CHECK_SUPPLY | SHOW_SUPPLY)},
        {viewEquipInfo(), has(SHOW_WEARER) && isEquipment},
        {viewEvolve(), has(MODE_EVOLVE)},
        {viewEquipAttr(), has(SHOW_EQUIP_LEVEL) && isEquipment},
        {viewEnhance(), has(SHOW_MATERIAL_EXP)},
        {spriteSelected(), isSelected()},
        {spriteRadioSelected(), isSelected()},
        {layerGem(), isEquipment},
        {viewBreakDown(), has(MODE_BREAK_DOWN)},
        {iconAttr1(), !has(MODE_BREAK_DOWN)},
        {lblAttr1(), !has(MODE_BREAK_DOWN)},
        {viewAttr2(), isCharacter && !has(MODE_BREAK_DOWN)},
        {lblAttr2(), isCharacter},
        {viewInfluence(), has(SHOW_CAPTAIN_SKILL)},
        {viewProfession(), isCharacter},
    };
    for (const auto& [part, isShown] : parts) part->setVisible(isShown);
    // `SHOW_IN_BAND` wins when both flags are set and shows the real line-up; `MODE_TEAM` alone
    // follows the selection. With neither, the sign is left as it was.
    if (has(SHOW_IN_BAND | MODE_TEAM))
        spriteInBand()->setVisible(has(SHOW_IN_BAND) ? shownCard->isInBand() : isSelected());

    // Equipment has no gear marks, so the others close up.
    layerLockIcon()->setPosition(isEquipment ? layerWeapon()->position() : lockIconPosition);
    // Characters get the stored place back, as the row may have shown equipment before.
    layerInBandIcon()->setPosition(isEquipment ? layerArmor()->position() : inBandIconPosition);
}

void LCardCellView::showCommon() {
    viewProfession()->card(shownCard);
    viewCard()->userCard(shownCard);
    lblName()->setText(cardlist::nameOf(shownCard));
    lblPrice()->setText(to_string(shownCard->price()));
    lblEnhanceExp()->setText(to_string(has(SHOW_MATERIAL_EXP) ? cardlist::materialExp(shownCard) : 0));
    // Emptied for the sake of characters; `showEquipment` runs later and fills it in for
    // equipment.
    lblEquipLv()->setText("");
}

void LCardCellView::showCaptainSkill() {
    // A card may have no captain skill. The icon is then hidden and the text moves to x = 0, into
    // the room that the icon would take; with a skill it starts at 48.
    const LInfluenceSpec* skill = LInfluenceSpec::getSkillById(shownCard->influence());
    spriteCaptain()->setVisible(skill != nullptr);
    if (skill) change_sprite_frame(spriteCaptain(), "skills/" + skill->icon());
    lblCaptianSkill()->setText(skill ? skill->name() : tr("无队长技能"));
    lblCaptianSkill()->setPositionX(skill ? CAPTAIN_SKILL_X : 0);
    lblCaptianSkill()->setFillColor(skill ? lutils::get_color_by_star(skill->star()) : COLOR_PLAIN);
}

void LCardCellView::showCharacter() {
    spriteWeaponIcon()->setVisible(shownCard->weapon() != 0);
    spriteArmorIcon()->setVisible(shownCard->armor() != 0);
    spriteNecklaceIcon()->setVisible(shownCard->necklace() != 0);
    spriteMountIcon()->setVisible(shownCard->mount() != 0);

    lblCurLv()->setText(to_string(shownCard->level()));
    lblMaxLv()->setText(" / " + to_string(shownCard->maxLevel()));
    // Placed by the width of the current level, so that text has to be set first: " / 40" stands
    // further right after "12" than after "9".
    lblMaxLv()->setPosition(lblCurLv()->position() + Point(lblCurLv()->width(), 0));
    // Set on each draw because equipment puts its own attribute's icon into the same sprite.
    change_sprite_frame(iconAttr1(), "icon_hp.png");
    lblAttr1()->setText(to_string(shownCard->hp()));
    change_sprite_frame(iconAttr2(), "icon_atk.png");
    lblAttr2()->setText(to_string(shownCard->damage()));

    checkSupply();
    if (has(MODE_EVOLVE)) showEvolveStatus();
}

void LCardCellView::checkSupply() {
    const unsigned cost = cardlist::supplyOf(shownCard);
    lblSupply()->setText(to_string(cost));
    // `supply` already counts the selected cards, so a selected one is not charged twice and can
    // still be deselected. With a cap of 50 and 45 taken, a cost of 5 passes and a cost of 6 makes
    // 51 and is refused.
    if (has(CHECK_SUPPLY) && !isSelected() && supply() + cost > cardlist::supplyCap()) {
        canSelect(false);
        disableSelection();
    }
    // Has to follow the check above, because the colour depends on `canSelect`.
    updateStatus(false);
}

void LCardCellView::showEvolveStatus() {
    // A card short of both coins and materials is told of the coins here.
    const cardlist::Verdict verdict = cardlist::evolveVerdict(shownCard, cardlist::FirstShortage::Coins);
    cardlist::showVerdict(lblEvolve(), verdict, COLOR_GOOD, COLOR_BAD);
    // Runs after the supply check, so in evolve mode this verdict decides the grey. `canSelect` is
    // not touched, so whoever handles the selection has to ask for the verdict itself.
    showGreyed(!verdict.isAllowed);
}

void LCardCellView::showEquipment() {
    spriteEquipIcon()->setVisible(shownCard->main() != 0);
    spriteGemDrilled()->setVisible(shownCard->slot_open() != 0);
    change_sprite_frame(iconAttr1(), attributeIcon(shownCard->equipSpec()->type()));
    lblAttr1()->setText(to_string(shownCard->attr()));
    lblEquipLv()->setText(engine::format("%u / %u", shownCard->level(), shownCard->maxLevel()));

    // `main` holds the wearer's id, with 0 for none. An id for which no card is found reads as not
    // equipped too, though the worn icon goes by the id alone.
    const LUserCard* wearer = shownCard->main() ? LMemory::SharedInstance()->getUserCard(shownCard->main()) : nullptr;
    lblEquippedTo()->setText(wearer ? cardlist::nameOf(wearer) : tr("未装备"));
    checkWearer();
}

void LCardCellView::checkWearer() {
    // Outside `MODE_EQUIP`, or with no character chosen, there is nothing to compare with, so no
    // warning appears and the wearer can be shown.
    const LUserCard* character = has(MODE_EQUIP) ? LMemory::SharedInstance()->mainCardCurSel() : nullptr;
    const auto warning = character ? wearWarning(shownCard->equipSpec(), character) : std::nullopt;
    lblProfWarning()->setVisible(warning.has_value());
    lblProfWarning()->setText(warning.value_or(""));
    // The wearer's name gives way to the warning, so the two are not seen together.
    lblEquippedTo()->setVisible(!warning && !has(SHOW_GEAR));
    // The list leaves the look alone in this mode, so a reused row has to lose its grey here.
    if (has(MODE_EQUIP)) spriteDisabled()->setVisible(warning.has_value());
}

void LCardCellView::showBreakDown() {
    lblBreakPropTips()->setText(shownCard->isMainCard() ? tr("分解获得万能分身：") : "");
    lblBreakPropNum()->setText(to_string(cardlist::breakDownOutput(shownCard)));
    // Measured after the tip's text is set, since the width depends on it. A tip at x = 10 that is
    // 120 wide puts the number at 133.
    lblBreakPropNum()->setPositionX(lblBreakPropTips()->positionX() + lblBreakPropTips()->width() + YIELD_GAP);

    const cardlist::Verdict verdict = breakDownVerdict(shownCard);
    cardlist::showVerdict(lblBreakDownWarning(), verdict, COLOR_GOOD, COLOR_BAD);
    // Only adds the grey: an allowed card keeps the look that the row already has, and
    // `enableSelection` is the way to clear it.
    if (!verdict.isAllowed) spriteDisabled()->setVisible(true);
}

void LCardCellView::showStarsAndGem() {
    // A card of 4 stars lights the sprites 0 to 3 and hides the other two; a grade above 6 would
    // light all six.
    for (size_t i = 0; i < stars.size(); ++i) stars[i]->setVisible(i < shownCard->star());
    // The gem makes way for the check box.
    const bool isGemOnLeft = viewSelect()->isVisible();
    // The side follows the check box as `switchParts` left it. The other view is hidden
    // explicitly, because the row may have used that side for its last card.
    cardlist::showGem(isGemOnLeft ? mountGemViewL() : mountGemView(), shownCard);
    (isGemOnLeft ? mountGemView() : mountGemViewL())->setVisible(false);
}
