#pragma once

// The break-down page of a hub, for spirits and for mounts alike.
//
// The player picks owned things in a list and breaks them down. While nothing is picked a count bar stands beside the
// main scene's information bar (how many are owned against the cap); while something is, a selection bar with the
// break-down button (how many are picked and what they yield). After a break-down the picks are gone and the count bar
// is back, and the page posts EVENT_REFRESH_VIEW_DATA.
//
// A second kind is configured by deriving three classes and overriding their hooks:
//
//     class LMountBreakDownView : public FromLayout<LMountBreakDownView, "MountBreakDownView.ccbi", LBreakDownPage> {
//         // bind (call LBreakDownPage::bind first), onLoaded: make the list, listen to its selection with
//         //   `onChangeTapped`, hand it its things.
//         size_t selectionCount() const override;              // picks in the list
//         LBreakDownCountBar* createCountBar() override;       // LInfoBarForMountBreakDownNumView::createWithCCB(...)
//         LBreakDownSelectionBar* createSelectionBar() override;
//         void handSelection(LBreakDownSelectionBar* bar) override;  // give the bar the list's own set
//         bool needsWarning() const override;                  // a trained mount among the picks
//         std::string warningText() const override;
//         LHttpRequest* requestBreakDown() override;           // unsent; note here what the success needs
//         void onBrokenDown(LHttpResponse& reply) override;   // state, list and tooltip; the bars follow
//         void reloadData() override;
//     };
//     class LInfoBarForMountBreakDownNumView
//         : public FromLayout<LInfoBarForMountBreakDownNumView, "InfoBarForMountBreakDownNumView.ccbi",
//                             LBreakDownCountBar> {   // count() and cap()
//     };
//     class LInfoBarForMountBreakDownSelectChangeView
//         : public FromLayout<LInfoBarForMountBreakDownSelectChangeView,
//         "InfoBarForMountBreakDownSelectChangeView.ccbi",
//                             LBreakDownSelectionBar> {   // tappedEvent() and reloadData()
//     };
//
// The count bar binds "lblNumTips" and "lblNum"; the selection bar binds "btnBreakDown", whose "onBreakDownTapped"
// posts `tappedEvent()`. The page binds "tableViewContent", "emptyLayer", "spriteStageLabelBg" and "lblPropEmpty".

#include <string>

#include "Classes/network/LHttpRequest.h"
#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MEvent;
}

/// The strip that counts what the player owns against the cap, shown while nothing is picked.
class LBreakDownCountBar : public engine::Layer, public engine::LayoutClient {
public:
    Property<Ref<engine::Label>> lblNumTips;
    Property<Ref<engine::Label>> lblNum;

    /// Shows "count/cap" after the caption. It runs when the bar has been added; a new bar is made for a new count.
    void reloadData();
    void onEnter() override;

protected:
    void bind(engine::Bindings& layout) override;
    virtual unsigned count() const = 0;
    virtual int cap() const = 0;
};

/// The strip with the break-down button, shown while something is picked. It decides nothing: its button posts
/// `tappedEvent()` on the bar.
class LBreakDownSelectionBar : public engine::Layer, public engine::LayoutClient, public mlib::MEventDispatcher {
public:
    Property<Ref<engine::Button>> btnBreakDown;

    virtual void reloadData() = 0;
    virtual const char* tappedEvent() const = 0;
    void onBreakDownTapped();
    void onEnter() override;

protected:
    void bind(engine::Bindings& layout) override;
};

class LBreakDownPage : public engine::Layer,
                       public engine::LayoutClient,
                       public LMainSceneTab,
                       public mlib::MEventDispatcher {
public:
    /// Posted on the page after a break-down; the hub checks the things that its other pages show.
    static constexpr const char* EVENT_REFRESH_VIEW_DATA = "event_refresh_view_data";

    Property<Ref<engine::Layer>> tableViewContent;
    Property<Ref<engine::Layer>> emptyLayer;
    Property<Ref<engine::Scale9Sprite>> spriteStageLabelBg;
    Property<Ref<engine::Label>> lblPropEmpty;
    LBreakDownSelectionBar* viewInfoBar() const { return viewInfoBar_.get(); }
    LBreakDownCountBar* viewInfoBarNum() const { return viewInfoBarNum_.get(); }

    /// The bar that fits the picks, when the page comes into sight. A selection bar that is up stays as it is.
    void showViewInFoBarTab();
    void showViewInFoBarNum();
    void closeViewInFoBarNum();
    void closeViewInfoBar();
    /// The picks changed: the count bar goes, and the selection bar follows them.
    virtual void onChangeTapped(mlib::MEvent* event);
    void setInfoBarStatus();
    /// The selection bar's button: asks first when `needsWarning`, and guards the unasked request against a second.
    void onBreakDownTapped();

    void onTabShown() override { reloadData(); }
    void onTabWillHide() override {}
    void onEnterTransitionFinished() override;
    void onExit() override;

protected:
    void bind(engine::Bindings& layout) override;
    /// Sizes the empty notice's plate to its text.
    void fitEmptyNotice();

    virtual size_t selectionCount() const = 0;
    virtual LBreakDownCountBar* createCountBar() = 0;
    virtual LBreakDownSelectionBar* createSelectionBar() = 0;
    virtual void handSelection(LBreakDownSelectionBar* bar) = 0;
    virtual bool needsWarning() const = 0;
    virtual std::string warningText() const = 0;
    virtual LHttpRequest* requestBreakDown() = 0;
    virtual void onBrokenDown(LHttpResponse& reply) = 0;

private:
    void sendBreakDown(bool guarded);
    void openSelectionBar();

    /// Held by the break-down under way.
    RequestLock breakingDown;

    Ref<LBreakDownSelectionBar> viewInfoBar_;
    Ref<LBreakDownCountBar> viewInfoBarNum_;
};
