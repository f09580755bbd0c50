/*
 * Runs the exploration page: coins buy scroll pieces, a full set is fused into one or more
 * spirits, and each result is played as an animation. The effects read the finds from LMemory.
 * reloadData empties the summoned list once it has taken the spirit's name, so whatever needs that
 * list must read it earlier. isFusing picks the face of the page: the explore button with its
 * price, or the confirm button with the name. Start and finish events sent through LMemory drive
 * the guide's steps and the touch blockers.
 */
#include "Classes/views/spirits/LSpiritExploreView.h"

#include <cmath>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Colors.h"
#include "Classes/utils/Images.h"
#include "Classes/views/boot/IntroScene.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/spirits/LFragmentSets.h"
#include "Classes/views/spirits/LSpiritFuseView.h"
#include "Classes/views/spirits/PriceRow.h"
#include "Classes/views/spirits/SpiritRules.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LSpiritExploreView> LSpiritExploreViewLoader;

namespace {

// These values are the families of the piece rows and also the type sent with a fuse request. They
// must stay consecutive, because onSetTapped subtracts SCROLL_TWO to get the fragment kind: 53 -
// 51 = 2.
constexpr unsigned SCROLL_TWO = 51;
constexpr unsigned SCROLL_FOUR = 52;
constexpr unsigned SCROLL_SIX = 53;
constexpr unsigned CONVERSATION_EXPLORE = 57;
constexpr unsigned CONVERSATION_SCROLL = 58;
constexpr unsigned CONVERSATION_SUMMONED = 59;
constexpr unsigned CONVERSATION_SPIRIT_TAB = 60;
constexpr unsigned RC_RELOAD = 21604;

constexpr Color3 RED{255, 12, 12};
constexpr Color3 WHITE{255, 255, 255};
constexpr float BLOCK_SECONDS = 5;
constexpr float FADE_SECONDS = 0.3f;
constexpr float BACKGROUND_DROP = 10;
constexpr float FLIGHT_STEP = 0.3f;
constexpr float LANDED_PAUSE = 0.5f;
constexpr float PIECE_MARGIN = 5;
// Dividing the spread by the scale gives the draw a deviation of 0.4 / 0.8 = 0.5 before it is
// folded, so about 95 of 100 draws lie between -1 and 1.
constexpr float LANDING_SPREAD = 0.4f;
constexpr float LANDING_SCALE = 0.8f;

bool isLessonDone() {
    return guide::isDone(NEWBIE_SPIRIT);
}

bool isAt(unsigned conversation) {
    return LMemory::SharedInstance()->curConversationID() == conversation;
}

void goTo(unsigned conversation) {
    LMemory::SharedInstance()->curConversationID(conversation);
}

/// A draw from the normal distribution of mean 0, from the one source of chance, so that runs repeat.
float normal(float deviation) {
    constexpr float TWO_PI = 6.2831853f;
    const float u1 = 1 - engine::random::unit();  // never 0
    const float u2 = engine::random::unit();
    // The Box-Muller transform turns two even draws into a normal one. With u1 = 0.5 and u2 = 0
    // the root is about 1.18, so a deviation of 0.4 gives 0.47.
    return deviation * std::sqrt(-2 * std::log(u1)) * std::cos(TWO_PI * u2);
}

// A null row gives 0, which matches no scroll; the choices by family below then fall through to
// their six-piece case.
unsigned familyOf(const LPropSpec* row) {
    return row ? static_cast<unsigned>(row->family()) : 0;
}

/// The row of the piece that the last exploration found; null when the reply brought none.
const LPropSpec* foundPiece() {
    const LReward* found = LMemory::SharedInstance()->fragmentData().first();
    return found && found->type() == LReward::Prop ? LPropSpec::getPropById(found->value()) : nullptr;
}

// A summoned spirit travels as the context of its reward. Callers have to check for null, which
// also stands for an empty list.
LUserSpirit* summonedSpirit(const LReward* reward) {
    return reward ? cast<LUserSpirit>(reward->context()) : nullptr;
}

}  // namespace

