/*
 * Declares the guild bulletin page and the main-scene tab that holds it next to the event list.
 * The tab is built from its own ccbi layout and keeps references to both views, to a button for
 * each and to a notify sprite for each, with one page number for the selection. The bulletin view
 * acts as its own text view delegate and control listener, so the end of text entry and the
 * tooltips come back to it directly.
 */
#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MTextView.h"

// Only references to these types are held here, so forward declarations do; code that uses their
// members needs their own headers.
class LCardViewSmallWithNum;
class LGuildEventsView;
class LTabButton;
class LTabTopWithBG;
class MScrollView;

/// The bulletin, which the leader and the consultants write, and the daily check-in with its two rewards.
class LGuildBulletinView : public InLayout<LGuildBulletinView>,
                           public mlib::MEventDispatcher,
                           public mlib::MTextViewDelegate,
                           public mlib::MControlListener {
public:
    static constexpr const char* GUILD_BULLETIN_TAB_REFRESH = "GUILD_BULLETIN_TAB_REFRESH";

    Property<bool> editing;

    void reloadData();
    void setScrollView();
    void updateSpriteArrow();
    void loseFocus();
    void onEnterTransitionFinished() override;

    void textViewReturn(mlib::MTextView* view) override;
    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCheckinTapped();
    void onEditTapped();
    void showBulletin();
    void showRewards();

    Ref<mlib::MTextView> textBulletin;
    Ref<engine::Button> btnEditControl;
    Ref<engine::Button> btnCheckin;
    Ref<LCardViewSmallWithNum> rewardView1;
    Ref<LCardViewSmallWithNum> rewardView2;
    Ref<engine::Sprite> spriteQuestion;
    Ref<engine::Label> lblCheckined;
    Ref<engine::Layer> layerHolder;
    Ref<MScrollView> scrollView;
    Ref<engine::Layer> layerControlView;
    Ref<engine::Label> lblTips;
    Ref<engine::Sprite> spriteArrow;
};

/// Tab 33: the bulletin and the guild's event log, with dots for an open check-in and for unread events.
class LGuildBulletinTab : public FromLayout<LGuildBulletinTab, "GuildBulletinTab.ccbi">, public LMainSceneTab {
public:
    void reloadData() override;
    // Does nothing, so whatever must be fresh when the tab is shown again has to come through
    // another call, such as reloadData.
    void onTabShown() override {}
    void checkNewEvents();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onEventTapped();
    void showEventsDot();

    Ref<LTabTopWithBG> tabTop;
    Ref<LGuildBulletinView> viewBulletin;
    Ref<LGuildEventsView> viewEvents;
    Ref<LTabButton> btnBulletin;
    Ref<LTabButton> btnEvent;
    Ref<engine::Sprite> spriteCheckinNotify;
    Ref<engine::Sprite> spriteEventsNotify;
    // A new tab starts with page 0 as its selection.
    unsigned selectedPage = 0;
};
