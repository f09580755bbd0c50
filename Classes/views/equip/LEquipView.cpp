/*
 * Shows one main card with its attributes, slots and suit bonuses, and sends taps on to the growth
 * and selection tabs. A new card, a shown tab or a successful take-off ends in reloadData, which
 * clears the page and builds it again from shownCard. The reload also stores the card in LMemory
 * for the growth tabs and sets the two flags that the growth buttons test later. Card choices
 * arrive as MAIN_CARD_SELECTED events, either from LMemory or from the card list opened here.
 */
#include "Classes/views/equip/LEquipView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/equip/EquipRules.h"
#include "Classes/views/equip/LEquipHelpView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LCardViewSmallRichDisplay.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MScrollView.h"
#include "mlib/ccext/MUtils.h"

using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LEquipView> LEquipViewLoader;

namespace {

// These codes leave this page: getUserEquipByType takes them, and the selection tab gets the
// mount's code as its tab number. The numbers must therefore agree on both sides.
enum Slot : unsigned { SLOT_WEAPON = 4, SLOT_ARMOR = 8, SLOT_NECKLACE = 16, SLOT_MOUNT = 64 };
// Passed as the tab number to both the card's and the equipment's growth tabs.
enum Growth : unsigned { GROWTH_ENHANCE = 0, GROWTH_EVOLVE = 1 };
// Guide steps kept in LMemory. Closing the dialog of 143 moves on to 144, and closing that of 145
// moves on to 146, which changes what a tap on a slot does.
enum Conversation : unsigned {
    CONVERSATION_SELECT_CARD = 143,
    CONVERSATION_CARD_PICKED = 144,
    CONVERSATION_WEAPON = 145,
    CONVERSATION_WEAPON_TAPPED = 146,
};

constexpr float BLINK_SECONDS = 1;
constexpr float HELP_MARGIN = 40;
/// Between the hero's name and its level, as the rows of players have it.
constexpr float NAME_GAP = 6;
/// The suit panel grows with a title of more than one line.
constexpr float SUIT_TITLE_HEIGHT = 54;
/// The panel's height under a title of one line; its width is the layout's, that of the attributes that it covers.
constexpr float SUIT_PANEL_HEIGHT = 285;
constexpr Point RU_STAR_SHIFT{-6, 6};

constexpr Color3 SUIT_SIX_STARS{255, 166, 51};
constexpr Color3 SUIT_FIVE_STARS{225, 107, 255};
constexpr Color3 SUIT_INACTIVE{107, 107, 107};

LMemory& memory() {
    return *LMemory::SharedInstance();
}

/// The icon of a suit's bonus type; nothing for an unknown one.
const char* suitIcon(unsigned type, bool active) {
    switch (type) {
        case LUserCard::SuitHp: return active ? "icon_hp.png" : "icon_hp_d.png";
        case LUserCard::SuitDamage: return active ? "icon_atk.png" : "icon_atk_d.png";
        case LUserCard::SuitArmor: return active ? "icon_armor.png" : "icon_armor_d.png";
        default: return nullptr;
    }
}

// Gathers the spec's separately named getters into one value, so that reloadSuits can loop over
// the levels.
struct SuitLevel {
    unsigned level;
    int type;
    int value;
};

// The fourth bonus is left out because it belongs to the six-star suit, which has its own row and
// its own test.
std::array<SuitLevel, 3> fiveStarLevels(const LMainSpec& row) {
    return {{{1, row.equipbonus1Type(), row.equipbonus1Value()},
             {2, row.equipbonus2Type(), row.equipbonus2Value()},
             {3, row.equipbonus3Type(), row.equipbonus3Value()}}};
}

}  // namespace

