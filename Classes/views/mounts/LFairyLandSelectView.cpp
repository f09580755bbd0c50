/*
 * Runs the choice of a way and the search on a fairyland floor, and the popup that lists what a
 * floor may give. The choice and the search report to their listeners by events; only giving up
 * the run changes the scene from here. A search goes from the request, through a reveal if
 * something is new, to the rewards preview, whose closing sends the event. What the player owned
 * is noted before the request, because the reply is compared with it. The popup takes both its
 * height and its cells from its config, which must be set before it enters.
 */
#include "Classes/views/mounts/LFairyLandSelectView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserFairyland.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LFairyLandConfigSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Rewards.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/cards/LCardScrollView.h"
#include "Classes/views/cards/LNewCardObtainView.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/mounts/FairyLandScene.h"
#include "Classes/views/mounts/MountLooks.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LFairyLandSelectView> LFairyLandSelectViewLoader;
const LayoutLoader<LFairyLandSearchView> LFairyLandSearchViewLoader;
const LayoutLoader<LPreviewFairyLandConfigRewards> LPreviewFairyLandConfigRewardsLoader;

namespace {

// Below zero, so siblings at an order of zero or more are drawn over these views.
constexpr int BEHIND_THE_FIELD = -1;
constexpr unsigned ICONS_A_ROW = 5;
// The popup's layout already has room for this many rows; only rows beyond them make it taller.
constexpr unsigned LEAST_ROWS = 2;
constexpr float ROW_HEIGHT = 108;

}  // namespace

// ---- The choice ----

void LFairyLandSelectView::bind(Bindings& layout) {
    layout.member("btnSelect1", btnSelect1);
    layout.member("btnSelect2", btnSelect2);
    layout.member("btnSelect3", btnSelect3);
    layout.member("btnLeave", btnLeave);
    layout.member("spriteLeft", spriteLeft);
    layout.member("spriteMid", spriteMid);
    layout.member("spriteRight", spriteRight);
    // This handler also takes the control and the event, so it can follow a press and a drag as
    // well as the final tap.
    layout.tap("onSelectTapped", this, &LFairyLandSelectView::onSelectTapped);
    layout.tap("onLeaveTapped", this, &LFairyLandSelectView::onLeaveTapped);
}

void LFairyLandSelectView::onLoaded() {
    for (Sprite* way : std::initializer_list<Sprite*>{spriteLeft(), spriteMid(), spriteRight()})
        mounts::fadeOutInForever(way, 0.5f);
}

void LFairyLandSelectView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LFairyLandSelectView::reloadData() {
    setZOrder(BEHIND_THE_FIELD);
}

/// The way's light goes out while the finger is on it.
void LFairyLandSelectView::onSelectTapped(Control* sender, ControlEvent event) {
    // Any sender but the first two buttons counts as the right way, so another button bound to
    // this handler would move the right light.
    Sprite* light = sender == btnSelect1() ? spriteLeft() : sender == btnSelect2() ? spriteMid() : spriteRight();
    // Sliding off the button ends the hold and lights the way again; sliding back on darkens it.
    // Only a release inside the button is a choice.
    const bool isHeld =
        event == ControlEvent::TouchDown || event == ControlEvent::DragInside || event == ControlEvent::DragEnter;
    light->setVisible(!isHeld);
    if (event == ControlEvent::TouchUpInside) dispatchEvent(EVENT_SELECT);
}

// Asks first, since leaving gives up the run; only the second button goes on to doLeave(). The
// handler holds a reference, so the view outlives the alert's callback.
void LFairyLandSelectView::onLeaveTapped() {
    LAlertView::ShowAlert(tr("离开将视为放弃本次游戏，是否确认放弃？"), "", tr("取消"), tr("确定(Confirm)"),
                          LAlertView::on(LAlertView::BUTTON2, [self = Ref(this)] { self->doLeave(); }));
}

// Changes the scene only once the request has succeeded. The retry offered after a lost connection
// calls this method again and so builds a new request each time; until one succeeds the player
// stays where they are.
void LFairyLandSelectView::doLeave() {
    auto* request = LMessageCenter::SharedInstance()->exitFairyLand();
    request->isBackground(false);
    request->onSuccess([] {
        MainScene::switchToStage(STAGE_HOME);
        MainScene::switchTab(TAB_MOUNT_FAIRYLAND);
    });
    request->onError(
        [self = Ref(this)](LHttpResponse& reply) { fairyland::offerRetry(reply, [self] { self->doLeave(); }); });
    request->send();
}

// ---- The search ----

