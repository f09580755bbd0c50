/*
 * Lists the guild's technologies, one to a row, and lets the player learn the next level for
 * contribution and renown. The page measures each row with a cell of its own, notes whether the
 * costs need a second line and passes that on to the cell that is drawn. A tap slides out a row's
 * learn bar and closes the others through an event on LMemory. After a successful request the cell
 * reads its new level, starts the effect and sends the learned event; the page then reloads at the
 * same scroll position and ignores touches until the effect's end event.
 */
#include "Classes/views/guild/LGuildResearchView.h"

#include <cstdio>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/module/LUserGuildTech.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Guild.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabTop.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MBuffer.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MFrameAnimation.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MUtils.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LGuildResearchView> LGuildResearchViewLoader;
const LayoutLoader<LGuildResearchTechCellView> LGuildResearchTechCellViewLoader;

namespace {

constexpr Color3 WHITE{255, 255, 255};
constexpr Color3 SHORT{255, 12, 12};
constexpr Color3 MAXED{88, 36, 0};
constexpr float BAR_SECONDS = 0.3f;
constexpr float BACKGROUND_MARGIN = 6;
constexpr float STAT_GAP = 10;
constexpr float EFFECT_FPS = 8;
constexpr int EFFECT_Z = 1000;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Without guild data the balance is 0, so any cost above 0 shows as not affordable.
unsigned contribution() {
    const LUserGuildInfo* info = memory().guildInfo();
    return info ? info->contribution() : 0;
}

unsigned renown() {
    const LUser* player = memory().hostProfile();
    return player ? player->renown() : 0;
}

/// How a technology shows what it gives: one value, or two stats with their icons.
struct TechLook {
    unsigned type;
    const char* icon;
    enum Shape { SECONDS, PLAIN, PERCENT_UP, PERCENT_DOWN, STATS } shape;
    // Set only for STATS, where both are needed because showStats uses them as frame names. stat1
    // stands beside param_1 and stat2 beside param_2, so the order counts: type 14 shows armor
    // first, type 13 attack.
    const char* stat1 = nullptr;
    const char* stat2 = nullptr;
};

const TechLook LOOKS[] = {
    {1, "icon_guild_tech_energy_recover_time.png", TechLook::SECONDS},
    {2, "icon_guild_tech_energy_max_limit.png", TechLook::PLAIN},
    {3, "icon_guild_tech_levy_ext_reward_coin.png", TechLook::PERCENT_UP},
    {4, "icon_guild_tech_shop_discount.png", TechLook::PERCENT_DOWN},
    {5, "icon_guild_tech_mission_time_reduce.png", TechLook::PERCENT_DOWN},
    {11, "icon_guild_tech_prof_atk_strth.png", TechLook::STATS, "icon_atk.png", "icon_hp.png"},
    {12, "icon_guild_tech_prof_def_strth.png", TechLook::STATS, "icon_armor.png", "icon_hp.png"},
    {13, "icon_guild_tech_prof_blc_strth.png", TechLook::STATS, "icon_atk.png", "icon_armor.png"},
    {14, "icon_guild_tech_prof_trt_strth.png", TechLook::STATS, "icon_armor.png", "icon_atk.png"},
    {15, "icon_guild_tech_treatment_suppress.png", TechLook::PERCENT_UP},
};

// Null for a type without an entry, which callers must check. The pointer leads into the constant
// table and stays valid.
const TechLook* lookOf(unsigned type) {
    for (const TechLook& look : LOOKS)
        if (look.type == type) return &look;
    return nullptr;
}

// A value of 30 becomes "-30 秒" as SECONDS, "+30" as PLAIN and "+0.30%" as PERCENT_UP. STATS
// doesn't come through here, because reloadData sends it to showStats.
std::string valueText(const TechLook& look, unsigned value) {
    switch (look.shape) {
        case TechLook::SECONDS: return "-" + std::to_string(value) + " " + tr("秒");
        case TechLook::PERCENT_UP: return guild::techPercent("+", value);
        case TechLook::PERCENT_DOWN: return guild::techPercent("-", value);
        default: return "+" + std::to_string(value);
    }
}

}  // namespace