void LEquipView::bind(engine::Bindings& layout) {
    layout.member("viewMainCard", viewMainCard);
    layout.member("lblSelectCard", lblSelectCard);
    layout.member("layerInfo", layerInfo);
    layout.member("lblName", lblName);
    layout.member("lblLevel", lblLevel);
    layout.member("lblHp", lblHp);
    layout.member("lblDefBreak", lblDefBreak);
    layout.member("lblArmor", lblArmor);
    layout.member("lblPDef", lblPDef);
    layout.member("lblHit", lblHit);
    layout.member("lblCrit", lblCrit);
    layout.member("lblDamage", lblDamage);
    layout.member("lblSpeed", lblSpeed);
    layout.member("lblHeal", lblHeal);
    layout.member("lblDex", lblDex);
    layout.member("lblTough", lblTough);
    layout.member("lblReduceDamage", lblReduceDamage);
    layout.member("cardWeapon", cardWeapon);
    layout.member("cardArmor", cardArmor);
    layout.member("cardNecklace", cardNecklace);
    layout.member("cardMount", cardMount);
    layout.member("btnSelectCard", btnSelectCard);
    layout.member("btWeapon", btWeapon);
    layout.member("layerHolder", layerHolder);
    layout.member("scrollView", scrollView);
    layout.member("layerControlView", layerControlView);
    layout.member("btnEquipSuitUnfold", btnEquipSuitUnfold);
    layout.member("btnEquipSuitFold", btnEquipSuitFold);
    layout.member("layerEquipSuit", layerEquipSuit);
    layout.member("layerEquipSuitView", layerEquipSuitView);
    layout.member("spriteEquipSuitBg", spriteEquipSuitBg);
    layout.member("layerEquipSuitInfo", layerEquipSuitInfo);
    layout.member("lblEquipSuitTitle", lblEquipSuitTitle);
    // The layout counts its rows from 1: index 0 binds the names ending in "_1", and index 3 those
    // ending in "_4", the six-star row.
    for (size_t index = 0; index < SUIT_ROWS; ++index) {
        const std::string n = "_" + std::to_string(index + 1);
        SuitRow& row = suitRows[index];
        layout.member("layerEquipSuitItem" + n, row.item);
        layout.member("lblStarName" + n, row.lblStarName);
        layout.member("lblSuitName" + n, row.lblSuitName);
        layout.member("spriteEquipSuitStar" + n, row.spriteStar);
        layout.member("spriteEquipSuitIcon" + n, row.spriteIcon);
        layout.member("spriteEquipSuitTitleIcon" + n, row.spriteTitleIcon);
        layout.member("lblEquipSuitDesc" + n, row.lblDesc);
    }
    // Icon and slot code must belong together: tappedSwitch reads the worn piece from the icon but
    // looks equipment up by the code.
    layout.tap("onWeaponViewTapped", [this] { tappedSwitch(cardWeapon, SLOT_WEAPON); });
    layout.tap("onArmorViewTapped", [this] { tappedSwitch(cardArmor, SLOT_ARMOR); });
    layout.tap("onNecklaceViewTapped", [this] { tappedSwitch(cardNecklace, SLOT_NECKLACE); });
    layout.tap("onMountViewTapped", [this] { tappedSwitch(cardMount, SLOT_MOUNT); });
    layout.tap("onSelectCardTapped", this, &LEquipView::onSelectCardTapped);
    layout.tap("onTakeOffTapped", this, &LEquipView::onTakeOffTapped);
    layout.tap("onHelpTapped", this, &LEquipView::onHelpTapped);
    layout.tap("onEnhanceTapped", this, &LEquipView::onEnhanceTapped);
    layout.tap("onEvolveTapped", this, &LEquipView::onEvolveTapped);
    // Fold shows the rows and unfold hides them: each button is named for the state that it leaves.
    layout.tap("onEquipSuitFoldTapped", [this] {
        layerEquipSuitView->setVisible(true);
        btnEquipSuitUnfold->setVisible(true);
        btnEquipSuitFold->setVisible(false);
    });
    layout.tap("onEquipSuitUnfoldTapped", [this] {
        layerEquipSuitView->setVisible(false);
        btnEquipSuitUnfold->setVisible(false);
        btnEquipSuitFold->setVisible(true);
    });
}

