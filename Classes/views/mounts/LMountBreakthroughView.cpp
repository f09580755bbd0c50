/*
 * Raises a mount's breakthrough level for stones, and lists the mounts that are ready for it. The
 * main view draws everything from userMount and the stones in LMemory through reloadData, which
 * hands the price and the next bonus to showNextLevel. The list sends its pick back as an LMemory
 * event, which the main view listens for between the end of its entry transition and onExit. A tap
 * on the button checks level, speed and stones in turn before it sends the request. After success,
 * showEffect plays the animations and redraws the page partway through.
 */
#include "Classes/views/mounts/LMountBreakthroughView.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMountPromoteSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Images.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Names.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/mounts/LMountListView.h"
#include "Classes/views/mounts/MountLooks.h"
#include "Classes/views/mounts/MountTexts.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MNodeUtils.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LMountBreakthroughView> LMountBreakthroughViewLoader;
const LayoutLoader<LMountBreakthroughListView> LMountBreakthroughListViewLoader;

namespace {

constexpr Color3 SHORT_COLOUR{255, 12, 12};
constexpr Color3 ENOUGH_COLOUR{255, 255, 255};
constexpr int EFFECT_FRAME_RATE = 12;

}  // namespace

// Carries two mounts through a tab switch, which passes on a single object. Either may be null:
// offerShop gives a null train when the view's userObject is not a mount.
LMountBreakthroughContext* LMountBreakthroughContext::create(LUserMount* train, LUserMount* bkth) {
    auto* context = make<LMountBreakthroughContext>();
    context->train(train);
    context->bkth(bkth);
    return context;
}

// ---- The breakthrough ----

void LMountBreakthroughView::bind(Bindings& layout) {
    layout.member("lblStoneAmount", lblStoneAmount);
    layout.member("viewMount", viewMount);
    layout.member("lblName", lblName);
    layout.member("lblSelectTip", lblSelectTip);
    layout.member("layerBuff", layerBuff);
    layout.member("lblReduceDamage", lblReduceDamage);
    layout.member("lblHit", lblHit);
    layout.member("lblTough", lblTough);
    layout.member("lblMaxed", lblMaxed);
    layout.member("layerNextLevel", layerNextLevel);
    layout.member("spriteBuff", spriteBuff);
    layout.member("lblBuffTitle", lblBuffTitle);
    layout.member("lblBuffCur", lblBuffCur);
    layout.member("spriteBuffArrow", spriteBuffArrow);
    layout.member("lblBuffNext", lblBuffNext);
    layout.member("lblBKTHLevelTitle", lblBKTHLevelTitle);
    layout.member("lblBKTHLevelCur", lblBKTHLevelCur);
    layout.member("spriteBKTHLevelArrow", spriteBKTHLevelArrow);
    layout.member("lblBKTHLevelNext", lblBKTHLevelNext);
    layout.member("lblRequireTitle", lblRequireTitle);
    layout.member("spriteSpeed", spriteSpeed);
    layout.member("lblRequire", lblRequire);
    layout.member("layerCost", layerCost);
    layout.member("lblCostTitle", lblCostTitle);
    layout.member("spriteCost", spriteCost);
    layout.member("lblCost", lblCost);
    layout.member("btnBreakthrough", btnBreakthrough);
    layout.tap("onCloseTapped", this, &LMountBreakthroughView::onCloseTapped);
    layout.tap("onMountTapped", this, &LMountBreakthroughView::onMountTapped);
    layout.tap("onBreakthroughTapped", this, &LMountBreakthroughView::onBreakthroughTapped);
}

void LMountBreakthroughView::onLoaded() {
    mounts::fadeInOutForever(lblSelectTip);
    placeCostRow();
}