// Takes hundredths of a percent: 250 with "-" gives "-2.50%". Even the largest unsigned value
// needs far fewer than 32 characters with a sign of one character, and snprintf would cut off
// longer text instead of overrunning.
std::string guild::techPercent(const char* sign, unsigned hundredths) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%.2f%%", sign, static_cast<float>(hundredths) / 100.0f);
    return text;
}

// ---- A technology ----

void LGuildResearchTechCellView::bind(Bindings& layout) {
    layout.member("layerContent", layerContent);
    layout.member("spriteBG", spriteBG);
    layout.member("lblName", lblName);
    layout.member("spriteIcon", spriteIcon);
    layout.member("lblLevel", lblLevel);
    layout.member("layerInfo", layerInfo);
    layout.member("lblCurTitle", lblCurTitle);
    layout.member("lblCur1", lblCur1);
    layout.member("lblCur2", lblCur2);
    layout.member("spriteCur1", spriteCur1);
    layout.member("spriteCur2", spriteCur2);
    layout.member("lblNextTitle", lblNextTitle);
    layout.member("lblNext1", lblNext1);
    layout.member("lblNext2", lblNext2);
    layout.member("spriteNext1", spriteNext1);
    layout.member("spriteNext2", spriteNext2);
    layout.member("layerCost", layerCost);
    layout.member("lblCostTitle", lblCostTitle);
    layout.member("spriteCostContribution", spriteCostContribution);
    layout.member("lblCostContribution", lblCostContribution);
    layout.member("spriteCostRenown", spriteCostRenown);
    layout.member("lblCostRenown", lblCostRenown);
    layout.member("lblHint", lblHint);
    layout.member("layerLearn", layerLearn);
    layout.member("btnLearn", btnLearn);
    layout.tap("onLearnTapped", this, &LGuildResearchTechCellView::onLearnTapped);
}

void LGuildResearchTechCellView::onLoaded() {
    btnLearn->setTouchPriority(-1);
    // Distances from the cell's top, taken from the untouched layout. placeCost works out each
    // later position from them, so repeated layouts don't drift.
    contentTopMargin = height() - layerContent->positionY();
    learnTopMargin = height() - layerLearn->positionY();
}

void LGuildResearchTechCellView::onEnter() {
    FromLayout::onEnter();
    memory().addEventListener(
        LMemory::EVENT_GUILD_TECH_CELL_TAPPED, [this] { hideLearnBar(true); }, this);
}

void LGuildResearchTechCellView::onExit() {
    memory().removeEventListenerFor(this);
    FromLayout::onExit();
}

void LGuildResearchTechCellView::data(Array<LGuildTechConfigSpec> levels) {
    data_ = levels;
    updateSpec();
    reloadData();
}

// A technology not yet learnt is shown with the first entry of its levels. Null comes back only
// for an empty list.
LGuildTechConfigSpec* LGuildResearchTechCellView::getCurSpecForList() const {
    LGuildTechConfigSpec* first = data_.first();
    if (!first) return nullptr;
    LGuildTechConfigSpec* learnt = LUserGuildTech::getGuildTechConfigSpec(first->type());
    return learnt ? learnt : first;
}

void LGuildResearchTechCellView::updateSpec() {
    curSpec = data_ ? getCurSpecForList() : nullptr;
    // The levels are indexed by level number: at level 3 the next is entry 4. A null nextSpec
    // means there is nothing further to show.
    nextSpec = curSpec ? data_.at(curSpec->level() + 1) : nullptr;
}

bool LGuildResearchTechCellView::isLevelLimit() const {
    return !curSpec || curSpec->isLevelLimit();
}

bool LGuildResearchTechCellView::isContributionEnough() const {
    return curSpec && contribution() >= curSpec->upgrade_cost_contribution();
}

bool LGuildResearchTechCellView::isRenownEnough() const {
    return curSpec && renown() >= curSpec->upgrade_cost_renown();
}

// The order matters: isLevelLimit is true without a spec, so the cost checks behind it don't read
// a null curSpec.
bool LGuildResearchTechCellView::isCanLearn() const {
    return !isLevelMaxed() && !isLevelLimit() &&
           lutils::check_contribution(static_cast<int>(curSpec->upgrade_cost_contribution()), false) &&
           lutils::check_renown(curSpec->upgrade_cost_renown(), false);
}

