/*
 * Keeps the page of boxes in step with the player's achievements in LMemory. LDiamondBoxView sends
 * the requests, and its reloadData hands type, gold and choice to the cells, which draw them and
 * report taps. The replies to an open and to a purchase set their flags first, then call
 * reloadData, then start the animation, since reloadData decides from those flags what to show.
 * selectedBox counts from 1, with 0 for no open box, while the cells are indexed from 0.
 */
#include "Classes/views/activity/LDiamondBoxView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/ActivityType.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Images.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/activity/TimeLeft.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MFrameAnimation.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MSprite.h"

const LayoutLoader<LDiamondBoxView> LDiamondBoxViewLoader;
const LayoutLoader<LDmdBoxCell> LDmdBoxCellLoader;

namespace {

/// How far a revealed icon rises, and how long a reveal and each pause of the opening take.
constexpr float distance = 20.0f;
constexpr float delayTime = 1;
constexpr float OPEN_FPS = 12;
constexpr float DROP = 80;
constexpr float DROP_SECONDS = 0.3f;
// The key under which the count is scheduled, so that countDown can unschedule the same timer.
constexpr const char* COUNT_DOWN = "diamond_box_count_down";
constexpr std::array<unsigned, 5> PLAIN_TYPES{1, 2, 3, 4, 5};
constexpr std::array<unsigned, 5> PLAIN_GOLD{1, 1, 1, 1, 1};

/// Set by an open and cleared by a purchase, for as long as the game runs: a page made anew shows the icons raised.
bool elementsRaised = false;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

// With prices "10,20,30", turn 2 costs 20, and turn 5 is held to the third entry and costs 30.
// Empty entries are dropped before counting, so "10,,20" holds two prices.
std::optional<unsigned> diamondBoxPrice(const std::string& prices, int turn) {
    std::vector<std::string> items = mlib::split_string(prices, ",");
    std::erase_if(items, [](const std::string& item) { return item.empty(); });
    // The turn is tested before the cast below, where a negative one would become a huge index and
    // take the last price.
    if (items.empty() || turn <= 0) return std::nullopt;
    const size_t index = std::min<size_t>(static_cast<size_t>(turn), items.size()) - 1;
    return static_cast<unsigned>(std::strtoul(items[index].c_str(), nullptr, 10));
}

// With PLAIN_TYPES as fallback, {3, 4} gives {3, 4, 3, 4, 5}. Entries past the fifth are ignored,
// and a zero that was sent is kept, since only missing places are filled.
std::vector<unsigned> fiveBoxValues(const std::vector<unsigned>& values, const std::array<unsigned, 5>& fallback) {
    std::vector<unsigned> five(fallback.begin(), fallback.end());
    for (size_t i = 0; i < std::min<size_t>(values.size(), five.size()); ++i) five[i] = values[i];
    return five;
}

// The icon's place is its right edge and the label's is its left edge, as reloadData anchors them.
// For a cell of 100, an icon of 30 and a label of 20 with two digits, the gap is 10, so the icon
// ends at 70 and the label starts at 65. A wider label makes the gap smaller and moves both to the
// left.
BoxLabelPlaces boxLabelPlaces(size_t characters, float cellWidth, float iconWidth, float labelWidth) {
    const float middle = cellWidth / 2;
    const float gap = iconWidth - labelWidth;
    if (characters <= 3) return {middle + gap + iconWidth / 3, middle + gap + 5};
    if (characters == 4) return {middle + gap + iconWidth / 2, middle + gap + 10};
    return {middle + gap + iconWidth / 2 + 10, middle + gap + 21};
}

// ---- A box ----

void LDmdBoxCell::bind(engine::Bindings& layout) {
    layout.member("spriteBox", spriteBox);
    layout.member("spriteDiamond", spriteDiamond);
    layout.member("lblCash", lblCash);
    layout.tap("onTapped", this, &LDmdBoxCell::onTapped);
}

void LDmdBoxCell::onEnter() {
    FromLayout::onEnter();
    // The places are noted before reloadData moves the icon and the label sideways;
    // elementsRestore returns to them after a purchase has undone the rise.
    DiamondOldPos = spriteDiamond()->position();
    LblOldPos = lblCash()->position();
    reloadData();
}

void LDmdBoxCell::showImage(const char* frame) {
    const std::string look = lutils::get_diamond_box_bg_eff_name(type());
    // A box without a look, such as one not yet given its turn's, keeps the picture of its layout.
    if (look.empty()) return;
    // The closed and the open box are frames of the opening's sheet, which has to be read first.
    MFrameAnimation::createAnimation(lutils::get_animation_filename(look), OPEN_FPS);
    mlib::change_sprite_frame(spriteBox(), look + frame);
}

// Draws the cell from its properties without any animation. A box that is open but neither chosen
// nor grey gets its gold as text only and still looks closed, which leaves its reveal to
// ElementsEffect and playBoxAnimation. Nothing here hides the icon and the label or takes the grey
// away again; that is the work of elementsRestore.
void LDmdBoxCell::reloadData() {
    showImage("_00.png");
    if (isOpen()) {
        lblCash()->setText(std::to_string(cash()));
        if (isSelect()) {
            spriteDiamond()->setVisible(true);
            lblCash()->setVisible(true);
            showImage("_10.png");
        }
    }
    // Despite the name nothing plays: this draws the end state of a grey reveal at once, for a
    // page entered after the box was opened.
    if (isGreyPlaying()) {
        spriteDiamond()->setVisible(true);
        lblCash()->setVisible(true);
        showImage("_10.png");
        spriteBox()->isGray(true);
        spriteBox()->reloadSrc();
    }
    lblCash()->enableStroke({0, 0, 0}, 2);
    // Measured only after the text is set, because both the number of digits and the label's width
    // decide the places.
    const BoxLabelPlaces places =
        boxLabelPlaces(lblCash()->text().size(), width(),
                       spriteDiamond()->width() * engine::director().contentScaleFactor(), lblCash()->width());
    spriteDiamond()->setAnchorPoint({1, 0.5f});
    lblCash()->setAnchorPoint({0, 0.5f});
    spriteDiamond()->setPositionX(places.icon);
    lblCash()->setPositionX(places.label);
}

// The target is reckoned from where the nodes stand now, so each call raises them by another
// `rise`; elementsRestore takes them back down.
void LDmdBoxCell::ElementsEffect(float rise, float duration) {
    using namespace engine::actions;
    for (engine::Node* node : std::initializer_list<engine::Node*>{spriteDiamond(), lblCash()}) {
        // Fading in changes only the opacity, so a node that is still hidden has to be made
        // visible first.
        node->setVisible(true);
        const Point target{node->positionX(), node->positionY() + rise};
        node->runAction(parallel(fadeIn(duration), moveTo(duration, target)));
    }
}

void LDmdBoxCell::playBoxAnimation(bool grey) {
    using namespace engine::actions;
    const std::string look = lutils::get_diamond_box_bg_eff_name(type());
    if (look.empty()) return;
    engine::Animation* frames = MFrameAnimation::createAnimation(lutils::get_animation_filename(look), OPEN_FPS);
    // The callback holds a Ref to the cell, which keeps it alive until the frames have run and the
    // open picture is set.
    spriteBox()->runAction(sequence(animate(frames), call([self = Ref(this), grey] {
                                        self->showImage("_10.png");
                                        if (!grey) return;
                                        self->spriteBox()->isGray(true);
                                        self->spriteBox()->reloadSrc();
                                    })));
}

// Undoes everything that a reveal changes: the rise, the visible gold, the open picture and the
// grey.
void LDmdBoxCell::elementsRestore() {
    spriteDiamond()->setPosition(DiamondOldPos);
    lblCash()->setPosition(LblOldPos);
    spriteDiamond()->setVisible(false);
    lblCash()->setVisible(false);
    showImage("_00.png");
    spriteBox()->isGray(false);
    spriteBox()->reloadSrc();
}

// Applies at once the rise that ElementsEffect would animate, for a page entered while the boxes
// of an earlier visit are still open.
void LDmdBoxCell::setHasOpenedPOs() {
    if (!spriteDiamond() || !lblCash()) return;
    spriteDiamond()->setPositionY(spriteDiamond()->positionY() + distance);
    lblCash()->setPositionY(lblCash()->positionY() + distance);
}

void LDmdBoxCell::onTapped() {
    dispatchEvent(EVENT_DIAMOND_BOX_TAPPED);
}

// ---- The page ----

void LDiamondBoxView::bind(engine::Bindings& layout) {
    layout.member("lblLeftTime", lblLeftTime);
    layout.member("TimerSprite", TimerSprite);
    layout.member("lblCash", lblCash);
    layout.member("lblDes", lblDes);
    layout.member("DiamondSprite", DiamondSprite);
    layout.members("box", cells);
    layout.member("btnWish", btnWish);
    layout.tap("onWishTapped", this, &LDiamondBoxView::onWishTapped);
}

void LDiamondBoxView::onEnter() {
    FromLayout::onEnter();
    activity_rows::markSeen(&LMemory::lastEnterDiamondBoxView);
    // The end time held in memory starts the count before the server answers. Without it endTime
    // stays 0, and a tap reports the activity as over until a reply brings an end.
    if (const LUserActivity* activity = memory().getUserActByType(ACTIVITY_DIAMOND_BOX)) {
        endTime = activity->endTime();
        startCountDown();
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        LDmdBoxCell* cell = cells[i];
        cell->addEventListener(
            LDmdBoxCell::EVENT_DIAMOND_BOX_TAPPED, [this, cell] { onBoxTapped(cell); }, this);
        // Positions start at 1 because the server's choice uses 0 for none.
        cell->position(static_cast<unsigned>(i + 1));
    }
    reloadData();
    if (elementsRaised)
        for (auto& cell : cells) cell->setHasOpenedPOs();
}

void LDiamondBoxView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    getOperationalActivities();
    auto* request = LMessageCenter::SharedInstance()->loadAchievement();
    // Both requests finish in reloadData, so their replies may come in either order.
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

void LDiamondBoxView::onExit() {
    // The listeners hold a bare pointer to the page, so they are taken off the cells when it
    // leaves.
    for (auto& cell : cells) cell->removeEventListenerFor(this);
    FromLayout::onExit();
}

void LDiamondBoxView::startCountDown() {
    // Called once directly, so that the label doesn't wait a second for its first text.
    countDown();
    schedule(
        COUNT_DOWN, [this] { countDown(); }, 1.0f);
}

void LDiamondBoxView::getOperationalActivities() {
    auto* request = LMessageCenter::SharedInstance()->getOperationalActivities(ACTIVITY_DIAMOND_BOX);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        // A run that has ended has no end to count down to, and the page stays as it was.
        if (reply["end_time"].asUInt() == 0) return;
        self->endTime = reply["end_time"].asUInt();
        // Set before startCountDown, which runs countDown at once and turns the flag off again if
        // the end has already passed.
        self->isActive = true;
        self->startCountDown();
        self->reloadData();
    });
    request->send();
}

