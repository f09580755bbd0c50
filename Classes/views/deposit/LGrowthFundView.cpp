/*
 * Shows two lists of reward steps: those of the fund a player buys, reached by level, and those of
 * the server-wide fund, reached by the number of buyers. Each view takes its fund record from
 * `LMemory`, orders the steps and hands step and record to its rows. A row works out its state,
 * sends the claim and dispatches an event when the rewards popup is closed, upon which its view
 * reloads and orders everything anew. The number of buyers lives in `LMemory`, where the page, the
 * popup and its rows share it.
 */
#include "Classes/views/deposit/LGrowthFundView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserGrowthFund.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LGrowthFundConfigSpec.h"
#include "Classes/specs/LGrowthFundServerConfigSpec.h"
#include "Classes/specs/LIAPProductSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Store.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/deposit/GrowthFundRules.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/shared/RowSize.h"
#include "engine/text/BitmapLabel.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LGrowthFundView> LGrowthFundViewLoader;
const LayoutLoader<LGrowthFundCellView> LGrowthFundCellViewLoader;
const LayoutLoader<LGrowthFundServerView> LGrowthFundServerViewLoader;
const LayoutLoader<LGrowthFundServerCellView> LGrowthFundServerCellViewLoader;

using engine::TableView;
using growthfund::StepState;

namespace {

// The scales of the amount label on each reward icon, about 1.11 in the page's rows and 1.25 in
// the popup's.
constexpr float FUND_AMOUNT_SCALE = 10.0f / 9.0f;
constexpr float SERVER_AMOUNT_SCALE = 1.25f;
constexpr int SERVER_ROW_PRIORITY = -100;
constexpr float POLL_SECONDS = 2.0f;
constexpr float FIRST_POLL_SECONDS = 1.0f;
constexpr const char* POLL = "growth_fund_poll";
/// The page's last row stays blank, so that the list scrolls clear of the bar below.
constexpr size_t BLANK_ROWS = 1;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// A missing fund record counts as nothing claimed yet.
std::vector<unsigned> receivedOf(const LUserGrowthFund* fund) {
    return fund ? fund->received() : std::vector<unsigned>{};
}

// Copies the rows into a plain vector, lets `growthfund::unclaimedFirst` order them and packs them
// up again. `key` must return the value that `received()` holds for a claimed step, the same one
// that `stepState` and `claim` are given: the level for the bought fund, the number of buyers for
// the server's. A null `rows` gives an empty result.
template <class Spec, class Key>
Array<Spec> unclaimedFirst(const Array<Spec>& rows, const LUserGrowthFund* fund, Key key) {
    std::vector<Spec*> all;
    if (rows)
        for (Spec* row : rows) all.push_back(row);
    Array<Spec> order;
    for (Spec* row : growthfund::unclaimedFirst(all, receivedOf(fund), key)) order.add(row);
    return order;
}

// The table takes the holder's size at this moment and does not follow later changes of it.
template <class DataSource>
Ref<TableView> buildTable(DataSource* source, engine::Node* holder) {
    Ref<TableView> table = TableView::create(source, holder->contentSize());
    table->setAnchorPoint({0, 0});
    table->setPosition({0, 0});
    table->setFillOrder(TableView::FillOrder::TopDown);
    holder->addChild(table);
    return table;
}

}  // namespace

// ---- What both rows share ----

void LGrowthFundRowBase::bind(engine::Bindings& layout) {
    layout.member("btnAward", btnAward);
    layout.member("spriteDisEnable", spriteDisEnable);
    layout.member("spriteEnable", spriteEnable);
    layout.member("spriteClear", spriteClear);
    layout.member("spriteNumBg", spriteNumBg);
    layout.member("lblTitle", lblTitle);
    layout.member("lblDes", lblDes);
    layout.members("cardView", cardViews);
}

// Runs once per row and applies `amountScale`, so a derived row has to set its scale before
// calling this. The row makes itself the listener of each icon, which is how
// `onPrepareShowToolTip` comes to be asked.
void LGrowthFundRowBase::onLoaded() {
    for (LCardViewSmallWithNum* holder : cardViews) {
        LCardViewSmall* icon = holder->viewCard();
        icon->listener(this);
        icon->isIgnoreTips(false);
        icon->hideBGIfDataEmpty(true);
        icon->setBGVisible(false);
        holder->lblNum()->setScale(amountScale);
        // Reads `icon->data()` at the time of the tap, so a reused row shows the reward it holds
        // now and not the one it was built with.
        icon->addEventListener(
            LCardViewSmall::EVENT_TAPPED, [icon] { LReward::showDetail(icon->data()); }, this);
    }
}