/// The price stands centred over the button: its caption, the stone with a narrow space on each side, the count.
void LMountBreakthroughView::placeCostRow() {
    const float gap = 6;
    // The icon's width includes the gap on both sides. With a 40 wide stone it is 52; a caption of
    // 80 and a count of 30 in a row of 300 then put the caption at 69, the stone's centre at 175
    // and the count at 201, which leaves 69 free at each end.
    const float icon = spriteCost->contentSize().width * spriteCost->scale() + 2 * gap;
    const float row = lblCostTitle->parent()->width();
    lblCostTitle->setPositionX((row - (lblCostTitle->width() + icon + lblCost->width())) / 2);
    spriteCost->setPositionX(lblCostTitle->positionX() + lblCostTitle->width() + icon / 2);
    lblCost->setPositionX(spriteCost->positionX() + icon / 2);
}

void LMountBreakthroughView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // The handler captures a bare this, which is sound only because onExit removes it. Passing
    // this as the last argument is what lets removeEventListenerFor find it.
    LMemory::SharedInstance()->addEventListener(
        LMemory::EVENT_MOUNT_BREAKTHROUGH_SELECTED,
        [this](mlib::MEvent* event) {
            // An event without a mount keeps the present choice, and the page is redrawn all the
            // same.
            if (auto* chosen = event->context<LUserMount>()) userMount(chosen);
            reloadData();
        },
        this);
    reloadData();
}

void LMountBreakthroughView::onExit() {
    // Pairs with the registration in onEnterTransitionFinished. Without it LMemory would keep
    // calling a view that has left, and a second entry would add the handler again.
    LMemory::SharedInstance()->removeEventListenerFor(this);
    Layer::onExit();
}

unsigned LMountBreakthroughView::stonesHeld() const {
    const LUserProp* held = LMemory::SharedInstance()->getProp(LConfig::sharedInstance()->idPropBreakthroughStone());
    return held ? std::max(held->amount(), 0) : 0;
}

// Draws one of three states: no mount, where the bonuses read 0 and the button is off; a mount at
// its highest level, where the next level and the price are hidden; and a mount that can still
// rise.
void LMountBreakthroughView::reloadData() {
    LUserMount* mount = userMount();
    viewMount->userMount(mount);
    lblStoneAmount->setText(std::to_string(stonesHeld()));
    lblSelectTip->setVisible(!mount);
    lblName->setVisible(mount);
    if (!mount) {
        lblMaxed->setVisible(false);
        for (Label* bonus : {lblReduceDamage.get(), lblHit.get(), lblTough.get()}) bonus->setText("0");
        layerNextLevel->setVisible(false);
        layerCost->setVisible(false);
        btnBreakthrough->setEnabled(false);
        return;
    }
    lblName->setText(mount->getName());
    const auto buffs = mount->getBuff();
    // A type that is absent from the map reads as 0, so its label does not keep the value of the
    // mount shown before.
    const auto bonus = [&](unsigned type) {
        const auto found = buffs.find(type);
        return mounts::buffText(found == buffs.end() ? 0 : found->second);
    };
    lblReduceDamage->setText(bonus(1));
    lblHit->setText(bonus(2));
    lblTough->setText(bonus(3));

    const bool maxed = mount->isMaxedBkthLevel();
    lblMaxed->setVisible(maxed);
    layerNextLevel->setVisible(!maxed);
    layerCost->setVisible(!maxed);
    // Must follow the two visibility calls above, since showNextLevel hides both layers again when
    // the table has no row for the next level.
    if (!maxed) showNextLevel();
    // Stays on even for a mount that is maxed, too slow or short of stones, because
    // onBreakthroughTapped tells the player which condition fails.
    btnBreakthrough->setEnabled(true);
}

