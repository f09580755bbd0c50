/*
 * Draws one day's pack as a table row and carries its claim from tap to closed reward popup. The
 * table puts a pack in sevenDayConfigSpec, and reloadData turns it into the row's state, icons and
 * visibility. A tap on the award button sends a request that holds claiming, and the reply goes to
 * onClaimed, which opens the rewards. Closing them moves the guide on and dispatches
 * EVENT_AWARD_TAPPED, by which the owner learns that its list is out of date.
 */
#include "Classes/views/home/LSevenDayLoginPackCellView.h"

#include "Classes/android/ReyunTracker.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LSevenDayConfigsSpec.h"
#include "Classes/utils/Blockers.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "engine/controls/Button.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LSevenDayLoginPackCellView> LSevenDayLoginPackCellViewLoader;

namespace {

constexpr Color3 CLAIMED_COLOR{100, 255, 118};
constexpr Color3 LOCKED_COLOR{255, 12, 12};

/// The first claim ends this stretch of the guide.
void finishGuideStretch() {
    LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
    // The bit is added to those already set; a plain assignment would wipe the record of other
    // steps.
    achievements->newbieFlag(achievements->newbieFlag() | NEWBIE_SEVEN_DAYS);
    LMessageCenter::SharedInstance()->setNewbieFlag()->sendInBackground();
}

/// Once the rewards have opened, the guide points at their OK button, with the list held still.
void pointAtRewardsOk(LRewardsPreview* preview) {
    // The block covers the opening animation, and onOpened lifts it once the popup has settled.
    lutils::disable_fullscreen(1);
    auto onOpened = [preview] {
        lutils::closeAllDisableFullscreens();
        // Asked when the animation ends rather than when it starts, because the guide's step may
        // differ by then.
        if (!guide::isAt(guide::SEVEN_DAYS_REWARDS)) return;
        preview->tableView()->setTouchEnabled(false);
        LDialogView::showConversation(guide::SEVEN_DAYS_REWARDS, preview->btnOk());
    };
    if (auto* container = mlib::MPopupContainer::getPopupContainer(preview))
        container->addEventListener(mlib::MPopupContainer::EVENT_POPUP_ANIMATION_END, onOpened, preview);
}

}  // namespace

void LSevenDayLoginPackCellView::bind(Bindings& layout) {
    layout.member("placeHoderLayer", placeHoderLayer);
    layout.member("spriteEnable", spriteEnable);
    layout.member("spriteDisEnable", spriteDisEnable);
    layout.member("lblName", lblName);
    layout.member("lblDays", lblDays);
    layout.member("btnAward", btnAward);
    layout.member("btnPreviewReward", btnPreviewReward);
    layout.members("cardview", icons);
    layout.tap("onAwardTapped", this, &LSevenDayLoginPackCellView::onAwardTapped);
    layout.tap("onRewardViewTapped", this, &LSevenDayLoginPackCellView::onRewardViewTapped);
}

void LSevenDayLoginPackCellView::onLoaded() {
    spriteEnable->setVisible(false);
    spriteDisEnable->setVisible(false);
    for (LCardViewSmall* icon : icons) icon->isTap(false);
    setButtonDelegate();
}

void LSevenDayLoginPackCellView::onEnterTransitionFinished() {
    TableViewCell::onEnterTransitionFinished();
    // The table's owner just stores the pack in the cell, so without this call a row would keep
    // its former look.
    reloadData();
}

/// The table scrolls also when the drag starts on a button.
void LSevenDayLoginPackCellView::setButtonDelegate() {
    btnAward()->setSwallowsTouches(false);
    btnPreviewReward->setSwallowsTouches(false);
}

void LSevenDayLoginPackCellView::reloadData() {
    const LSevenDayConfigsSpec* pack = sevenDayConfigSpec();
    // Set in both directions, because a reused cell may have served as the empty row before, or
    // the other way round.
    setVisible(pack);
    placeHoderLayer->setVisible(pack);
    if (!pack) return;
    lblName->setText(pack->name());
    showState();
    showContents();
}

