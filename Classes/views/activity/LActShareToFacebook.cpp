/*
 * Runs the page that pays coins for sharing the game. A tap hands a random post to the Java side,
 * whose result arrives through a native callback; the server is then told, and only its success
 * sets the player's shared flag and redraws the page. Claiming is a second request, and its flag
 * is set once the reward preview closes. The page's buttons follow from these two flags in the
 * player's achievements, while the static current pointer links the callback to whichever page is
 * open.
 */
#include "Classes/views/activity/LActShareToFacebook.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "engine/activity/Activity.h"
#include "engine/base/Random.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/MLogger.h"
#include "mlib/ccext/MAppManager.h"

const LayoutLoader<LActShareToFacebook> LActShareToFacebookLoader;

namespace {

constexpr unsigned REWARDS_OBTAINED = 1;
constexpr float LABEL_MARGIN = 10;
// JNI signature of a method that takes one HashMap and returns nothing; it has to match the Java
// method, or the lookup fails.
constexpr const char* SHARE_SIGNATURE = "(Ljava/util/HashMap;)V";

LMemory& memory() {
    return *LMemory::SharedInstance();
}

/// The phone's report of a share, which may come on any thread: the rest happens on the rendering thread.
const engine::activity::Native shareResult("funcShareResult", [](const engine::activity::Arguments& in) {
    // A share that did not succeed ends here: the server hears nothing and the page stays as it
    // is.
    if (!in[0].asBool()) return;
    engine::director().post([] {
        auto* request = LMessageCenter::SharedInstance()->successShareToFacebook();
        request->onSuccess([] {
            if (LUserAchievements* achievements = memory().achievements()) achievements->share_to_facebook(true);
            // The page is looked up when the reply arrives, not when the share began, since it may
            // have been closed or replaced in between. The flag above is set either way, so a page
            // opened later still shows the right buttons.
            if (LActShareToFacebook* page = LActShareToFacebook::current.get()) page->reloadData();
        });
        request->send();
    });
});

}  // namespace

void share(std::unordered_map<std::string, std::string> params) {
    const engine::activity::Value::Map map(params.begin(), params.end());
    // A failed call is only logged. The flags do not change, so the share button stays enabled for
    // another try.
    if (!engine::activity::call(engine::activity::JavaClass::Social, "share", SHARE_SIGNATURE, {map}))
        mlib::logInfo("Failed to get the function share");
}

SharePageLook sharePageLook(bool rewardClaimed, bool shared) {
    // A claimed reward outranks the shared flag: claimed gives only the badge, whatever the second
    // flag says. Unclaimed but shared gives the active claim button; neither gives the inactive
    // one and an enabled share button.
    if (rewardClaimed) return {false, false, false, true};
    return shared ? SharePageLook{true, false, false, false} : SharePageLook{false, true, true, false};
}

LActShareToFacebook::LActShareToFacebook() {
    current = this;
}

LActShareToFacebook::~LActShareToFacebook() {
    // A new page may be built before the old one is destroyed. The test keeps the old page from
    // clearing the pointer that already belongs to the new one.
    if (current.get() == this) current = nullptr;
}

void LActShareToFacebook::bind(engine::Bindings& layout) {
    layout.member("spriteComplete", spriteComplete);
    layout.member("layerContent", layerContent);
    layout.member("spriteLblBg", spriteLblBg);
    layout.member("lbl2", lbl2);
    layout.member("btnEnableAward", btnEnableAward);
    layout.member("btnDisableAward", btnDisableAward);
    layout.member("btnShare", btnShare);
    layout.member("cardView", cardView);
    layout.tap("onShareToFacebookTapped", this, &LActShareToFacebook::onShareToFacebookTapped);
    layout.tap("onAwardTapped", this, &LActShareToFacebook::onAwardTapped);
    layout.tap("onWarnTapped", this, &LActShareToFacebook::onWarnTapped);
}