void LSpiritExploreView::bind(engine::Bindings& layout) {
    layout.member("layerEffContainer", layerEffContainer);
    layout.member("layerCost", layerCost);
    layout.member("lblCost", lblCost);
    layout.member("btnTwo", btnTwo);
    layout.member("btnFour", btnFour);
    layout.member("btnSix", btnSix);
    layout.member("btnSpirit", btnSpirit);
    layout.member("btnConfirm", btnConfirm);
    layout.member("lblSuccess", lblSuccess);
    layout.member("spiritCenter", spiritCenter);
    layout.member("fragUnitTwo", fragUnitTwo);
    layout.member("fragUnitFour", fragUnitFour);
    layout.member("fragUnitSix", fragUnitSix);
    layout.member("btnDisableAll", btnDisableAll);
    layout.member("spriteRemote", spriteRemote);
    layout.member("lblCostTips", lblCostTips);
    layout.member("spriteCost", spriteCost);
    layout.tap("onExploreTapped", this, &LSpiritExploreView::onExploreTapped);
    layout.tap("onConfirmTapped", this, &LSpiritExploreView::onConfirmTapped);
    layout.tap("onTwoTapped", this, &LSpiritExploreView::onTwoTapped);
    layout.tap("onFourTapped", this, &LSpiritExploreView::onFourTapped);
    layout.tap("onSixTapped", this, &LSpiritExploreView::onSixTapped);
}

void LSpiritExploreView::onLoaded() {
    // The scrolls of two, four and six pieces get the small card frames of three, four and five
    // stars.
    const std::pair<LFragmentPreviewUnit*, unsigned> frames[] = {
        {fragUnitTwo(), 3}, {fragUnitFour(), 4}, {fragUnitSix(), 5}};
    for (const auto& [unit, star] : frames) {
        unit->hideFragmentIfEmpty(true);
        mlib::change_sprite_frame(unit->spriteFrame(), lutils::get_card_frame_small(star));
    }
    // Kept from the layout, because each single summoning sets the picture's scale to 0 and grows
    // it back to this value.
    remoteSpriteScale = spriteRemote()->scaleX();
    spriteRemote()->setVisible(false);
    btnDisableAll()->setVisible(false);
    reloadFragment();
    startBackground();

    // The guide's steps on this page, each once.
    LMemory* memory = LMemory::SharedInstance();
    // While taps in a row are not allowed, which covers the whole lesson, the start of an effect
    // blocks the screen for BLOCK_SECONDS. The finish listeners below lift the block early, so
    // that the guide's next button can be tapped.
    const auto block = [this] {
        if (!isSupportConsecutiveClick()) lutils::disable_fullscreen(BLOCK_SECONDS);
    };
    memory->addEventListener(EVENT_FUSE_START, block, this);
    memory->addEventListener(EVENT_EXPLORE_START, block, this);
    memory->addEventListener(
        EVENT_FUSE_FINISH,
        [this] {
            if (!isAt(CONVERSATION_SUMMONED)) return;
            lutils::closeAllDisableFullscreens();
            guide::whenClosed(LDialogView::showConversation(CONVERSATION_SUMMONED, btnConfirm()), [this] {
                goTo(CONVERSATION_SPIRIT_TAB);
                // Removal goes by owner, so this also drops the two blocking listeners registered
                // under the page. The listener registered under btnTwo is not touched.
                LMemory::SharedInstance()->removeEventListenerFor(this);
            });
        },
        this);
    memory->addEventListener(
        EVENT_EXPLORE_FINISH,
        [button = btnTwo()] {
            if (!isAt(CONVERSATION_SCROLL)) return;
            lutils::closeAllDisableFullscreens();
            guide::whenClosed(LDialogView::showConversation(CONVERSATION_SCROLL, button), [button] {
                goTo(CONVERSATION_SUMMONED);
                // This step is owned by the button instead of the page, so it can be dropped alone
                // while the page still waits for EVENT_FUSE_FINISH.
                LMemory::SharedInstance()->removeEventListenerFor(button);
            });
        },
        btnTwo());
}

void LSpiritExploreView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

// Listeners in LMemory have two owners here, the page and btnTwo, and both must go: their
// callbacks use the bare pointers.
void LSpiritExploreView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    LMemory::SharedInstance()->removeEventListenerFor(btnTwo());
    Layer::onExit();
}

// Plays step 57, which points at the explore button. Closing it moves to 58, the step that the end
// of the next exploration looks for.
void LSpiritExploreView::onTabShown() {
    if (!isAt(CONVERSATION_EXPLORE) || isLessonDone()) return;
    guide::whenClosed(LDialogView::showConversation(CONVERSATION_EXPLORE, btnSpirit()),
                      [] { goTo(CONVERSATION_SCROLL); });
}

// Exploring costs nothing until the spirit lesson is done. The price label, the coin check and the
// enabling of the button all rely on this.
bool LSpiritExploreView::isFree() const {
    return !isLessonDone();
}

// Tells whether the player may explore again before the last answer is in. The two conversation
// checks keep this off while the guide still waits for an exploration or a summoning to end, even
// if the lesson already counts as done.
bool LSpiritExploreView::isSupportConsecutiveClick() const {
    return isLessonDone() && !isAt(CONVERSATION_SCROLL) && !isAt(CONVERSATION_SUMMONED);
}

