#pragma once

#include <cstdint>

#include "engine/base/Prelude.h"
#include "engine/scene/Layer.h"

/// Where a drag of `offset` window widths (positive towards the next page) leaves a pager on page `current` of
/// `count`: the page to show, and its opacity. Within half a width the page fades; beyond it the neighbour fades in.
struct FadeStep {
    bool atEnd;  ///< the drag points past the first or the last page
    std::size_t target;
    std::uint8_t opacity;
};
FadeStep fadeStep(std::size_t current, std::size_t count, float offset);
/// The page that a lifted finger settles on, from where it shows (`shown - current`, -1 to 1) and how fast it went.
float settledOffset(float shownMinusCurrent, float pointsPerMillisecond);

/// Pages that are swapped by cross-fading: swiped sideways, or turned by `turnPage`. One page lies in the content layer
/// at a time, but for the old one while it fades out. A quick flick turns a page that the drag did not take past half
/// the width.
class LFadePager {
public:
    virtual ~LFadePager() = default;

    std::size_t currentIndex() const { return current; }
    bool isBusy() const { return busy; }

    /// Shows page `index` at once.
    void showPage(std::size_t index);
    /// One page on, or back: -1 or 1.
    void turnPage(int direction);

    // For the owner's touch handlers. A cancelled touch counts its flick when `flickOnCancel` says so.
    bool pagerTouchBegan(const engine::Touch& touch);
    void pagerTouchMoved(const engine::Touch& touch);
    void pagerTouchEnded(const engine::Touch& touch);
    void pagerTouchCancelled(const engine::Touch& touch);

protected:
    virtual std::size_t pageCount() const = 0;
    virtual engine::Node* makePage(std::size_t index) = 0;
    virtual engine::Node* pageHolder() = 0;
    /// A page has been added; the popup refreshes its touch priorities.
    virtual void pageAdded(engine::Node* /*page*/) {}
    /// The pages have settled on `currentIndex`.
    virtual void pagesSettled() {}
    virtual void setPageOpacity(engine::Node* page, std::uint8_t opacity);

    bool flickOnCancel = true;

private:
    void switchContent(float offset, bool final);
    engine::Node* addPage(std::size_t index, std::uint8_t opacity);
    void settle(std::size_t index);

    Ref<engine::Node> page;
    std::size_t current = 0;
    std::size_t shown = 0;
    bool busy = false;
    std::int64_t touchTime = 0;
    float swipeSpeed = 0;
};
