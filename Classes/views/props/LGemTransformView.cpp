/*
 * Lets the player turn a number of one gem into another kind for coin or cash. On entry the view
 * shows the source gem and the offered results, and resets the picker to the amount held. A tap on
 * a result stores the destination, while the picker's callbacks keep the price current. The change
 * button checks the choice, count and balance before it sends a request; local balances and the
 * gem amount change only once that succeeds, after which the popup closes and listeners get the
 * amount left.
 */
#include "Classes/views/props/LGemTransformView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LGemConfigSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "Classes/views/props/PropGrid.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;
using mlib::trf;

const LayoutLoader<LGemTransformView> LGemTransformViewLoader;

namespace {

// The two pairs number the currencies the other way round: coin is 1 as a spec's cost type but 2
// as an argument to `check_cost`. They must not be swapped for one another.
constexpr int PAID_IN_COIN = 1;
constexpr int PAID_IN_CASH = 2;
constexpr unsigned CHECK_CASH = 1;
constexpr unsigned CHECK_COIN = 2;
constexpr float TIP_SECONDS = 1.5f;
constexpr const char* SELECTED_FRAME = "eff_small_frame_selected";
constexpr float SELECTED_FRAME_RATE = 12;
constexpr float SELECTED_FRAME_SCALE = 2;

}  // namespace

void LGemTransformView::bind(engine::Bindings& layout) {
    picker.bind(layout);
    layout.member("gemSrc", gemSrc);
    layout.member("lblCoin", lblCoin);
    layout.member("lblCash", lblCash);
    layout.member("lblName", lblName);
    layout.member("layerMoney", layerMoney);
    layout.member("iconCoin", iconCoin);
    layout.member("iconCash", iconCash);
    layout.member("spriteSelectBg", spriteSelectBg);
    layout.member("btnChange", btnChange);
    layout.member("lblCostTitle", lblCostTitle);
    layout.members("gemDes", destinations);
    layout.tap("onChangeTapped", this, &LGemTransformView::onChangeTapped);
    layout.tap("onCloseTapped", [this] { mlib::MScreenManager::closePopup(this); });
}

void LGemTransformView::onLoaded() {
    // The first callback ignores its argument and reads the amount back from the picker; the
    // second prices the number passed to it directly.
    picker.load([this](unsigned) { reloadData(); }, [this](long long typed) { showPrice(typed); });
    picker.box()->textLabel()->enableStroke({0, 0, 0}, 2);
}

// Without a source spec this is false, so the cash icon and label are the ones shown.
bool LGemTransformView::paysInCoin() const {
    return oldGemSpec() && oldGemSpec()->transform_cost_type() == PAID_IN_COIN;
}

void LGemTransformView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    gemSrc->data(oldUserProp());
    gemSrc->lblNum()->setVisible(false);
    // Only the room for six is filled, whatever the table offers.
    for (unsigned index = 0; index < OFFERED; ++index) {
        destinations[index]->data(newUserProps()[index]);
        destinations[index]->lblNum()->setVisible(false);
        // Routes the cells' events to this view, so the single listener below serves all of them.
        destinations[index]->parentDispatcher(this);
    }
    addEventListener(LPropViewSmall::EVENT_TAPPED, this, &LGemTransformView::onGemTapped);
    iconCoin->setVisible(paysInCoin());
    lblCoin->setVisible(paysInCoin());
    iconCash->setVisible(!paysInCoin());
    lblCash->setVisible(!paysInCoin());
    // The reset comes first because `reloadData` prices the picker's current amount.
    resetSlider();
    reloadData();
}

void LGemTransformView::resetSlider() {
    // The clamp must precede the cast: an amount of -1 would otherwise become a huge unsigned
    // limit.
    picker.reset(oldUserProp() ? static_cast<unsigned>(std::max(oldUserProp()->amount(), 0)) : 0);
}

void LGemTransformView::reloadData() {
    btnChange->setEnabled(oldUserProp() && oldUserProp()->amount() > 0);
    showPrice(picker.amount());
}