void LSpiritExploreView::reloadFragment() {
    fragUnitTwo()->setType(FragmentTwo);
    fragUnitFour()->setType(FragmentFour);
    fragUnitSix()->setType(FragmentSix);
}

// Takes the name of a freshly summoned spirit, then sets price, buttons and labels from isFusing.
// The name label keeps its text between calls, so later reloads still show it although the list
// has been emptied.
void LSpiritExploreView::reloadData() {
    LMemory* memory = LMemory::SharedInstance();
    if (LUserSpirit* spirit = summonedSpirit(memory->spiritExploreData().first())) {
        if (const LSpiritSpec* row = spirit->cardSpec()) {
            lblSuccess()->setText(row->name());
            lblSuccess()->setFillColor(lutils::get_color_by_star(static_cast<unsigned>(std::max(row->star(), 0))));
        }
        // Empties the summoned list so that the same result is not taken twice. Effects that need
        // the spirits must have read them by now.
        memory->spiritExploreData(nullptr);
    }
    const unsigned cost = LConfig::sharedInstance()->spiritExploreCost();
    // A negative balance counts as 0; cast directly to unsigned it would become a huge number and
    // pass for enough.
    const auto coins = static_cast<unsigned>(std::max(memory->hostProfile()->coin(), 0));
    // With a price of 50 and 1200 coins the label reads 50/1200. It turns red, and the button goes
    // off, when the coins fall below the price.
    lblCost()->setText(isFree() ? tr("免费") : std::to_string(cost) + "/" + std::to_string(coins));
    const bool isShort = !isFree() && coins < cost;
    btnSpirit()->setEnabled(!isShort);
    lblCost()->setFillColor(isShort ? RED : WHITE);

    lblSuccess()->setVisible(false);
    layerCost()->setVisible(false);
    btnSpirit()->setVisible(isFusing());
    btnConfirm()->setVisible(!isFusing());
    if (!isFusing()) {
        lblSuccess()->setVisible(true);
        return;
    }
    layerCost()->setVisible(true);
    // Centred last, because the width of the row depends on the cost text set above.
    spirits::centre_price_row(layerCost(), lblCostTips.get(), spriteCost.get(), lblCost());
}

// Sends one exploration and counts it as pending until its answer comes. Several may be under way
// at once when taps in a row are allowed, so the blocker leaves the explore button free.
void LSpiritExploreView::onExploreTapped() {
    if (!isFree() && !lutils::check_coin(static_cast<int>(LConfig::sharedInstance()->spiritExploreCost()))) return;
    // Fixed at the moment of the tap and handed to both callbacks, since the lesson's step may
    // have changed when the answer arrives.
    const bool consecutive = isSupportConsecutiveClick();
    auto* request = LMessageCenter::SharedInstance()->explore();
    // Without consecutive taps the button waits for the answer, whatever it is.
    if (!consecutive) request->lock(btnSpirit());
    pendingExploreCount(pendingExploreCount() + 1);
    lutils::disable_fullscreen_except(BLOCK_SECONDS, btnSpirit());

    request->onSuccess([self = Ref(this), consecutive] {
        self->onExploreAnswered();
        self->showExploreEffect(consecutive);
    });
    request->onAnyFailure([self = Ref(this), consecutive](LHttpResponse&) {
        self->onExploreAnswered();
        if (consecutive) self->btnSpirit()->setEnabled(true);
    });
    request->isBackground(true);
    request->send();
    reloadData();
}

// Called for success and failure alike, so that the count matches the requests still open. With
// three taps pending, the first two answers leave 2 and 1, and the third reaches 0 and lifts the
// blockers. The check above zero keeps the count from wrapping round if it is unsigned.
void LSpiritExploreView::onExploreAnswered() {
    if (pendingExploreCount() > 0) pendingExploreCount(pendingExploreCount() - 1);
    if (pendingExploreCount() == 0) lutils::closeAllDisableFullscreens();
}

void LSpiritExploreView::onTwoTapped() {
    onSetTapped(SCROLL_TWO);
}
void LSpiritExploreView::onFourTapped() {
    onSetTapped(SCROLL_FOUR);
}
void LSpiritExploreView::onSixTapped() {
    onSetTapped(SCROLL_SIX);
}