void LEquipView::onLoaded() {
    if (memory().language() == "ru-ru")
        for (SuitRow& row : suitRows) row.spriteStar->setPosition(row.spriteStar->position() + RU_STAR_SHIFT);
    // A title 80 high exceeds the 54 by 26, so the background grows to 285 + 26 = 311 and the rows
    // move by the same 26 to stay clear of the title.
    const float excess = lblEquipSuitTitle->contentSize().height - SUIT_TITLE_HEIGHT;
    if (excess > 0) {
        spriteEquipSuitBg->setPreferredSize({spriteEquipSuitBg->preferredSize().width, SUIT_PANEL_HEIGHT + excess});
        layerEquipSuitInfo->setPositionY(layerEquipSuitInfo->positionY() - excess);
    }
    // The blinking is started once and repeats for good; later code only shows or hides the label.
    lblSelectCard->runAction(repeatForever(sequence(fadeIn(BLINK_SECONDS), fadeOut(BLINK_SECONDS))));
    scrollView->setDirection(MScrollView::Direction::Vertical);
    // setScrollView sizes the controls from viewSize(), so the view size has to be set first.
    scrollView->setViewSize(layerHolder->contentSize());
    setScrollView();
    reloadData();
    // The start state comes after the reload, which may itself show the panel: panel hidden, rows
    // hidden, and only the button that opens the rows visible.
    layerEquipSuit->setVisible(false);
    layerEquipSuitView->setVisible(false);
    btnEquipSuitUnfold->setVisible(false);
    btnEquipSuitFold->setVisible(true);
}

/// The controls sit still inside the scroll view's clipped area.
void LEquipView::setScrollView() {
    // The local reference holds the controls while they have no parent, between leaving the layout
    // and joining the scroll view.
    const Ref<engine::Layer> controls = layerControlView;
    controls->removeFromParent();
    scrollView->setScroll(false);
    scrollView->setContainer(controls);
    controls->setContentSize(scrollView->viewSize());
    scrollView->setTouchEnabled(false);
}

void LEquipView::onEnter() {
    Layer::onEnter();
    memory().addEventListener(events::MAIN_CARD_SELECTED, this, &LEquipView::onCardSelected);
}

void LEquipView::onExit() {
    // One call drops the listeners that this page has on LMemory, matching the registration in
    // onEnter.
    memory().removeEventListenerFor(this);
    Layer::onExit();
}

void LEquipView::onCardSelected(mlib::MEvent* event) {
    // An event that carries no card is ignored, and the page keeps the one it shows.
    if (auto* card = event->context<LUserCard>()) userCard(card);
}

void LEquipView::userCard(LUserCard* card) {
    // Null is a valid card here: the reload then leaves the page empty with the blinking prompt.
    shownCard = card;
    reloadData();
}

// Brings the page back to its empty state before each reload. This is needed because showPieces
// writes only the slots that are filled and prepareGrowth only ever raises the flags; without it,
// a card with no armor would go on showing the previous card's armor.
void LEquipView::clear() {
    weaponCard = armorCard = necklaceCard = nullptr;
    mountCard = nullptr;
    for (LCardViewSmallRichDisplay* icon : {cardWeapon, cardArmor, cardNecklace, cardMount}) {
        icon->reward(nullptr);
        icon->setVisible(false);
    }
    isMaxLevel = cannotEvolve = false;
    for (engine::Label* label : {lblName, lblLevel, lblHp, lblDefBreak, lblArmor, lblPDef, lblHit, lblCrit, lblDamage,
                                 lblSpeed, lblHeal, lblDex, lblTough, lblReduceDamage})
        label->setText("");
    viewMainCard->userCard(nullptr);
    lblSelectCard->setVisible(false);
}

// The order of the steps matters: clear comes first, and showPieces must have looked up the worn
// pieces before showAttributes passes them on.
void LEquipView::reloadData() {
    clear();
    if (!shownCard) {
        lblSelectCard->setVisible(true);
        return;
    }
    prepareGrowth();
    shownCard->setTotalValue();
    showNameAndLevel();
    viewMainCard->userCard(shownCard);
    showPieces();
    showAttributes();
    reloadSuits();
}