void LGemTransformView::showPrice(long long amount) {
    // A negative amount counts as zero. At a cost of 50 per gem, 3 gems show 150 and -1 shows 0.
    const long long price = (oldGemSpec() ? oldGemSpec()->transform_cost() : 0) * std::max(amount, 0ll);
    lblCoin->setText(std::to_string(price));
    lblCash->setText(std::to_string(price));
    layerMoney->setPositionX(lblCostTitle->positionX() + lblCostTitle->width());
}

void LGemTransformView::onGemTapped(mlib::MEvent* event) {
    auto* view = event->target<LPropViewSmall>();
    // A tap on a cell without a prop leaves the earlier choice and its marks in place.
    if (!view || !view->data() || !view->data()->getProp()) return;
    destination = view->data()->getProp();
    lblName->setText(destination->name());
    destinationId = view->data()->propId();
    // Worked out in the coordinates of the cell's parent, to which both marks are added. A cell at
    // x 100 that is 80 wide gives 140.
    const Point centre{view->positionX() + view->width() / 2, view->positionY() + view->height() / 2};
    if (spriteSelect) spriteSelect->removeFromParent();
    const auto made = prop_grid::effect(SELECTED_FRAME, SELECTED_FRAME_RATE, SELECTED_FRAME_SCALE);
    spriteSelect = made.sprite;
    // The effect may yield no sprite; the choice still stands and gets the static highlight below.
    if (spriteSelect) {
        spriteSelect->setAnchorPoint({0.5f, 0.5f});
        spriteSelect->setPosition(centre);
        view->parent()->addChild(spriteSelect);
        spriteSelect->runAction(engine::actions::repeatForever(engine::actions::animate(made.animation)));
    }
    if (spriteHighlight) spriteHighlight->removeFromParent();
    spriteHighlight = engine::Sprite::create("card_selected_s.png");
    spriteHighlight->setAnchorPoint({0.5f, 0.5f});
    spriteHighlight->setPosition(centre);
    view->parent()->addChild(spriteHighlight);
}

void LGemTransformView::onChangeTapped() {
    if (!destination) {
        LTextTooltipView::show(tr("请先选择需要转化成的符石类型"), TIP_SECONDS);
        return;
    }
    const unsigned count = picker.amountToSend();
    if (!oldUserProp() || !oldGemSpec() || count == 0) return;
    const int price = oldGemSpec()->transform_cost() * static_cast<int>(count);
    const int costType = oldGemSpec()->transform_cost_type();
    if (costType == PAID_IN_COIN && !lutils::check_cost(CHECK_COIN, price)) return;
    if (costType == PAID_IN_CASH && !lutils::check_cost(CHECK_CASH, price)) return;
    auto* request = LMessageCenter::SharedInstance()->gemTransform(oldUserProp()->propId(), destinationId, count);
    // Count, price and cost type are captured by value, so moving the picker while the request
    // runs cannot alter what is booked. The `Ref` keeps the view alive until the reply.
    request->onSuccess([self = Ref(this), count, price, costType] {
        // The reply carries the gems only; the price is taken here, as the server took it.
        if (auto* player = LMemory::SharedInstance()->hostProfile()) {
            if (costType == PAID_IN_COIN) player->coin(player->coin() - price);
            if (costType == PAID_IN_CASH) player->cash(player->cash() - price);
        }
        LTextTooltipView::show(trf("转换成功,获得%s×%u", self->destination->name(), count), TIP_SECONDS);
        LUserProp* source = self->oldUserProp();
        source->amount(source->amount() - static_cast<int>(count));
        mlib::MScreenManager::closePopup(self);
        // The event carries a pointer to this local, so listeners must copy the number during the
        // dispatch. With 10 gems held and 3 changed, it is 7.
        int left = source->amount();
        self->dispatchEvent(mlib::MEvent(EVENT_GEM_TRANSFORM, &left));
    });
    request->send();
}
