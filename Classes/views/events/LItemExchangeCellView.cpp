/*
 * Shows one exchange offer, with one or two costs and a reward, and carries the exchange out.
 * Costs arrive as text and are parsed to LReward items; exchange_holding finds how much of one the
 * player has, and the checkItemEnough pair turns that into the colours of the numbers and the test
 * before a request. The server's reply lists what was used up, which consumeExchangeItem takes
 * from the client state. reloadData fills the cell and ends in layout, which works from positions
 * saved in onLoaded, so onLoaded must have run first.
 */
#include "Classes/views/events/LItemExchangeCellView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LActivityExchange.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Rewards.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

using mlib::MToolTipPlacement;
using mlib::MToolTipPosition;

const LayoutLoader<LItemExchangeCellView> LItemExchangeCellViewLoader;

namespace {

constexpr engine::Color3 COVERED{100, 255, 118};
constexpr engine::Color3 SHORT{255, 12, 12};
constexpr engine::Color3 REWARD{255, 229, 39};
constexpr engine::Color3 EXHAUSTED{158, 158, 158};
constexpr unsigned REWARDS_OBTAINED = 1;

bool isPresent(const std::string& text) {
    return !text.empty() && text != "0";
}

/// The first item of a reward text, or null.
LReward* firstOf(const std::string& text) {
    if (!isPresent(text)) return nullptr;
    auto items = LReward::parsePreviewRewards(text);
    return items.empty() ? nullptr : items.first();
}

// For item kinds the value is the item's id and the amount is how many; for the rest, such as
// coin, the value itself is the quantity.
unsigned quantityOf(const LReward& item) {
    return LItemExchangeCellView::checkRewardType(item.type()) ? item.amount() : item.value();
}

template <class List, class Match>
unsigned countOf(const List& list, Match match) {
    unsigned count = 0;
    if (!list) return 0;
    for (auto* each : list)
        if (each && match(each)) ++count;
    return count;
}

// Item kinds must also agree on the id. For the rest the value is a quantity, so 30 coin and 50
// coin are the same kind, while prop 7 and prop 8 are not.
bool sameKind(const LReward& a, const LReward& b) {
    return a.type() == b.type() && (!LItemExchangeCellView::checkRewardType(a.type()) || a.value() == b.value());
}

}  // namespace

// Looks up how much of a cost the player has. Item kinds are counted by id in the first switch;
// the rest are read from the player in the second. isCounted starts true and is cleared for a type
// neither switch knows, which tells checkItemEnough to let that cost pass. Without a player the
// second group gives 0 but still counts, so a cost above 0 is not covered.
unsigned exchange_holding(const LReward& cost, bool& isCounted) {
    LMemory* memory = LMemory::SharedInstance();
    const LUser* player = memory->hostProfile();
    const unsigned id = cost.value();
    isCounted = true;
    switch (cost.type()) {
        case 1:
            return countOf(memory->mainCards(), [id](const LUserCard* card) {
                // A card in the band or a locked one does not count, so it cannot make an offer
                // look covered.
                return card->cardId() == id && !card->isInBand() && !card->locked();
            });
        case 2:
            if (!player) return 0;
            return countOf(memory->equipments(), [id, player](const LUserEquipCard* equip) {
                return equip->cardId() == id && equip->user_id() == player->userId();
            });
        case 3: {
            const LUserProp* prop = memory->getProp(id);
            // Clamped before the cast: -1 would otherwise turn into a huge unsigned holding and
            // cover nearly any cost.
            return prop ? static_cast<unsigned>(std::max(prop->amount(), 0)) : 0;
        }
        case 16:
            return countOf(memory->spirits(), [id](const LUserSpirit* spirit) { return spirit->spirit_id() == id; });
        case 19: return countOf(memory->mounts(), [id](const LUserMount* mount) { return mount->mountId() == id; });
        default: break;
    }
    if (!player) return 0;
    switch (cost.type()) {
        case 11: return static_cast<unsigned>(std::max(player->cash(), 0));
        case 12: return static_cast<unsigned>(std::max(player->coin(), 0));
        case 14: return static_cast<unsigned>(std::max(player->badge(), 0));
        case 15: return player->realEnergy();
        case 18: return player->spiritSoul();
        case 20: return player->brave_badge();
        case 22: return static_cast<unsigned>(std::max(player->moon(), 0));
        case 23: return player->peak_badge();
        case 24: return player->renown();
        default: isCounted = false; return 0;
    }
}