void LGuildResearchTechCellView::reloadData() {
    // Stays true unless the last branch below shows the costs. isNeedMultipleLine relies on it, so
    // blank, maxed and limited rows aren't made taller for costs they don't show.
    costHidden = true;
    setVisible(data_ && curSpec);
    if (!data_ || !curSpec) return;
    lblName->setText(curSpec->name());
    const float room = lblName->parent()->width();
    // Only shrinks: a name 200 wide in a room of 150 gets 0.75. Otherwise the scale goes back to
    // 1, which a reused cell needs after a long name.
    lblName->setScale(lblName->width() > room ? room / lblName->width() : 1.0f);
    lblLevel->setText(mlib::trf("Lv%u", curSpec->level()));
    // Tested before the limit, so a technology that is both maxed and limited shows the maxed
    // hint.
    if (isLevelMaxed()) {
        lblLevel->setFillColor(WHITE);
        lblHint->setVisible(true);
        lblHint->setText(tr("已达到满级"));
        lblHint->setFillColor(MAXED);
        layerCost->setVisible(false);
    } else if (isLevelLimit()) {
        const LUserGuildTech* learnt = memory().getGuildTech(curSpec->type());
        const LGuild* guild = memory().guild();
        // Red only if the learnt level is above the guild's research level, such as level 4 with
        // research at 3. At 4 and 4 the row is limited too, but its level stays white.
        lblLevel->setFillColor(learnt && guild && guild->researchLevel() < learnt->level() ? SHORT : WHITE);
        lblHint->setVisible(true);
        lblHint->setText(tr("受限于研究所等级"));
        lblHint->setFillColor(SHORT);
        layerCost->setVisible(false);
    } else {
        costHidden = false;
        lblLevel->setFillColor(WHITE);
        lblHint->setVisible(false);
        layerCost->setVisible(true);
        lblCostContribution->setText(std::to_string(curSpec->upgrade_cost_contribution()));
        lblCostRenown->setText(std::to_string(curSpec->upgrade_cost_renown()));
        lblCostContribution->setFillColor(isContributionEnough() ? WHITE : SHORT);
        lblCostRenown->setFillColor(isRenownEnough() ? WHITE : SHORT);
    }
    // is_multiple_line isn't worked out here. It has to be set before data is called, or the row
    // is laid out for the wrong height.
    if (is_multiple_line())
        adjustForMultipleLine();
    else
        adjustForSingleLine();

    if (const TechLook* look = lookOf(curSpec->type())) {
        mlib::change_sprite_frame(spriteIcon, look->icon);
        if (look->shape == TechLook::STATS)
            showStats(look->icon, look->stat1, look->stat2);
        else
            showEffects(look->icon, valueText(*look, curSpec->param_1()),
                        nextSpec ? valueText(*look, nextSpec->param_1()) : "");
    }
    // Covers the row just learnt as well: when the next level can't be learnt, its open bar slides
    // away.
    if (!isCanLearn()) hideLearnBar(true);
}

void LGuildResearchTechCellView::showEffects(const std::string&, const std::string& current, const std::string& next) {
    // A reused cell may still show the second value and the icons from showStats.
    for (Node* hidden : std::initializer_list<Node*>{spriteCur1.get(), spriteCur2.get(), spriteNext1.get(),
                                                     spriteNext2.get(), lblCur2.get(), lblNext2.get()})
        hidden->setVisible(false);
    lblCur1->setVisible(true);
    lblCur1->setText(current);
    lutils::arrange_nodes_Horizontal(lblCurTitle, {{0, lblCur1}});
    lblNext1->setVisible(nextSpec != nullptr);
    if (!nextSpec) return;
    lblNext1->setText(next);
    lutils::arrange_nodes_Horizontal(lblNextTitle, {{0, lblNext1}});
}