/// The card's own growth tabs find their card in the client state.
void LEquipView::prepareGrowth() {
    LUserCard* card = shownCard;
    // A card below its level cap is prepared for enhancement only. At level 30 of 40 it returns
    // from this branch with both flags false; at 40 of 40 it goes on to the evolution cases.
    if (card->maxLevel() > card->level()) {
        // A fresh material list is made only when no target was set yet; otherwise the materials
        // already picked are kept for the new target.
        if (!memory().enhanceTargetCard()) memory().enhanceMaterialCards(Array<LUserCard>::create());
        memory().enhanceTargetCard(card);
        auto materials = memory().enhanceMaterialCards();
        for (size_t index = 0; materials && index < materials.size(); ++index) {
            LUserCard* material = materials.at(index);
            if (!material) break;
            // The target must not be used up as its own material. Record id and main-card kind are
            // compared together, so an equal id on a card of the other kind is no match. The loop
            // ends right after the removal, so the shifted indexes are never used.
            if (material->isMainCard() == card->isMainCard() && material->recordId() == card->recordId()) {
                materials.removeAt(index);
                break;
            }
        }
        return;
    }
    const bool evolveOpen = lutils::checkOpenConditions(LConfig::sharedInstance()->openStageEvolve());
    // With evolution open, a card without an evolved form sets cannotEvolve. While evolution is
    // still closed, isMaxLevel is set instead, whether or not such a form exists.
    if (card->createEvolveTargetCard() && evolveOpen) {
        bool enough = false;
        memory().evolveSrcCard(card);
        memory().evolveDstCard(card->createEvolveTargetCard());
        // getEvolveMaterials also fills in enough, so it has to run before the flag is stored
        // below.
        memory().evolveMaterials(memory().getEvolveMaterials(card, enough, true));
        memory().isEvolveMaterialEnough(enough);
    } else if (evolveOpen) {
        cannotEvolve = true;
    } else {
        isMaxLevel = true;
    }
}

void LEquipView::showNameAndLevel() {
    lblName->setText(shownCard->mainSpec() ? shownCard->mainSpec()->name() : "");
    lblLevel->setText("(" + mlib::trf("Lv%u", shownCard->level()) + ")");
    // Centres name, gap and level as one group; both texts must be set first because their widths
    // are measured. In a layer 300 wide, a name of 100 and a level of 40 give (300 - 100 - 6 - 40)
    // / 2 = 77. The level then starts at 183 and ends at 223, which leaves 77 on the right too.
    const float nameX = (layerInfo->width() - lblName->width() - NAME_GAP - lblLevel->width()) * 0.5f;
    // With the horizontal anchor at 0, the positions set below are left edges.
    lblName->setAnchorPoint({0, lblName->anchorPoint().y});
    lblLevel->setAnchorPoint({0, lblLevel->anchorPoint().y});
    lblName->setPositionX(nameX);
    lblLevel->setPositionX(nameX + lblName->width() + NAME_GAP);
}

void LEquipView::showPieces() {
    // Record id 0 stands for an empty slot. For that, and for an id that LMemory cannot resolve,
    // the icon stays hidden as clear left it.
    const auto show = [this](unsigned recordId, Ref<LUserEquipCard>& slot, LCardViewSmallRichDisplay* icon) {
        if (recordId == 0) return;
        slot = memory().getEquipCard(recordId);
        if (!slot) return;
        icon->reward(LReward::create(slot.get()));
        icon->setVisible(true);
    };
    show(shownCard->weapon(), weaponCard, cardWeapon);
    show(shownCard->armor(), armorCard, cardArmor);
    show(shownCard->necklace(), necklaceCard, cardNecklace);
    // The mount follows the same rules as the pieces, but has its own type and its own lookup.
    if (shownCard->mount() == 0) return;
    mountCard = memory().getEquipMountCard(shownCard->mount());
    if (!mountCard) return;
    cardMount->reward(LReward::create(mountCard.get()));
    cardMount->setVisible(true);
}

void LEquipView::showAttributes() {
    // Empty slots are passed on as null pointers.
    const equip::AttributeTexts texts =
        equip::attributeTexts(shownCard, {weaponCard.get(), armorCard.get(), necklaceCard.get()}, mountCard.get());
    lblHp->setText(texts.hp);
    lblDefBreak->setText(texts.pierce);
    lblArmor->setText(texts.armor);
    lblPDef->setText(texts.pdef);
    lblHit->setText(texts.hit);
    lblCrit->setText(texts.critical);
    lblDamage->setText(texts.damage);
    lblSpeed->setText(texts.speed);
    lblHeal->setText(texts.heal);
    lblDex->setText(texts.dodge);
    lblTough->setText(texts.toughness);
    lblReduceDamage->setText(texts.reduceDamage);
}

