/*
 * Draws one guild building at a time, with its current and next level, and sends the request that
 * raises it. module_ holds the building on show: a button tap sets it, and reloadData redraws the
 * buttons, picks the panel and lets the method for that building fill it in. The guild is fetched
 * anew from LMemory on each redraw, and LMemory's update event also triggers reloadData while the
 * view is on stage. A successful upgrade claims free badges, unlocks a newly opened building,
 * plays the effects and refreshes the panel. A small wealth bar follows at the end.
 */
#include "Classes/views/guild/LGuildUpgradeView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildBadge.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Guild.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/guild/LModuleTabButton.h"
#include "Classes/views/home/MainScene.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MFrameAnimation.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MScrollView.h"
#include "mlib/ccext/MUtils.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LGuildUpgradeView> LGuildUpgradeViewLoader;
const LayoutLoader<LInfoBarForGuildUpgrade> LInfoBarForGuildUpgradeLoader;

namespace {

// The values double as ids: they go into checkModuleOpen, getSpec and the upgrade request, and are
// compared with open_module in the reply. Renumbering them here alone would address other
// buildings.
enum Building : unsigned { GREAT_HALL = 1, SHOP = 2, SHRINE = 3, RESEARCH = 4 };

// Marks a price or a guild level that the guild does not reach yet; updateCost and
// updateGuildLevelRequire choose between it and the normal colour.
constexpr Color3 SHORT{255, 12, 12};
constexpr Color3 WHITE{255, 255, 255};
constexpr Color3 WEALTH{255, 229, 39};
constexpr float ARROW_BOB = 10;
constexpr float ARROW_SECONDS = 0.5f;
constexpr float TEXT_EXTRA = 5;
constexpr float ROW_GAP = 10;
constexpr float REQUIRE_GAP = 5;
constexpr float EFFECT_FPS = 12;
constexpr float EFFECT_INSET = 130;
constexpr float EFFECT_DROP = 30;
constexpr int EFFECT_Z = 10;
constexpr int OPEN_EFFECT_Z = 1000;
constexpr int BLOCKER_PRIORITY = -150;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

const LConfig& config() {
    return *LConfig::sharedInstance();
}

std::string number(unsigned value) {
    return std::to_string(value);
}

/// Plays a frame animation once where `place` says, and takes the sprite away at its end, with frames or without.
void playOnce(const std::string& name, Node* parent, Point position, Point anchor, int zOrder, float scaleBy = 1) {
    // Making the animation first loads its sheet, whose first frame the sprite shows.
    Action* frames = animate(MFrameAnimation::createAnimation(lutils::get_animation_filename(name), EFFECT_FPS));
    Sprite* effect = lutils::get_sprite_for_animation(name, 2, 0);
    effect->setAnchorPoint(anchor);
    effect->setPosition(position);
    // Multiplies the scale the sprite came with, so the default of 1 leaves it as it is.
    effect->setScale(effect->scaleX() * scaleBy);
    parent->addChild(effect, zOrder);
    // Removal is the last step of the sequence, so callers need not keep or clean up the sprite.
    effect->runAction(sequence(frames, removeSelf()));
}

}  // namespace

