// The course of a conversation. LDialogViewLook.cpp draws its lines, and LDialogViewGuide.cpp points at the screen.

#include "Classes/views/shared/LDialogView.h"

#include "Classes/specs/LConversationConfigSpec.h"
#include "Classes/specs/LDialogueConfigSpec.h"
#include "Classes/views/shared/LTalkLayer.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MAnalysisManager.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;

const LayoutLoader<LDialogView> LDialogViewLoader;

namespace {
constexpr float AUTO_ADVANCE_SECONDS = 7;
constexpr int AUTO_ADVANCE_TAG = 111;
constexpr Point HINT_BOB{0, 10};
constexpr float HINT_BOB_SECONDS = 0.5f;
}  // namespace

// With no target, isHeldByTarget stays false for every line, so taps can lead through the whole
// conversation and the last one closes it.
LDialogView* LDialogView::showConversation(unsigned conversationId) {
    return showConversation(conversationId, nullptr, nullptr, true, nullptr, false);
}

LDialogView* LDialogView::showConversation(unsigned conversationId, Node* target) {
    return showConversation(conversationId, target, target, true, target, true);
}

// The unnamed third node is ignored. All checks come before the dialog is created, so a null
// answer leaves the scene as it was; only an unknown id is logged. The guide is filled in before
// `open`, which already reads it to raise the target's priority and to enter the first line.
LDialogView* LDialogView::showConversation(unsigned conversationId, Node* guideTarget, Node*, bool closeOnFinish,
                                           Node* highlightNode, bool arrowOnTarget, Point highlightOffset,
                                           float highlightScale, bool highlightAsArrow) {
    if (conversationId == 0) return nullptr;
    const auto* conversation = LConversationConfigSpec::getConversationById(conversationId);
    if (!conversation) {
        MAnalysisManager::sharedInstance()->logError("specError.conversation",
                                                     "conversationId:" + std::to_string(conversationId));
        return nullptr;
    }
    const auto lines = conversation->getDialogs();
    // enterLine reads the first line at once and `open` needs a scene to join, so both must exist
    // by now.
    if (lines.empty() || !engine::director().targetScene()) return nullptr;

    auto* dialog = createWithCCB(engine::winSize());
    dialog->dialogSpecs(lines);
    dialog->closeOnFinish = closeOnFinish;
    dialog->guide.target = guideTarget;
    dialog->guide.highlightNode = highlightNode;
    dialog->guide.highlightOffset = highlightOffset;
    dialog->guide.highlightScale = highlightScale;
    dialog->guide.highlightAsArrow = highlightAsArrow;
    dialog->guide.arrowOnTarget = arrowOnTarget;
    dialog->open();
    return dialog;
}

void LDialogView::bind(engine::Bindings& layout) {
    layout.member("lblText", lblText);
    layout.member("viewContent", viewContent);
    layout.member("btnTarget", btnTarget);
    layout.member("btnShowAllText", btnShowAllText);
    layout.member("DialogBgMaskWhole", DialogBgMaskWhole);
    layout.member("DialogBgMask", DialogBgMask);
    layout.member("layerChar", layerChar);
    layout.member("spriteChar", spriteChar);
    layout.member("charName", charName);
    layout.member("viewText", viewText);
    layout.member("layerClick", layerClick);
    layout.member("spriteClickArrow", spriteClickArrow);
    layout.member("talkLayer", talkLayer);
    layout.member("spriteCardSketch", spriteCardSketch);
    layout.member("layerContainer", layerContainer);
    layout.member("spriteDialogBg", spriteDialogBg);
    layout.member("layerNameBG", layerNameBG);
    layout.member("lblTextTmp", lblTextTmp);
    layout.tap("onTargetTapped", this, &LDialogView::onTargetTapped);
    layout.tap("onShowAllTextTapped", this, &LDialogView::onShowAllTextTapped);
}

