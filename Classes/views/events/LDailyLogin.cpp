/*
 * Deals nine login cards, turns those the player picks and, after the last pick, reveals the rest.
 * The shared LMemory carries the results: the page reads the day's record there to restore cards
 * turned earlier, and a tapped card reads its reward there once the server has answered. Cards
 * report back by events, one to refresh the count of flips left and one to start the delayed
 * reveal. The cards must exist before the page reloads, since rewards are given to them by
 * position.
 */
#include "Classes/views/events/LDailyLogin.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/common/LDailyTooltipView.h"
#include "Classes/views/events/LEventsEntryView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/RewardLooks.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MGrid.h"

using mlib::MToolTipPlacement;
using mlib::MToolTipPosition;
using namespace engine::actions;

const LayoutLoader<LDailyLogin> LDailyLoginLoader;
const LayoutLoader<LDailyLoginUnit> LDailyLoginUnitLoader;

namespace {

constexpr unsigned CARD_COUNT = 9;
constexpr unsigned MOST_FLIPS = 3;
constexpr unsigned COLUMNS = 3;
constexpr unsigned INTRODUCTION = 52;
constexpr float REVEAL_DELAY = 1.5f;
constexpr float TURN_SECONDS = 0.15f;
constexpr engine::Color3 DAY_COLOR{254, 227, 175};

struct TypeWord {
    unsigned type;
    const char* kind;
    const char* name;  ///< empty for the item kinds, whose rows name them
};

// Links the numeric types of the day's record to the words of the preview grammar, and to the
// tooltip names of rewards that are not items.
constexpr TypeWord TYPE_WORDS[] = {
    {1, "m", ""},
    {2, "e", ""},
    {3, "p", ""},
    {11, "cash", "金币"},
    {12, "coin", "银币"},
    {14, "badge", "勋章"},
    {15, "energy", "体力"},
    {17, "vip", ""},
    {18, "spirit_soul", "能量"},
    {20, "brave_badge", "试练勋章"},
    {21, "month_card", ""},
    {22, "moon", "月之币"},
    {23, "peak_badge", "巅峰勋章"},
    {24, "renown", "声望"},
};

const TypeWord* wordOf(unsigned type) {
    for (const TypeWord& word : TYPE_WORDS)
        if (word.type == type) return &word;
    return nullptr;
}

// Records begin with a comma, so the first character is dropped, whatever it is: ",4,0" gives "4"
// and "0". Text shorter than two characters gives no parts.
std::vector<std::string> partsAfterFirst(const std::string& text) {
    if (text.size() < 2) return {};
    return mlib::split_string(text.substr(1), ",");
}

unsigned continuousLogin() {
    const LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
    return achievements ? achievements->continuousLogin() : 0;
}

/// The card shows a reward of a list: its item and its count.
void giveCard(LDailyLoginUnit* card, LComplexReward* reward) {
    card->viewCard()->data(reward->reward());
    card->amount(reward->amount());
}

}  // namespace

// Five days in a row with 1 flip used leave 3 - 1 = 2. The subtraction is signed, so 1 day with 2
// flips gives -1 and then 0, where unsigned numbers would wrap to a huge count.
int login_flips_left(unsigned continuousLogin, unsigned flipsToday) {
    const int allowed = static_cast<int>(std::min(continuousLogin, MOST_FLIPS));
    return std::max(allowed - static_cast<int>(flipsToday), 0);
}

// ---- The page ----

std::string LDailyLogin::parseTypeValue(const std::string& text) {
    const auto parts = partsAfterFirst(text);
    std::string converted;
    for (size_t i = 0; i < parts.size(); ++i) {
        // Even parts are types and odd parts their values, so a comma follows the first and a
        // semicolon the second, except at the end. A type missing from the table keeps its digits:
        // ",99,4" becomes "99,4".
        if (i % 2 == 0) {
            const TypeWord* word = wordOf(mlib::value_from_string<unsigned>(parts[i]));
            converted += (word ? std::string(word->kind) : parts[i]) + ",";
        } else {
            converted += parts[i];
            if (i + 1 < parts.size()) converted += ";";
        }
    }
    return converted;
}