void LGuildUpgradeView::bind(Bindings& layout) {
    layout.member("layerWealth", layerWealth);
    layout.member("lblGuildWealth", lblGuildWealth);
    layout.member("lblLevel", lblLevel);
    layout.member("lblIntroduction", lblIntroduction);
    layout.member("lblNextHint", lblNextHint);
    layout.member("btnGreatHall", btnGreatHall);
    layout.member("btnShop", btnShop);
    layout.member("btnShrine", btnShrine);
    layout.member("btnResearch", btnResearch);
    layout.member("btnShrineDisable", btnShrineDisable);
    layout.member("btnResearchDisable", btnResearchDisable);
    layout.member("btnUpgrade", btnUpgrade);
    layout.member("spriteGreatHallSelect", spriteGreatHallSelect);
    layout.member("spriteGreatHallUnselect", spriteGreatHallUnselect);
    layout.member("spriteShopSelect", spriteShopSelect);
    layout.member("spriteShopUnselect", spriteShopUnselect);
    layout.member("spriteShrineSelect", spriteShrineSelect);
    layout.member("spriteShrineUnselect", spriteShrineUnselect);
    layout.member("spriteShrineDisable", spriteShrineDisable);
    layout.member("spriteResearchSelect", spriteResearchSelect);
    layout.member("spriteResearchUnselect", spriteResearchUnselect);
    layout.member("spriteResearchDisable", spriteResearchDisable);
    layout.member("spriteArrow", spriteArrow);
    layout.member("scrollView", scrollView);
    layout.member("layerIntroduction", layerIntroduction);
    layout.member("titleEffectNode", titleEffectNode);
    layout.member("layerGreatHall", layerGreatHall);
    layout.member("layerGreatHallLimit", layerGreatHallLimit);
    layout.member("layerGreatHallCost", layerGreatHallCost);
    layout.member("layerGreatHallOpen", layerGreatHallOpen);
    layout.member("layerGreatHallMax", layerGreatHallMax);
    layout.member("lblMemberLimitTitle", lblMemberLimitTitle);
    layout.member("lblMemberLimitCur", lblMemberLimitCur);
    layout.member("lblMemberLimitNext", lblMemberLimitNext);
    layout.member("lblGreatHallCostTitle", lblGreatHallCostTitle);
    layout.member("lblGreatHallCost", lblGreatHallCost);
    layout.member("lblGreatHallOpenHint", lblGreatHallOpenHint);
    layout.member("lblMemberLimitTitleMax", lblMemberLimitTitleMax);
    layout.member("lblMemberLimitCurMax", lblMemberLimitCurMax);
    layout.member("spriteMemberLimit", spriteMemberLimit);
    layout.member("spriteGreatHallCost", spriteGreatHallCost);
    layout.member("layerShop", layerShop);
    layout.member("layerShopMax", layerShopMax);
    layout.member("lblShopRequireTitle", lblShopRequireTitle);
    layout.member("lblShopRequire", lblShopRequire);
    layout.member("lblShopCostTitle", lblShopCostTitle);
    layout.member("lblShopCost", lblShopCost);
    layout.member("spriteShopCost", spriteShopCost);
    layout.member("layerShrine", layerShrine);
    layout.member("layerShrineMax", layerShrineMax);
    layout.member("lblShrineRequireTitle", lblShrineRequireTitle);
    layout.member("lblShrineRequire", lblShrineRequire);
    layout.member("lblShrineSpiritLevelTitle", lblShrineSpiritLevelTitle);
    layout.member("lblShrineSpiritLevelCur", lblShrineSpiritLevelCur);
    layout.member("lblShrineSpiritLevelNext", lblShrineSpiritLevelNext);
    layout.member("lblShrineAltarTitle", lblShrineAltarTitle);
    layout.member("lblShrineAltarCur", lblShrineAltarCur);
    layout.member("lblShrineAltarNext", lblShrineAltarNext);
    layout.member("lblShrineCostTitle", lblShrineCostTitle);
    layout.member("lblShrineCost", lblShrineCost);
    layout.member("lblShrineSpiritLevelTitleMax", lblShrineSpiritLevelTitleMax);
    layout.member("lblShrineSpiritLevelCurMax", lblShrineSpiritLevelCurMax);
    layout.member("lblShrineAltarTitleMax", lblShrineAltarTitleMax);
    layout.member("lblShrineAltarCurMax", lblShrineAltarCurMax);
    layout.member("spriteShrineSpiritLevel", spriteShrineSpiritLevel);
    layout.member("spriteShrineAltar", spriteShrineAltar);
    layout.member("spriteShrineCost", spriteShrineCost);
    layout.member("layerResearch", layerResearch);
    layout.member("layerResearchMax", layerResearchMax);
    layout.member("lblResearchRequireTitle", lblResearchRequireTitle);
    layout.member("lblResearchRequire", lblResearchRequire);
    layout.member("lblResearchLevelTitle", lblResearchLevelTitle);
    layout.member("lblResearchLevelCur", lblResearchLevelCur);
    layout.member("lblResearchLevelNext", lblResearchLevelNext);
    layout.member("lblResearchCostTitle", lblResearchCostTitle);
    layout.member("lblResearchCost", lblResearchCost);
    layout.member("lblResearchLevelTitleMax", lblResearchLevelTitleMax);
    layout.member("lblResearchLevelCurMax", lblResearchLevelCurMax);
    layout.member("spriteResearchLevel", spriteResearchLevel);
    layout.member("spriteResearchCost", spriteResearchCost);
    layout.tap("onBackTapped", [] { MainScene::pushTab(TAB_GUILD_GREAT_HALL, nullptr, true, false); });
    // Makes one tap handler per building; the id is captured by value because the handler runs
    // long after bind has returned.
    const auto choose = [this](unsigned building) {
        return [this, building] {
            LAudio::playEffect(AudioEffect_t::GuildUpgradeCash);
            module(building);
        };
    };
    layout.tap("onGreatHallTapped", choose(GREAT_HALL));
    layout.tap("onShopTapped", choose(SHOP));
    layout.tap("onShrineTapped", choose(SHRINE));
    layout.tap("onResearchTapped", choose(RESEARCH));
    // A tap on a locked building only runs the check and ignores its result; module_ stays, so the
    // panel of a locked building is not opened from here.
    layout.tap("onShrineDisableTapped", [] { lutils::check_guild_module_open(SHRINE, true); });
    layout.tap("onResearchDisableTapped", [] { lutils::check_guild_module_open(RESEARCH, true); });
    layout.tap("onUpgradeTapped", this, &LGuildUpgradeView::onUpgradeTapped);
}