// Decides what a tap on a scroll does. Too few pieces open the detail view, a full spirit store
// shows an alert, one complete set is fused at once, and more than one first asks whether to fuse
// one or all. The early exits call release, so that the two-piece button does not stay off.
void LSpiritExploreView::onSetTapped(unsigned type) {
    // Only the two-piece scroll's button waits for the answer; the others stay as they are.
    const bool guardsButton = type == SCROLL_TWO;
    const auto release = [self = Ref(this), guardsButton] {
        if (guardsButton) self->btnTwo()->setEnabled(true);
    };
    if (guardsButton) btnTwo()->setEnabled(false);

    const unsigned pieces = type == SCROLL_TWO ? 2 : type == SCROLL_FOUR ? 4 : 6;
    const auto kind = static_cast<FragmetnType_t>(type - SCROLL_TWO);
    Ref<LFragmentDetailView> detail = LFragmentDetailView::createWithCCB(engine::winSize());
    if (!detail) return release();
    detail->setType(kind);
    // The detail view is created even when it is not shown, because it collects the pieces of this
    // kind; doFuseFragUnit later sends the same breakProps.
    breakProps(detail->getData());
    // One piece short is enough to stop: a four-piece scroll with three entries shows its details
    // instead of fusing.
    if (breakProps().size() < pieces) {
        mlib::MScreenManager::popup(detail.get());
        return release();
    }
    if (LMemory::SharedInstance()->spirits().size() >= LConfig::sharedInstance()->spiritMaxNum()) {
        showAelert();
        return release();
    }
    LFragmentPreviewUnit* unit = type == SCROLL_TWO    ? fragUnitTwo()
                                 : type == SCROLL_FOUR ? fragUnitFour()
                                                       : fragUnitSix();
    const unsigned complete = unit->getMinCount();
    // With a single set there is nothing to choose, so the prompt is skipped and batch 0 is sent.
    if (complete <= 1) return doFuseFragUnit(type, 0);

    auto* prompt = LSpiritFuseView::createWithCCB(engine::winSize());
    if (!prompt) return release();
    prompt->updateText(complete);
    // The two-piece button stays off while the prompt is open, and closing the prompt turns it on
    // again.
    if (guardsButton) prompt->addEventListener(LSpiritFuseView::EVENT_SPIRIT_FUSE_CLOSE, release, this);
    prompt->addEventListener(
        LSpiritFuseView::EVENT_SPIRIT_FUSE_ONE, [self = Ref(this), type] { self->doFuseFragUnit(type, 0); }, this);
    prompt->addEventListener(
        LSpiritFuseView::EVENT_SPIRIT_FUSE_ALL, [self = Ref(this), type] { self->doFuseFragUnit(type, 1); }, this);
    mlib::MScreenManager::popup(prompt);
}

void LSpiritExploreView::showAelert() {
    LAlertView::ShowAlertWithText(tr("您已经拥有太多Gorrath了。"));
}

// Sends the pieces held in breakProps, which onSetTapped must have filled for the same scroll.
// Batch 0 fuses one set and 1 fuses all. The lesson flag goes along for the two-piece scroll
// alone, the one the guide teaches.
void LSpiritExploreView::doFuseFragUnit(unsigned type, unsigned batch) {
    const bool isNewBie = type == SCROLL_TWO && !isLessonDone();
    auto* request = LMessageCenter::SharedInstance()->spiritFuse(breakProps(), type, batch, isNewBie);
    request->lockCover(btnDisableAll());
    request->onSuccess([self = Ref(this), type](LHttpResponse& reply) {
        // The page stays covered until the summoning has played.
        self->btnDisableAll()->setVisible(true);
        // The reply says how many spirits came out, and this number, not the batch flag, chooses
        // the effect: fusing all may still yield a single spirit.
        const unsigned count = reply["batch_count"].asUInt();
        self->spiritFuseEffect(type, count);
        self->isFusing(false);
        // The hub answers this by giving the break-down list the player's present spirits.
        self->dispatchEvent(EVENT_SPIRIT_REFRESH_VIEW);
    });
    request->onAnyFailure(
        [self = Ref(this), type, isNewBie](LHttpResponse& reply) { self->onFuseFailed(reply, type, isNewBie); });
    request->send();
}

