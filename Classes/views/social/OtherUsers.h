#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LOtherUser;
class LProfessionViewSmall;
class LUserCardViewSmall;
namespace engine {
class BitmapLabel;
}

/// The kinds of the other-player list; one value for all its rows. 0x4 only qualifies the action bar.
enum OtherUserKind : unsigned {
    OTHER_GUILD_MEMBERS = 0x2,
    OTHER_MAY_MANAGE = 0x4,
    OTHER_GUILD_APPLICATIONS = 0x8,
    OTHER_FRIENDS = 0x10,
    OTHER_STRANGERS = 0x20,
    OTHER_FRIEND_REQUESTS = 0x40,
    OTHER_ABILITY_RANKING = 0x80,
    OTHER_BADGE_RANKING = 0x100,
    OTHER_FRIEND_HELPER = 0x200,
    OTHER_LEGEND_RANKING = 0x400,
};

/// The actions on the player of a row, in one panel that suits the row's kind, or the arena fight alone.
class LOtherCellTab : public FromLayout<LOtherCellTab, "OtherCellTab.ccbi">, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CELL_TAB_HIDDEN = "event_cell_tab_hidden";

    Property<unsigned> detailFlags;
    Property<Ref<LOtherUser>> otherUser;
    Property<bool> isFightView;

    void reloadData();
    void hideControl();
    void gotoBandConfirm();
    void onEnterTransitionFinished() override;
    void onExit() override;

    Ref<engine::Layer> viewStranger, viewFriendDetail, viewRequest, viewApplication, viewOperate, viewOperateSelf,
        viewFight;
    Ref<engine::Button> btnSend, btnClaim, ignoreBtn, acceptBtn, btnRequestHide, applicationIgnoreBtn, approveBtn,
        btnApplicationHide, btnFire, btnAddMember, btnFight;
    Ref<engine::Layer> ignoreOrAcceptLayer, applicationLayer, placeholderFire;

private:
    void bind(engine::Bindings& layout) override;
    void slideIn(engine::Layer* panel);
    void arrangeTwo(engine::Node* first, engine::Node* second, engine::Layer* layer, engine::Node* hide, float factor);
    void onFightTapped();
    void onAddTapped();
    void onDeleteTapped();
    void onSendEnergyTapped();
    void onClaimEnergyTapped();
    void answerRequest(bool accept);
    void answerApplication(bool approve);
    void onFireTapped();
    void onQuitTapped();

    /// This bar, and no other that hears of the purchase, goes on to the fight.
    bool awaitsPurchase = false;
};

/// One other player in the other-player list, drawn by the list's kind; its button opens the action bar.
class LOtherUserCellView : public FromLayout<LOtherUserCellView, "OtherUserCellView.ccbi", engine::TableViewCell>,
                           public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CELL_CHANGED = "event_cell_changed";
    static constexpr const char* EVENT_LIST_CHANGED = "event_list_changed";
    static constexpr const char* EVENT_CONTROL_TAPPED = "event_otherusercell_control_tapped";

    Property<Ref<LOtherUser>> otherUser;
    Property<unsigned> detailFlags;

    void reloadData();
    void TabView(bool showFight);
    void onEnterTransitionFinished() override;
    void onExit() override;

    Ref<LUserCardViewSmall> viewCard;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onDetailTapped();
    void showRank(unsigned rank);
    void showKind();

    Ref<engine::Label> lblName, lblLevel, lblAbility, lblContribution, lblGuildName, lblBadge, lblBadgeDes,
        lblCaptianSkill, lblFriendPoint, lblFriendPointDes;
    Ref<engine::BitmapLabel> lblRank;
    Ref<LProfessionViewSmall> viewProfession;
    Ref<engine::Node> viewAbility, viewGuildName, viewContribution, viewRank, viewBadge, viewCaptainSkill, viewSkill,
        layerEnergy, layerHelpFriend, placeAbilityUp, placeGuildNameUp, placeRankLeft;
    Ref<engine::Scale9Sprite> spriteRedItem, spriteSelftbg;
    Ref<engine::Sprite> spriteNormalBack, spriteArenaSelf, spriteTopRank, spriteVIP, spriteEnergy, spriteEnergyGray,
        spriteHelpFriend, spriteHelpFriendGray, spriteCaptain;
    Ref<engine::Button> btnContentShow;
    Weak<LOtherCellTab> cellTab;
    Point rankLabelPos;
    int backZOrder = 0;
};

/// Other players in a list, one row each and a blank row at the end; a touch on a player's row is told as an event.
class LOtherUserListView : public engine::TableView,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate,
                           public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CELL_TOUCHED = "event_otheruser_cell_touched";

    static LOtherUserListView* create(Size size);
    explicit LOtherUserListView(Size size);

    Property<Array<LOtherUser>> users;
    Property<unsigned> detailFlags;
    Property<int> cellId{-1};
    Property<bool> shouldCancelTouch;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
};

namespace social {
/// The scale of a rank's number, smaller as it grows longer.
float rankScale(unsigned rank);
/// The first kind of a row that decides what it adds, in the fixed order of precedence; 0 for none.
unsigned decidingKind(unsigned detailFlags);
}  // namespace social