void LGuildUpgradeView::onLoaded() {
    layerWealth->tooltip(lutils::get_guild_wealth_tips_view());
    // Taken from the layout before any content is put in; reloadData later compares the height of
    // the text with it.
    scrollViewSize = scrollView->contentSize();
    scrollView->setScroll(false);
    scrollView->setDirection(ScrollView::Direction::Vertical);
    scrollView->setViewSize(scrollViewSize);
    scrollView->addEventListener(MScrollView::EVENT_SCROLLING, this, &LGuildUpgradeView::updateSpriteArrow);
    // Up 10 in half a second and down 10 in the next, so a cycle takes one second and ends where
    // it began; unequal moves would make the arrow drift.
    spriteArrow->runAction(
        repeatForever(sequence(moveBy(ARROW_SECONDS, {0, ARROW_BOB}), moveBy(ARROW_SECONDS, {0, -ARROW_BOB}))));
    updateSpriteArrow();
}

void LGuildUpgradeView::onEnter() {
    FromLayout::onEnter();
    // Registered on each enter and dropped in onExit, so the two must stay paired.
    memory().addEventListener(LMemory::EVENT_GUILD_DATA_UPDATED, this, &LGuildUpgradeView::reloadData);
}

void LGuildUpgradeView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // Each entry starts at the great hall, whatever was chosen before, and this call is also what
    // first fills the page.
    module(GREAT_HALL);
}

void LGuildUpgradeView::onExit() {
    // Stops guild updates from redrawing a view that has left the stage.
    memory().removeEventListenerFor(this);
    FromLayout::onExit();
}

// Selects a building and redraws the whole page. It does not test whether the building is open;
// the buttons take care of that.
void LGuildUpgradeView::module(unsigned building) {
    module_ = building;
    reloadData();
}

