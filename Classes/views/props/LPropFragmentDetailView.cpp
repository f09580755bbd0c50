/*
 * Shows one stack of fragments and works out whether it can be fused. reloadata does the drawing
 * each time the popup enters, so prop has to be set before that, or reloadata called again
 * afterwards. It compares the fragments owned, the clones held and the coins with what the card
 * asks for, and from that picks one of two sets of labels and buttons. Selling and fusing each
 * send a request and close the popup once it succeeds; the sale also posts REFRESH_PROPS first.
 */
#include "Classes/views/props/LPropFragmentDetailView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/props/FragmentRules.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;
using mlib::trf;

const LayoutLoader<LPropFragmentDetailView> LPropFragmentDetailViewLoader;

namespace {

constexpr Color3 ENOUGH{134, 255, 148};
constexpr Color3 SHORT{255, 19, 19};
constexpr float SOLD_SECONDS = 0.8f;
constexpr float THEME_GAP = 5;

LMemory* memory() {
    return LMemory::SharedInstance();
}

}  // namespace

void LPropFragmentDetailView::bind(engine::Bindings& layout) {
    layout.member("lblName", lblName);
    layout.member("lblPrice", lblPrice);
    layout.member("viewProp", viewProp);
    layout.member("lblProgress", lblProgress);
    layout.member("lblUserMagicPropNum", lblUserMagicPropNum);
    layout.member("lblTheme", lblTheme);
    layout.member("lblPriorityUse", lblPriorityUse);
    layout.member("lblFuseCost", lblFuseCost);
    layout.member("LayerFuseCost", LayerFuseCost);
    layout.member("LayerPriorityUse", LayerPriorityUse);
    layout.member("lblFuseCoinCost", lblFuseCoinCost);
    layout.member("lblCollected", lblCollected);
    layout.member("fuseButton", fuseButton);
    layout.tap("onSellTapped", this, &LPropFragmentDetailView::onSellTapped);
    layout.tap("onFuseTapped", this, &LPropFragmentDetailView::fuseSpiritFragment);
    layout.tap("onPriorityUse", [] {});
    layout.tap("onCloseTapped", [this] { mlib::MScreenManager::closePopup(this); });
}

// Everything that depends on whether a fusion is possible starts hidden. reloadata shows the
// matching half, and if there is no stack or no spec row it returns early and all of it stays
// hidden.
void LPropFragmentDetailView::onLoaded() {
    // The stack is looked up at the moment of the tap, so the handler follows a later change of
    // prop. Without a row, or when no detail view is created, the tap does nothing.
    viewProp->addEventListener(LPropViewSmall::EVENT_TAPPED, [this] {
        LPropSpec* row = prop() ? prop()->getProp() : nullptr;
        if (auto* detail = row ? screens::createPropDetail(row) : nullptr) mlib::MScreenManager::popup(detail);
    });
    for (engine::Node* node : std::initializer_list<engine::Node*>{fuseButton, lblFuseCoinCost, lblCollected,
                                                                   LayerPriorityUse, LayerFuseCost})
        node->setVisible(false);
}

void LPropFragmentDetailView::onEnter() {
    FromLayout::onEnter();
    reloadata();
}