// Turns the two-piece button on again and handles two codes itself. Marking the reply as handled
// goes with showing an alert of its own; other codes are left unmarked.
void LSpiritExploreView::onFuseFailed(LHttpResponse& reply, unsigned type, bool isNewBie) {
    if (type != SCROLL_TWO) return;
    btnTwo()->setEnabled(true);
    if (reply.returnCode() == RC_NETWORK_ERROR) {
        reply.isErrorHandled(true);
        // The alert's button sends no request. During the lesson it shows the scroll conversation
        // again, pointing at the button the player has to tap; otherwise it just closes.
        const auto retry = [self = Ref(this), isNewBie] {
            if (!isNewBie) return;
            engine::Button* button = self->btnTwo();
            guide::whenClosed(LDialogView::showConversation(CONVERSATION_SCROLL, button), [button] {
                goTo(CONVERSATION_SUMMONED);
                LMemory::SharedInstance()->removeEventListenerFor(button);
            });
        };
        LAlertView::ShowAlert(tr("网络错误，请重试！"), "", tr("重试"), "", LAlertView::on(LAlertView::BUTTON1, retry));
        return;
    }
    if (reply.returnCode() == RC_RELOAD) {
        reply.isErrorHandled(true);
        LAlertView::ShowAlertWithText(mlib::trf("发生未知错误，错误代码 = %u\n点击确定重新加载。", unsigned{RC_RELOAD}),
                                      [](const std::string&) {
                                          // Popups are closed before the scene is replaced, so
                                          // that none is left over the intro.
                                          mlib::MScreenManager::closeAllPopups();
                                          engine::director().replaceScene(IntroScene::scene());
                                      });
    }
}

// The confirm button belongs to a single summoning, hence the count of 1. At step 60 the hub is
// also asked to lead the player to the spirit page.
void LSpiritExploreView::onConfirmTapped() {
    hideSpiritEffect(1);
    if (isAt(CONVERSATION_SPIRIT_TAB)) dispatchEvent(EVENT_SPIRIT_OPEN_FIRST_TAB);
}

// ---- Effects ----

engine::Sprite* LSpiritExploreView::playEffect(const std::string& name, int fps, engine::Node* parent,
                                               float* duration) {
    // Building the animation loads its sheet, which the sprite's first frame comes from.
    engine::Action* play = lutils::animate_sheet(name, fps);
    // The duration is written even when there is no animation, as 0, so callers can compute their
    // delays without a check of their own. The sprite itself may be null and has to be checked.
    if (duration) *duration = play ? play->duration() : 0;
    engine::Sprite* effect = play ? lutils::get_sprite_for_animation(name, 2.0f, 0) : nullptr;
    if (!effect) return nullptr;
    effect->setAnchorPoint({0.5f, 0.5f});
    // The centre is a world position and is converted for the parent, so the same effect can be
    // placed on the page or inside layerEffContainer.
    effect->setPosition(parent->convertToNodeSpace(getEffectWorldCenterPosition()));
    parent->addChild(effect);
    return effect;
}

void LSpiritExploreView::startBackground() {
    constexpr int FPS = 12;
    backgroundEffect = playEffect("eff_spirit_background", FPS, this, nullptr);
    if (!backgroundEffect) return;
    // As high as the place of the find, so that it stays clear of the scrolls above.
    if (backgroundEffect->height() > 0)
        backgroundEffect->setScale(layerEffContainer->height() / backgroundEffect->height());
    backgroundEffect->setPositionY(backgroundEffect->positionY() - BACKGROUND_DROP);
    backgroundEffect->runAction(repeatForever(lutils::animate_sheet("eff_spirit_background", FPS)));
}

// Goes through the parent, because a node's position is given in its parent's space.
engine::Point LSpiritExploreView::getEffectWorldCenterPosition() const {
    return spiritCenter->parent()->convertToWorldSpace(spiritCenter->position());
}

// Builds the path from the set and the piece: family 51 with property 2 gives spirit/1_2.png, and
// family 53 with property 6 gives spirit/3_6.png.
std::string LSpiritExploreView::getPicName(const LPropSpec* row) {
    const unsigned family = familyOf(row);
    const unsigned set = family == SCROLL_TWO ? 1 : family == SCROLL_FOUR ? 2 : 3;
    return "spirit/" + std::to_string(set) + "_" + (row ? row->property() : std::string()) + ".png";
}

// Gives the point of the picture that is its anchor, and through offset the distance to add to the
// flight's target. The first piece of the two-piece scroll has the anchor 0.43, 0.65, so its
// offset is (0.43 - 0.5) * 100 = -7 across and 15 up.
engine::Point LSpiritExploreView::getFragmentAnchorPoint(const LPropSpec* row, engine::Point& offset) {
    static const std::vector<engine::Point> TWO{{0.43f, 0.65f}, {0.56f, 0.35f}};
    static const std::vector<engine::Point> FOUR{{0.40f, 0.73f}, {0.64f, 0.63f}, {0.31f, 0.42f}, {0.50f, 0.30f}};
    static const std::vector<engine::Point> SIX{{0.71f, 0.78f}, {0.47f, 0.81f}, {0.47f, 0.57f},
                                                {0.70f, 0.42f}, {0.26f, 0.38f}, {0.58f, 0.26f}};
    const unsigned family = familyOf(row);
    const std::vector<engine::Point>& anchors = family == SCROLL_TWO ? TWO : family == SCROLL_FOUR ? FOUR : SIX;
    const unsigned piece = row ? mlib::value_from_string<unsigned>(row->property()) : 0;
    // The last entry stands for every piece that has none of its own.
    const engine::Point anchor = piece >= 1 && piece < anchors.size() ? anchors[piece - 1] : anchors.back();
    offset = {static_cast<float>((static_cast<double>(anchor.x) - 0.5) * 100),
              static_cast<float>((static_cast<double>(anchor.y) - 0.5) * 100)};
    return anchor;
}