// Redraws everything for module_, in a fixed order: buttons and panels first, then the texts, and
// last the scroll area, whose height depends on the text just set. Without a guild it returns
// early and the page stays as it was.
void LGuildUpgradeView::reloadData() {
    const LGuild* guild = memory().guild();
    if (!guild) return;
    const bool shrineOpen = guild->checkModuleOpen(SHRINE);
    const bool researchOpen = guild->checkModuleOpen(RESEARCH);
    btnShrine->setEnabled(shrineOpen);
    btnResearch->setEnabled(researchOpen);
    btnShrineDisable->setVisible(!shrineOpen);
    btnResearchDisable->setVisible(!researchOpen);
    btnGreatHall->setSelected(module_ == GREAT_HALL);
    btnShop->setSelected(module_ == SHOP);
    btnShrine->setSelected(module_ == SHRINE);
    btnResearch->setSelected(module_ == RESEARCH);

    spriteGreatHallSelect->setVisible(module_ == GREAT_HALL);
    spriteGreatHallUnselect->setVisible(module_ != GREAT_HALL);
    spriteShopSelect->setVisible(module_ == SHOP);
    spriteShopUnselect->setVisible(module_ != SHOP);
    // An open building shows either its selected or its unselected sprite; a locked one shows only
    // the disabled sprite, even if it is the one in module_.
    spriteShrineSelect->setVisible(shrineOpen && module_ == SHRINE);
    spriteShrineUnselect->setVisible(shrineOpen && module_ != SHRINE);
    spriteShrineDisable->setVisible(!shrineOpen);
    spriteResearchSelect->setVisible(researchOpen && module_ == RESEARCH);
    spriteResearchUnselect->setVisible(researchOpen && module_ != RESEARCH);
    spriteResearchDisable->setVisible(!researchOpen);

    layerGreatHall->setVisible(module_ == GREAT_HALL);
    layerShop->setVisible(module_ == SHOP);
    layerShrine->setVisible(module_ == SHRINE);
    layerResearch->setVisible(module_ == RESEARCH);
    // All last-level panels are hidden first, since showNextLevel only ever turns one on.
    // Otherwise the panel of a building at its last level would remain when another is chosen.
    for (Layer* last : {layerGreatHallMax.get(), layerShopMax.get(), layerShrineMax.get(), layerResearchMax.get()})
        last->setVisible(false);
    // Has to follow the visibility changes above, because it may swap the building's panel for the
    // last-level one, and to precede the measuring below, because it sets the introduction text.
    reloadDataForUpgrade();

    // The introduction scrolls only when it is taller than its window.
    const float height = lblIntroduction->height() + TEXT_EXTRA;
    // The layer grows with the text. A label 195 high gives a layer of 200, and with its top-left
    // anchor placed at y 200 the spare 5 lies below the text.
    layerIntroduction->setContentSize({layerIntroduction->width(), height});
    lblIntroduction->setIgnoresAnchorForPosition(false);
    lblIntroduction->setAnchorPoint({0, 1});
    lblIntroduction->setPosition(0, height);
    // The layer is moved from its place in the layout into the scroll view once; on later reloads
    // it is already the container and only its size changes.
    if (scrollView->container() != layerIntroduction) {
        Ref<Layer> content = layerIntroduction;
        content->removeFromParent();
        scrollView->setContainer(content);
    }
    // The minimum offset is the end at which updateSpriteArrow still shows the arrow, so each
    // redraw starts the text afresh instead of keeping the offset of the previous building.
    scrollView->setContentOffset(scrollView->minContentOffset());
    // Strictly taller, in step with the arrow's own test: text that just fits neither scrolls nor
    // shows an arrow.
    scrollView->setTouchEnabled(height > scrollViewSize.height);
    updateSpriteArrow();
}

// Hides the arrow when the text fits its window or has been scrolled to the maximum offset. It
// runs on each scrolling event and after each redraw, since either can change the answer.
void LGuildUpgradeView::updateSpriteArrow() {
    if (layerIntroduction->height() <= scrollView->viewSize().height) return spriteArrow->setVisible(false);
    spriteArrow->setVisible(scrollView->contentOffset().y < scrollView->maxContentOffset().y);
}

// Refreshes the wealth and the chosen building's panel but leaves buttons and scroll position
// alone. The building methods called from here use the guild without testing it, so they rely on
// the null check made here.
void LGuildUpgradeView::reloadDataForUpgrade() {
    const LGuild* guild = memory().guild();
    if (!guild) return;
    lblGuildWealth->setText(number(guild->wealth()));
    switch (module_) {
        case GREAT_HALL: return reloadDataForGreatHall();
        case SHOP: return reloadDataForShop();
        case SHRINE: return reloadDataForShrine();
        case RESEARCH: return reloadDataForResearch();
        default: return;
    }
}

// Fills the shared title and introduction, then looks up the record one level above the current
// one. At level 3 it asks for level 4; if there is none, the upgrade button and hint go and the
// last-level panel replaces the normal one. It never turns the normal panel back on, which is left
// to reloadData.
bool LGuildUpgradeView::showNextLevel(Layer* panel, Layer* maxPanel, unsigned building, const char* levelFormat,
                                      const char* introduction) {
    const LGuild* guild = memory().guild();
    const LGuildConfigSpec* current = guild->getSpec(building);
    lblLevel->setText(mlib::trf(levelFormat, current ? current->level() : 0));
    lblIntroduction->setText(tr(introduction));
    // Without a current record there is no next one either: the title reads level 0, the
    // last-level panel is shown, and the callers stop before filling in numbers.
    const LGuildConfigSpec* next = current ? LGuildConfigSpec::getSpec(building, current->level() + 1) : nullptr;
    btnUpgrade->setVisible(next != nullptr);
    lblNextHint->setVisible(next != nullptr);
    if (!next) {
        panel->setVisible(false);
        maxPanel->setVisible(true);
    }
    return next != nullptr;
}