void LDailyLogin::bind(engine::Bindings& layout) {
    layout.member("grid", grid);
    layout.member("spriteCard1", spriteCard1);
    layout.member("spriteCard2", spriteCard2);
    layout.member("spriteCard3", spriteCard3);
    layout.member("lblDay1", lblDay1);
    layout.member("lblDay2", lblDay2);
    layout.member("lblDay3", lblDay3);
    layout.member("lblDes", lblDes);
    layout.tap("onGrowthViewTapped", this, &LDailyLogin::onGrowthViewTapped);
}

void LDailyLogin::onLoaded() {
    for (engine::Label* day : {lblDay1(), lblDay2(), lblDay3()}) day->setFillColor(DAY_COLOR);
    for (engine::Sprite* mark : {spriteCard1(), spriteCard2(), spriteCard3()}) mark->setVisible(false);
}

void LDailyLogin::onEnterTransitionFinished() {
    grid()->gapHorizontal(84);
    grid()->gapVertical(49);
    grid()->padding(0);
    cards = Array<LDailyLoginUnit>::create();
    for (unsigned position = 0; position < CARD_COUNT; ++position) {
        auto* card = LDailyLoginUnit::createWithCCB(engine::winSize());
        cards.add(card);
        card->parentDispatcher(this);
        card->removeEventListenerFor(this);
        card->addEventListener(LDailyLoginUnit::EVENT_FINAL, this, &LDailyLogin::FinalOther);
        card->addEventListener(LDailyLoginUnit::EVENT_TAPPED, this, &LDailyLogin::uinitTapped);
        // The position is both the card's place in the grid and the number sent to the server when
        // it is tapped, so restored rewards find the same card again.
        card->pos(static_cast<int>(position));
    }
    grid()->nodes(cards.as<engine::Node>());
    reloadData();
    auto* memory = LMemory::SharedInstance();
    if (memory->firstDailyLoginUse()) {
        if (LDialogView* dialog = LDialogView::showConversation(INTRODUCTION)) {
            // The first-use mark is cleared and saved only when the dialog closes; if the game
            // ends before that, the introduction comes up again.
            dialog->addEventListener(LDialogView::EVENT_CLOSED, [] {
                LMemory::SharedInstance()->firstDailyLoginUse(false);
                LMemory::SharedInstance()->save();
            });
        }
    }
    // The cards set themselves up once more, now with the day's rewards in place.
    FromLayout::onEnterTransitionFinished();
    for (LDailyLoginUnit* card : cards) card->reloadData();
}

void LDailyLogin::reloadData() {
    // This has to come before dealFakes: it puts the won rewards on their cards, which dealFakes
    // then skips, and refreshes the list that dealFakes deals from.
    splitDailyBounsID();
    setRemainCount();
    const unsigned days = continuousLogin();
    // The marks are only ever switched on here, starting from the hidden state that onLoaded gives
    // them: 2 days light the first two.
    if (days > 0) spriteCard1()->setVisible(true);
    if (days > 1) spriteCard2()->setVisible(true);
    if (days > 2) spriteCard3()->setVisible(true);

    dealFakes([](LDailyLoginUnit* card) {
        card->spriteBack()->setVisible(false);
        card->bFake(true);
    });
}

void LDailyLogin::dealFakes(const std::function<void(LDailyLoginUnit*)>& show) {
    const auto fakes = LMemory::SharedInstance()->dailyFakeRewards();
    if (!fakes || !cards) return;
    size_t shown = 0;
    for (LDailyLoginUnit* card : cards) {
        if (shown >= fakes.size()) break;
        // A card that already has a reward uses up no entry of the list. With cards 0 and 4
        // turned, the first entry goes to card 1 and the fourth to card 5. It also makes a second
        // call harmless to cards dealt before.
        if (card->viewCard()->data()) continue;
        LComplexReward* fake = fakes.at(shown++);
        if (!fake || !fake->reward()) continue;
        giveCard(card, fake);
        show(card);
    }
}