void LMountBreakthroughView::showNextLevel() {
    LUserMount* mount = userMount();
    // Rows are looked up by the level they lead to: a mount at level 2 needs row 3.
    const LMountPromoteSpec* next = LMountPromoteSpec::getSpec(mount->bkth_level() + 1);
    // The table should hold every level below its highest; a gap shows nothing to reach.
    layerNextLevel->setVisible(next);
    layerCost->setVisible(next);
    if (!next) return;
    lblBuffTitle->setText(lutils::get_property_title_by_mount_promote_type(next->promoteType()));
    mlib::change_sprite_frame(spriteBuff, lutils::get_property_icon_by_mount_promote_type(next->promoteType()));
    // The totals are in hundredths of a percent, so 1250 is shown as 12.5%.
    const auto [current, after] = LMountPromoteSpec::getCurAndNextTotalPromoteValue(mount->bkth_level());
    lblBuffCur->setText(engine::format("%.1f%%", current / 100.f));
    lblBuffNext->setText(engine::format("%.1f%%", after / 100.f));
    lblBKTHLevelCur->setText(std::to_string(mount->bkth_level()));
    lblBKTHLevelNext->setText(std::to_string(mount->bkth_level() + 1));
    lutils::arrange_nodes_Horizontal(lblBuffTitle, {{20, lblBuffCur}, {15, spriteBuffArrow}, {10, lblBuffNext}});
    lutils::arrange_nodes_Horizontal(lblBKTHLevelTitle,
                                     {{20, lblBKTHLevelCur}, {15, spriteBKTHLevelArrow}, {10, lblBKTHLevelNext}});
    // Compares the two arrows, so both rows must have been laid out first.
    alignRows();

    lblRequire->setText(mounts::twoDecimals(next->mountSpeed() / 100.0));
    lblRequire->setColor(mount->isSpeedEnoughToNextBKTHLevel() ? ENOUGH_COLOUR : SHORT_COLOUR);
    // Both placing calls measure their labels, so they come after the new text is set. The price
    // row was first placed in onLoaded with the layout's own text and has to be centred again
    // here.
    placeSpeedRow();
    lblCost->setText(std::to_string(next->promoteCost()));
    lblCost->setColor(isStoneEnough() ? ENOUGH_COLOUR : SHORT_COLOUR);
    placeCostRow();
}

/// The row whose arrow lies further left moves onto the other, value under value.
void LMountBreakthroughView::alignRows() {
    // The row with the arrow further right stays put and guides the other. Current values are
    // lined up by their right ends: if the guide's stands at 120 and is 40 wide, a value 10 wide
    // goes to 150 and both end at 160. The next values share their starting position.
    const bool bonusIsWider = spriteBuffArrow->positionX() > spriteBKTHLevelArrow->positionX();
    Node* arrow = bonusIsWider ? spriteBKTHLevelArrow.get() : spriteBuffArrow.get();
    Node* current = bonusIsWider ? lblBKTHLevelCur.get() : lblBuffCur.get();
    Node* nextValue = bonusIsWider ? lblBKTHLevelNext.get() : lblBuffNext.get();
    const Node* guideArrow = bonusIsWider ? spriteBuffArrow.get() : spriteBKTHLevelArrow.get();
    const Node* guideCurrent = bonusIsWider ? lblBuffCur.get() : lblBKTHLevelCur.get();
    const Node* guideNext = bonusIsWider ? lblBuffNext.get() : lblBKTHLevelNext.get();
    arrow->setPositionX(guideArrow->positionX());
    current->setPositionX(guideCurrent->positionX() + guideCurrent->width() - current->width());
    nextValue->setPositionX(guideNext->positionX());
}

void LMountBreakthroughView::placeSpeedRow() {
    constexpr float GAP = 5;
    const Size icon = spriteSpeed->contentSize() * spriteSpeed->scale();
    const float half = lblRequireTitle->parent()->width() / 2;
    const float group = icon.width + lblRequire->width() + GAP;
    // The icon and number are centred in the row unless the caption would reach them. In a row of
    // 300, an icon of 30 and a number of 45 make a group of 80. A caption of 100 gives 145, within
    // the half of 150, so the icon's centre goes to 125 and the group spans 110 to 190. A caption
    // of 120 gives 165, so the icon follows directly after it.
    if (lblRequireTitle->width() + group / 2 + GAP > half)
        spriteSpeed->setPositionX(lblRequireTitle->positionX() + lblRequireTitle->width() + icon.width / 2 + GAP);
    else
        spriteSpeed->setPositionX(half - (group - icon.width) / 2);
    lblRequire->setPositionX(spriteSpeed->positionX() + icon.width / 2 + GAP);
}