void LGrowthFundRowBase::onEnterTransitionFinished() {
    TableViewCell::onEnterTransitionFinished();
    reloadData();
}

// Finds the touched icon by its place in the row: of four icons the first two use `Left` and the
// other two `Center`. An icon without a tooltip reports an empty size. A control that is none of
// the icons falls through to the middle of the screen.
mlib::MToolTipPlacement LGrowthFundRowBase::onPrepareShowToolTip(mlib::MControl* control) {
    for (size_t index = 0; index < cardViews.size(); ++index) {
        LCardViewSmall* icon = cardViews[index]->viewCard();
        if (icon != control) continue;
        const Size size = icon->tooltip() ? icon->tooltip()->contentSize() : Size{};
        return {index < 2 ? mlib::MToolTipPosition::Left : mlib::MToolTipPosition::Center, size, icon->scaleX()};
    }
    return {mlib::MToolTipPosition::ScreenCenter, {0, 0}, 0};
}

// Rows are reused, so everything the last step turned on is switched off here before `showRewards`
// and `showState` turn on what the new one needs. It also makes visible a row that was hidden for
// being blank.
void LGrowthFundRowBase::resetParts() {
    setVisible(true);
    lblTitle()->setText("");
    for (engine::Node* part : {static_cast<engine::Node*>(btnAward()), static_cast<engine::Node*>(lblDes()),
                               spriteDisEnable(), spriteEnable(), spriteClear(), spriteNumBg()})
        part->setVisible(false);
    for (LCardViewSmallWithNum* holder : cardViews) holder->setVisible(false);
}

void LGrowthFundRowBase::showRewards(const Array<LReward>& rewards) {
    // With no rewards the icons stay as `resetParts` left them, hidden.
    if (!rewards) return;
    // Four icons hold four rewards; what is more is left out of the row.
    for (size_t index = 0; index < rewards.size() && index < cardViews.size(); ++index) {
        cardViews[index]->setVisible(true);
        cardViews[index]->reward(rewards.at(index));
        cardViews[index]->reloadData();
    }
}

// Only ever shows the label, the button or the clear mark and hides none of them, so it relies on
// `resetParts` having run first. The two background sprites are set both ways. `progress` is used
// only for a step not yet reached.
void LGrowthFundRowBase::showState(StepState state, const std::string& progress) {
    switch (state) {
        case StepState::NotReached:
            lblDes()->setText(progress);
            lblDes()->setVisible(true);
            spriteNumBg()->setVisible(true);
            break;
        case StepState::Claimable: btnAward()->setVisible(true); break;
        case StepState::Claimed: spriteClear()->setVisible(true); break;
    }
    spriteEnable()->setVisible(state != StepState::Claimed);
    spriteDisEnable()->setVisible(state == StepState::Claimed);
}

// Sends the claim for either fund. `expected` is the step's level or number of buyers, and `type`
// says which fund it belongs to.
void LGrowthFundRowBase::claim(unsigned rowId, unsigned type, unsigned expected, const char* doneEvent) {
    auto* request = LMessageCenter::SharedInstance()->receiveGrowthFundRewards(rowId, type, expected);
    // `claiming` is what both `onAwardTapped` methods test, so a second tap during the request
    // sends nothing.
    request->lock(claiming);
    // The callback holds the row by `Ref`, since the reply may outlast the list. `doneEvent` is
    // copied as a bare pointer, so callers must pass a string that lives on, such as the rows'
    // event constants.
    request->onSuccess([self = Ref(this), doneEvent](LHttpResponse& reply) {
        // The preview is modal: the row cannot be claimed again before it closes.
        auto* preview =
            LRewardsPreview::showRewardsPreview(LRewardsPreview::RECEIVED, reply.contextArray<LComplexReward>());
        // The event is what makes the view reload, so it must go out on both paths: after the
        // popup closes, or at once when none was shown.
        const auto done = [self, doneEvent] { self->dispatchEvent(doneEvent); };
        if (preview)
            preview->addEventListener(LRewardsPreview::EVENT_CLOSE, done);
        else
            done();
    });
    request->send();
}

