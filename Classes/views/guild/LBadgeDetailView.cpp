/*
 * Draws a guild badge in two ways: a large panel with its price, unlocking level or button, and a
 * small icon for a grid. Both redraw from the badge they hold, whose state picks the picture and
 * the controls, and both drop the old glow sprite before making a new one. The panel sends a
 * purchase or a change of badge to the server and, once that succeeds, dispatches
 * EVENT_REFRESH_BADGE so that a listener can reload. The icon reports taps by event and compares
 * its badge with curSelectBadge() in LMemory to decide whether it wears the selection frame.
 */
#include "Classes/views/guild/LBadgeDetailView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/GuildRole.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/CardLooks.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MFrameAnimation.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "mlib/ccext/MSprite.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LBadgeViewDetailView> LBadgeViewDetailViewLoader;
const LayoutLoader<LBadgeViewSmall> LBadgeViewSmallLoader;

namespace {

constexpr const char* CLOSED = "badge_closed_spt.jpg";
constexpr float SELECT_FPS = 12;
constexpr float BOUGHT_TOOLTIP_SECONDS = 1;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

// ---- The panel ----

void LBadgeViewDetailView::bind(Bindings& layout) {
    layout.member("badgeSpite", badgeSpite);
    layout.member("lblName", lblName);
    layout.member("memberLimitLbl", memberLimitLbl);
    layout.member("diamondLbl", diamondLbl);
    layout.member("diamondSprite", diamondSprite);
    layout.member("levelDesLbl", levelDesLbl);
    layout.member("buyButton", buyButton);
    layout.member("useButton", useButton);
    layout.member("usedLabel", usedLabel);
    layout.tap("onBuyTapped", this, &LBadgeViewDetailView::onBuyTapped);
    layout.tap("onUseTapped", this, &LBadgeViewDetailView::onUseTapped);
}

void LBadgeViewDetailView::onEnterTransitionFinished() {
    InLayout::onEnterTransitionFinished();
    reloadata();
}

// Does nothing until the layout is bound and a badge is chosen. badgeSelected() only stores the
// badge, so its caller has to call this afterwards to redraw the panel.
void LBadgeViewDetailView::reloadata() {
    if (!badgeSpite || !badge || !lblName) return;
    // Empties spriteEff while detaching the old glow, so that repeated reloads don't pile glows on
    // the picture.
    if (spriteEff) std::exchange(spriteEff, nullptr)->removeFromParent();
    lblName->setText(tr(badge->nameStr()));
    memberLimitLbl->setText(tr(badge->descStr()));
    diamondLbl->setText(std::to_string(badge->costDiamond()));
    badgeSpite->setSrc(badge->imageStr());
    spriteEff = lutils::run_badge_effect_if_need(badgeSpite, badge->badgeId());
    levelDesLbl->setText(mlib::trf("zu村等级 %d 级解锁", badge->guildLevel()));
    usedLabel->setVisible(false);
    const unsigned state = badge->state();
    // Each of these states shows one group: price and buy button for sale, use button when usable,
    // level when locked. Another state leaves these controls as the last reload set them.
    if (state == LGuildBadge::FOR_SALE || state == LGuildBadge::USABLE || state == LGuildBadge::LOCKED) {
        diamondLbl->setVisible(state == LGuildBadge::FOR_SALE);
        diamondSprite->setVisible(state == LGuildBadge::FOR_SALE);
        levelDesLbl->setVisible(state == LGuildBadge::LOCKED);
        buyButton->setVisible(state == LGuildBadge::FOR_SALE);
        useButton->setVisible(state == LGuildBadge::USABLE);
    }
    // Has to follow the setSrc() of the badge's own picture above, so that a locked badge ends up
    // with the closed one.
    if (state == LGuildBadge::LOCKED) badgeSpite->setSrc(CLOSED);
    // Has to follow the block above, which shows useButton for a usable badge; changeUsedState()
    // then hides it and shows usedLabel.
    if (state == LGuildBadge::USABLE && badge->usedBadgeId() == badge->badgeId()) changeUsedState();
}

void LBadgeViewDetailView::changeUsedState() {
    buyButton->setVisible(false);
    useButton->setVisible(false);
    usedLabel->setVisible(true);
}

void LBadgeViewDetailView::onBuyTapped() {
    if (!badge || !lutils::check_cost(1, static_cast<int>(badge->costDiamond()))) return;
    // Holds the badge the player was asked about. The panel may be given another one while the
    // alert is open, and the purchase must still be for this one.
    Ref<LGuildBadge> chosen = badge;
    const auto buy = [self = Ref(this), chosen] {
        const LUser* player = memory().hostProfile();
        auto* request =
            LMessageCenter::SharedInstance()->buyGUildBadge(chosen->badgeId(), chosen->costDiamond(), chosen->nameStr(),
                                                            player ? player->nickname() : "", chosen->member_inc());
        request->onSuccess([self](LHttpResponse& reply) {
            // A successful reply can still mean that no purchase took place. This branch leaves
            // before the profile is updated and before the refresh event goes out.
            if (reply["badgeIsGotten"].asBool())
                return (void)LAlertView::ShowAlertWithText(tr("该徽章已被其他玩家购买了。"));
            if (LUser* profile = memory().hostProfile()) profile->parseJson(reply["user"]);
            LTextTooltipView::show(tr("购买成功！"), BOUGHT_TOOLTIP_SECONDS);
            // Whoever listens reloads the badges; the panel itself doesn't change the badge's
            // state here.
            self->dispatchEvent(EVENT_REFRESH_BADGE);
        });
        request->send();
    };
    // The request is created only inside buy, which is bound to BUTTON2, so nothing is sent before
    // the player confirms.
    LAlertView::ShowAlert(mlib::trf("是否花费 %d 金币，为zu村购买 %s?（购买后立即生效，徽章的效果可以叠加）",
                                    chosen->costDiamond(), chosen->nameStr()),
                          tr("确认"), tr("取消"), tr("确定(Confirm)"), LAlertView::on(LAlertView::BUTTON2, buy));
}

void LBadgeViewDetailView::onUseTapped() {
    if (!badge) return;
    const LUserGuildInfo* membership = memory().guildInfo();
    // Without guild info the player counts as a plain member and is turned away below.
    const unsigned role = membership ? membership->role() : GUILD_ROLE_MEMBER;
    if (role != GUILD_ROLE_FOUNDER && role != GUILD_ROLE_CONSULTANT)
        return (void)LTextTooltipView::show(tr("只有“Sheveth”和“顾问”才能更换zu村徽章。"));
    auto* request = LMessageCenter::SharedInstance()->useGuildBadgeById(badge->badgeId());
    // Takes the name now, so the message names the badge that was sent even if the panel shows
    // another when the answer comes.
    request->onSuccess([self = Ref(this), name = badge->nameStr()] {
        LTextTooltipView::show(mlib::trf("您已将 %s 设置为zu村徽章。", name));
        self->dispatchEvent(EVENT_REFRESH_BADGE);
    });
    request->send();
}

// ---- A badge of the grid ----

void LBadgeViewSmall::bind(Bindings& layout) {
    layout.member("spriteundiscover", spriteundiscover);
    layout.member("cardSprite", cardSprite);
    layout.member("spriteFragmentMask", spriteFragmentMask);
    layout.member("spriteFrame", spriteFrame);
    layout.member("btn", btn);
    layout.tap("onTapped", [this] { dispatchEvent(EVENT_BADGEVIEWSMALL_TAPPED); });
}

void LBadgeViewSmall::onLoaded() {
    // A drag that starts on a badge scrolls the grid.
    btn->setSwallowsTouches(false);
}

void LBadgeViewSmall::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LBadgeViewSmall::data(LGuildBadge* shown) {
    badge = shown;
    reloadData();
}

// Clears both references as well as detaching the sprites, because showSelectEffect() returns
// early while both are set.
void LBadgeViewSmall::removeSelectEffIfNeed() {
    if (spriteEffSelect) std::exchange(spriteEffSelect, nullptr)->removeFromParent();
    if (spriteEffHighlight) std::exchange(spriteEffHighlight, nullptr)->removeFromParent();
}

// Starts by stripping the glow and the selection frame, then adds back what the present badge
// needs, so it can run repeatedly on an icon that is reused for different badges.
void LBadgeViewSmall::reloadData() {
    if (spriteEff) std::exchange(spriteEff, nullptr)->removeFromParent();
    removeSelectEffIfNeed();
    // An empty place hides its pictures but also resets them to the closed one in full colour, so
    // nothing of an earlier badge is left for the next.
    if (!badge) {
        spriteFragmentMask->setVisible(false);
        cardSprite->sizeShow(Size{0, 0});
        cardSprite->setVisible(false);
        spriteundiscover->isGray(false);
        spriteundiscover->setSrc(CLOSED);
        spriteundiscover->setVisible(false);
        return;
    }
    spriteundiscover->setVisible(true);
    // A locked badge matches neither branch and keeps the picture already there.
    // LBadgeInventoryCellView::setData() calls data(nullptr) first, which leaves the closed one.
    if (badge->state() == LGuildBadge::FOR_SALE) {
        spriteundiscover->isGray(true);
        spriteundiscover->setSrc(badge->imageStr());
    } else if (badge->state() == LGuildBadge::USABLE) {
        spriteundiscover->isGray(false);
        spriteundiscover->setSrc(badge->imageStr());
        spriteEff = lutils::run_badge_effect_if_need(spriteundiscover, badge->badgeId());
    }
    // The selection lives in LMemory and not in the icon, so moving the frame takes a reload of
    // both the old and the new icon.
    if (badge->badgeId() == memory().curSelectBadge()) showSelectEffect();
}

void LBadgeViewSmall::showSelectEffect() {
    // Keeps a second call from adding another pair of sprites over the first.
    if (spriteEffSelect && spriteEffHighlight) return;
    const Point centre{width() / 2, height() / 2};
    Animation* frames =
        MFrameAnimation::createAnimation(lutils::get_animation_filename("eff_small_frame_selected"), SELECT_FPS);
    spriteEffSelect = lutils::get_sprite_for_animation("eff_small_frame_selected", 2.0f, 0);
    spriteEffSelect->setAnchorPoint({0.5f, 0.5f});
    spriteEffSelect->setPosition(centre);
    addChild(spriteEffSelect);
    spriteEffSelect->runAction(repeatForever(animate(frames)));
    spriteEffHighlight = mlib::MSprite::create("card_selected_s.png");
    spriteEffHighlight->setAnchorPoint({0.5f, 0.5f});
    spriteEffHighlight->setPosition(centre);
    addChild(spriteEffHighlight);
}