bool LMountBreakthroughView::isStoneEnough() const {
    if (!userMount()) return false;
    const LUserProp* held = LMemory::SharedInstance()->getProp(LConfig::sharedInstance()->idPropBreakthroughStone());
    const LMountPromoteSpec* next = LMountPromoteSpec::getSpec(userMount()->bkth_level() + 1);
    // Holding exactly the price is enough. No prop entry or no row for the next level counts as
    // not enough.
    return held && next && held->amount() >= next->promoteCost();
}

void LMountBreakthroughView::onBreakthroughTapped() {
    LUserMount* mount = userMount();
    if (!mount) return;
    // The order of the checks matters: a maxed mount has no next level to measure against, and a
    // mount that is too slow should not send the player to buy stones it cannot use yet.
    if (mount->isMaxedBkthLevel()) return (void)LAlertView::ShowAlertWithText(tr("已达到最大突破等级。"));
    if (!mount->isSpeedEnoughToNextBKTHLevel())
        return (void)LAlertView::ShowAlertWithText(tr("该坐骑的速度未达到突破需求。"));
    if (!isStoneEnough()) return offerShop();
    auto* request = LMessageCenter::SharedInstance()->mountBreakthrough(mount);
    // Nothing is redrawn here; showEffect calls reloadData itself at the right moment of the
    // animation.
    request->onSuccess([self = Ref(this)] { self->showEffect(); });
    request->send();
}

void LMountBreakthroughView::offerShop() {
    LAlertView::ShowAlert(tr("突破石不足，是否前往商城购买？"), "", tr("取消"), tr("确定(Confirm)"),
                          LAlertView::on(LAlertView::BUTTON2, [self = Ref(this)] {
                              // The userObject is what onCloseTapped hands back to the training
                              // page, and it can differ from the mount chosen here, so the shop
                              // gets both.
                              auto* train = dynamic_cast<LUserMount*>(self->userObject());
                              MainScene::switchTab(TAB_SHOP_BREAKTHROUGH_STONE,
                                                   LMountBreakthroughContext::create(train, self->userMount()));
                          }));
}

void LMountBreakthroughView::showEffect() {
    LAudio::playEffect(AudioEffect_t::StudyInfluence);
    constexpr const char* PROPERTY = "eff_mount_bkth_property";
    constexpr const char* CARD = "eff_mount_bkth_card";

    Action* propertyPlay = lutils::animate_sheet(PROPERTY, EFFECT_FRAME_RATE);
    Sprite* property = lutils::get_sprite_for_animation(PROPERTY, 2, 0);
    // The card effect starts when four fifths of the property effect have played: 0.8 seconds into
    // one that lasts a second. Without that animation it starts at once.
    const float lead = 0.8f * (propertyPlay ? propertyPlay->duration() : 0);
    if (property) {
        // The label has a different parent from the new sprite, so its position goes through world
        // space into this view's own.
        property->setPosition(convertToNodeSpace(lblMaxed->parent()->convertToWorldSpace(lblMaxed->position())));
        addChild(property);
        property->runAction(sequence(propertyPlay, removeSelf()));
    }

    Action* cardPlay = lutils::animate_sheet(CARD, EFFECT_FRAME_RATE);
    Sprite* card = lutils::get_sprite_for_animation(CARD, 2, 0);
    // Shared by both paths below. It holds a Ref to keep the view alive until the action runs, and
    // it also lifts the input blockers once the new values are shown.
    Action* redraw = call([self = Ref(this)] {
        self->reloadData();
        lutils::closeAllDisableFullscreens();
    });
    // Without the card sprite the view runs the wait and the redraw itself, so the new level still
    // appears.
    if (!card) {
        runAction(sequence(delay(lead), redraw));
        lutils::disable_fullscreen(lead);
        return;
    }
    Node* holder = viewMount->parent();
    card->setPosition(convertToNodeSpace(holder->parent()->convertToWorldSpace(holder->position())));
    // Hidden while the sequence waits, so its first frame does not stand on the mount during the
    // property effect; show() brings it out.
    card->setVisible(false);
    addChild(card);
    // The redraw falls between the card's appearance and its animation, so the values change as
    // the effect begins.
    Action* sequenceOfCard = sequence(delay(lead), show(), redraw, cardPlay, removeSelf());
    lutils::disable_fullscreen(sequenceOfCard->duration());
    card->runAction(sequenceOfCard);
}