void LFairyLandSearchView::bind(Bindings& layout) {
    layout.member("spriteMagnifier", spriteMagnifier);
    layout.member("lblSearchTips", lblSearchTips);
    layout.member("btnSearch", btnSearch);
    layout.member("btnPreView", btnPreView);
    layout.tap("onSearchTapped", this, &LFairyLandSearchView::onSearchTapped);
    layout.tap("onPreviewTapped", this, &LFairyLandSearchView::onPreviewTapped);
}

void LFairyLandSearchView::onLoaded() {
    constexpr float SEGMENT = 0.75f;
    // The four curves end at (-20, 20), (20, 20), (20, -20) and (-20, -20) from their starts.
    // These add up to zero, so the glass is back in place after 4 x 0.75 = 3 seconds and the
    // endless loop does not drift.
    spriteMagnifier()->runAction(repeatForever(
        sequence(curveBy(SEGMENT, {0, 0}, {-20, 0}, {-20, 20}), curveBy(SEGMENT, {0, 0}, {0, 20}, {20, 20}),
                 curveBy(SEGMENT, {0, 0}, {20, 0}, {20, -20}), curveBy(SEGMENT, {0, 0}, {0, -20}, {-20, -20}))));
    mounts::fadeInOutForever(lblSearchTips());
}

void LFairyLandSearchView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LFairyLandSearchView::reloadData() {
    setZOrder(BEHIND_THE_FIELD);
}

void LFairyLandSearchView::onPreviewTapped() {
    auto* preview = LPreviewFairyLandConfigRewards::createWithCCB(winSize());
    const LUserFairyland* run = LMemory::SharedInstance()->userFairyland();
    // Without a run the floor falls back to 0. The config is set before the popup opens, because
    // the popup reads it as soon as its transition ends; with no config it keeps its size and
    // leaves the grid unfilled.
    preview->fairyLandConfig(LFairyLandConfigSpec::getSpec(run ? run->floor() : 0));
    mlib::MScreenManager::popup(preview);
}

void LFairyLandSearchView::onSearchTapped() {
    auto* request = LMessageCenter::SharedInstance()->searchFairyland();
    // What the player has collected before the reply adds to it.
    if (const LUserAchievements* collected = LMemory::SharedInstance()->achievements()) {
        ownedCardIds = collected->collection();
        ownedPropIds = collected->propCollection();
        ownedMountIds = collected->mountCollection();
    }
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->rewards(reply.contextArray<LComplexReward>());
        // Just one path shows the rewards: at once when nothing is new, otherwise from the
        // callback handed to the reveal.
        if (!self->showNewsIfNeed(self->rewards())) self->showRewards(self->rewards());
    });
    // A lost connection is announced; the player searches again by hand.
    request->onError([](LHttpResponse& reply) { fairyland::offerRetry(reply, [] {}); });
    request->send();
}

bool LFairyLandSearchView::showNewsIfNeed(const Array<LComplexReward>& list) {
    auto plain = Array<LReward>::create();
    // Entries without a plain reward are left out of the comparison but stay in the list, so the
    // preview still gets them.
    for (LComplexReward* entry : list)
        if (entry->reward()) plain.add(entry->reward());
    const auto news = lutils::get_new_obtains(plain, ownedCardIds, ownedPropIds, ownedMountIds);
    if (news.empty()) return false;
    LNewCardObtainView::open(news, [self = Ref(this), list] { self->showRewards(list); });
    return true;
}

void LFairyLandSearchView::showRewards(const Array<LComplexReward>& list) {
    LRewardsPreview* preview = LRewardsPreview::showRewardsPreview(1, list, "", [](const std::string&) {});
    if (!preview) return;
    preview->addEventListener(
        LRewardsPreview::EVENT_CLOSE,
        [self = Ref(this)] {
            // Listeners run first, and the status is read afterwards, so it reflects what they did
            // to the run.
            self->dispatchEvent(EVENT_HAS_RECEIVED_REWARDS);
            const LUserFairyland* run = LMemory::SharedInstance()->userFairyland();
            // The popup goes to the scene that takes over, so it outlives the way back to the stable.
            if (run && run->status() == FairyLandScene::NO_RUN)
                LAlertView::ShowAlertTextWithHighestPriority(tr("恭喜您已通关秘境！力量与荣耀与您同在！"));
        },
        this);
}

// ---- The floor's prizes ----