// Folds a draw so that the middle becomes the edge: 0.25 gives -0.75, -0.25 gives 0.75, and 0
// gives 1. Draws at or beyond 1 and -1 end at 0. The result lies above -1 and reaches at most 1,
// so multiplied by a half range it stays within the frame's range.
float LSpiritExploreView::foldRandomOffset(float x) {
    if (x > 1) x = 1;
    x += 1;
    if (x < 0) x = 0;
    if (x > 1) x -= 2;
    return x;
}

// Picks a random landing place around the node's present position, so the node must be placed
// before the call. Small draws are the most frequent and foldRandomOffset sends them outwards, so
// pieces tend to land away from the centre.
engine::Point LSpiritExploreView::getFragmentAppearPosition(const LPropSpec* row, const engine::Node* node) const {
    const Size frame = layerEffContainer->contentSize();
    const Size piece = node->contentSize();
    const unsigned family = familyOf(row);
    const float heightShare = family == SCROLL_TWO ? 1.5f : family == SCROLL_FOUR ? 2.f : 3.f;
    const float widthShare = family == SCROLL_TWO ? 1.f : 2.f;
    // With a frame 305 wide and a two-piece picture 100 wide, the range is (305 - 5 - 100) / 2 =
    // 100 to each side. The other scrolls count half of the picture's width, which gives 125.
    const float rangeX = (frame.width - PIECE_MARGIN - piece.width / widthShare) / 2;
    const float rangeY = (frame.height - PIECE_MARGIN - piece.height / heightShare) / 2;
    const float r1 = normal(LANDING_SPREAD);
    const float r2 = normal(LANDING_SPREAD);
    const float dx = foldRandomOffset(r1 / LANDING_SCALE) * rangeX;
    const float dy = foldRandomOffset(r2 / LANDING_SCALE) * rangeY;
    engine::log::debug("frameSize=%.2f,%.2f", frame.width, frame.height);
    engine::log::debug("randX=%.2f,randY=%.2f,randSize=(%.2f,%.2f)", dx, dy, rangeX, rangeY);
    return node->position() + engine::Point{dx, dy};
}

// Plays the flash, then lets the found piece appear, land near the centre and fly into its scroll.
// The scroll's content is reloaded by landPiece at the end, so the piece seems to arrive there.
void LSpiritExploreView::showExploreEffect(bool) {
    LMemory::SharedInstance()->dispatchEvent(EVENT_EXPLORE_START);
    LAudio::playEffect(AudioEffect_t::SpiritExplore);
    reloadData();
    if (backgroundEffect) backgroundEffect->setVisible(false);

    constexpr int FPS = 20;
    float duration = 0;
    if (engine::Sprite* flash = playEffect("eff_spirit_explore", FPS, this, &duration))
        flash->runAction(sequence(lutils::animate_sheet("eff_spirit_explore", FPS), removeSelf()));
    // Read at once and kept through the flight, because the next answer may replace the find while
    // this piece is still under way.
    const LPropSpec* row = foundPiece();
    if (!row) {
        // A reply without a find has nothing to fly; the page still ends the exploration.
        runAction(sequence(delay(duration), call([self = Ref(this)] { self->landPiece(nullptr); })));
        return;
    }

    engine::Point offset;
    auto* piece = mlib::MSprite::create(getPicName(row));
    piece->setAnchorPoint(getFragmentAnchorPoint(row, offset));
    piece->setPosition(convertToNodeSpace(getEffectWorldCenterPosition()));
    piece->setVisible(false);
    // The more children the page has, the lower a new piece is drawn: with 20 children it gets
    // 9980. During quick taps a later piece thus slips under those still flying.
    addChild(piece, 10000 - static_cast<int>(children().size()));
    // Read before the scale is set to 0; the steps of the flight are fractions of this value.
    const float scale = piece->scaleX();
    piece->setScale(0);

    const unsigned family = familyOf(row);
    engine::Button* button = family == SCROLL_TWO ? btnTwo() : family == SCROLL_FOUR ? btnFour() : btnSix();
    // The button may have a different parent, so its place goes through world space into the
    // page's own. The offset shifts the target by the piece's place within the scroll.
    const engine::Point target = convertToNodeSpace(button->parent()->convertToWorldSpace(button->position())) + offset;
    const engine::Point landing = getFragmentAppearPosition(row, piece);
    Ref<const LPropSpec> kept(row);
    // The piece waits for 0.6 of the flash, then grows and lands, rests, shrinks and flies off
    // with two full turns. After the wait this takes 0.3 + 0.5 + 0.3 + 0.3 = 1.4 seconds, so a
    // flash of 2 seconds means 2.6 in all. Landing is reported before the sprite removes itself.
    piece->runAction(
        sequence(delay(0.6f * duration), show(), parallel(moveTo(FLIGHT_STEP, landing), scaleTo(FLIGHT_STEP, scale)),
                 delay(LANDED_PAUSE), scaleTo(FLIGHT_STEP, 0.7f * scale),
                 parallel(rotateBy(FLIGHT_STEP, 720), moveTo(FLIGHT_STEP, target), scaleTo(FLIGHT_STEP, 0.35f * scale)),
                 call([self = Ref(this), kept] { self->landPiece(kept.get()); }), removeSelf()));
}