// Shows how the member limit grows and whether the next hall level opens another building. The
// guild's own extra places are added to both limits: 20 and 25 in the records with 5 extra read as
// 25 and 30.
void LGuildUpgradeView::reloadDataForGreatHall() {
    const LGuild* guild = memory().guild();
    const bool hasNext = showNextLevel(
        layerGreatHall, layerGreatHallMax, GREAT_HALL, "中心（Lv %u）",
        "1.中心的等级即是zu村的等级。\n2.中心等级越高，zu村成员上限就越高。\n3.其他建筑的等级不能超过中心的等级。");
    const LGuildConfigSpec* current = guild->getSpec(GREAT_HALL);
    if (!current) return;
    const unsigned extra = guild->memberIncreasedValue();
    if (!hasNext) {
        lblMemberLimitCurMax->setText(number(current->greatHallMemberLimit() + extra));
        return adjustForTitleContent(lblMemberLimitTitleMax, lblMemberLimitCurMax);
    }
    // Not null here, because showNextLevel has just found a record with this same lookup. The
    // shrine and the academy depend on the same rule.
    const LGuildConfigSpec* next = LGuildConfigSpec::getSpec(GREAT_HALL, current->level() + 1);
    // Cleared first, since an earlier level may have shown this row and the tests below only turn
    // it on.
    layerGreatHallOpen->setVisible(false);
    lblMemberLimitCur->setText(number(current->greatHallMemberLimit() + extra));
    lblMemberLimitNext->setText(number(next->greatHallMemberLimit() + extra));
    // The price of a step is read from the record of the level being left, while the new limit
    // comes from the next one.
    updateCost(lblGreatHallCost, current);
    adjustForUpgrade(lblMemberLimitTitle, lblMemberLimitCur, spriteMemberLimit, lblMemberLimitNext);
    adjustForCost(lblGreatHallCostTitle, spriteGreatHallCost, lblGreatHallCost);
    // Compared for equality, so the hint appears only on the step that opens the building: with an
    // opening level of 5 it shows at hall level 4 and not before or after. If both buildings
    // opened at one level, only the shrine would be named.
    if (next->level() == config().getGuildModuleOpenLevel(SHRINE)) {
        layerGreatHallOpen->setVisible(true);
        lblGreatHallOpenHint->setText(tr("圣地开放"));
    } else if (next->level() == config().getGuildModuleOpenLevel(RESEARCH)) {
        layerGreatHallOpen->setVisible(true);
        lblGreatHallOpenHint->setText(tr("研究所开放"));
    }
    const float height = layerGreatHallLimit->parent()->height();
    if (layerGreatHallOpen->isVisible()) {
        for (Layer* row : {layerGreatHallLimit.get(), layerGreatHallCost.get(), layerGreatHallOpen.get()}) {
            row->setIgnoresAnchorForPosition(false);
            row->setAnchorPoint({0, 0});
        }
        // Three rows share the height in thirds, each placed by its lower left corner: with a
        // height of 90 they stand at 60, 30 and 0.
        layerGreatHallLimit->setPosition(0, height * 2 / 3);
        layerGreatHallCost->setPosition(0, height / 3);
        layerGreatHallOpen->setPosition(0, 0);
    } else {
        layerGreatHallLimit->setIgnoresAnchorForPosition(false);
        layerGreatHallCost->setIgnoresAnchorForPosition(false);
        // With two rows both sit on the middle line, the limit growing up from it and the cost
        // hanging down. The cost row's anchor differs from the three-row case, so anchors are set
        // again in each branch.
        layerGreatHallLimit->setAnchorPoint({0, 0});
        layerGreatHallCost->setAnchorPoint({0, 1});
        layerGreatHallLimit->setPosition(0, height / 2);
        layerGreatHallCost->setPosition(0, height / 2);
    }
}

