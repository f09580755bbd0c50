#pragma once

#include "engine/base/Property.h"
#include "engine/scene/Layer.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/SoundHook.h"

namespace mlib {

/// How a popup behaves. The defaults are those of a dialog: modal, over a half-dark backdrop, silent, closed by code.
struct MPopupOptions {
    static constexpr engine::Color4 HALF_DARK{0, 0, 0, 128};
    static constexpr engine::Color4 CLEAR{0, 0, 0, 0};

    /// Not modal; goes away at a touch outside it or after `seconds` (0: never).
    static MPopupOptions notice(float seconds) {
        return {.modal = false, .closeOnTouchOutside = true, .autoCloseDelay = seconds};
    }

    bool modal = true;
    bool closeOnTouchOutside = false;
    float autoCloseDelay = 0;          ///< In seconds; 0 is never.
    engine::Color4 color = HALF_DARK;  ///< Of the backdrop, which only a modal popup has.
    bool keepOnCloseAll = false;
    bool animated = false;
    AudioEffect_t effect = NO_SOUND;
};

/// The window-sized layer around a popup: its backdrop, and the catcher of the touches that its controls do not take.
class MPopupContainer : public engine::LayerColor, public MEventDispatcher {
public:
    /// Posted before the popup leaves the screen.
    static constexpr const char* EVENT_POPUP_CLOSED = "EVENT_POPUP_CLOSED";
    static constexpr const char* EVENT_POPUP_ANIMATION_END = "EVENT_POPUP_ANIMATION_END";

    /// A container that is not on the stack, for a screen that hosts a node in a layer of its own.
    static MPopupContainer* createContainer(engine::Node* content, bool modal, engine::Color4 color);
    /// Null for a node that is not the content of one.
    static MPopupContainer* getPopupContainer(engine::Node* content);

    engine::Property<bool> modal;
    engine::Property<bool> closeOnTouchOutside;
    /// Its place on the stack as a touch priority; the content has one less.
    engine::Property<int> priority;
    engine::Property<engine::Weak<engine::Node>> content;
    engine::Property<bool> keepOnCloseAll;

    bool touchBegan(const engine::Touch& touch) override;

private:
    friend class MScreenManager;

    bool isOnContent(engine::Point world) const;
    void scaleIn();
    void close();

    bool isClosing_ = false;
};

/// The stack of popups. The newest takes touches before the older ones and before the screen.
///
///     MScreenManager::popup(view);                                        // centred and modal
///     MScreenManager::popupWithAnimation(view, {.closeOnTouchOutside = true});
///     MScreenManager::closePopup(this);
class MScreenManager {
public:
    static void popup(engine::Node* node, const MPopupOptions& options = {});
    /// `position` is the node's, in screen coordinates.
    static void popup(engine::Node* node, engine::Point position, const MPopupOptions& options);
    /// Centred, and scaling in.
    static void popupWithAnimation(engine::Node* node, MPopupOptions options = {});
    static void popupWithBgColor(engine::Node* node, engine::Color4 color, bool keepOnCloseAll = false);

    static void closePopup(engine::Node* node);
    /// Both spare a popup that is kept on close-all. Popups that a listener opens meanwhile stay open.
    static void closeAllPopups();
    static void closeLastPopup();

    static bool isOpen(engine::Node* node);
    /// The popups of a scene that was replaced count as open until they are closed.
    static bool isAllPopupsClosed();

    /// The touch priority for a layer that goes on the scene outside the stack and takes touches before it: `priority`,
    /// or before the newest popup when that one already takes them earlier. Add it to the scene right after. Popups
    /// opened while it stands there take touches before it, the way the newest popup does before the older ones.
    static int placeOverlay(engine::Node* overlay, int priority);
    /// For the node and every layer in it.
    static void setTouchPriorityForAllChildren(engine::Node* node, int priority);
    /// Call it after adding controls or table rows to an open popup, or its backdrop takes their touches.
    static void refreshPriorityForPopup(engine::Node* node);
};

}  // namespace mlib