void LPreviewFairyLandConfigRewards::bind(Bindings& layout) {
    layout.member("grid", grid);
    layout.member("btnClose", btnClose);
    layout.member("lblTitle", lblTitle);
    layout.member("spriteBG", spriteBG);
    layout.member("spriteRwdBG", spriteRwdBG);
    layout.member("btnOK", btnOK);
    layout.tap("onCloseTapped", [this] { mlib::MScreenManager::closePopup(this); });
    layout.tap("onOKTapped", [this] { mlib::MScreenManager::closePopup(this); });
}

void LPreviewFairyLandConfigRewards::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // The frame is sized before the grid is filled; both steps use rowCount(), so the cells match
    // the room made for them.
    setAutoPrefer();
    reloadData();
}

unsigned LPreviewFairyLandConfigRewards::rowCount() const {
    const unsigned count = fairyLandConfig()->rewards().size();
    // Rounds up to whole rows, with two as the least: 3 prizes give 2 rows, 10 give 2, and 11 give
    // (11 + 4) / 5 = 3. The config is read unchecked, so callers must test it first.
    return std::max((count + ICONS_A_ROW - 1) / ICONS_A_ROW, LEAST_ROWS);
}

// Makes the popup taller by the rows beyond the second. With 11 prizes, 3 rows need 324 against
// 216, so 108 is added; 10 or fewer add nothing. The extra goes on top of the present size, so a
// second call would add it again.
void LPreviewFairyLandConfigRewards::setAutoPrefer() {
    if (!fairyLandConfig() || !fairyLandConfig()->rewards() || fairyLandConfig()->rewards().empty()) return;
    const float extra = rowCount() * ROW_HEIGHT - LEAST_ROWS * ROW_HEIGHT;
    const float scale = director().contentScaleFactor();
    setContentSize({width(), height() + extra});
    // The plates take sizes without the content scale, hence the division: at a scale of 2, an
    // extra 108 becomes 54.
    spriteBG()->setPreferredSize(contentSize() / scale);
    spriteRwdBG()->setPreferredSize(Size(spriteRwdBG()->width(), spriteRwdBG()->height() + extra / scale));
    // Positions count from the bottom, so the parts that belong to the top move up by the growth.
    // The OK button is left out and keeps its distance from the bottom.
    for (Node* part : std::initializer_list<Node*>{grid(), btnClose(), lblTitle()})
        part->setPositionY(part->positionY() + extra);
}

void LPreviewFairyLandConfigRewards::reloadData() {
    if (!fairyLandConfig() || !fairyLandConfig()->rewards()) return;
    grid()->padding(0);
    const Array<LReward> prizes = fairyLandConfig()->rewards();
    auto cells = Array<Node>::create();
    for (LReward* prize : prizes) {
        auto* icon = LCardViewSmall::createWithCCB(winSize());
        icon->data(prize);
        icon->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LPreviewFairyLandConfigRewards::onViewTapped);
        cells.add(icon);
    }
    // Fills the remaining cells with placeholders: 7 prizes leave 3 to fill, and an empty list
    // gets all 10.
    for (unsigned cell = prizes.size(); cell < rowCount() * ICONS_A_ROW; ++cell) {
        auto* empty = Sprite::create("card_placeholder_s.png");
        empty->setScale(director().contentScaleFactor());
        cells.add(empty);
    }
    grid()->nodes(cells);
    mlib::MScreenManager::refreshPriorityForPopup(this);
}

/// The swipe viewer shows every prop and mount of the floor, from the one tapped.
void LPreviewFairyLandConfigRewards::onViewTapped(mlib::MEvent* event) {
    const auto* icon = event->target<LCardViewSmall>();
    const LReward* tapped = icon ? icon->data() : nullptr;
    if (!tapped) return;
    auto entries = Array<Object>::create();
    unsigned start = 0;
    bool found = false;
    // The start index counts the viewer's entries, not the grid's cells: with a prize of another
    // type, then a prop, then a mount, a tap on the mount starts at 1. Prizes without a spec row
    // are skipped too. Of two equal prizes the first is opened, and a tapped prize that has no
    // entry starts the viewer at 0.
    for (LReward* prize : fairyLandConfig()->rewards()) {
        Object* row = nullptr;
        if (prize->type() == LReward::Prop) row = LPropSpec::getPropById(prize->value());
        if (prize->type() == LReward::Mount) row = LMountSpec::getMountSpecById(prize->value());
        if (!row) continue;
        if (!found && prize->type() == tapped->type() && prize->value() == tapped->value()) {
            start = entries.size();
            found = true;
        }
        entries.add(row);
    }
    if (entries.empty()) return;
    auto* viewer = LCardScrollView::createWithCCB(winSize());
    viewer->data(entries, start);
    mlib::MScreenManager::popup(viewer);
}