void LEquipView::reloadSuits() {
    if (!shownCard->isShowEquipSuit()) {
        layerEquipSuit->setVisible(false);
        return;
    }
    layerEquipSuit->setVisible(true);
    // The unfold button is visible just while the rows are, so it serves as the record of the
    // panel's state and an opened panel stays open across a reload.
    layerEquipSuitView->setVisible(btnEquipSuitUnfold->isVisible());
    for (SuitRow& row : suitRows) {
        row.item->setVisible(false);
        row.spriteTitleIcon->setVisible(false);
    }
    const LMainSpec& spec = *shownCard->mainSpec();
    const bool sixStars = shownCard->equip_suit_reach_6_star();
    // The six-star row also appears for a card that can reach six stars but has not completed the
    // suit; it is then drawn as inactive.
    if (sixStars || shownCard->maxStar() == 6) {
        SuitRow& row = suitRows[SUIT_ROWS - 1];
        row.lblStarName->setText("6         ");
        showSuitRow(row, spec.equipbonus4Type(), spec.equipbonus4Value(), sixStars, true);
    }
    const bool russian = memory().language() == "ru-ru";
    // The index moves on only for levels that the card has, so the rows fill from the top without
    // gaps. With levels 1 and 3, the first two rows are used. Three levels at most can never reach
    // the last row, which is kept for six stars.
    size_t index = 0;
    for (const SuitLevel& level : fiveStarLevels(spec)) {
        if (!shownCard->equip_suit_have(level.level)) continue;
        SuitRow& row = suitRows[index++];
        row.lblStarName->setText((russian ? "5        +" : "5      +") + std::to_string(level.level));
        showSuitRow(row, level.type, level.value, shownCard->equip_suit_reach(level.level), false);
    }
}

void LEquipView::showSuitRow(SuitRow& row, unsigned bonusType, int bonusValue, bool active, bool sixStars) {
    row.item->setVisible(true);
    row.spriteTitleIcon->setVisible(true);
    // Inactive is tested first, here and for the star, so an unfinished six-star suit is grey like
    // the others.
    const Color3 color = !active ? SUIT_INACTIVE : sixStars ? SUIT_SIX_STARS : SUIT_FIVE_STARS;
    for (engine::Label* label : {row.lblStarName, row.lblSuitName, row.lblDesc}) label->setColor(color);
    const char* star = !active    ? "misc_equip_suit_star_d.png"
                       : sixStars ? "misc_equip_suit_star_6.png"
                                  : "misc_equip_suit_star.png";
    mlib::change_sprite_frame(row.spriteStar, star);
    const char* icon = suitIcon(bonusType, active);
    if (icon) {
        mlib::change_sprite_frame(row.spriteIcon, icon);
        mlib::change_sprite_frame(row.spriteTitleIcon, icon);
    }
    // A five-star level of an unknown kind keeps what its row showed; the six-star row always shows its own value.
    if (icon || sixStars) row.lblDesc->setText("+" + std::to_string(bonusValue));
}

void LEquipView::tappedSwitch(LCardViewSmallRichDisplay* icon, unsigned slot) {
    if (!shownCard) return;
    // The mount slot opens its list even when it is empty, while the other slots need a worn
    // piece. The list finds its card through mainCardCurSel, which is therefore set before the tab
    // is pushed.
    if (slot == SLOT_MOUNT) {
        memory().mainCardCurSel(shownCard);
        MainScene::pushTab(TAB_EQUIP_SELECT, tabNumber(SLOT_MOUNT), true, false);
        return;
    }
    // During this guide step a tap leads to enhancement even if the piece could evolve, so the
    // check in openGrowth is bypassed.
    if (memory().curConversationID() == CONVERSATION_WEAPON_TAPPED) {
        memory().enhanceTargetEquipCard(shownCard->getUserEquipByType(slot));
        MainScene::pushTab(TAB_EQUIP_GROWTH, tabNumber(GROWTH_ENHANCE), true, false);
        return;
    }
    // clear sets the icon's reward to null, so a tap on an empty slot ends here.
    const LReward* shown = icon->reward();
    auto* piece = shown ? cast<LUserEquipCard>(shown->context()) : nullptr;
    if (!piece) return;
    openGrowth(piece, slot);
}