bool LItemExchangeCellView::checkRewardType(unsigned type) {
    return type == 1 || type == 2 || type == 3 || type == 16 || type == 19;
}

// Tests one cost, or two of the same kind added up. The kind of the extra is not compared here;
// the callers in this cell pass one only after sameKind has matched. A missing first cost counts
// as covered.
bool LItemExchangeCellView::checkItemEnough(const std::string& cost, const std::string& extra) {
    LReward* first = firstOf(cost);
    if (!first) return true;
    unsigned need = quantityOf(*first);
    if (LReward* more = firstOf(extra)) need += quantityOf(*more);
    bool isCounted = false;
    const unsigned held = exchange_holding(*first, isCounted);
    return !isCounted || held >= need;
}

bool LItemExchangeCellView::checkItemEnough() const {
    const LActivityExchange* offer = activityExchange();
    if (!offer) return false;
    if (!isPresent(offer->cost2())) return checkItemEnough(offer->cost1(), "");
    LReward* first = firstOf(offer->cost1());
    LReward* second = firstOf(offer->cost2());
    // Two costs of one kind draw on the same stock. With 60 coin held, costs of 30 and 50 pass one
    // by one, but together they need 80 and fail.
    if (first && second && sameKind(*first, *second)) return checkItemEnough(offer->cost1(), offer->cost2());
    return checkItemEnough(offer->cost1(), "") && checkItemEnough(offer->cost2(), "");
}

// Item kinds and energy read as held/needed, such as 3/5; energy takes the needed figure from the
// value, since it has no id. The other known kinds show just the price.
std::string LItemExchangeCellView::getItemViewNums(const LReward* item) {
    if (!item) return "";
    bool isCounted = false;
    switch (item->type()) {
        case 1:
        case 2:
        case 3:
        case 16:
        case 19: return std::to_string(exchange_holding(*item, isCounted)) + "/" + std::to_string(item->amount());
        case 15: return std::to_string(exchange_holding(*item, isCounted)) + "/" + std::to_string(item->value());
        case 11:
        case 12:
        case 14:
        case 18:
        case 20:
        case 22:
        case 23:
        case 24: return std::to_string(item->value());
        default: return "";
    }
}

