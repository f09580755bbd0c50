/*
 * Copies the player's values into the top bar every second and slides the bar in and out. The VIP
 * button is shared by two paths: animate fades it, and the `animating` flag keeps the refresh away
 * from it until the fade has ended. Its notification dot is worked out apart from the refresh:
 * when the enter transition ends, when the daily shop changes and when a fade ends. onEnter and
 * onExit add and remove the listener for the shop, so they belong together.
 */
#include "Classes/views/home/LInfoPanelView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserDailyShop.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/home/LInfoPanelTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/home/PanelSlide.h"
#include "Classes/views/home/ScreenHooks.h"
#include "engine/controls/Button.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MSprite.h"

using namespace engine;
using namespace engine::actions;

const LayoutLoader<LInfoPanelView> LInfoPanelViewLoader;

namespace {

constexpr int PANEL_PRIORITY = 3;
constexpr float NAME_WIDTH = 190;
constexpr unsigned VIP_SHOP = 64;

// Fading in first waits for the length of the slide, so it takes twice as long as fading out. The
// node is shown before it fades in, because an earlier fade-out ended by hiding it. That hiding
// matters: setNotifySprite and reloadVipButton read the button's visibility.
Action* vipFade(bool fadesIn) {
    if (fadesIn) return sequence(delay(PANEL_SLIDE_SECONDS), show(), fadeIn(PANEL_SLIDE_SECONDS));
    return sequence(fadeOut(PANEL_SLIDE_SECONDS), hide());
}

float experiencePercent(const LUser& player) {
    const LLevelConfigSpec* level = player.levelSpec();
    // A missing level record or a gap of zero gives an empty bar and avoids a division by zero.
    // Multiplying by 100.0 keeps the fraction: 150 of 400 gives 37.5.
    return level && level->expGap() > 0 ? static_cast<float>(player.exp() * 100.0 / level->expGap()) : 0;
}

}  // namespace

void LInfoPanelView::bind(Bindings& layout) {
    energy.bind(layout);
    layout.member("lblName", lblName);
    layout.member("lblLv", lblLv);
    layout.member("lblCash", lblCash);
    layout.member("lblCoin", lblCoin);
    layout.member("progExp", progExp);
    layout.member("btnNickname", btnNickname);
    layout.member("btnVIP", btnVIP);
    layout.member("btnDeposit", btnDeposit);
    layout.member("viewLeft", viewLeft);
    layout.member("viewRight", viewRight);
    layout.member("spriteHasNotify", spriteHasNotify);
    layout.tap("onNicknameTapped", this, &LInfoPanelView::onNicknameTapped);
    layout.tap("onMenuTapped", [] { MainScene::showSettings(); });
    layout.tap("onVIPTapped", [] { MainScene::switchTab(TAB_VIP); });
    layout.tap("onDepositTapped", [] { MainScene::showDepositShop(TAB_HOME); });
}

void LInfoPanelView::onLoaded() {
    tooltip(LInfoPanelTooltipView::createWithCCB(winSize()));
    schedule(&LInfoPanelView::reloadData, 1);
    progExp->setImage("pb_blue.png");
    energy.dress();
    mlib::MScreenManager::setTouchPriorityForAllChildren(this, PANEL_PRIORITY);
    // Set after the call for all children, which would otherwise replace this value.
    btnDeposit->setTouchPriority(touchPriority() - 1);
    if (LMemory::SharedInstance()->isInChristmasTime()) addChristmasBackground();
}

void LInfoPanelView::addChristmasBackground() {
    spriteVIPChristmasBG = mlib::MSprite::create("christmas_info_panel_vip_bg.png");
    // If the image cannot be created the pointer stays null, and animate tests it for that reason.
    if (!spriteVIPChristmasBG) return;
    spriteVIPChristmasBG->setAnchorPoint(btnVIP->anchorPoint());
    spriteVIPChristmasBG->setPosition(btnVIP->position());
    // Shares the button's parent, anchor and position, one step lower in z-order, so it lies
    // behind the button.
    btnVIP->parent()->addChild(spriteVIPChristmasBG, btnVIP->zOrder() - 1);
}

void LInfoPanelView::onEnter() {
    MControl::onEnter();
    LMemory::SharedInstance()->addEventListener(
        LMemory::EVENT_DAILY_SHOP_CHANGED, [this] { setNotifySprite(false); }, this);
}

void LInfoPanelView::onEnterTransitionFinished() {
    MControl::onEnterTransitionFinished();
    setNotifySprite(true);
    reloadData();
}

void LInfoPanelView::onExit() {
    // The listener captures `this`, so it must not outlive the view's time on screen.
    LMemory::SharedInstance()->removeEventListenerFor(this);
    MControl::onExit();
}

void LInfoPanelView::reloadData() {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    if (!player) return;
    lblName->setText(player->nickname());
    // Follows setText, since the size depends on the text that has to fit.
    lutils::setFontSizeByLength(lblName, NAME_WIDTH);
    lutils::set_legend_name_color(lblName, "", player->isLegend());
    lblLv->setText(std::to_string(player->level()));
    progExp->setPercentage(experiencePercent(*player));
    lblCoin->setText(std::to_string(player->coin()));
    lblCash->setText(std::to_string(player->cash()));
    energy.refresh();

    // The button is offered only while the player has no real nickname.
    btnNickname()->setVisible(player->realNickname().empty());
    if (btnNickname()->isVisible()) btnNickname()->setTouchPriority(touchPriority() - 1);
    reloadVipButton();
}

void LInfoPanelView::reloadVipButton() {
    // A hidden button or one in the middle of a fade is left alone. The next refresh after the
    // fade catches up.
    if (!btnVIP->isVisible() || animating) return;
    btnVIP->setBackgroundFile(LMemory::SharedInstance()->isVip() ? "btn_vip.png" : "btn_vip_d.png");
    btnVIP->setTouchPriority(touchPriority() - 1);
}

void LInfoPanelView::setNotifySprite(bool restartGlow) {
    if (restartGlow) lutils::run_notify_lantern_animate(spriteHasNotify);
    const LMemory* memory = LMemory::SharedInstance();
    // Until the daily shop's data is there, no free item is assumed and the dot stays hidden.
    const bool hasFreeItem = memory->dailyShop() && !memory->dailyShop()->hasBuyFree(VIP_SHOP);
    spriteHasNotify->setVisible(btnVIP->isVisible() && memory->isVip() && hasFreeItem);
}

void LInfoPanelView::animate(bool show) {
    animating = true;
    if (show) setVisible(true);
    setTouchEnabled(show);
    slidePanelHalves(viewLeft, viewRight, show);

    // Stopping an unfinished fade also drops its closing call, so only the newest sequence resets
    // `animating`.
    btnVIP->stopAllActions();
    btnVIP->runAction(sequence(vipFade(show), call([this] {
                                   // By now the button has been shown or hidden for good, so the
                                   // dot is set from its final visibility.
                                   animating = false;
                                   setNotifySprite(false);
                               })));
    if (spriteVIPChristmasBG) {
        // Runs the same fade as the button, so that the two stay in step.
        spriteVIPChristmasBG->stopAllActions();
        spriteVIPChristmasBG->runAction(vipFade(show));
    }
}

void LInfoPanelView::onNicknameTapped() {
    mlib::MScreenManager::popupWithAnimation(screens::createNicknameDialog());
}