// Ends one exploration, with a null row when nothing was found. The finish event is sent in both
// cases, because the guide's scroll step waits for it.
void LSpiritExploreView::landPiece(const LPropSpec* row) {
    if (row) LAudio::playEffect(AudioEffect_t::SpiritObtain);
    btnSpirit()->setEnabled(true);
    // While other explorations are unanswered the background stays hidden, so it does not flicker
    // between quick taps.
    if (pendingExploreCount() == 0 && backgroundEffect) backgroundEffect->setVisible(true);
    LMemory::SharedInstance()->dispatchEvent(EVENT_EXPLORE_FINISH);
    reloadFragment();
}

// Clears the page for the summoning and plays the appear effect. One spirit grows into view as a
// picture; any other count goes to the batch preview. Both ways end in endSummon, which lifts the
// cover.
void LSpiritExploreView::spiritFuseEffect(unsigned, unsigned count) {
    LMemory::SharedInstance()->dispatchEvent(EVENT_FUSE_START);
    LAudio::playEffect(AudioEffect_t::FuseSpirit);
    reloadFragment();
    for (engine::Node* node :
         {static_cast<engine::Node*>(spriteRemote()), static_cast<engine::Node*>(backgroundEffect.get()),
          static_cast<engine::Node*>(layerCost()), static_cast<engine::Node*>(btnConfirm()),
          static_cast<engine::Node*>(btnSpirit())})
        if (node) node->setVisible(false);

    // The appear effect stays on its last frame after playing; hideSpiritEffect fades it out
    // later. One left from an earlier summoning is removed first.
    constexpr int FPS = 12;
    float duration = 0;
    if (appearEffect) appearEffect->removeFromParent();
    appearEffect = playEffect("eff_psychic_surgery_appear", FPS, layerEffContainer.get(), &duration);
    if (appearEffect) appearEffect->runAction(lutils::animate_sheet("eff_psychic_surgery_appear", FPS));

    if (count != 1) {
        // The preview opens after 0.6 of the effect: with 2 seconds, at 1.2.
        runAction(sequence(delay(0.6f * duration), call([self = Ref(this), count] { self->showBatch(count); })));
        return;
    }
    LUserSpirit* spirit = summonedSpirit(LMemory::SharedInstance()->spiritExploreData().first());
    if (!spirit || !spirit->cardSpec()) return endSummon();
    mlib::MRemoteSprite* picture = spriteRemote();
    // An earlier fade-out may still be running on this shared picture and would hide the new
    // spirit.
    picture->stopAllActions();
    // The summoned spirit stands where the effects play.
    picture->setPosition(picture->parent()->convertToNodeSpace(getEffectWorldCenterPosition()));
    picture->setZOrder(zOrder() + 1);
    picture->setSrc(spirit->cardSpec()->srcMedium());
    picture->setScale(0);
    picture->setVisible(true);
    picture->setOpacity(255);
    // Waiting 0.4 and growing for 0.6 of the duration makes the picture reach full size just as
    // the effect ends.
    picture->runAction(sequence(delay(0.4f * duration),
                                parallel(scaleTo(0.6f * duration, remoteSpriteScale), fadeIn(0.6f * duration)),
                                call([self = Ref(this)] { self->endSummon(); })));
}

