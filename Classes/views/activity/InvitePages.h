#pragma once

// The two invitation pages of the activities tab: the friend's code that a newcomer enters, and the packs that
// inviting friends earns.

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LEditBox;
class LInviteFriendCellData;

/// What the server's verdict on an invite code means for the page.
enum class InviteVerdict { Invalid, OwnCode, Accepted };
InviteVerdict inviteVerdictOf(int result);

/// A friend's invite code, for a reward in coins. A code that does not decode never reaches the server.
class LEnterInviteCodeView : public FromLayout<LEnterInviteCodeView, "EnterInviteCodeView.ccbi">,
                             public mlib::MEventDispatcher {
public:
    Property<Ref<engine::Label>> lblText;
    Property<Ref<LEditBox>> referCode;

    void reloadData();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onOKTapped();
};

/// The order of the invitation tiers: those still open first, each group by the friends it needs.
void orderInviteTiers(Array<LInviteFriendCellData>& tiers);

/// One tier of the invitation packs: received, claimable, or how many friends are still missing.
class LInviteFriendCellView
    : public FromLayout<LInviteFriendCellView, "InviteFriendCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher {
public:
    /// Posted on the row once the rewards of a claim have been shown.
    static constexpr const char* EVENT_INVITE_REWARD_TAPPED = "EVENT_INVITE_REWARD_TAPPED";

    LInviteFriendCellData* data() const { return data_; }
    void data(LInviteFriendCellData* cellData);
    void reloadData();

    void onEnterTransitionFinished() override;

    Property<Ref<engine::Layer>> palceHoderLayer;
    Property<Ref<engine::Label>> lblInviteDes, lblInviteStatus;
    Property<Ref<engine::Sprite>> spriteIcon, spriteBgEnable, spriteBgDisable;
    Property<Ref<engine::Button>> btnAward, btnInvite, btnRewardView;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onAwardTapped();
    void onInviteTapped();
    void onRewardViewTapped();

    Ref<LInviteFriendCellData> data_;
};

/// The packs for 1, 3, 5 and 10 invited friends, and the player's own code to share.
class LInviteFriendView : public FromLayout<LInviteFriendView, "InviteFriendView.ccbi">,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate {
public:
    Property<Ref<engine::TableView>> tableView;
    Property<Array<LInviteFriendCellData>> allData;
    Property<Ref<engine::Layer>> tableViewContent, layerDialog;
    Property<Ref<engine::Label>> lblInviteAmount;

    void parseEventInviteData();
    void reloadData();

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    bool keepOffset = false;
    Point savedOffset;
};