void LDialogView::onLoaded() {
    spriteChar()->addEventListener(
        mlib::MRemoteSprite::EVENT_CARD_SKETCH, [this] { showSketch(true); }, this);
    spriteChar()->addEventListener(
        mlib::MRemoteSprite::EVENT_CARD_DOWNLOAD_OK, [this] { showSketch(false); }, this);
    talkLayer()->addEventListener(LTalkLayer::EVENT_TALK_HAS_SHOW_ALL, this, &LDialogView::onLineTyped);
    lblTextTmp()->setVisible(false);
    spriteCardSketch()->setVisible(false);
    // The button lies over the target and lets the touch through, so one tap both runs
    // onTargetTapped and reaches the target itself.
    btnTarget()->setSwallowsTouches(false);
    // fitBoxTo adds each line's extra height to these sizes. Taking the current sizes instead
    // would let the box grow from line to line.
    loaded = {viewContent()->contentSize(), layerContainer()->contentSize(), viewText()->contentSize(),
              talkLayer()->contentSize()};
}

void LDialogView::open() {
    // A prompt that opens while the conversation waits must not lie out of reach beneath it.
    mlib::MScreenManager::setTouchPriorityForAllChildren(this,
                                                         mlib::MScreenManager::placeOverlay(this, TOUCH_PRIORITY));
    // The target's priority is reckoned from the dialog's own, so this must follow the call that
    // sets it.
    raiseTargetPriority();
    enterLine();
    spriteClickArrow()->runAction(
        repeatForever(sequence(moveBy(HINT_BOB_SECONDS, HINT_BOB), moveBy(HINT_BOB_SECONDS, -HINT_BOB))));
    engine::director().targetScene()->addChild(this, zOrder(), TAG);
}

LDialogueConfigSpec* LDialogView::line() const {
    return dialogSpecs().at(currentLine);
}

// Written as an addition because the size is unsigned: size() - 1 would wrap round for an empty
// list. With 3 lines, index 2 is the last.
bool LDialogView::isLastLine() const {
    return currentLine + 1 >= dialogSpecs().size();
}

// The target is held weakly, so once it is destroyed the line is no longer held and a tap moves on
// again.
bool LDialogView::isHeldByTarget() const {
    return guide.target && line() && line()->temp();
}

void LDialogView::enterLine() {
    if (isHeldByTarget()) {
        // showAniIfNeed reads this when the text is typed out, to cover the target and point the
        // arrow at it.
        guide.isWaitingForTarget = true;
    } else if (line()->temp()) {
        // A guide line without a target leaves the player free to touch the screen below.
        setSwallowsTouches(false);
    }
    refreshDialog(line());
}

void LDialogView::onLineTyped() {
    if (!isLastLine()) {
        // The tag lets startNextDialog find this timer and drop it when a tap comes first.
        runAction(sequence(delay(AUTO_ADVANCE_SECONDS), call([this] { startNextDialog(); })))->setTag(AUTO_ADVANCE_TAG);
        return;
    }
    showAniIfNeed();
    btnShowAllText()->setVisible(false);
    dispatchEvent(EVENT_SHOW_ALL);
}

// The timer is stopped before anything else; left running after a tap, it would cut the next line
// short. Without closeOnFinish the last line stays up until someone calls `close`.
void LDialogView::startNextDialog() {
    stopActionByTag(AUTO_ADVANCE_TAG);
    if (isHeldByTarget()) return;
    if (!isLastLine()) {
        ++currentLine;
        enterLine();
    } else if (closeOnFinish) {
        close();
    }
}

// The first tap completes the text by raising the word count to its full length, and the next one
// moves on. On the last line it only hides this button, which leaves closing to a tap on the
// dialog itself.
void LDialogView::onShowAllTextTapped() {
    if (!talkLayer()->isHasAllDisplayed()) {
        talkLayer()->wordCount(talkLayer()->getTextLength());
    } else if (!isLastLine()) {
        startNextDialog();
    } else {
        btnShowAllText()->setVisible(false);
    }
}

// Answering false lets a touch pass on. A held line does so only inside the target's box and
// claims every other touch, which then comes to nothing because startNextDialog refuses to leave
// the line.
bool LDialogView::touchBegan(const engine::Touch& touch) {
    return !isHeldByTarget() || !guide.target->worldBoundingBox().contains(touch.location);
}

void LDialogView::touchEnded(const engine::Touch&) {
    startNextDialog();
}

void LDialogView::close() {
    // The tap that closes the dialog also reaches the target, whose handler may close it too.
    if (std::exchange(isClosed, true)) return;
    const Ref self(this);  // A listener may take it off the scene.
    // Put back before the event goes out: a listener that opens another conversation on the same
    // target would otherwise save the raised priority as the real one.
    restoreTargetPriority();
    dispatchEvent(EVENT_CLOSED);
    removeFromParent();
}