// The shop has no figures to compare, so at its last level the panel swap in showNextLevel is all
// there is to do.
void LGuildUpgradeView::reloadDataForShop() {
    const bool hasNext =
        showNextLevel(layerShop, layerShopMax, SHOP, "商店（Lv %u）", "1.升级zu村商店可以购买高等级物品。");
    const LGuildConfigSpec* current = memory().guild()->getSpec(SHOP);
    if (!hasNext || !current) return;
    updateGuildLevelRequire(lblShopRequire, current);
    updateCost(lblShopCost, current);
    constrainPositionTo(lblShopRequire, lblShopRequireTitle);
    adjustForCost(lblShopCostTitle, spriteShopCost, lblShopCost);
}

// Shows two figures, the highest boss level and the number of bosses. At the last level each is
// centred alone on its line; otherwise each gets a current and a next value with an arrow between.
void LGuildUpgradeView::reloadDataForShrine() {
    const bool hasNext = showNextLevel(
        layerShrine, layerShrineMax, SHRINE, "圣地（Lv %u）",
        "1.升级圣地可以召唤高等级的Gorrath。\n2.升级圣地可能开启更多的祭坛，每个祭坛一天可以召唤一次Gorrath。");
    const LGuildConfigSpec* current = memory().guild()->getSpec(SHRINE);
    if (!current) return;
    if (!hasNext) {
        lblShrineSpiritLevelCurMax->setText(number(current->shrineBossMaxLevel()));
        lblShrineAltarCurMax->setText(number(current->shrineBossCount()));
        adjustForTitleContent(lblShrineSpiritLevelTitleMax, lblShrineSpiritLevelCurMax);
        return adjustForTitleContent(lblShrineAltarTitleMax, lblShrineAltarCurMax);
    }
    const LGuildConfigSpec* next = LGuildConfigSpec::getSpec(SHRINE, current->level() + 1);
    // As with the price, the guild level needed for the step is kept in the current level's
    // record.
    updateGuildLevelRequire(lblShrineRequire, current);
    lblShrineSpiritLevelCur->setText(number(current->shrineBossMaxLevel()));
    lblShrineSpiritLevelNext->setText(number(next->shrineBossMaxLevel()));
    lblShrineAltarCur->setText(number(current->shrineBossCount()));
    lblShrineAltarNext->setText(number(next->shrineBossCount()));
    updateCost(lblShrineCost, current);
    constrainPositionTo(lblShrineRequire, lblShrineRequireTitle);
    // Runs after the texts are set, because the arrow's place depends on the width of the current
    // value; a change from 9 to 10 moves it.
    adjustForUpgrade(lblShrineSpiritLevelTitle, lblShrineSpiritLevelCur, spriteShrineSpiritLevel,
                     lblShrineSpiritLevelNext);
    adjustForUpgrade(lblShrineAltarTitle, lblShrineAltarCur, spriteShrineAltar, lblShrineAltarNext);
    adjustForCost(lblShrineCostTitle, spriteShrineCost, lblShrineCost);
}

// Follows the shrine's pattern with a single figure, the highest technology level that can be
// learned.
void LGuildUpgradeView::reloadDataForResearch() {
    const bool hasNext = showNextLevel(layerResearch, layerResearchMax, RESEARCH, "研究所（Lv %u）",
                                       "1.升级研究所可以学习更高级的zu村科技。");
    const LGuildConfigSpec* current = memory().guild()->getSpec(RESEARCH);
    if (!current) return;
    if (!hasNext) {
        lblResearchLevelCurMax->setText(number(current->researchTechMaxLevel()));
        return adjustForTitleContent(lblResearchLevelTitleMax, lblResearchLevelCurMax);
    }
    const LGuildConfigSpec* next = LGuildConfigSpec::getSpec(RESEARCH, current->level() + 1);
    updateGuildLevelRequire(lblResearchRequire, current);
    lblResearchLevelCur->setText(number(current->researchTechMaxLevel()));
    lblResearchLevelNext->setText(number(next->researchTechMaxLevel()));
    updateCost(lblResearchCost, current);
    constrainPositionTo(lblResearchRequire, lblResearchRequireTitle);
    adjustForUpgrade(lblResearchLevelTitle, lblResearchLevelCur, spriteResearchLevel, lblResearchLevelNext);
    adjustForCost(lblResearchCostTitle, spriteResearchCost, lblResearchCost);
}

// Turns red only when the guild's level is below the required one; an equal level is enough.
// Without a guild the text keeps the plain colour.
void LGuildUpgradeView::updateGuildLevelRequire(Label* label, const LGuildConfigSpec* record) {
    const LGuild* guild = LMemory::SharedInstance()->guild();
    label->setText(mlib::trf("zu村等级%u", record->guild_level()));
    label->setFillColor(guild && guild->level() < record->guild_level() ? SHORT : WHITE);
}