void LGuildResearchTechCellView::showStats(const std::string&, const char* first, const char* second) {
    // Undoes what showEffects or a row without a next level may have hidden; the next level's part
    // is hidden again below if there is none.
    for (Node* shown :
         std::initializer_list<Node*>{(spriteCur1.get()), lblCur1.get(), spriteCur2.get(), lblCur2.get(),
                                      spriteNext1.get(), lblNext1.get(), spriteNext2.get(), lblNext2.get()})
        shown->setVisible(true);
    for (Sprite* icon : {spriteCur1.get(), spriteNext1.get()}) mlib::change_sprite_frame(icon, first);
    for (Sprite* icon : {spriteCur2.get(), spriteNext2.get()}) mlib::change_sprite_frame(icon, second);
    lblCur1->setText("+" + std::to_string(curSpec->param_1()));
    lblCur2->setText("+" + std::to_string(curSpec->param_2()));
    lutils::arrange_nodes_Horizontal(lblCurTitle,
                                     {{0, spriteCur1}, {0, lblCur1}, {STAT_GAP, spriteCur2}, {0, lblCur2}});
    if (!nextSpec) {
        for (Node* hidden :
             std::initializer_list<Node*>{(spriteNext1.get()), lblNext1.get(), spriteNext2.get(), lblNext2.get()})
            hidden->setVisible(false);
        return;
    }
    lblNext1->setText("+" + std::to_string(nextSpec->param_1()));
    lblNext2->setText("+" + std::to_string(nextSpec->param_2()));
    lutils::arrange_nodes_Horizontal(lblNextTitle,
                                     {{0, spriteNext1}, {0, lblNext1}, {STAT_GAP, spriteNext2}, {0, lblNext2}});
}

// Keeps the contents at their distance from the top of a row that is taller by lift. With a height
// of 120 and a margin of 10, the content sits at 110, or at 150 for a lift of 40. The cell's own
// size doesn't change, so the background grows by the lift to cover the added room. Its size is
// divided by the content scale factor: 100 high with that lift and a factor of 2 gives (100 + 40 +
// 6) / 2 = 73.
void LGuildResearchTechCellView::placeCost(float lift) {
    const float factor = director().contentScaleFactor();
    layerContent->setPositionY(height() + lift - contentTopMargin);
    layerLearn->setPositionY(height() + lift - learnTopMargin);
    spriteBG->setContentSize({(layerContent->width() + BACKGROUND_MARGIN) / factor,
                              (layerContent->height() + lift + BACKGROUND_MARGIN) / factor});
}

// Returns the length of the arranged line, which isNeedMultipleLine compares with the width of
// layerCost.
float LGuildResearchTechCellView::adjustForSingleLine() {
    placeCost(0);
    for (Node* node : std::initializer_list<Node*>{spriteCostContribution.get(), lblCostContribution.get(),
                                                   spriteCostRenown.get(), lblCostRenown.get()})
        node->setPositionY(lblCostTitle->positionY());
    return lutils::arrange_nodes_Horizontal(
        lblCostTitle,
        {{0, spriteCostContribution}, {0, lblCostContribution}, {STAT_GAP, spriteCostRenown}, {0, lblCostRenown}});
}

void LGuildResearchTechCellView::adjustForMultipleLine() {
    placeCost(SECOND_LINE);
    // Starts the second line at the left edge, half a line below zero, in the room that the lift
    // has opened underneath. The other cost nodes follow its height.
    spriteCostContribution->setPosition(0, -SECOND_LINE / 2);
    for (Node* node :
         std::initializer_list<Node*>{(lblCostContribution.get()), spriteCostRenown.get(), lblCostRenown.get()})
        node->setPositionY(spriteCostContribution->positionY());
    lutils::arrange_nodes_Horizontal(spriteCostContribution,
                                     {{0, lblCostContribution}, {STAT_GAP, spriteCostRenown}, {0, lblCostRenown}});
}

// Measuring really lays the costs out on one line and takes back any lift. The page therefore asks
// its measuring cell and not a row on screen.
bool LGuildResearchTechCellView::isNeedMultipleLine() {
    if (costHidden) return false;
    return adjustForSingleLine() > layerCost->width();
}

Size LGuildResearchTechCellView::getFixSize() {
    const Size size = contentSize();
    // contentSize doesn't include the second line, so it is added here for the table.
    return {size.width, size.height + (isNeedMultipleLine() ? SECOND_LINE : 0)};
}

// The bar rests just past the right edge. learnBarHidden is set at once, so a tap on the button
// while it still slides out sends no request.
void LGuildResearchTechCellView::hideLearnBar(bool animated) {
    learnBarHidden = true;
    layerLearn->stopAllActions();
    const Point target{width(), layerLearn->positionY()};
    if (animated)
        layerLearn->runAction(moveTo(BAR_SECONDS, target));
    else
        layerLearn->setPosition(target);
}