// Entries that name nothing the player holds, or lack a field, change nothing.
void LItemExchangeCellView::consumeExchangeItem(const std::string& text) {
    LMemory* memory = LMemory::SharedInstance();
    LUser* player = memory->hostProfile();
    // Entries are split by semicolons and their fields by commas. The second field is a record id
    // for m, e, mount and spirit, a prop id for p, and an amount for the rest:
    // "m,12;p,5,3;coin,200" removes the card with record 12, uses 3 of prop 5 and takes 200 coin.
    for (const auto& entry : mlib::split_string(text, ";")) {
        const auto fields = mlib::split_string(entry, ",");
        if (fields.size() < 2) continue;
        const std::string& kind = fields[0];
        const unsigned x = mlib::value_from_string<unsigned>(fields[1]);
        const auto byRecord = [x](auto* each) { return each && each->recordId() == x; };
        if (kind == "m") {
            for (LUserCard* card : memory->mainCards())
                if (byRecord(card)) {
                    memory->removeUserCard(card);
                    // The loop must end here, since the removal may change the list it is walking.
                    break;
                }
        } else if (kind == "e") {
            if (auto* equip = memory->equipments().find(byRecord)) memory->equipments().remove(equip);
        } else if (kind == "mount") {
            if (auto* mount = memory->mounts().find(byRecord)) memory->mounts().remove(mount);
        } else if (kind == "spirit") {
            if (auto* spirit = memory->spirits().find(byRecord)) memory->spirits().remove(spirit);
        } else if (kind == "p") {
            if (fields.size() < 3) continue;
            if (LUserProp* prop = memory->getProp(x)) prop->use(mlib::value_from_string<unsigned>(fields[2]));
        } else if (player) {
            // The signed balances, such as coin, are reduced as they are; the unsigned ones use
            // min so that they stop at 0. With 5 energy and an entry of 8, 5 is taken and 0 is
            // left, where plain subtraction would wrap round.
            const int sum = static_cast<int>(x);
            if (kind == "coin")
                player->coin(player->coin() - sum);
            else if (kind == "cash")
                player->cash(player->cash() - sum);
            else if (kind == "energy")
                player->energy(player->energy() - std::min(player->energy(), x));
            else if (kind == "badge")
                player->badge(player->badge() - sum);
            else if (kind == "spirit_soul")
                player->spiritSoul(player->spiritSoul() - std::min(player->spiritSoul(), x));
            else if (kind == "brave_badge")
                player->brave_badge(player->brave_badge() - std::min(player->brave_badge(), x));
            else if (kind == "moon")
                player->moon(player->moon() - sum);
            else if (kind == "peak_badge")
                player->peak_badge(player->peak_badge() - std::min(player->peak_badge(), x));
            else if (kind == "renown")
                player->renown(player->renown() - std::min(player->renown(), x));
        }
    }
}

void LItemExchangeCellView::bind(engine::Bindings& layout) {
    layout.member("btnExchange", btnExchange);
    layout.member("lblExchangeCount", lblExchangeCount);
    layout.member("placeHoderLayer", placeHoderLayer);
    layout.members("cardview", cardViews);
    layout.members("viewNum", viewNums);
    layout.members("viewNumBg", viewNumBgs);
    layout.member("spriteAdd", spriteAdd);
    layout.member("spriteArrow", spriteArrow);
    layout.member("spriteEnable1", spriteEnable1);
    layout.member("spriteDisEnable1", spriteDisEnable1);
    layout.member("spriteEnable2", spriteEnable2);
    layout.member("spriteDisEnable2", spriteDisEnable2);
    layout.members("itemBgEnable", itemBgEnables);
    layout.members("itemBgDisEnable", itemBgDisEnables);
    layout.tap("onExchangeTapped", this, &LItemExchangeCellView::onExchangeTapped);
}

void LItemExchangeCellView::onLoaded() {
    for (size_t i = 0; i < cardViews.size(); ++i) {
        LCardViewSmall* icon = cardViews[i];
        // The positions from the layout file are saved once, before anything moves. layout starts
        // from them on each call, so its shifts do not add up.
        cardViewOrigins[i] = icon->position();
        icon->listener(this);
        icon->isIgnoreTips(false);
        icon->hideBGIfDataEmpty(true);
        icon->setBGVisible(false);
        icon->addEventListener(
            LCardViewSmall::EVENT_TAPPED, [icon] { LReward::showDetail(icon->data()); }, this);
        itemBgOrigins[i] = itemBgEnables[i]->position();
        numOrigins[i] = viewNums[i]->position();
        numBgOrigins[i] = viewNumBgs[i]->position();
    }
    addOrigin = spriteAdd()->position();
    arrowOrigin = spriteArrow()->position();
    buttonOrigin = btnExchange()->position();
}

void LItemExchangeCellView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    setButtonDelegate();
    reloadData();
}

void LItemExchangeCellView::setButtonDelegate() {
    btnExchange()->setSwallowsTouches(false);
}