// ---- A step of the bought fund ----

void LGrowthFundCellView::bind(engine::Bindings& layout) {
    FromLayout::bind(layout);
    layout.tap("onAwardTapped", this, &LGrowthFundCellView::onAwardTapped);
}

void LGrowthFundCellView::onLoaded() {
    // Has to come before the inherited `onLoaded`, which applies the scale to the labels.
    amountScale = FUND_AMOUNT_SCALE;
    FromLayout::onLoaded();
}

void LGrowthFundCellView::reloadData() {
    LGrowthFundConfigSpec* step = growthFund();
    // Covers two cases: the blank last row, which gets neither step nor fund, and a step whose
    // fund record has not arrived, for which claimed or not cannot be told.
    if (!step || !userGrowthFund()) {
        setVisible(false);
        return;
    }
    resetParts();
    // The step's cash is worked out from its base and a rate that depends on the game's language,
    // so the same step can show different amounts.
    const unsigned rate = growthfund::cashRate(memory().language());
    showRewards(LReward::parsePreviewRewards(growthfund::cashReward(step->base(), rate)));
    lblTitle()->setText(mlib::trf("达到 %u 级", step->expect_level()));
    // Reaching the exact level is enough. At level 25 a step for level 30 reads "25 / 30"; at
    // level 30 it counts as reached. Without a profile the level is 0.
    const LUser* player = memory().hostProfile();
    const unsigned level = player ? player->level() : 0;
    showState(growthfund::stepState(userGrowthFund()->received(), step->expect_level(), level >= step->expect_level()),
              std::to_string(level) + " / " + std::to_string(step->expect_level()));
}

void LGrowthFundCellView::onAwardTapped() {
    LGrowthFundConfigSpec* step = growthFund();
    if (claiming.isHeld() || !step) return;
    const LUser* player = memory().hostProfile();
    // The button can show on a step whose level is reached although the fund was never bought, so
    // ownership is checked here before anything is sent.
    if (!player || !player->growthFund()) {
        LAlertView::ShowAlertWithText(mlib::tr("你尚未购买成长基金！"));
        return;
    }
    claim(step->id(), LUserGrowthFund::BOUGHT, step->expect_level(), EVENT_RCV_REWARDS_TAPPED);
}

// ---- A step of the server's fund ----

void LGrowthFundServerCellView::bind(engine::Bindings& layout) {
    FromLayout::bind(layout);
    layout.tap("onAwardTapped", this, &LGrowthFundServerCellView::onAwardTapped);
}

void LGrowthFundServerCellView::onLoaded() {
    amountScale = SERVER_AMOUNT_SCALE;
    FromLayout::onLoaded();
    // Over the popup's list, whose rows are scrolled by a drag that starts on them.
    btnAward()->setTouchPriority(SERVER_ROW_PRIORITY);
    // The icons and their inner buttons need the same priority as `btnAward`; a part left at its
    // default would lose its touches to the list.
    for (LCardViewSmallWithNum* holder : cardViews) {
        holder->viewCard()->setTouchPriority(SERVER_ROW_PRIORITY);
        holder->viewCard()->btn()->setTouchPriority(SERVER_ROW_PRIORITY);
    }
}

void LGrowthFundServerCellView::reloadData() {
    LGrowthFundServerConfigSpec* step = growthServer();
    // Done before the check for a step, so a row without one is left empty yet visible, unlike a
    // row of the bought fund, which hides itself.
    resetParts();
    if (!step) return;
    showRewards(step->rewards());
    lblTitle()->setText(mlib::trf("%u 人购买", step->expect_num()));
    // Progress is the same for every player: with 80 buyers a step for 100 reads "80 / 100". A
    // missing fund record does not hide the row here, as `receivedOf` turns it into an empty list
    // of claims.
    const unsigned buyers = memory().buyGrowthFundNum();
    showState(growthfund::stepState(receivedOf(userGrowthFund()), step->expect_num(), buyers >= step->expect_num()),
              std::to_string(buyers) + " / " + std::to_string(step->expect_num()));
}