bool LGuildResearchTechCellView::showLearnBar(bool animated) {
    learnBarHidden = false;
    layerLearn->stopAllActions();
    if (isLevelMaxed() || isLevelLimit()) return false;
    const Point target{width() - layerLearn->width(), layerLearn->positionY()};
    if (animated) {
        // Starts outside the right edge wherever the last slide stopped. In a row 640 wide, a bar
        // of 160 moves from 640 to 480.
        layerLearn->setPositionX(width());
        layerLearn->runAction(easeBounceOut(moveTo(BAR_SECONDS, target)));
    } else {
        layerLearn->setPosition(target);
    }
    return true;
}

bool LGuildResearchTechCellView::onTouchMe() {
    if (!isVisible()) return false;
    // Has to come before showLearnBar: the event hides the bar of each listening row, this one
    // included. showLearnBar then stops the slide just begun here and brings the bar back in.
    memory().dispatchEvent(LMemory::EVENT_GUILD_TECH_CELL_TAPPED);
    return showLearnBar(true);
}

void LGuildResearchTechCellView::onLearnTapped() {
    dispatchEvent(EVENT_GUILD_TECH_LEARN_TAPPED);
    if (learnBarHidden || !curSpec) return;
    // The costs are checked again at the tap, since the balances may have changed since the row
    // was drawn. Contribution comes first, and a failed check ends here without a request.
    if (!lutils::check_contribution(static_cast<int>(curSpec->upgrade_cost_contribution()), true)) return;
    if (!lutils::check_renown(curSpec->upgrade_cost_renown(), true)) return;
    auto* request = LMessageCenter::SharedInstance()->guildTechLearn(curSpec->type());
    request->onSuccess([self = Ref(this)] {
        // The new level has to be read first, as isCanLearn below is about the level after it. The
        // effect starts before the event, because the page's reload may move or reuse this cell
        // and the effect needs the icon's present place.
        self->updateSpec();
        self->showEffect();
        mlib::MEvent learned(LMemory::EVENT_GUILD_TECH_LEARNED);
        // onLearned reads the value back as an unsigned, so the type written here must match. 1
        // means that the next level can be learnt right away.
        learned.with(static_cast<unsigned>(self->isCanLearn() ? 1 : 0));
        memory().dispatchEvent(learned);
    });
    request->send();
}

void LGuildResearchTechCellView::showEffect() {
    LAudio::playEffect(AudioEffect_t::GuildBossFillMaterial);
    Node* root = mlib::get_root_parent_of_node(this);
    // The effect hangs on the root and not on the row, so the reload that follows can't take it
    // away. The icon's position is turned into world and then root coordinates for that.
    const Point at = root->convertToNodeSpace(spriteIcon->parent()->convertToWorldSpace(spriteIcon->position()));
    // Made first, the animation loads the sheet whose first frame the sprite shows; without frames it still ends.
    Action* frames =
        animate(MFrameAnimation::createAnimation(lutils::get_animation_filename("spirit_devour"), EFFECT_FPS));
    Sprite* effect = lutils::get_sprite_for_animation("spirit_devour", 2.0f, 0);
    effect->setAnchorPoint({0.5f, 0.5f});
    effect->setPosition(at);
    root->addChild(effect, EFFECT_Z);
    // The end event gives the page its touches back, so it has to follow the frames. The sprite is
    // removed last.
    effect->runAction(sequence(
        frames, call([] { memory().dispatchEvent(LMemory::EVENT_GUILD_TECH_LEARNED_EFFECT_END); }), removeSelf()));
}

// ---- The page ----

void LGuildResearchView::bind(Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("layerContribution", layerContribution);
    layout.member("layerRenown", layerRenown);
    layout.member("lblContribution", lblContribution);
    layout.member("lblRenown", lblRenown);
    layout.member("tableViewContent", tableViewContent);
    layout.tap("onChatTapped", lutils::open_guild_chat_view);
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_HOME, nullptr, true); });
}

