#include "Classes/views/activity/ActivityPages.h"

#include <iterator>

#include "Classes/memory/Hubs.h"
#include "Classes/views/activity/ActivityDepositPages.h"
#include "Classes/views/activity/ActivityTierLists.h"
#include "Classes/views/activity/InvitePages.h"
#include "Classes/views/activity/LActShareToFacebook.h"
#include "Classes/views/activity/LActWelfareView.h"
#include "Classes/views/activity/LDailySpendView.h"
#include "Classes/views/activity/LDiamondBoxView.h"
#include "Classes/views/deposit/LGrowthFundView.h"
#include "Classes/views/deposit/LMonthCardView.h"
#include "Classes/views/deposit/LTotalDepositView.h"
#include "Classes/views/events/LItemExchangeView.h"
#include "Classes/views/missions/LRankingView.h"
#include "Classes/views/missions/LTotalSpendingView.h"
#include "Classes/views/missions/LUpgradeView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace activity_pages {
namespace {

/// The backdrop's height at which the pages' pictures have their layout scale.
constexpr float PICTURE_HEIGHT = 478.0f;

struct Page {
    engine::Node* (*create)(Size size);
    void (*refresh)(engine::Node* page);
};

template <class View>
engine::Node* made(Size size) {
    return View::createWithCCB(size);
}

/// Asks a page of that class for its activity again.
template <class View>
void fetch(engine::Node* page) {
    if (auto* view = dynamic_cast<View*>(page)) view->getOperationalActivities();
}

void leave(engine::Node*) {}

template <LRankingView::RankingViewType kind>
engine::Node* ranking(Size size) {
    LRankingView* page = LRankingView::createWithCcb("RankingView.ccbi", kind, size);
    if (page) page->setViewType(kind);
    return page;
}

void exchangeAgain(engine::Node* page) {
    if (auto* view = dynamic_cast<LItemExchangeView*>(page)) view->getActivityExchange();
}

void rankAgain(engine::Node* page) {
    if (auto* view = dynamic_cast<LRankingView*>(page)) view->getRankList();
}

/// By ActivityIdx_t. The four rankings are LRankingView::createWithCcb("RankingView.ccbi", type, size) with
/// setViewType(type), types 1 campaign, 2 badges, 3 level, 4 deposits, refreshed by getRankList().
const Page pages[] = {
    /* 0 first recharge */ {made<LActFirstRechargeView>, fetch<LActFirstRechargeView>},
    /* 1 total deposit */ {made<LActTotalDepositView>, fetch<LActTotalDepositView>},
    /* 2 daily and continuous deposit */ {made<LActDailyDepositView>, fetch<LActDailyDepositView>},
    /* 3 total spending */ {made<LTotalSpendingView>, fetch<LTotalSpendingView>},
    /* 4 daily spending */ {made<LDailySpendView>, fetch<LDailySpendView>},
    /* 5 item sale */ {made<LActPropSaleView>, fetch<LActPropSaleView>},
    /* 6 campaign ranking */ {ranking<LRankingView::CAMPAIGN>, rankAgain},
    /* 7 badge ranking */ {ranking<LRankingView::BADGE>, rankAgain},
    /* 8 level ranking */ {ranking<LRankingView::LEVEL_UP>, rankAgain},
    /* 9 diamond boxes */ {made<LDiamondBoxView>, fetch<LDiamondBoxView>},
    /* 10 level-up race */ {made<LUpgradeView>, leave},
    /* 11 item exchange */ {made<LItemExchangeView>, exchangeAgain},
    /* 12 growth fund */ {made<LGrowthFundView>, leave},
    /* 13 month card */ {made<LMonthCardView>, leave},
    /* 14 deposits' packs */ {made<LTotalDepositView>, leave},
    /* 15 invite friends */ {made<LInviteFriendView>, leave},
    /* 16 invite code */ {made<LEnterInviteCodeView>, leave},
    /* 17 daily total deposit */ {made<LActDailyAccumulativeDepositView>, fetch<LActDailyAccumulativeDepositView>},
    /* 18 first buy of a product */ {made<LActFirstBuySpecifiedPackageView>, fetch<LActFirstBuySpecifiedPackageView>},
    /* 19 daily total spending */ {made<LActDailyAccumulativeSpendingView>, fetch<LActDailyAccumulativeSpendingView>},
    /* 20 welfare */ {made<LActWelfareView>, fetch<LActWelfareView>},
    /* 21 deposit ranking */ {ranking<LRankingView::DEPOSIT>, rankAgain},
    /* 22 share */ {made<LActShareToFacebook>, leave},
};
static_assert(std::size(pages) == ACTIVITY_IDX_NONE);

}  // namespace

engine::Node* create(unsigned index, Size size) {
    return index < std::size(pages) ? pages[index].create(size) : nullptr;
}

void refresh(unsigned index, engine::Node* page) {
    if (page && index < std::size(pages)) pages[index].refresh(page);
}

void scalePicture(engine::Sprite* picture, const engine::Node* backdrop) {
    picture->setScale(picture->scale() * (backdrop->height() / PICTURE_HEIGHT));
}

}  // namespace activity_pages
