/*
 * Provides the guide, effect, popup and error helpers used by the altar's pages. The guide's
 * current step and the growth flag live in LMemory, so separate pages see the same state. Effects
 * are built on a parent node and started separately, while blink and steady work as a pair to
 * start and end a pulse.
 */
#include "Classes/views/growth/Altar.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Animations.h"
#include "Classes/views/boot/IntroScene.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MAnalysisManager.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MUtils.h"

using namespace engine::actions;
using engine::Node;
using mlib::MScreenManager;
using mlib::tr;

namespace growth {
namespace {

constexpr float EFFECT_SCALE = 2;
constexpr float BLINK_SECONDS = 1;

void reloadGame(const std::string&) {
    // Popups are closed before the scene changes, so that none stays open over the intro.
    MScreenManager::closeAllPopups();
    engine::director().replaceScene(IntroScene::scene());
}

}  // namespace

LMemory& memory() {
    return *LMemory::SharedInstance();
}

bool isEnhanceGuided() {
    return !guide::isDone(NEWBIE_ALTAR);
}

void showEnhanceStep(Conversation step, const char* eventName, Node* target) {
    MAnalysisManager::sharedInstance()->logEvent(std::string("flagEnhance.conversationID.") + eventName);
    LDialogView::showConversation(step, target);
}

bool advanceGuide(Conversation step, Conversation next) {
    // A call for another step changes nothing. With the guide at 33, advancing from 31 to 32
    // returns false, so a repeated tap cannot move it backwards.
    if (memory().curConversationID() != step) return false;
    memory().curConversationID(next);
    return true;
}

void finishGuide(unsigned newbieFlag) {
    // OR-ing keeps the parts finished earlier. The achievements must already be loaded, as they
    // are used without a null check.
    memory().achievements()->newbieFlag() |= newbieFlag;
    LMessageCenter::SharedInstance()->setNewbieFlag()->sendInBackground();
}

GrowthFlag::GrowthFlag() {
    ++holders;
    memory().isGrowthing(true);
}

GrowthFlag::~GrowthFlag() {
    // When one page replaces another the count goes 1, 2, 1, so the flag stays set. Clearing it
    // without a count would let the old page's destructor undo what the new page had set.
    if (--holders == 0) memory().isGrowthing(false);
}

// Adds the sprite to the parent but does not start the animation. The caller has to run it on the
// sprite, once or repeated.
Effect::Effect(const std::string& name, Node* parent, Point position, Point anchor, int framesPerSecond)
    : animation(lutils::animate_sheet(name, framesPerSecond)),
      sprite(lutils::get_sprite_for_animation(name, EFFECT_SCALE, 0)),
      seconds(lutils::get_animation_duration(name)) {
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent->addChild(sprite);
}

engine::Sprite* addRotatingFrame(Node* parent, Point center) {
    const Effect frame("eff_small_frame_rotating", parent, center);
    frame.sprite->setVisible(false);
    frame.sprite->setBlend(engine::Blend::screen());
    // The loop already runs while the sprite is hidden, so showing the lights only takes
    // setVisible. The sprite outlives the local Effect because the parent holds it.
    frame.sprite->runAction(repeatForever(frame.animation));
    return frame.sprite;
}

Point pointIn(const Node* view, const Node* node, Point local) {
    // Going through world space means neither node has to be an ancestor of the other. `local` is
    // in the node's own space, and its default is the node's origin.
    return view->convertToNodeSpace(node->convertToWorldSpace(local));
}

void blink(Node* node, std::function<void()> whileDark) {
    engine::Action* change = whileDark ? call(std::move(whileDark)) : nullptr;
    // The callback runs at zero opacity, so content can be swapped unseen. One cycle takes two
    // seconds plus the callback. Earlier actions are not stopped, so call steady before blinking
    // the same node again.
    node->runAction(repeatForever(sequence(fadeOut(BLINK_SECONDS), change, fadeIn(BLINK_SECONDS))));
}

void steady(Node* node) {
    // Stopped first, because a running fade would overwrite the opacity set next. The fade may
    // have stopped at any level, hence the reset to 255.
    node->stopAllActions();
    node->setOpacity(255);
}

void popupCover(engine::Layer* cover) {
    cover->setContentSize(mlib::get_design_resolution_size());
    MScreenManager::popup(cover, {.modal = false});
}

void closeCover(Ref<engine::Layer>& cover) {
    // The caller's reference is cleared before closing, so a nested call finds nothing to close,
    // while the local one keeps the layer alive. The popup may already be gone, for instance after
    // reloadGame.
    const Ref<engine::Layer> closing = std::exchange(cover, nullptr);
    if (closing && MScreenManager::isOpen(closing)) MScreenManager::closePopup(closing);
}

void answerFailure(LHttpResponse& reply, unsigned outOfSyncCode, std::function<void()> onRetry) {
    const unsigned code = reply.returnCode();
    if (code == RC_NETWORK_ERROR) {
        LAlertView::ShowAlert(tr("网络错误，请重试！"), "", tr("重试"), "",
                              LAlertView::on(LAlertView::BUTTON1, std::move(onRetry)));
    } else if (code == outOfSyncCode) {
        LAlertView::ShowAlertWithText(mlib::trf("发生未知错误，错误代码 = %u\n点击确定重新加载。", code), reloadGame);
    } else {
        // Returns without marking the reply as handled, which leaves this failure to the common
        // handler.
        return;
    }
    reply.isErrorHandled(true);
}

}  // namespace growth
