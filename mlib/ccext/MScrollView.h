#pragma once

#include "engine/base/Property.h"
#include "engine/controls/ScrollView.h"
#include "mlib/c++/MEventDispatcher.h"

/// A scroll view that posts events and can snap to pages. Pages count from 1, from the left or from the top.
/// Like a layer it fills its parent in a layout; its container starts empty.
class MScrollView : public engine::ScrollView, public mlib::MEventDispatcher {
public:
    /// Every change of the content offset.
    static constexpr const char* EVENT_SCROLLING = "event_scrollview_scrolling";
    /// Once a touch, when it starts to drag the content.
    static constexpr const char* EVENT_START_SCROLLING = "event_scrollview_start_scrolling";
    /// An animated switch has arrived, also when on the page that it started from.
    static constexpr const char* EVENT_PAGE_CHANGED = "event_scrollview_page_changed";

    static MScrollView* create() { return engine::make<MScrollView>(); }
    MScrollView();

    /// An animated page switch is under way; touches are refused meanwhile.
    engine::Property<bool> isScrolling;
    engine::Property<bool> isSwallowed;

    /// Turns paging on or off. Turning it on counts the pages, so the direction and the sizes come first.
    void setScroll(bool isPaged);
    /// Also goes to page 1 and counts the pages again.
    void setContainer(engine::Node* container) override;
    void setPageSize(engine::Size size) { pageSize_ = size; }
    /// Unless set, the size that the view has when this is first asked.
    engine::Size getPageSize();

    void switchPage(int page, bool animated);
    engine::Point getOffset(int page);
    int getCurrentPage() const { return currentPage_; }
    int getTotalPage() const { return totalPages_; }
    bool isCanSwitchToPrePage() const { return totalPages_ > 0 && currentPage_ > 1; }
    bool isCanSwitchToNextPage() const { return totalPages_ > 0 && currentPage_ < totalPages_; }

    /// Snaps to the page that the last gesture asks for.
    void end();
    void adjustHorizontalScrollView();
    void adjustVerticalScrollView();

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;
    bool wheelTurned(engine::Point world, float notches) override;
    bool swallowsTouches() const override { return isSwallowed() || ScrollView::swallowsTouches(); }
    void onEnter() override;

protected:
    void didScroll() override;

private:
    struct Moment {
        engine::Point location;
        std::int64_t milliseconds = 0;
    };

    static Moment momentOf(const engine::Touch& touch);
    /// `forward` is how far the finger went towards later pages.
    void snap(float forward, float pageExtent);

    engine::Size pageSize_;
    Moment began_;
    Moment ended_;
    int totalPages_ = 0;
    int currentPage_ = 1;
    bool isPaged_ = false;
    bool isFirstMovePending_ = false;
};