void LPropFragmentDetailView::reloadata() {
    LPropSpec* row = prop() ? prop()->getProp() : nullptr;
    if (!row) return;
    viewProp->data(prop());
    lblName->setText(row->name());
    lblPrice->setText(std::to_string(row->price()));
    // Amounts are clamped at 0 before the cast, because a negative int would turn into a huge
    // unsigned number: -1 would become 4294967295 and pass for plenty. The same holds for the
    // costs, clones and coins below.
    const unsigned owned = static_cast<unsigned>(std::max(prop()->amount(), 0));
    // For a card fragment the row's property text holds the id of the card it builds.
    const unsigned ownerId = mlib::value_from_string<unsigned>(row->property());
    // These stay 0 for a row of neither fragment family, whose captions are then left untouched as
    // well.
    unsigned need = 0;
    unsigned clones = 0;
    unsigned cost = 0;
    // The captions of the clone rows are English in every language.
    if (row->family() == LUserProp::CardFragment) {
        // An id without a card gives a need and a cost of 0 instead of a null access.
        const LMainSpec* card = LMainSpec::getCardById(ownerId);
        need = card ? static_cast<unsigned>(std::max(card->fragmentCost(), 0)) : 0;
        cost = card ? static_cast<unsigned>(std::max(card->fuseCost(), 0)) : 0;
        clones = static_cast<unsigned>(std::max(memory()->getFragmentNum(LUserProp::CardSoul), 0));
        lblTheme->setText("use magic soul stone prop:");
        lblPriorityUse->setText("priority use soul stone");
    } else if (row->family() == LUserProp::EquipFragment) {
        // The equipment table has no fragment figures, so an equipment fragment needs nothing and costs nothing.
        clones = static_cast<unsigned>(std::max(memory()->getFragmentNum(LUserProp::EquipSoul), 0));
        lblTheme->setText("use magic spar stone prop:");
        lblPriorityUse->setText("priority use spar stone");
    }
    // The configured factor and the need together limit how many clones may replace real
    // fragments, however many the player holds.
    const unsigned allowed = fragments::cloneCap(LConfig::sharedInstance()->fragmentfusefactor(), need);
    lblUserMagicPropNum->setText(std::to_string(clones) + " / " + std::to_string(allowed));
    lblFuseCost->setText(std::to_string(cost));
    lblFuseCoinCost->setText(std::to_string(cost));
    lblProgress->setText(std::to_string(owned) + " / " + std::to_string(need));
    // The number stands right behind the caption, whose width differs between the two families, so
    // this has to come after the caption's text is set. A caption at x 10 that is 200 wide puts
    // the number at 215.
    lblUserMagicPropNum->setPosition({lblTheme->positionX() + lblTheme->width() + THEME_GAP, lblTheme->positionY()});

    // Both sums must reach the need, which amounts to owned plus the smaller of clones and
    // allowed. With a need of 50, 30 owned, 40 clones and 15 allowed, 30 + 40 is enough but 30 +
    // 15 = 45 is not, so no fusion is offered.
    const bool possible = owned + clones >= need && owned + allowed >= need;
    // Coins are judged apart from the fragments: having exactly the cost is enough, and a lack of
    // them does not hide the fusion.
    const bool short_ = static_cast<unsigned>(std::max(memory()->hostProfile()->coin(), 0)) < cost;
    fuseButton->setVisible(possible);
    lblFuseCoinCost->setVisible(possible);
    lblCollected->setVisible(!possible);
    LayerPriorityUse->setVisible(possible);
    LayerFuseCost->setVisible(!possible);
    if (possible) {
        // All three turn green first and the coin cost may turn red afterwards; the other way
        // round the warning would be painted over.
        for (auto* label : {lblUserMagicPropNum.get(), lblFuseCoinCost.get(), lblProgress.get()})
            label->setFillColor(ENOUGH);
        // With enough fragments but too few coins the button remains visible and is merely
        // disabled, next to the red cost.
        fuseButton->setEnabled(!short_);
        if (short_) lblFuseCoinCost->setFillColor(SHORT);
    } else {
        lblUserMagicPropNum->setFillColor(SHORT);
        lblProgress->setFillColor(SHORT);
        if (short_) lblFuseCost->setFillColor(SHORT);
    }
}

void LPropFragmentDetailView::onSellTapped() {
    LPropSpec* row = prop() ? prop()->getProp() : nullptr;
    if (!row) return;
    // The closure owns references to the popup and the stack, so both outlive the wait for the
    // confirmation and for the reply. It sends the whole amount of the stack, read when the sale
    // is confirmed.
    const auto sell = [self = Ref(this), stack = Ref(prop())] {
        auto* request = LMessageCenter::SharedInstance()->sellProp(stack->propId(), stack->amount());
        request->onSuccess([self] {
            LTextTooltipView::show(tr("道具卖出成功。"), SOLD_SECONDS);
            using namespace engine::actions;
            // The popup waits as long as the notice was told to last. It posts the event before
            // closing, so listeners hear it while the popup is still open.
            self->runAction(sequence(delay(SOLD_SECONDS), call([self] {
                                         self->dispatchEvent(events::REFRESH_PROPS);
                                         mlib::MScreenManager::closePopup(self);
                                     })));
        });
        request->send();
    };
    // Nothing is sent until the second button is tapped. The cast gives the %u of the message the
    // unsigned value it expects.
    LAlertView::ShowAlert(trf("是否确定卖出 %s × %u ？", row->name(), static_cast<unsigned>(prop()->amount())),
                          tr("确认"), tr("取消"), tr("确定(Confirm)"), LAlertView::on(LAlertView::BUTTON2, sell));
}

// The row is found through the stack on the icon, which reloadata put there, rather than through
// prop itself. Without a stack on the icon the lookup uses id 0, and a lookup that finds nothing
// ends the call.
void LPropFragmentDetailView::fuseSpiritFragment() {
    LPropSpec* row = prop() ? LPropSpec::getPropById(viewProp->data() ? viewProp->data()->propId() : 0) : nullptr;
    if (!row) return;
    auto* request = LMessageCenter::SharedInstance()->fragmentFuse(row, isPriority(), 1);
    // The reference keeps the popup alive until the reply. The first card of the reply is shown
    // before this popup closes, and the popup closes even when no detail view could be made.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        if (auto* detail = screens::createCardDetail(reply.contextArray<LUserCard>().first()))
            lutils::popup_card_detail_view(detail);
        mlib::MScreenManager::closePopup(self);
    });
    request->send();
}