// Wealth equal to the price is enough. With a price of 100, a wealth of 99 shows red and 100 shows
// the wealth colour.
void LGuildUpgradeView::updateCost(Label* label, const LGuildConfigSpec* record) {
    const LGuild* guild = LMemory::SharedInstance()->guild();
    label->setText(number(record->upgrade_cost()));
    label->setFillColor(guild && guild->wealth() < record->upgrade_cost() ? SHORT : WEALTH);
}

// Lines up title, icon and cost without gaps. The sums take title and cost as anchored at the left
// and the icon in its middle: a title at 10 and 60 wide with an icon 20 wide after scaling puts
// the icon at 80 and the cost at 90.
void LGuildUpgradeView::adjustForCost(Node* title, Node* icon, Node* cost) {
    const float width = icon->width() * icon->scaleX();
    icon->setPositionX(title->positionX() + title->width() + width / 2);
    cost->setPositionX(icon->positionX() + width / 2);
}

// Sets current value, arrow and next value in a row after the title, with a gap on both sides of
// the arrow. A title at 0 and 100 wide, a current value 30 wide and an arrow 20 wide give 100, 150
// and 170.
void LGuildUpgradeView::adjustForUpgrade(Node* title, Node* current, Node* arrow, Node* next) {
    const float width = arrow->width() * arrow->scaleX();
    current->setPositionX(title->positionX() + title->width());
    arrow->setPositionX(current->positionX() + current->width() + width / 2 + ROW_GAP);
    next->setPositionX(arrow->positionX() + width / 2 + ROW_GAP);
}

// Centres the pair as one block in the title's parent, which must also be the content's parent for
// the sums to hold. In a width of 300, a title of 120 and a content of 60 start at 60 and 180.
void LGuildUpgradeView::adjustForTitleContent(Node* title, Node* content) {
    const float width = title->parent()->width();
    title->setPositionX((width - (title->width() + content->width())) / 2);
    content->setPositionX(title->positionX() + title->width());
}

// Puts the node just right of the other one: a title at 10 and 80 wide gives 95. Only the
// horizontal position changes.
void LGuildUpgradeView::constrainPositionTo(Node* node, Node* other) {
    node->setPositionX(other->positionX() + other->width() + REQUIRE_GAP);
}

// ---- The upgrade ----

void LGuildUpgradeView::onUpgradeTapped() {
    // The check comes before the request, so a refused upgrade sends nothing and opens no blocker.
    if (!lutils::check_guild_upgrade(memory().guild(), memory().guildInfo(), module_, true)) return;
    auto* request = LMessageCenter::SharedInstance()->upgradeGuild(module_);
    request->lock<LGuildUpgradeView>(
        this, [](LGuildUpgradeView& view) { view.openBusyLayer(); },
        [](LGuildUpgradeView& view) { view.closeBusyLayer(); });
    // The Ref keeps the view alive until the reply arrives, even if the player has left the page
    // by then.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->claimFreeBadges();
        // Names the building this upgrade has opened; a value other than the shrine's or the
        // academy's id unlocks nothing.
        const unsigned opened = reply["open_module"].asUInt();
        if (opened == SHRINE) self->openShrine();
        if (opened == RESEARCH) self->openResearch();
        self->showEffect();
        // This refresh leaves the building buttons untouched, which is why openShrine and
        // openResearch switch them over themselves.
        self->reloadDataForUpgrade();
    });
    request->onError([] { LAudio::playEffect(AudioEffect_t::GuildUpgradeFail); });
    request->send();
}

void LGuildUpgradeView::openBusyLayer() {
    // A blocker already up is kept, so repeated calls never stack a second one that closeBusyLayer
    // could not reach.
    if (busyLayer) return;
    const Size design = mlib::get_design_resolution_size();
    busyLayer = Layer::create(design);
    mlib::MScreenManager::popup(busyLayer, {.modal = false});
    if (auto* container = mlib::MPopupContainer::getPopupContainer(busyLayer))
        container->setTouchPriority(BLOCKER_PRIORITY);
}