// A position outside the cards, or one without a reward, is passed over.
void LDailyLogin::splitDailyBounsID() {
    auto* memory = LMemory::SharedInstance();
    const LUserDailyInfo* daily = memory->dailyInfo();
    if (!daily || daily->dailybounsPos().empty()) {
        // With no flips on record, both lists are emptied so that rewards from an earlier record
        // are not shown.
        memory->dailyRewards(nullptr);
        memory->dailyFakeRewards(nullptr);
        return;
    }
    flippedPositions = partsAfterFirst(daily->dailybounsPos());
    convertedRewards = parseTypeValue(daily->dailybounsID());
    const auto rewards = LComplexReward::parsePreviews(convertedRewards);
    // Positions and rewards match by index: positions ",4,0" with rewards ",12,300,14,2" put 300
    // of "coin" on card 4 and 2 of "badge" on card 0. The shorter list ends the loop.
    for (size_t k = 0; k < flippedPositions.size() && k < rewards.size(); ++k) {
        const unsigned position = mlib::value_from_string<unsigned>(flippedPositions[k]);
        if (!cards || position >= cards.size() || !rewards.at(k) || !rewards.at(k)->reward()) continue;
        LDailyLoginUnit* card = cards.at(position);
        giveCard(card, rewards.at(k));
        card->spriteBack()->setVisible(false);
        card->setTouchEnabled(false);
    }
    if (memory->dailybounsHasReceived())
        memory->dailyFakeRewards(LComplexReward::parsePreviews(parseTypeValue(daily->dailybounsFake())));
}

void LDailyLogin::setRemainCount() {
    const LUserDailyInfo* daily = LMemory::SharedInstance()->dailyInfo();
    const int left = login_flips_left(continuousLogin(), daily ? daily->dailybounsReceivedCount() : 0);
    lblDes()->setText(left > 0 ? mlib::trf("您今日还可以翻牌 %d 次。坚持每天登录，可以获得更多的翻牌机会。", left)
                               : mlib::tr("登陆奖励已经成功领取，明日还可再次领取哦！"));
}

void LDailyLogin::uinitTapped(mlib::MEvent*) {
    setRemainCount();
}

void LDailyLogin::FinalOther(mlib::MEvent* event) {
    // The flag is never reset, so a page reveals its closed cards once, however many final events
    // come in.
    if (isRevealScheduled) return;
    isRevealScheduled = true;
    // The wait outlasts a card's own turn of 0.45 seconds. The reference keeps the page alive
    // until the call has run.
    runAction(sequence(delay(REVEAL_DELAY), call([self = Ref(this), event] { self->flipOther(event); })));
}

void LDailyLogin::flipOther(mlib::MEvent*) {
    dealFakes([](LDailyLoginUnit* card) { card->runFlipAction(true); });
}

void LDailyLogin::onGrowthViewTapped() {
    LMemory::SharedInstance()->dispatchEvent(LEventsEntryView::EVENT_RELOAD_ENTRY);
}

// ---- A card ----

void LDailyLoginUnit::bind(engine::Bindings& layout) {
    layout.member("spriteBack", spriteBack);
    layout.member("viewCard", viewCard);
    layout.member("btnCover", btnCover);
    layout.member("lblValue", lblValue);
    layout.member("layerTooltip", layerTooltip);
    layout.member("spriteMask", spriteMask);
    layout.tap("onCoverTapped", this, &LDailyLoginUnit::onCoverTapped);
}

void LDailyLoginUnit::onLoaded() {
    layerTooltip()->listener(this);
}

void LDailyLoginUnit::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    if (LMemory::SharedInstance()->dailybounsHasReceived()) btnCover()->setTouchEnabled(false);
    // The tooltip view has to be made before reloadData, which leaves the tooltip layer hidden as
    // long as there is none.
    tooltipView = LDailyTooltipView::createWithCCB(engine::winSize());
    layerTooltip()->setSwallowsTouches(false);
    layerTooltip()->popupCenter(false);
    layerTooltip()->tooltip(tooltipView);
    layerTooltip()->setVisible(false);
    tooltipView->setAnchorPoint({0.5f, 0.5f});
    reloadData();
}

