#pragma once

#include <optional>

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Button;
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine
namespace mlib {
class MRemoteSprite;
}
class LDialogueConfigSpec;
class LTalkLayer;

/// Plays a conversation of the story or of the guide. A guide line points at a node of the screen below, which alone
/// can then be touched. The dialog lies directly on the scene, outside the popup stack.
class LDialogView : public FromLayout<LDialogView, "DialogView.ccbi">, public mlib::MEventDispatcher {
public:
    /// Posted before the dialog leaves the scene through `close`.
    static constexpr const char* EVENT_CLOSED = "event_dialogview_closed";
    /// The last line has been typed out.
    static constexpr const char* EVENT_SHOW_ALL = "EVENT_DIALOGVIEW_SHOW_ALL";
    /// Its tag among the scene's children.
    static constexpr int TAG = 123;
    /// It takes touches at this priority, or before the newest popup when that one is already earlier.
    static constexpr int TOUCH_PRIORITY = -100;
    static constexpr float DEFAULT_HIGHLIGHT_SCALE = 2;

    // Each answers null, and shows nothing, for the id 0 and for a conversation without lines.
    static LDialogView* showConversation(unsigned conversationId);
    /// Points at the node with the highlight and the arrow.
    static LDialogView* showConversation(unsigned conversationId, engine::Node* target);
    static LDialogView* showConversation(unsigned conversationId, engine::Node* guideTarget, engine::Node* unused,
                                         bool closeOnFinish, engine::Node* highlightNode, bool arrowOnTarget,
                                         Point highlightOffset = {}, float highlightScale = DEFAULT_HIGHLIGHT_SCALE,
                                         bool highlightAsArrow = false);

    Property<Array<LDialogueConfigSpec>> dialogSpecs;

    Property<Ref<engine::Layer>> viewContent;
    Property<Ref<engine::Layer>> layerContainer;
    Property<Ref<engine::Scale9Sprite>> spriteDialogBg;
    Property<Ref<engine::Layer>> layerNameBG;
    Property<Ref<engine::Layer>> viewText;
    Property<Ref<engine::Label>> charName;
    Property<Ref<LTalkLayer>> talkLayer;
    Property<Ref<engine::Label>> lblText;
    Property<Ref<engine::Label>> lblTextTmp;
    Property<Ref<engine::Layer>> layerChar;
    Property<Ref<mlib::MRemoteSprite>> spriteChar;
    Property<Ref<engine::Sprite>> spriteCardSketch;
    Property<Ref<engine::Layer>> layerClick;
    Property<Ref<engine::Sprite>> spriteClickArrow;
    Property<Ref<engine::Layer>> DialogBgMaskWhole;
    Property<Ref<engine::Sprite>> DialogBgMask;
    Property<Ref<engine::Button>> btnTarget;
    Property<Ref<engine::Button>> btnShowAllText;

    /// Does nothing on a line that waits for its guide target.
    void startNextDialog();
    void close();
    /// Where the guide marks the screen below, in the window's points: the box of the node that its ring circles,
    /// moved as the ring is, else the target's box. Empty while it marks nothing.
    Rect markedArea() const;

    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    /// How the conversation points at the screen below. The nodes may go while it runs.
    struct Guide {
        Weak<engine::Node> target;
        Weak<engine::Node> highlightNode;
        Point highlightOffset;
        float highlightScale = DEFAULT_HIGHLIGHT_SCALE;
        bool highlightAsArrow = false;
        bool arrowOnTarget = false;
        bool isWaitingForTarget = false;
        std::optional<int> savedTargetPriority;
    };
    /// As the layout has them; a long line makes them higher.
    struct LoadedSizes {
        Size content, container, text, talk;
    };

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void open();
    LDialogueConfigSpec* line() const;
    bool isLastLine() const;
    bool isHeldByTarget() const;

    void enterLine();
    void refreshDialog(LDialogueConfigSpec* row);
    void showSpeaker(LDialogueConfigSpec* row);
    void showSketch(bool isDownloading);
    void showBackdrop(int background);
    void adjustLayout(LDialogueConfigSpec* row);
    void fitBoxTo(const std::string& text);
    void placeSpeaker(int side);
    void placeBox(int location);
    void onLineTyped();

    void raiseTargetPriority();
    void restoreTargetPriority();
    void showAniIfNeed();
    void coverTarget();
    /// Where the arrow's tip rests, and all that the arrow covers while it bobs, in the window's points.
    struct ArrowPlace {
        Point tip;
        bool isBelow = false;
        Rect sweep;
    };
    ArrowPlace arrowPlaceFor(engine::Node* node) const;
    void showGuideArrowAni(engine::Node* node);
    engine::Node* arrowNode() const;
    Rect areaOf(engine::Node* node) const;
    /// What a guide line points at, its ring and its arrow: the box must leave them in sight.
    std::optional<Rect> keptInSight() const;
    /// Moves the box off what the line points at, when the table's place for it would hide that.
    void keepClearOfMark();
    static bool isNodeInTop(engine::Node* node);
    void onTargetTapped();
    void onShowAllTextTapped();

    Guide guide;
    LoadedSizes loaded;
    size_t currentLine = 0;
    bool closeOnFinish = true;
    bool isClosed = false;
};