void LSevenDayLoginPackCellView::showState() {
    // Reached and not yet received shows the button and hides the label. Reached and received
    // shows the label in CLAIMED_COLOR, and not reached shows it in LOCKED_COLOR.
    const bool isReached = sevenDayConfigSpec()->isCanReceive();
    const bool isReady = isReached && !sevenDayConfigSpec()->isReceive();
    spriteEnable->setVisible(isReady);
    spriteDisEnable->setVisible(!isReady);
    btnAward()->setEnabled(isReached);
    btnAward()->setVisible(isReady);
    lblDays->setVisible(!isReady);
    lblDays->setText(isReached ? mlib::tr("已领取") : mlib::tr("未达成"));
    lblDays->setFillColor(isReached ? CLAIMED_COLOR : LOCKED_COLOR);
}

/// As many as there are icons; the preview has them all.
void LSevenDayLoginPackCellView::showContents() {
    const auto contents = LComplexReward::parsePreviews(sevenDayConfigSpec()->reward_preview());
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i]->setVisible(i < contents.size());
        // The loop goes on instead of stopping, so that icons left over from a reused row get
        // hidden. With three rewards, icons 0 to 2 are filled and icons 3 and 4 disappear.
        if (i >= contents.size()) continue;
        icons[i]->data(contents[i]->reward());
        // The preview button is widened at each filled icon, so it ends at the right edge of the
        // last one. An icon at x 200, 100 wide at scale 0.5, gives a width of 250.
        const float rightEdge = icons[i]->positionX() + icons[i]->width() * icons[i]->scale();
        btnPreviewReward->setPreferredSize({rightEdge, btnPreviewReward->preferredSize().height});
    }
}

void LSevenDayLoginPackCellView::onAwardTapped() {
    // A second tap while the request is still under way sends nothing, so a quick double tap
    // claims once.
    if (claiming.isHeld()) return;
    const LSevenDayConfigsSpec* pack = sevenDayConfigSpec();
    auto* request = LMessageCenter::SharedInstance()->receiveSevenDayPack(pack->day(), pack->reward());
    request->lock(claiming);
    // The Ref keeps this cell alive until the reply comes, even if the table has let go of it
    // meanwhile.
    request->onSuccess(
        [self = Ref(this)](LHttpResponse& reply) { self->onClaimed(reply.contextArray<LComplexReward>()); });
    request->send();
}

void LSevenDayLoginPackCellView::onClaimed(Array<LComplexReward> rewards) {
    auto* preview = LRewardsPreview::showRewardsPreview(LRewardsPreview::RECEIVED, rewards);
    preview->addEventListener(LRewardsPreview::EVENT_CLOSE, this, &LSevenDayLoginPackCellView::onRewardsClosed);
    // This has to be asked before finishGuideStretch sets the flag. On later claims the popup
    // opens without any guidance.
    if (guide::isDone(NEWBIE_SEVEN_DAYS)) return;
    finishGuideStretch();
    pointAtRewardsOk(preview);
}

void LSevenDayLoginPackCellView::onRewardsClosed() {
    if (guide::isAt(guide::SEVEN_DAYS_REWARDS)) {
        ReyunTracker::sharedInstance()->setEvent("7rilibao");
        guide::goTo(guide::SEVEN_DAYS_LEAVE);
    }
    // Comes last because LSevenDayLoginPacks::onPackClaimed answers it by asking whether the guide
    // is at SEVEN_DAYS_LEAVE, the step set just above.
    dispatchEvent(EVENT_AWARD_TAPPED);
}

void LSevenDayLoginPackCellView::onRewardViewTapped() {
    LRewardsPreview::showRewardsPreview(LRewardsPreview::PREVIEW,
                                        LComplexReward::parsePreviews(sevenDayConfigSpec()->reward_preview()));
}