void LMountBreakthroughView::onMountTapped() {
    // The pick does not return through this call; it arrives as EVENT_MOUNT_BREAKTHROUGH_SELECTED
    // from the list.
    MainScene::pushTab(TAB_MOUNT_BREAKTHROUGH_LIST, nullptr, true, false);
}

void LMountBreakthroughView::onCloseTapped() {
    MainScene::switchTab(TAB_MOUNT_TRAIN, userObject());
}

// ---- The list ----

void LMountBreakthroughListView::bind(Bindings& layout) {
    layout.member("layerEmpty", layerEmpty);
    layout.member("spriteEmptyBG", spriteEmptyBG);
    layout.member("lblEmpty", lblEmpty);
    layout.member("tableViewContent", tableViewContent);
    layout.tap("onBackTapped", [] { MainScene::popTab(true); });
}

void LMountBreakthroughListView::onLoaded() {
    tableView = LMountListView::createIn(tableViewContent);
    tableView->addEventListener(LMountListView::EVENT_MOUNT_CELL_TAPPED, this,
                                &LMountBreakthroughListView::onCellTapped);
    auto* config = LConfig::sharedInstance();
    // The configured limits are in hundredths, so a stored 1250 is passed on as 12.5. The notice
    // is fitted afterwards because its size depends on this text.
    lblEmpty->setText(mlib::trf("没有可以突破的召唤兽。只有资质≥%s并且速度≥%s的召唤兽可以突破。",
                                mounts::twoDecimals(config->mountPromoteQuality() / 100.0),
                                mounts::twoDecimals(config->mountSpeed5() / 100.0)));
    mounts::fitNotice(spriteEmptyBG, lblEmpty);
}

void LMountBreakthroughListView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LMountBreakthroughListView::reloadData() {
    Array<LUserMount> ready = LMemory::SharedInstance()->getUserMountsCanBreakthrough();
    const bool hasMounts = ready && !ready.empty();
    tableView->setVisible(hasMounts);
    layerEmpty->setVisible(!hasMounts);
    // Leaves the old rows in the table, which is hidden by now and gets new ones before it is
    // shown with mounts again.
    if (!hasMounts) return;
    mlib::sort_ccarray(ready, lutils::sort_mount_for_breakthrough);
    tableView->setMode(LMountCellView::ModeNormal, false);
    tableView->mounts(ready);
    tableView->reloadData();
}

void LMountBreakthroughListView::onCellTapped(mlib::MEvent* event) {
    // The event goes out before the tab is popped, while the row and its mount are still at hand.
    // A tap whose target is not a mount row closes the list and leaves the choice as it was.
    if (auto* row = event->target<LMountCellView>())
        LMemory::SharedInstance()->dispatchEvent(
            mlib::MEvent(LMemory::EVENT_MOUNT_BREAKTHROUGH_SELECTED, row->userMount()));
    MainScene::popTab(true);
}