void LGuildResearchView::onLoaded() {
    tabTop->tabTop()->adjustBtnBG(2);
    tableView = TableView::create(this, tableViewContent->contentSize());
    tableView->setIgnoresAnchorForPosition(false);
    tableView->setAnchorPoint({0.5f, 0.5f});
    tableView->setPosition(tableViewContent->contentCenter());
    tableView->setFillOrder(TableView::FillOrder::TopDown);
    tableView->setDelegate(this);
    tableViewContent->addChild(tableView);
    data = LGuildTechConfigSpec::getAllSpecsForList();
    // One flag for each technology, so that a row index fits both arrays. tableCellSizeAt fills in
    // the real values.
    multiLineRows.assign(data.size(), false);
    layerContribution->tooltip(lutils::get_guild_contribution_tips_view());
    layerRenown->tooltip(lutils::get_guild_renown_tips_view());
}

void LGuildResearchView::onEnter() {
    FromLayout::onEnter();
    memory().addEventListener(LMemory::EVENT_GUILD_TECH_LEARNED, this, &LGuildResearchView::onLearned);
    memory().addEventListener(
        LMemory::EVENT_GUILD_TECH_LEARNED_EFFECT_END, [this] { tableView->setTouchEnabled(true); }, this);
}

void LGuildResearchView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LGuildResearchView::onExit() {
    memory().removeEventListenerFor(this);
    FromLayout::onExit();
}

void LGuildResearchView::reloadData() {
    lblContribution->setText(std::to_string(contribution()));
    lblRenown->setText(std::to_string(renown()));
    // Read before the reload, which may move the table. It is put back only after a learned level,
    // and clamped because rows can change height when their costs do; the exchange makes that
    // happen once.
    const Point offset = tableView->contentOffset();
    tableView->reloadData();
    if (std::exchange(fixOffset, false)) tableView->setContentOffset(tableView->clampOffset(offset));
}

void LGuildResearchView::onLearned(mlib::MEvent* event) {
    // 0 means no further level can be learnt now, so no row keeps its bar; the largest size_t
    // matches no index. Otherwise learnBarRow stays, and the reload draws that row with its bar
    // open for the next level.
    if (event->buffer().seekBegin().next<unsigned>() == 0) learnBarRow = static_cast<std::size_t>(-1);
    fixOffset = true;
    reloadData();
    // Until the effect has played.
    tableView->setTouchEnabled(false);
}

size_t LGuildResearchView::tableCellCount(TableView*) {
    // Adds a blank row at the end: 10 technologies make 11 rows, and index 10 has no data.
    return data.empty() ? 0 : data.size() + 1;
}

Size LGuildResearchView::tableCellSizeAt(TableView*, size_t index) {
    // Made once and kept only for measuring; it isn't added to the table. The blank last row gets
    // the plain height.
    if (!cellView) {
        cellView = LGuildResearchTechCellView::createWithCCB(director().winSize());
        cellView->stopAllActions();
    }
    if (index >= data.size()) {
        cellView->is_multiple_line(false);
        return cellView->contentSize();
    }
    cellView->data(data[index]);
    // Kept for tableCellAt, which has to lay the row out for the same number of lines as the
    // height returned here.
    multiLineRows[index] = cellView->isNeedMultipleLine();
    return cellView->getFixSize();
}

TableViewCell* LGuildResearchView::tableCellAt(TableView* table, size_t index) {
    auto* cell = table->dequeue<LGuildResearchTechCellView>();
    if (!cell) cell = LGuildResearchTechCellView::createWithCCB(director().winSize());
    if (index >= data.size()) {
        // Null data clears the specs and hides the cell. onTouchMe ignores a hidden cell, so this
        // row can't be tapped open.
        cell->data(nullptr);
        return cell;
    }
    // Goes before data, whose reload picks the layout by this flag.
    cell->is_multiple_line(multiLineRows[index]);
    if (index == learnBarRow)
        cell->showLearnBar(false);
    else
        cell->hideLearnBar(false);
    cell->data(data[index]);
    return cell;
}

void LGuildResearchView::tableCellTouched(TableView*, TableViewCell* cell) {
    auto* row = dynamic_cast<LGuildResearchTechCellView*>(cell);
    // Remembered so that the bar is still open when the row is built again. A row at its maximum
    // or limit returns false and leaves learnBarRow as it was.
    if (row && row->onTouchMe()) learnBarRow = row->index();
}