void LActShareToFacebook::onLoaded() {
    // The wallpaper shows only in the band of the content.
    const Size page = contentSize();
    const Size band = layerContent()->contentSize();
    // The band is centred vertically. With a page 960 high and a band of 700, edge is 130 and the
    // stencil runs from 130 to 830.
    const float edge = (page.height - band.height) / 2;
    auto* stencil = engine::DrawNode::create();
    stencil->drawPolygon({{0, edge}, {band.width, edge}, {band.width, band.height + edge}, {0, band.height + edge}},
                         {1, 1, 1, 1}, 1, {1, 1, 1, 1});
    auto* clip = engine::ClippingNode::create(stencil);
    clip->setContentSize(page);
    // The clip node is placed by its centre, so its anchor has to count; if it were ignored, the
    // node would sit half a page too far right and up.
    clip->setIgnoresAnchorForPosition(false);
    clip->setAnchorPoint({0.5f, 0.5f});
    clip->setPosition(page.width / 2, page.height / 2);
    auto* wallpaper = engine::Sprite::create("bg_tab_default.jpg");
    wallpaper->setAnchorPoint({0.5f, 1});
    wallpaper->setPosition(page.width / 2, page.height);
    clip->addChild(wallpaper);
    // The negative order puts the wallpaper behind the page's other children.
    addChild(clip, -1);

    const unsigned coins = LConfig::sharedInstance()->facebookShareCoin();
    // 50 coins become the text "coin,50". There is a single card, so if parsing gave several
    // rewards the last would stay on it.
    for (LReward* reward : LReward::parsePreviewRewards("coin," + std::to_string(coins))) {
        cardView()->reward(reward);
        cardView()->reloadData();
    }
    LCardViewSmall* icon = cardView()->viewCard();
    // As the icon's listener the page is asked for the tooltip's place in onPrepareShowToolTip.
    icon->listener(this);
    icon->isIgnoreTips(false);
    icon->hideBGIfDataEmpty(true);
    icon->setBGVisible(false);
    icon->addEventListener(
        LCardViewSmall::EVENT_TAPPED, [this] { LReward::showDetail(cardView()->reward()); }, this);

    lbl2()->setText(mlib::trf("分享游戏到facebook，领取%u银币奖励", coins));
    // Measured after the text is set, because the label's size depends on the amount and the
    // translation.
    spriteLblBg()->setContentSize({lbl2()->width(), lbl2()->height() + LABEL_MARGIN});
}

mlib::MToolTipPlacement LActShareToFacebook::onPrepareShowToolTip(mlib::MControl* control) {
    const Size size = control && control->tooltip() ? control->tooltip()->contentSize() : Size{};
    return {mlib::MToolTipPosition::Left, size, cardView()->viewCard()->scaleX()};
}

void LActShareToFacebook::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LActShareToFacebook::reloadData() {
    // Achievements that are not loaded yet count as neither shared nor claimed, so the page offers
    // sharing. The share button is only disabled, not hidden, once the post is out.
    const LUserAchievements* achievements = memory().achievements();
    const SharePageLook look = sharePageLook(achievements && achievements->receive_share_rewards(),
                                             achievements && achievements->share_to_facebook());
    btnEnableAward()->setVisible(look.enableAward);
    btnDisableAward()->setVisible(look.disableAward);
    btnShare()->setEnabled(look.shareEnabled);
    spriteComplete()->setVisible(look.complete);
}

void LActShareToFacebook::onShareToFacebookTapped() {
    const char* titles[] = {"免费的zu游戏", "Ember Creed 由你传承", "免费的zu游戏", "Ember Creed 由你传承"};
    const char* descriptions[] = {
        "想成为一名zu吗？加入游戏，开拓属于自己的道路。",
        "无论世事沧桑，zu精神永远不会改变。加入游戏，保卫村庄。",
        "打造你专属的zu小队，对抗各大传奇人物。",
        "收集卡牌，书写属于你的zu故事。",
    };
    // One index picks both the title and the description, so the two arrays are pairs: they must
    // stay equally long, and the 4 must change with them.
    const int pick = engine::random::below(4);
    // The 10 is a number of buckets, not of entries; five entries go in.
    std::unordered_map<std::string, std::string> params(10);
    params["link"] = MAppManager::sharedManager()->fbLink();
    params["picture"] = MAppManager::sharedManager()->fbIcon();
    params["name"] = mlib::tr(titles[pick]);
    params["caption"] = mlib::tr(titles[pick]);
    params["description"] = mlib::tr(descriptions[pick]);
    share(params);
}

void LActShareToFacebook::onAwardTapped() {
    // The lock is held by a running claim, so further taps do not send a second request.
    if (claiming.isHeld()) return;
    auto* request = LMessageCenter::SharedInstance()->receiveShareRewards();
    request->lock(claiming);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        const auto done = [self] {
            if (LUserAchievements* achievements = memory().achievements()) achievements->receive_share_rewards(true);
            self->reloadData();
        };
        // The preview is modal: the claim cannot be tapped again before it closes.
        auto* preview = LRewardsPreview::showRewardsPreview(REWARDS_OBTAINED, reply.contextArray<LComplexReward>());
        // Without a preview no close event would ever come, so the flag is set at once; otherwise
        // the claim button would stay active after the reward was received.
        if (!preview) return done();
        preview->addEventListener(LRewardsPreview::EVENT_CLOSE, done);
    });
    request->send();
}

void LActShareToFacebook::onWarnTapped() {
    LTextTooltipView::show(mlib::tr("需要分享到facebook才可以领取奖励！"), 1.5f);
}