// The member is emptied before the popup closes, so a second call does nothing and a later upgrade
// can open a new blocker.
void LGuildUpgradeView::closeBusyLayer() {
    if (busyLayer) mlib::MScreenManager::closePopup(std::exchange(busyLayer, nullptr));
}

// Sends one request for each free badge that the guild's level now allows and that is still
// locked. At level 5 a locked badge for level 5 is requested, while one for level 6 is passed
// over.
void LGuildUpgradeView::claimFreeBadges() {
    const LGuild* guild = memory().guild();
    const LUser* player = memory().hostProfile();
    if (!guild || !player) return;
    for (LGuildBadge* badge : LGuildBadge::getFreeBadgeAfterUpdateLevelNoAdded()) {
        if (badge->guildLevel() > guild->level() || badge->state() != LGuildBadge::LOCKED) continue;
        auto* claim = LMessageCenter::SharedInstance()->buyGUildBadge(
            badge->badgeId(), badge->costDiamond(), badge->nameStr(), player->nickname(), badge->member_inc());
        claim->onSuccess([] {});
        claim->send();
    }
}

// Brings the shrine's button and sprites to the open state without a full redraw, which would also
// reset the scroll position. The sprite follows the button's selection, as in reloadData.
void LGuildUpgradeView::openShrine() {
    btnShrine->setEnabled(true);
    btnShrineDisable->setVisible(false);
    spriteShrineSelect->setVisible(btnShrine->isSelected());
    spriteShrineUnselect->setVisible(!btnShrine->isSelected());
    spriteShrineDisable->setVisible(false);
    // The selected sprite serves only as a place: the effect goes to its parent, so it is seen
    // even while that sprite is hidden.
    showModuleOpenEffect(spriteShrineSelect);
}

// Does for the academy what openShrine does for the shrine; a change to one state rule belongs in
// both and in reloadData.
void LGuildUpgradeView::openResearch() {
    btnResearch->setEnabled(true);
    btnResearchDisable->setVisible(false);
    spriteResearchSelect->setVisible(btnResearch->isSelected());
    spriteResearchUnselect->setVisible(!btnResearch->isSelected());
    spriteResearchDisable->setVisible(false);
    showModuleOpenEffect(spriteResearchSelect);
}

void LGuildUpgradeView::showModuleOpenEffect(Node* node) {
    playOnce("spirit_devour", node->parent(), node->position(), {0.5f, 0.5f}, OPEN_EFFECT_Z);
}

// Plays the success sound and three animations: a mirrored pair at the upgrade button and one at
// the title.
void LGuildUpgradeView::showEffect() {
    LAudio::playEffect(AudioEffect_t::GuildUpgradeTech);
    const float factor = director().contentScaleFactor();
    // Both sizes follow the button's width. At a width of 200 and a factor of 1, the inset is 70
    // and the scale 3.
    const float inset = btnUpgrade->width() * factor - EFFECT_INSET;
    const Point at = btnUpgrade->position();
    const float scaleBy = btnUpgrade->width() * 1.5f / 100 * factor;
    // Anchored at its lower left and set left of the button's position; its twin is anchored at
    // the lower right and set as far to the right, so both extend inward.
    playOnce("eff_guild_upgrade_success", btnUpgrade->parent(), {at.x - inset, at.y - EFFECT_DROP}, {0, 0}, EFFECT_Z,
             scaleBy);
    playOnce("eff_guild_upgrade_success", btnUpgrade->parent(), {at.x + inset, at.y - EFFECT_DROP}, {1, 0}, EFFECT_Z,
             scaleBy);
    playOnce("eff_guild_upgrade_title", titleEffectNode->parent(), titleEffectNode->position(), {0.5f, 0.5f}, 0);
}

// ---- The wealth bar ----

void LInfoBarForGuildUpgrade::bind(Bindings& layout) {
    layout.member("lblWealth", lblWealth);
    // The tap is bound to an empty handler, so pressing there changes nothing.
    layout.tap("onClearTapped", [] {});
}

void LInfoBarForGuildUpgrade::onEnter() {
    InLayout::onEnter();
    reloadData();
}

// Reads the wealth once per call and listens to no updates, so a change while the bar is in view
// needs another call. Without a guild it shows 0.
void LInfoBarForGuildUpgrade::reloadData() {
    const LGuild* guild = memory().guild();
    lblWealth->setText(number(guild ? guild->wealth() : 0));
}