void LItemExchangeCellView::reloadData() {
    const LActivityExchange* offer = activityExchange();
    if (!offer) {
        setVisible(false);
        return;
    }
    setVisible(true);
    const unsigned limit = offer->limit();
    LReward* cost1 = firstOf(offer->cost1());
    LReward* cost2 = firstOf(offer->cost2());
    LReward* reward = firstOf(offer->reward());
    // The backgrounds and the button are put back first, because the cell may be redrawn with
    // another offer or limit and the branches below do not set them in every case.
    for (size_t i = 0; i < 3; ++i) {
        itemBgEnables[i]->setVisible(false);
        itemBgDisEnables[i]->setVisible(false);
    }
    btnExchange()->setEnabled(true);
    btnExchange()->setTouchEnabled(true);

    // The first cost is judged alone, and so is the second unless the two share a kind; then the
    // second is judged on the sum. With 60 coin against 30 and 50, the first is green and the
    // second red.
    viewNums[0]->setFillColor(checkItemEnough(offer->cost1(), "") ? COVERED : SHORT);
    if (cost2) {
        const bool together = cost1 && sameKind(*cost1, *cost2);
        const bool covered =
            together ? checkItemEnough(offer->cost1(), offer->cost2()) : checkItemEnough(offer->cost2(), "");
        viewNums[1]->setFillColor(covered ? COVERED : SHORT);
    }
    viewNums[2]->setFillColor(REWARD);

    if (limit == UNLIMITED) {
        lblExchangeCount()->setText("");
        spriteEnable2()->setVisible(true);
        for (engine::Node* other :
             {static_cast<engine::Node*>(spriteEnable1()), static_cast<engine::Node*>(spriteDisEnable1()),
              static_cast<engine::Node*>(spriteDisEnable2())})
            other->setVisible(false);
    } else {
        lblExchangeCount()->setText(mlib::trf("可兑换次数：%d", static_cast<int>(limit)));
        spriteEnable1()->setVisible(limit != 0);
        spriteDisEnable1()->setVisible(limit == 0);
        spriteEnable2()->setVisible(false);
        spriteDisEnable2()->setVisible(false);
        btnExchange()->setEnabled(limit != 0);
        btnExchange()->setTouchEnabled(limit != 0);
        // Grey has to come after the colours set above, or a used-up offer would still show its
        // costs as covered or short.
        if (limit == 0)
            for (engine::Label* count : viewNums) count->setFillColor(EXHAUSTED);
    }

    const auto showBackground = [limit, this](size_t i) {
        itemBgEnables[i]->setVisible(limit != 0);
        itemBgDisEnables[i]->setVisible(limit == 0);
    };
    if (cost1) {
        cardViews[0]->data(cost1);
        viewNums[0]->setText(getItemViewNums(cost1));
        showBackground(0);
    }
    const bool hasSecond = cost2 != nullptr;
    for (engine::Node* part :
         {static_cast<engine::Node*>(cardViews[1].get()), static_cast<engine::Node*>(viewNums[1].get()),
          static_cast<engine::Node*>(spriteAdd()), static_cast<engine::Node*>(viewNumBgs[1].get())})
        part->setVisible(hasSecond);
    if (hasSecond) {
        cardViews[1]->data(cost2);
        viewNums[1]->setText(getItemViewNums(cost2));
        showBackground(1);
    }
    if (reward) {
        cardViews[2]->data(reward);
        viewNums[2]->setText(lutils::get_reward_num(reward));
        showBackground(2);
    }
    layout();
}