long LDiamondBoxView::getLeftTime() const {
    return activity_rows::secondsTo(endTime);
}

std::optional<unsigned> LDiamondBoxView::getCostByCount(int turn) const {
    return diamondBoxPrice(LConfig::sharedInstance()->diamondBoxPrice(), turn);
}

// The run counts as over from 0 seconds left, so the cast below gets 1 or more. At the end
// reloadData hides the boxes and the time, and the listeners on LMemory are told.
void LDiamondBoxView::countDown() {
    const long left = getLeftTime();
    if (left < 1) {
        isActive = false;
        actedThisVisit = false;
        unschedule(COUNT_DOWN);
        reloadData();
        memory().dispatchEvent(events::OPERATIONAL_ACT_TIME_OVER);
        return;
    }
    lblLeftTime()->setText(lutils::format_count_down(static_cast<unsigned>(left)));
}

void LDiamondBoxView::onBoxTapped(LDmdBoxCell* cell) {
    // One box per turn: while a box is open, further taps do nothing until a purchase has cleared
    // the choice.
    if (selectedBox != 0) return;
    if (getLeftTime() > 0) return openDiamondBox(cell->position());
    LAlertView::ShowAlertWithText(mlib::tr("(活动)已结束"));
}

void LDiamondBoxView::openDiamondBox(unsigned position) {
    auto* request = LMessageCenter::SharedInstance()->openDiamondBox(position);
    request->onSuccess([self = Ref(this), position] {
        // Must be set before reloadData, which would otherwise draw the other four boxes grey and
        // open ahead of their animation.
        self->actedThisVisit = true;
        elementsRaised = true;
        self->reloadData();
        self->playOpenBoxAnimation(position - 1);
    });
    request->send();
}