// Common end of single and batch summonings. reloadData consumes the summoned list here, so both
// paths read their spirits before calling this.
void LSpiritExploreView::endSummon() {
    reloadData();
    btnConfirm()->setVisible(true);
    btnDisableAll()->setVisible(false);
    btnTwo()->setEnabled(true);
    LMemory::SharedInstance()->dispatchEvent(EVENT_FUSE_FINISH);
    reloadFragment();
}

void LSpiritExploreView::showBatch(unsigned count) {
    auto list = Array<LComplexReward>::create();
    // Each batch starts afresh, so that a failed break-down of an earlier one is not taken along.
    selectedSpirits(Set<LUserSpirit>::create());
    unsigned energy = 0;
    // Builds the preview entries and, in the same pass, the set for a possible break-down with its
    // total yield. Two spirits worth 10 and 15 give an energy of 25. A reward without a spirit is
    // shown but adds nothing to the set.
    for (LReward* reward : LMemory::SharedInstance()->spiritExploreData()) {
        auto* entry = LComplexReward::create();
        entry->reward(reward);
        entry->amount(1);
        list.add(entry);
        if (LUserSpirit* spirit = summonedSpirit(reward)) {
            selectedSpirits().add(spirit);
            energy += spirits::breakDownYield(spirit);
        }
    }
    auto* preview = LRewardsPreview::showRewardsPreview(
        4, list, tr("全部分解"), [self = Ref(this), energy](const std::string& button) {
            // Any button but the left one, and also a refusal in the second question, drops the
            // chosen set, so that the spirits are kept.
            if (button != LRewardsPreview::BUTTON_LEFT) return self->selectedSpirits(Set<LUserSpirit>::create());
            LAlertView::ShowAlert(tr("是否将本次召唤到的Gorrath全部分解？"), "", tr("取消"), tr("确定(Confirm)"),
                                  [self, energy](const std::string& key) {
                                      if (key == LAlertView::BUTTON2) return self->breakDownBatch(energy);
                                      self->selectedSpirits(Set<LUserSpirit>::create());
                                  });
        });
    // Closing the preview does for a batch what the confirm button does for a single spirit, and
    // brings the explore button back.
    if (preview)
        preview->addEventListener(
            LRewardsPreview::EVENT_CLOSE, [self = Ref(this), count] { self->hideSpiritEffect(count); }, this);
    endSummon();
}

// The energy is the sum worked out by showBatch and is used for the message alone. After success
// the hub hears two events: one renews the break-down list, the other clears the spirit page if
// its spirit is gone.
void LSpiritExploreView::breakDownBatch(unsigned energy) {
    auto* request = LMessageCenter::SharedInstance()->spiritBreakDown(selectedSpirits());
    request->onSuccess([self = Ref(this), energy] {
        self->selectedSpirits(Set<LUserSpirit>::create());
        self->dispatchEvent(EVENT_SPIRIT_REFRESH_VIEW);
        self->dispatchEvent(EVENT_REFRESH_VIEW_DATA);
        LTextTooltipView::show(mlib::trf("Gorrath分解成功，获得%u能量。", energy));
    });
    request->send();
}

// Fades out the summoning and returns the page to exploring. A single spirit also gets the vanish
// effect and its picture fades with it; a batch has no picture, so the short fade is enough.
void LSpiritExploreView::hideSpiritEffect(unsigned count) {
    btnConfirm()->setVisible(false);
    float fade = FADE_SECONDS;
    if (count == 1) {
        constexpr int FPS = 12;
        if (engine::Sprite* vanish = playEffect("eff_psychic_surgery_disappear", FPS, this, &fade))
            vanish->runAction(sequence(lutils::animate_sheet("eff_psychic_surgery_disappear", FPS), removeSelf()));
        // playEffect overwrites fade with 0 when the animation cannot be built; the default then
        // keeps the fade from being instant.
        if (fade <= 0) fade = FADE_SECONDS;
        spriteRemote()->runAction(sequence(fadeTo(fade, 0), hide()));
    }
    if (appearEffect) {
        appearEffect->runAction(sequence(fadeTo(fade, 0), removeSelf()));
        // The pointer is given up at once while the sprite fades and removes itself, so a new
        // summoning does not cut this fade short.
        appearEffect.reset();
    }
    // The page changes face after the fade, not before: isFusing is set first because reloadData
    // reads it to bring back the explore button and the price.
    runAction(sequence(delay(fade), call([self = Ref(this)] {
                           if (self->backgroundEffect) self->backgroundEffect->setVisible(true);
                           self->isFusing(true);
                           self->reloadData();
                       })));
}