void LDailyLoginUnit::reloadData() {
    // Label and tooltip are hidden first, so a card without a reward, which returns early below,
    // gives nothing away.
    lblValue()->setVisible(false);
    layerTooltip()->setVisible(false);
    spriteMask()->setVisible(bFake());
    const LReward* reward = viewCard()->data();
    if (!reward) return;
    const unsigned type = reward->type();
    const bool isItem = type >= 1 && type <= 3;
    lblValue()->setText((isItem ? "x" : "+") + std::to_string(amount()));
    // Only rewards that are not items show their count here: type 12 with 300 reads "+300". For
    // types 1 to 3 the text is set but stays hidden.
    lblValue()->setVisible(!isItem);
    const TypeWord* word = wordOf(type);
    const std::string name = isItem ? reward_name(*reward) : (word && *word->name ? mlib::tr(word->name) : "");
    if (!tooltipView || !tooltipView->lblText()) return;
    layerTooltip()->setVisible(true);
    tooltipView->setText(name);
}

void LDailyLoginUnit::onCoverTapped() {
    if (!spriteBack()->isVisible()) return;
    if (LMemory::SharedInstance()->dailybounsHasReceived()) return;
    auto* request = LMessageCenter::SharedInstance()->dailybounsReward(static_cast<unsigned>(pos()), false);
    request->lock<engine::Button>(
        btnCover(), [](engine::Button& cover) { cover.setTouchEnabled(false); },
        [](engine::Button& cover) { cover.setTouchEnabled(true); });
    request->onSuccess([self = Ref(this)] {
        // The page recounts the flips left from LMemory on this event, so it is sent even if no
        // reward is found below and the card stays closed.
        self->dispatchEvent(EVENT_TAPPED);
        // Once the day's flips are used up, a second request goes out with the reveal argument
        // set; the page starts its reveal only when that one succeeds.
        if (LMemory::SharedInstance()->dailybounsHasReceived()) {
            auto* reveal = LMessageCenter::SharedInstance()->dailybounsReward(0, true);
            reveal->onSuccess([self] { self->dispatchEvent(EVENT_FINAL); });
            reveal->send();
        }
        const auto rewards = LMemory::SharedInstance()->dailyRewards();
        if (!rewards || rewards.empty() || !rewards.first()->reward()) return;
        // The reward goes on the card before it turns. It also marks the card as taken, so the
        // later reveal passes it over.
        giveCard(self, rewards.first());
        self->reloadData();
        self->runFlipAction(false);
    });
    request->send();
}

void LDailyLoginUnit::runFlipAction(bool fake) {
    LAudio::playEffect(AudioEffect_t::DailyLoginFlip);
    if (fake) {
        lblValue()->setVisible(false);
        spriteMask()->setVisible(true);
        // This must be set before reloadData, which shows or hides the mask by it.
        bFake(true);
    }
    reloadData();
    setScaleX(-1);
    engine::Node* back = spriteBack();
    // Three steps of 0.15 seconds each. The back is hidden after the first quarter turn, when the
    // card stands edge-on, so the change is not seen. The card rises by 20 and sinks by 20, ending
    // at its old height.
    runAction(sequence(parallel(orbit(TURN_SECONDS, 0, 90), moveBy(TURN_SECONDS, {0, 20})),
                       call([back = Ref(back)] { back->setVisible(false); }),
                       parallel(orbit(TURN_SECONDS, 0, 90), moveBy(TURN_SECONDS, {0, -20})),
                       orbit(TURN_SECONDS, 90, 90), call([] {})));
}

MToolTipPlacement LDailyLoginUnit::onPrepareShowToolTip(mlib::MControl*) {
    const engine::Size size = tooltipView ? tooltipView->contentSize() : engine::Size{};
    // The side follows the column: card 5 is in column 5 % 3 = 2 and takes Right.
    const unsigned column = static_cast<unsigned>(pos()) % COLUMNS;
    MToolTipPosition position = column == 0   ? MToolTipPosition::Left
                                : column == 1 ? MToolTipPosition::Center
                                              : MToolTipPosition::Right;
    // A very wide tooltip is centred in whichever column it belongs to. For a layer 100 wide the
    // limit is 3 * 100 + 168 = 468; the 168 is twice the grid's horizontal gap of 84.
    if (size.width >= 3 * layerTooltip()->width() + 168) position = MToolTipPosition::Center;
    return {position, size, scaleX()};
}