void LItemExchangeCellView::layout() {
    for (size_t i = 0; i < 3; ++i) {
        cardViews[i]->setPosition(cardViewOrigins[i]);
        itemBgEnables[i]->setPosition(itemBgOrigins[i]);
        itemBgDisEnables[i]->setPosition(itemBgOrigins[i]);
        viewNums[i]->setPosition(numOrigins[i]);
        viewNumBgs[i]->setPosition(numBgOrigins[i]);
    }
    spriteAdd()->setPosition(addOrigin);
    spriteArrow()->setPosition(arrowOrigin);
    btnExchange()->setPosition(buttonOrigin);

    const LActivityExchange* offer = activityExchange();
    if (!offer) return;
    const bool unlimited = offer->limit() == UNLIMITED;
    const bool twoCosts = isPresent(offer->cost2());
    const auto moveColumn = [this](size_t i, engine::Point by) {
        for (engine::Node* node :
             {static_cast<engine::Node*>(cardViews[i].get()), static_cast<engine::Node*>(itemBgEnables[i].get()),
              static_cast<engine::Node*>(itemBgDisEnables[i].get()), static_cast<engine::Node*>(viewNums[i].get()),
              static_cast<engine::Node*>(viewNumBgs[i].get())})
            node->setPosition(node->position() + by);
    };
    // An unlimited offer has no count text, so its row moves up by 15.
    const float lift = unlimited ? 15 : 0;
    if (twoCosts) {
        // With two costs and a limit the saved positions are used as they stand; the lift is 0, so
        // the lines after the branch would add nothing.
        if (!unlimited) return;
        for (size_t i = 0; i < 3; ++i) moveColumn(i, {0, lift});
        spriteAdd()->setPosition(spriteAdd()->position() + engine::Point{0, lift});
    } else {
        // With one cost the middle column is hidden and the outer ones close in. For an unlimited
        // offer, column 0 moves by (45, 15), column 2 by (-45, 15) and the arrow by (-77, 15) in
        // all; with a limit they move by (45, 0), (-50, 0) and (-77, 0).
        moveColumn(0, {45, lift});
        moveColumn(2, {unlimited ? -45.0f : -50.0f, lift});
        spriteArrow()->setPosition(spriteArrow()->position() + engine::Point{-77, 0});
    }
    spriteArrow()->setPosition(spriteArrow()->position() + engine::Point{0, lift});
    btnExchange()->setPosition(btnExchange()->position() + engine::Point{0, lift});
}

void LItemExchangeCellView::onExchangeTapped() {
    LActivityExchange* offer = activityExchange();
    if (!offer) return;
    if (!checkItemEnough()) {
        LAlertView::ShowAlertWithText(mlib::tr("你尚未获得足够的物品！"));
        return;
    }
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    auto* request =
        LMessageCenter::SharedInstance()->itemExchange(player ? player->userId() : 0, offer->activityExchangeId());
    // The offer is captured here and not read again on the reply, because the cell may show
    // another one by then. The references keep cell and offer alive for the reply and for done.
    request->onSuccess([self = Ref(this), offer = Ref(offer)](LHttpResponse& reply) {
        // The used items leave the client state before the preview opens, whereas the limit and
        // the event wait for it to close; a reply that yields no preview runs done at once.
        consumeExchangeItem(reply["consumeItems"].asString());
        auto* preview = LRewardsPreview::showRewardsPreview(REWARDS_OBTAINED, reply.contextArray<LComplexReward>());
        const auto done = [self, offer] {
            if (offer->limit() != UNLIMITED && offer->limit() > 0) offer->limit(offer->limit() - 1);
            self->dispatchEvent(EVENT_ITEM_EXCHANGE_AWARD_TAPPED);
        };
        if (!preview) return done();
        preview->addEventListener(LRewardsPreview::EVENT_CLOSE, done);
    });
    request->onError([self = Ref(this)] {});
    request->send();
}

// The column of the icon decides the tooltip's side: left, centre or right. The size is empty when
// the control has no tooltip yet, and a control that is not one of the icons gets the screen
// centre.
MToolTipPlacement LItemExchangeCellView::onPrepareShowToolTip(mlib::MControl* control) {
    constexpr MToolTipPosition PLACES[] = {MToolTipPosition::Left, MToolTipPosition::Center, MToolTipPosition::Right};
    for (size_t i = 0; i < cardViews.size(); ++i) {
        if (cardViews[i] != control) continue;
        const engine::Size size = control->tooltip() ? control->tooltip()->contentSize() : engine::Size{};
        return {PLACES[i], size, control->scaleX()};
    }
    return {MToolTipPosition::ScreenCenter, {}, 0};
}