// Runs in two steps of delayTime each: the chosen box opens at 0 s, the others open in grey at 1
// s, and at 2 s the page is reloaded with the purchase button.
void LDiamondBoxView::playOpenBoxAnimation(unsigned index) {
    // This also catches a position of 0, whose index wraps round to the largest unsigned value.
    if (index >= cells.size()) return;
    engine::audio::playEffect("gold.mp3");
    // The flag keeps the button hidden through the reload at 1 s. The reload just before this call
    // may already have shown it, so it is hidden by hand as well.
    isAnimating = true;
    btnWish()->setVisible(false);
    openedIndex = index;
    cells[index]->ElementsEffect(distance, delayTime);
    cells[index]->playBoxAnimation(false);
    using namespace engine::actions;
    runAction(sequence(delay(delayTime), call([self = Ref(this)] {
                           self->reloadData();
                           for (size_t i = 0; i < self->cells.size(); ++i) {
                               if (i == self->openedIndex) continue;
                               self->cells[i]->ElementsEffect(distance, delayTime);
                               self->cells[i]->playBoxAnimation(true);
                           }
                       }),
                       delay(delayTime), call([self = Ref(this)] {
                           self->isAnimating = false;
                           self->stopAllActions();
                           self->reloadData();
                       })));
}

void LDiamondBoxView::onWishTapped() {
    lutils::disable_fullscreen(0.5f);
    if (getLeftTime() <= 0) {
        LAlertView::ShowAlertWithText(mlib::tr("(活动)已结束"));
        return;
    }
    const LUserAchievements* achievements = memory().achievements();
    // The price is that of the turn already opened, so the count is used as it stands. With a
    // count of 0 there is no price, and nothing is sent.
    const auto price = getCostByCount(achievements ? achievements->diamondBoxCounts() : 0);
    if (!price || !lutils::check_cash(static_cast<int>(*price))) return;
    auto* request = LMessageCenter::SharedInstance()->buyDiamondBox();
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->actedThisVisit = true;
        elementsRaised = false;
        self->reloadData();
        self->playAllBoxsEffect();
        LTextTooltipView::show(mlib::trf("恭喜，您获得了 %u 金币", reply["get"].asUInt()), 1.5f);
    });
    request->send();
}