void LGrowthFundServerCellView::onAwardTapped() {
    LGrowthFundServerConfigSpec* step = growthServer();
    if (claiming.isHeld() || !step) return;
    claim(step->id(), LUserGrowthFund::SERVER_WIDE, step->expect_num(), EVENT_RCV_REWARDS_TAPPED);
}

// ---- The page ----

void LGrowthFundView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("lblPrice", lblPrice);
    layout.member("spriteIcon", spriteIcon);
    layout.member("lblBuy", lblBuy);
    layout.member("lblNonBuyDes", lblNonBuyDes);
    layout.member("lblBuyDes", lblBuyDes);
    layout.member("btnBuy", btnBuy);
    layout.member("spriteNotify", spriteNotify);
    layout.tap("onBackTapped", [] {});
    layout.tap("onBuyTapped", this, &LGrowthFundView::onBuyTapped);
    layout.tap("onToFundServerTapped", this, &LGrowthFundView::onToFundServerTapped);
}

void LGrowthFundView::onLoaded() {
    tableView(buildTable(this, tableViewContent()));
    // Whether the player owns the fund is settled only in `reloadData`, so neither the button nor
    // the bought mark shows before that.
    btnBuy()->setVisible(false);
    lblBuy()->setVisible(false);
    spriteNotify()->setVisible(false);
    lutils::run_notify_lantern_animate(spriteNotify());
    // A channel without the fund shows its steps, with nothing to buy.
    if (LIAPProductSpec* product = LIAPProductSpec::getGrowthFundSpec(memory().getIAPChannel())) {
        mlib::change_sprite_frame(spriteIcon(), product->icon());
        lblPrice()->setText(product->price());
    }
    // Asks after one second for the first time and then every two, under the key by which `onExit`
    // stops it.
    schedule(
        POLL, [this] { checkGrowthServerNotify(); }, POLL_SECONDS, FIRST_POLL_SECONDS);
}

void LGrowthFundView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // This handler holds a bare `this` and relies on `onExit` to remove it, while the request
    // below can outlive the page and so holds a `Ref`.
    memory().addEventListener(
        LMemory::EVENT_IAP_COMPLETED,
        [this] {
            memory().buyGrowthFundNum(memory().buyGrowthFundNum() + 1);
            reloadData();
        },
        this);
    auto* request = LMessageCenter::SharedInstance()->getUserGrowthFundByType(LUserGrowthFund::BOUGHT);
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->onError([self = Ref(this)] {});
    request->send();
}

void LGrowthFundView::onExit() {
    unschedule(POLL);
    memory().removeEventListenerFor(this);
    FromLayout::onExit();
}

// The order matters: the fund record is needed to sort the steps, and both must be stored before
// the table reloads, because its callbacks read them row by row.
void LGrowthFundView::reloadData() {
    userGrowthFund(memory().getUserGrowthFundByType(LUserGrowthFund::BOUGHT));
    growthFunds(unclaimedFirst(LGrowthFundConfigSpec::getRecords(), userGrowthFund(),
                               [](LGrowthFundConfigSpec* step) { return step->expect_level(); }));
    const LUser* player = memory().hostProfile();
    const bool owned = player && player->growthFund();
    // Offered only if the fund is not owned and the channel sells it; elsewhere the steps show
    // with no button.
    btnBuy()->setVisible(!owned && LIAPProductSpec::getGrowthFundSpec(memory().getIAPChannel()));
    lblNonBuyDes()->setVisible(!owned);
    lblBuy()->setVisible(owned);
    lblBuyDes()->setVisible(owned);
    tableView()->reloadData();
    updateGrowthServerNotify();
}

// Only the server-wide record decides about the mark. Without that record, or without any funds,
// the mark keeps its last state, which is hidden at the start.
void LGrowthFundView::updateGrowthServerNotify() {
    if (!memory().userGrowthFunds()) return;
    for (LUserGrowthFund* fund : memory().userGrowthFunds())
        if (fund->type() == LUserGrowthFund::SERVER_WIDE) spriteNotify()->setVisible(fund->canReceive());
}

void LGrowthFundView::checkGrowthServerNotify() {
    auto* request = LMessageCenter::SharedInstance()->getGrowthServerBuyNums();
    request->onSuccess([self = Ref(this)] { self->updateGrowthServerNotify(); });
    // Marks a failed poll as handled and leaves it there; the next one follows within seconds.
    request->onError([self = Ref(this)](LHttpResponse& reply) { reply.isErrorHandled(true); });
    request->sendInBackground();
}