// Sends a piece that can evolve to the evolution page and any other to enhancement. In both cases
// the state in LMemory is written before pushTab, so that it is in place when the tab opens.
void LEquipView::openGrowth(LUserEquipCard* piece, unsigned slot) {
    if (!piece->canEvolve()) {
        memory().enhanceTargetEquipCard(shownCard->getUserEquipByType(slot));
        MainScene::pushTab(TAB_EQUIP_GROWTH, tabNumber(GROWTH_ENHANCE), true, false);
        return;
    }
    bool enough = false;
    memory().evolveSrcEquipCard(piece);
    memory().evolveDstEquipCard(piece->createEvolveTargetCard());
    memory().equipEvolveMaterials(memory().getEvolveMaterials(piece, enough));
    memory().isEquipEvolveMaterialEnough(enough);
    MainScene::pushTab(TAB_EQUIP_GROWTH, tabNumber(GROWTH_EVOLVE), true, false);
}

void LEquipView::onEnhanceTapped() {
    // The flag dates from the last reload, which also stored the target card, so the tab needs
    // only its page number.
    if (isMaxLevel)
        LTextTooltipView::show(tr("这张卡牌已经升级到了满级。"));
    else
        MainScene::pushTab(TAB_GROWTH, tabNumber(GROWTH_ENHANCE), true, false);
}

void LEquipView::onEvolveTapped() {
    if (cannotEvolve)
        LTextTooltipView::show(tr("这张卡牌不能再进阶了。"));
    else
        MainScene::pushTab(TAB_GROWTH, tabNumber(GROWTH_EVOLVE), true, false);
}

void LEquipView::onSelectCardTapped() {
    auto* list =
        dynamic_cast<mlib::MEventDispatcher*>(MainScene::pushTab(TAB_MAIN_CARD_FOR_EQUIP, nullptr, true, false));
    // A pick in the list reaches the same handler as LMemory's own event. Nothing is registered if
    // no tab came back or it dispatches no events.
    if (list) list->addEventListener(events::MAIN_CARD_SELECTED, this, &LEquipView::onCardSelected);
}

void LEquipView::onTakeOffTapped() {
    if (!shownCard) return;
    auto* request = LMessageCenter::SharedInstance()->takeoff(shownCard, nullptr, nullptr, nullptr, mountCard.get());
    // The callback holds a reference to the page, so the page still exists when the answer comes.
    // The slots are redrawn only after success, not when the request is sent.
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

void LEquipView::onHelpTapped() {
    const Size design = mlib::get_design_resolution_size();
    // The margin is the total for both sides: a design size of 640 by 960 gives a popup of 600 by
    // 920.
    auto* help = LEquipHelpView::createWithCCB({design.width - HELP_MARGIN, design.height - HELP_MARGIN});
    mlib::MScreenManager::popup(help);
}

void LEquipView::onTabShown() {
    // The step is captured by value because the inner function runs when the dialog closes, after
    // this method has returned.
    const auto moveOn = [](unsigned next) { return [next] { memory().curConversationID(next); }; };
    if (memory().curConversationID() == CONVERSATION_SELECT_CARD)
        guide::whenClosed(LDialogView::showConversation(CONVERSATION_SELECT_CARD, btnSelectCard()),
                          moveOn(CONVERSATION_CARD_PICKED));
    else if (memory().curConversationID() == CONVERSATION_WEAPON)
        guide::whenClosed(LDialogView::showConversation(CONVERSATION_WEAPON, btWeapon()),
                          moveOn(CONVERSATION_WEAPON_TAPPED));
    // The reload does not wait for the dialog, so the page is up to date while the conversation is
    // still open.
    reloadData();
}