void LDiamondBoxView::playAllBoxsEffect() {
    using namespace engine::actions;
    for (auto& cell : cells) {
        cell->elementsRestore();
        // The qualified call is needed because the cell's own `position` property, the number of
        // the box, hides the node's place.
        const Point place = cell->engine::Node::position();
        cell->setPosition(place.x, place.y + DROP);
        cell->runAction(moveTo(DROP_SECONDS, place));
        cell->spriteBox()->setOpacity(0);
        cell->spriteBox()->runAction(fadeIn(DROP_SECONDS));
    }
}

// Can be called at any time, as it rebuilds the page from memory and the flags. Missing
// achievements count as no open box, with the plain types.
void LDiamondBoxView::reloadData() {
    // Hidden first, so that only the branch for an open box has to show it again.
    btnWish()->setVisible(false);
    lblLeftTime()->setVisible(true);
    TimerSprite()->setAnchorPoint({1, 0.5f});
    // Puts the icon's right edge 8 to the left of the label: a label at 200 that is 60 wide gives
    // 162.
    TimerSprite()->setPositionX(lblLeftTime()->positionX() - lblLeftTime()->width() / 2 - 8);
    const LUser* player = memory().hostProfile();
    lblCash()->setText(std::to_string(player ? player->cash() : 0));

    const LUserAchievements* achievements = memory().achievements();
    const auto types =
        fiveBoxValues(achievements ? achievements->diamondBoxTypes() : std::vector<unsigned>{}, PLAIN_TYPES);
    const auto golds = fiveBoxValues(achievements ? achievements->diamondBoxes() : std::vector<unsigned>{}, PLAIN_GOLD);
    selectedBox = achievements ? achievements->diamondBoxSelect() : 0;
    const bool allBought = achievements && achievements->hasBuyAllDmdBoxes();
    const int turns = achievements ? achievements->diamondBoxCounts() : 0;

    for (size_t i = 0; i < cells.size(); ++i) {
        LDmdBoxCell* cell = cells[i];
        if (!isActive || allBought) {
            cell->setVisible(false);
            continue;
        }
        cell->setVisible(true);
        cell->type(types[i]);
        cell->isOpen(false);
        // One choice reveals the gold of all five boxes; the chosen one is found by its number,
        // which is the index plus 1.
        if (selectedBox != 0) {
            cell->isOpen(true);
            cell->cash(golds[i]);
            cell->isSelect(selectedBox == i + 1);
            if (!cell->isSelect()) cell->isGreyPlaying(!actedThisVisit);
        } else {
            cell->isSelect(false);
            cell->isGreyPlaying(false);
        }
        cell->reloadData();
    }

    if (!isActive) {
        lblLeftTime()->setVisible(false);
        lblDes()->setText(mlib::tr("活动已经结束。"));
    } else if (allBought) {
        lblDes()->setText(mlib::tr("您已经打开了所有宝箱。"));
    } else if (selectedBox != 0 && selectedBox <= cells.size()) {
        lblDes()->setText(mlib::trf("您选择的宝箱中有 %u 金币。您是否愿意只花费 %u 金币来获得这个宝箱？",
                                    cells[selectedBox - 1]->cash(), getCostByCount(turns).value_or(0)));
        btnWish()->setVisible(!isAnimating);
    } else {
        lblDes()->setText(
            mlib::trf("这里有5个神秘宝箱，您可以先选择其中的一个试试手气。（打开免费，购买价格为 %u 金币）",
                      getCostByCount(turns + 1).value_or(0)));
    }
}
