#pragma once

#include <cstdint>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LTabTopForDetailView;
class LUserCard;

/// The popup that pages, by swipe or by arrow, through the details of cards (`LUserCard`), equipment
/// (`LUserEquipCard`), props (`LPropSpec`), spirits (`LUserSpirit`) and mounts (`LMountSpec`).
class LCardScrollView : public FromLayout<LCardScrollView, "CardScrollView.ccbi">, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CLOSE_TAPPED = "event_cardscrollview_close_tapped";
    // Heard on the client state. Without its arrows the viewer takes no swipes either.
    static constexpr const char* EVENT_HIDE_ARROW = "event_hide_scrollview_arrow";
    static constexpr const char* EVENT_SHOW_ARROW = "event_show_scrollview_arrow";

    /// Shows a viewer as a modal popup.
    static LCardScrollView* open(Array<engine::Object> entries, unsigned startIndex);

    Property<Ref<LTabTopForDetailView>> tabTop;
    Property<Ref<engine::Button>> btnLeft;
    Property<Ref<engine::Button>> btnRight;
    Property<Ref<engine::Layer>> viewContent;

    void data(Array<engine::Object> newEntries, unsigned startIndex);
    /// Updates the arrows.
    void reloadData();
    /// A new page for the entry; a blank one for an entry that has none.
    engine::Node* getNodeByIndex(unsigned index);
    /// `progress` is the way towards the next page (1) or the previous one (-1); `ended` settles there.
    void switchContent(float progress, bool ended);

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onArrowTapped(float direction);
    void onCloseTapped();

    engine::Node* createPage(engine::Object* entry);
    engine::Node* createCharacterPage(LUserCard* card);
    void replacePage(unsigned index, uint8_t opacity);
    void settleOn(unsigned index);
    void finishSwitch();
    void fadePageIn();
    float shownOffset() const;

    Array<engine::Object> entries;
    Ref<engine::Node> currentPage;
    unsigned anchorIndex = 0;  ///< The page that the gesture started from.
    unsigned shownIndex = 0;
    bool busy = false;  ///< A finger is down.
    bool swipeEnabled = true;
    bool isLeavingPage = false;  ///< `currentPage` is fading out, and the page of `shownIndex` is yet to be built.
    int64_t lastMoveTime = 0;
    float velocity = 0;  ///< Points a millisecond, positive to the left.
};