void LGrowthFundView::onBuyTapped() {
    if (LIAPProductSpec* product = LIAPProductSpec::getGrowthFundSpec(memory().getIAPChannel()))
        lutils::handle_deposit(product);
}

void LGrowthFundView::onToFundServerTapped() {
    mlib::MScreenManager::popup(LGrowthFundServerView::createWithCCB(engine::winSize()));
}

size_t LGrowthFundView::tableCellCount(TableView*) {
    // Ten steps make eleven rows, while no steps make none, not even the blank one.
    return growthFunds() && !growthFunds().empty() ? growthFunds().size() + BLANK_ROWS : 0;
}

Size LGrowthFundView::tableCellSize(TableView*) {
    return measureRow<LGrowthFundCellView>(tableViewContent()->contentSize());
}

engine::TableViewCell* LGrowthFundView::tableCellAt(TableView* table, size_t index) {
    auto* row = table->dequeue<LGrowthFundCellView>();
    if (!row) {
        row = LGrowthFundCellView::createWithCCB(tableViewContent()->contentSize());
        // Attached only when a row is created. A dequeued row still has its listener, and adding
        // another on each reuse would reload the page several times per claim.
        row->addEventListener(LGrowthFundCellView::EVENT_RCV_REWARDS_TAPPED, [this] { reloadData(); });
    }
    // The last index lies one past the steps. That row gets null for both step and fund, and its
    // `reloadData` then hides it.
    const bool isStep = index < growthFunds().size();
    row->growthFund(isStep ? growthFunds().at(index) : nullptr);
    // Both properties must be set before `reloadData`, which would otherwise mix the new step with
    // the former fund record.
    row->userGrowthFund(isStep ? userGrowthFund() : nullptr);
    row->reloadData();
    return row;
}

// ---- The server's fund ----

void LGrowthFundServerView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("lblNum", lblNum);
    layout.tap("onBackTapped", this, &LGrowthFundServerView::onBackTapped);
}

void LGrowthFundServerView::onLoaded() {
    tableView(buildTable(this, tableViewContent()));
    // Hidden until the server has answered, so no outdated count is shown; `reloadData` brings it
    // back.
    lblNum()->setVisible(false);
}

void LGrowthFundServerView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    auto* request = LMessageCenter::SharedInstance()->getUserGrowthFundByType(LUserGrowthFund::SERVER_WIDE);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        // Stored before the reload, because the label and each row's progress read the count from
        // `LMemory`. The page behind the popup uses the same value.
        memory().buyGrowthFundNum(reply["buy_fund_num"].asUInt());
        self->reloadData();
    });
    request->onError([self = Ref(this)] {});
    request->send();
}

void LGrowthFundServerView::reloadData() {
    userGrowthFund(memory().getUserGrowthFundByType(LUserGrowthFund::SERVER_WIDE));
    growthServers(unclaimedFirst(LGrowthFundServerConfigSpec::getRecords(), userGrowthFund(),
                                 [](LGrowthFundServerConfigSpec* step) { return step->expect_num(); }));
    lblNum()->setText(std::to_string(memory().buyGrowthFundNum()));
    lblNum()->setVisible(true);
    tableView()->reloadData();
}

void LGrowthFundServerView::onBackTapped() {
    mlib::MScreenManager::closePopup(this);
}

size_t LGrowthFundServerView::tableCellCount(TableView*) {
    // No blank row is added here, so each index below this count has a step.
    return growthServers() ? growthServers().size() : 0;
}

Size LGrowthFundServerView::tableCellSize(TableView*) {
    return measureRow<LGrowthFundServerCellView>(tableViewContent()->contentSize());
}

engine::TableViewCell* LGrowthFundServerView::tableCellAt(TableView* table, size_t index) {
    auto* row = table->dequeue<LGrowthFundServerCellView>();
    if (!row) {
        row = LGrowthFundServerCellView::createWithCCB(tableViewContent()->contentSize());
        row->addEventListener(LGrowthFundServerCellView::EVENT_RCV_REWARDS_TAPPED, [this] { reloadData(); });
    }
    if (index < growthServers().size()) {
        row->growthServer(growthServers().at(index));
        row->userGrowthFund(userGrowthFund());
        row->reloadData();
    }
    return row;
}
