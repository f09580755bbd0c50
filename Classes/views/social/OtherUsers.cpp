/*
 * Draws rows for other players in guild, friend, ranking and helper lists, and the bar of actions
 * that slides out over a row. The list hands each row a user and a set of flags; the row picks one
 * deciding kind from the flags and shows the fields that belong to it. Opening a bar first tells
 * the bars of other rows to close, then copies the row's user and flags into a new bar. Changes
 * travel back as events, with the row as the bar's parent dispatcher and the list as the row's.
 * The shared memory object carries what concerns several bars, such as a bought arena attack.
 */
#include "Classes/views/social/OtherUsers.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuildApplication.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LInfluenceSpec.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Colors.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/Guild.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Purchases.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/guild/GuildApplicationAnswers.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LUserCardViewSmall.h"
#include "Classes/views/shared/RowSize.h"
#include "Classes/views/social/LFriendListView.h"
#include "Classes/views/social/SmallPopups.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/BitmapLabel.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;
using mlib::trf;

const LayoutLoader<LOtherCellTab> LOtherCellTabLoader;
const LayoutLoader<LOtherUserCellView> LOtherUserCellViewLoader;

namespace {

constexpr float SLIDE_SECONDS = 0.3f;
// The bar starts this far inside the row's right edge, and its panels slide left from there.
constexpr float BAR_OVERHANG = 30;
constexpr float NAME_GAP = 10;
constexpr float POINTS_GAP = 5;
constexpr float SKILL_X = 48;
constexpr float BLINK_SECONDS = 1;
constexpr int VIP_FRAME_RATE = 12;
constexpr int ROW_PRIORITY = 1;
constexpr float BUTTON_PADDING = 25;
constexpr float BUTTON_GAP = 10;
constexpr Size MANAGE_WITHOUT_ADD{258, 124};
// A role has to be greater than this: 9 does not show the button on an application, 10 does.
constexpr unsigned MANAGER_ROLE_ABOVE = 9;
constexpr unsigned CONVERSATION_ARENA_ROWS = 109;
constexpr unsigned CONVERSATION_ARENA_FIGHT = 111;
constexpr unsigned POINTS_FROM_FRIEND = 10;
constexpr unsigned POINTS_FROM_STRANGER = 5;
constexpr Color3 NO_SKILL_COLOR{217, 205, 170};
constexpr float RIGHT_ALIGNED_RANK = 40;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// False when there is no user or when the player's own profile is not loaded, so such a row is
// drawn as someone else's.
bool isHostPlayer(const LOtherUser* user) {
    const LUser* player = memory().hostProfile();
    return user && player && user->userId() == player->userId();
}

}  // namespace

// Shrinks the number by a step for each further digit up to five, so long ranks fit the same
// place: 9 gives 0.8, 10 gives 0.7, 9999 gives 0.5, and 10000 or more gives 0.4.
float social::rankScale(unsigned rank) {
    if (rank <= 9) return 0.8f;
    if (rank <= 99) return 0.7f;
    if (rank <= 999) return 0.6f;
    if (rank <= 9999) return 0.5f;
    return 0.4f;
}

// The order of the list is the order of precedence. A user flagged both as a guild member and as a
// friend counts as a guild member. Flags that name no kind, such as the right to manage, are
// passed over, and 0 means that no kind was set.
unsigned social::decidingKind(unsigned detailFlags) {
    for (const unsigned kind :
         {OTHER_GUILD_MEMBERS, OTHER_FRIENDS, OTHER_GUILD_APPLICATIONS, OTHER_FRIEND_REQUESTS, OTHER_STRANGERS,
          OTHER_ABILITY_RANKING, OTHER_LEGEND_RANKING, OTHER_BADGE_RANKING, OTHER_FRIEND_HELPER})
        if (detailFlags & kind) return kind;
    return 0;
}

// ---- The action bar ----

void LOtherCellTab::bind(Bindings& layout) {
    layout.member("viewStranger", viewStranger);
    layout.member("viewFriendDetail", viewFriendDetail);
    layout.member("viewRequest", viewRequest);
    layout.member("viewApplication", viewApplication);
    layout.member("viewOperate", viewOperate);
    layout.member("viewOperateSelf", viewOperateSelf);
    layout.member("viewFight", viewFight);
    layout.member("btnSend", btnSend);
    layout.member("btnClaim", btnClaim);
    layout.member("ignoreOrAcceptLayer", ignoreOrAcceptLayer);
    layout.member("ignoreBtn", ignoreBtn);
    layout.member("acceptBtn", acceptBtn);
    layout.member("btnRequestHide", btnRequestHide);
    layout.member("applicationLayer", applicationLayer);
    layout.member("applicationIgnoreBtn", applicationIgnoreBtn);
    layout.member("approveBtn", approveBtn);
    layout.member("btnApplicationHide", btnApplicationHide);
    layout.member("btnFire", btnFire);
    layout.member("btnAddMember", btnAddMember);
    layout.member("btnFight", btnFight);
    layout.member("placeholderFire", placeholderFire);
    // Each panel has its own hide button in the layout, but they all lead to the same method,
    // which finds the open panel by itself.
    for (const char* hide : {"onStrangerHide", "onFriendDetailTapped", "onRequestTapped", "onApplicationTapped",
                             "onOperateHideTapped", "onOperateSelfHideTapped"})
        layout.tap(hide, this, &LOtherCellTab::hideControl);
    layout.tap("onFightTapped", this, &LOtherCellTab::onFightTapped);
    layout.tap("onAddTapped", this, &LOtherCellTab::onAddTapped);
    layout.tap("onDeleteTapped", this, &LOtherCellTab::onDeleteTapped);
    layout.tap("onSendEnergyTapped", this, &LOtherCellTab::onSendEnergyTapped);
    layout.tap("onClaimEnergyTapped", this, &LOtherCellTab::onClaimEnergyTapped);
    layout.tap("onAcceptTapped", [this] { answerRequest(true); });
    layout.tap("onIgnoreRequestTapped", [this] { answerRequest(false); });
    layout.tap("onApproveTapped", [this] { answerApplication(true); });
    layout.tap("onIgnoreTapped", [this] { answerApplication(false); });
    layout.tap("onFireTapped", this, &LOtherCellTab::onFireTapped);
    layout.tap("onQuitTapped", this, &LOtherCellTab::onQuitTapped);
}

// Both listeners sit on the shared memory object and are removed in onExit, so a bar that has left
// its row no longer reacts.
void LOtherCellTab::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    memory().addEventListener(
        LMemory::EVENT_OTHER_USER_CELL_TAB_OPEN,
        [this] {
            // Another row's bar opens: an attack that this bar asked for and was refused no longer leads here.
            awaitsPurchase = false;
            // TabView posts this event before it creates its new bar, so the bar about to open
            // does not close itself.
            hideControl();
        },
        this);
    memory().addEventListener(
        events::ARENA_ATTACK_BOUGHT,
        [this] {
            // Every bar hears of the purchase; only the one whose fight button asked for it goes on.
            if (!awaitsPurchase || !memory().isAutoGotoBandConfirm()) return;
            // Both marks are cleared before moving on, so one purchase leads to one confirmation
            // screen.
            awaitsPurchase = false;
            memory().isAutoGotoBandConfirm(false);
            gotoBandConfirm();
        },
        this);
}

void LOtherCellTab::onExit() {
    memory().removeEventListenerFor(this);
    FromLayout::onExit();
}

// The move is relative: a panel 200 wide ends 200 to the left of where it was. A second call
// without hideControl in between would push it a further width, which is why each opening builds a
// new bar.
void LOtherCellTab::slideIn(Layer* panel) {
    panel->setVisible(true);
    panel->runAction(easeBounceOut(moveBy(SLIDE_SECONDS, {-panel->width(), 0})));
}

// Hides all panels and slides in the one that fits. In a fight view that is the fight panel,
// whatever the flags say. Otherwise the first matching flag decides, in the order guild member,
// application, friend, request, stranger. The flags, the user and the fight mark must be set
// before the call.
void LOtherCellTab::reloadData() {
    for (Layer* panel : {viewStranger.get(), viewFriendDetail.get(), viewRequest.get(), viewApplication.get(),
                         viewOperate.get(), viewOperateSelf.get(), viewFight.get()})
        panel->setVisible(false);
    if (isFightView()) {
        viewFight->setVisible(true);
        viewFight->runAction(sequence(easeBounceOut(moveBy(SLIDE_SECONDS, {-viewFight->width(), 0})), call([this] {
                                          // The flame is added after the slide has ended. If the
                                          // particle file cannot be loaded, the panel simply stays
                                          // without it.
                                          if (auto* fire = engine::ParticleSystem::create("pe_fight.plist")) {
                                              fire->setPosition(0, 0);
                                              placeholderFire->addChild(fire, -1);
                                          }
                                          if (memory().curConversationID() == CONVERSATION_ARENA_FIGHT) {
                                              // The conversation number is reset before the dialog
                                              // opens, so this step of the guide is not started
                                              // again by the next fight panel.
                                              memory().curConversationID(0);
                                              LDialogView::showConversation(CONVERSATION_ARENA_FIGHT, btnFight);
                                          }
                                      })));
        return;
    }
    const unsigned flags = detailFlags();
    const bool mayManage = flags & OTHER_MAY_MANAGE;
    if (flags & OTHER_GUILD_MEMBERS) {
        // The flag alone is not enough: unless the user really is a guild member record, no panel
        // opens.
        if (auto* member = cast<LGuildMember>(otherUser())) {
            // On the player's own row the panel for oneself opens, with no choice about other
            // members.
            if (member->userId() == memory().userId()) {
                slideIn(viewOperateSelf);
            } else {
                if (mayManage) {
                    slideIn(viewOperate);
                } else {
                    // A member without the right to manage gets the stranger's panel instead of
                    // the one for managing.
                    slideIn(viewStranger);
                    btnAddMember->setVisible(false);
                }
                // Asking for friendship from the manage panel takes both the right to manage and a
                // member who is not yet a friend. For a manager looking at a friend the button is
                // disabled but not hidden.
                const bool mayAsk = !memory().isFriend(member->userId()) && mayManage;
                btnAddMember->setEnabled(mayAsk);
                if (mayAsk) btnAddMember->setVisible(true);
            }
            const float factor = director().contentScaleFactor();
            for (Button* button : {btnFire.get(), btnAddMember.get()}) {
                const Label* title = button->titleLabel();
                // Translated titles vary in length, so a button grows to its title plus 25: a
                // title of 90 on a button of 100 makes it 115, while a title of 60 leaves it at
                // 100.
                if (title && title->width() + BUTTON_PADDING > button->preferredSize().width)
                    button->setPreferredSize({title->width() + BUTTON_PADDING, button->preferredSize().height});
            }
            // Placed after the widening, because the position depends on the new width. With the
            // first button at 20, a width of 115 and a scale of 1, the second one stands at 20 +
            // 115 + 25 - 10 = 150.
            btnAddMember->setPositionX(btnFire->positionX() + btnFire->preferredSize().width * factor + BUTTON_PADDING -
                                       BUTTON_GAP);
        }
    } else if (flags & OTHER_GUILD_APPLICATIONS) {
        auto* application = cast<LGuildApplication>(otherUser());
        // An application gets its panel just while its status is 0 and the player may manage;
        // otherwise nothing slides in.
        if (application && application->status() == 0 && mayManage) {
            viewApplication->setVisible(true);
            arrangeTwo(applicationIgnoreBtn, approveBtn, applicationLayer, btnApplicationHide, 0.3f);
            slideIn(viewApplication);
        }
    } else if (flags & OTHER_FRIENDS) {
        slideIn(viewFriendDetail);
        // There is something to claim when the friend's energy is not zero.
        btnClaim->setEnabled(otherUser() && otherUser()->energy() != 0);
    } else if (flags & OTHER_FRIEND_REQUESTS) {
        viewRequest->setVisible(true);
        arrangeTwo(ignoreBtn, acceptBtn, ignoreOrAcceptLayer, btnRequestHide, 0.2f);
        slideIn(viewRequest);
    } else if (flags & OTHER_STRANGERS) {
        slideIn(viewStranger);
    }
    if (!btnAddMember->isVisible()) viewOperate->setContentSize(MANAGE_WITHOUT_ADD);
}

// Spreads two buttons over a layer. If they fit, the free width is split into three equal gaps: in
// a layer of 300, buttons of 100 and 110 leave 90, so the gap is 30, the first stands at 30 and
// the second at 160, ending at 270. If they are too wide, the hide button and the layer move left
// and the buttons stand side by side. An exact fit moves nothing.
void LOtherCellTab::arrangeTwo(Node* first, Node* second, Layer* layer, Node* hide, float factor) {
    const float widths = first->width() + second->width();
    if (widths < layer->width()) {
        const float gap = std::floor((layer->width() - widths) / 3);
        first->setPositionX(gap);
        second->setPositionX(2 * gap + first->width());
    } else if (widths > layer->width()) {
        const float scale = director().contentScaleFactor();
        // The shift is a share of the hide button's width: 50 wide with a factor of 0.2 and a
        // scale of 1 moves both by 10.
        const float shift = hide->width() * factor * scale;
        hide->setPositionX(hide->positionX() - shift);
        layer->setPositionX(layer->positionX() - shift);
        // Reads the layer's position after the shift, so the order of these lines matters.
        first->setPositionX(layer->positionX() - first->width() * 0.12f * scale);
        second->setPositionX(first->positionX() + first->width());
    }
}

// Closes whatever is open and reports it. The event goes out even when no panel was visible, so
// listeners must accept it more than once.
void LOtherCellTab::hideControl() {
    for (Layer* panel : {viewStranger.get(), viewFriendDetail.get(), viewRequest.get(), viewApplication.get(),
                         viewOperate.get(), viewOperateSelf.get()}) {
        if (!panel->isVisible()) continue;
        // The panel disappears in the same call, so the slide back is not seen; it undoes the move
        // made by slideIn.
        panel->runAction(moveBy(SLIDE_SECONDS, {panel->width(), 0}));
        panel->setVisible(false);
        // reloadData opens at most one of these six panels, so the search ends at the first
        // visible one.
        break;
    }
    if (isFightView() && viewFight->isVisible()) {
        viewFight->runAction(moveBy(SLIDE_SECONDS, {viewFight->width(), 0}));
        viewFight->setVisible(false);
    }
    dispatchEvent(EVENT_CELL_TAB_HIDDEN);
}

// Starts an arena fight in three steps: the leadership of the team is checked, then the attacks
// left today, and with none left one is bought first. A missing formation counts as 0 leadership,
// and a missing level passes no cap at all.
void LOtherCellTab::onFightTapped() {
    const LUser* player = memory().hostProfile();
    const LLevelConfigSpec* level = player ? player->levelSpec() : nullptr;
    const LUserFormation* formation = memory().formation();
    const unsigned cap = level ? static_cast<unsigned>(level->supplyCap()) : 0;
    if (!social::isWithinLeadership(formation ? formation->supply() : 0, level ? &cap : nullptr))
        return (void)LAlertView::ShowAlertWithText(tr("你小队的领导力超过了上限。"));
    const LUserDailyInfo* daily = memory().dailyInfo();
    // Without daily information the fight goes ahead as if attacks were left.
    if (!daily || daily->getArenaTimesLeft() != 0) {
        memory().isAutoGotoBandConfirm(false);
        return gotoBandConfirm();
    }
    // Both marks are set before the purchase starts, so the event that reports it finds them. The
    // shared one says that a fight should follow, the bar's own one says which bar asked.
    memory().isAutoGotoBandConfirm(true);
    awaitsPurchase = true;
    lutils::buy_arena_attack();
}

void LOtherCellTab::gotoBandConfirm() {
    // The opponent is stored first, because the screen opened next is told just the kind of fight.
    memory().opponent(otherUser());
    LBandAdjustmentView::open(FIGHT_ARENA);
}

// ---- The actions on friends ----

void LOtherCellTab::onAddTapped() {
    if (!otherUser()) return;
    auto* request = LMessageCenter::SharedInstance()->requestToAddFriend(otherUser()->userId());
    request->onSuccess([] { LAlertView::ShowAlertWithText(tr("好友申请发送成功。")); });
    request->send();
}

void LOtherCellTab::onDeleteTapped() {
    if (!otherUser()) return;
    LAlertView::ShowAlert(tr("是否确认删除该好友？"), "", tr("取消"), tr("确定(Confirm)"),
                          LAlertView::on(LAlertView::BUTTON2, [self = Ref(this)] {
                              auto* request =
                                  LMessageCenter::SharedInstance()->deleteFriend(self->otherUser()->userId());
                              request->onSuccess([self] {
                                  LAlertView::ShowAlertWithText(tr("好友移除成功。"));
                                  self->dispatchEvent(LOtherUserCellView::EVENT_LIST_CHANGED);
                              });
                              request->send();
                          }));
}

void LOtherCellTab::onSendEnergyTapped() {
    if (!otherUser()) return;
    auto* request = LMessageCenter::SharedInstance()->giveEnergyToFriend(otherUser()->userId());
    // The receiver is held separately, so the message names the friend the energy went to even if
    // the bar has another user by then.
    request->onSuccess([self = Ref(this), receiver = Ref(otherUser())] {
        self->btnSend->setEnabled(false);
        LAlertView::ShowAlertWithText(
            trf("您向 %s 赠送了 %u 点体力。", receiver->nickname(), LConfig::sharedInstance()->friendSendEnergy()));
    });
    // A refusal of the server means that the friendship has ended; a lost or garbled reply is the common alert's.
    request->onError([](LHttpResponse& reply) {
        const unsigned code = reply.returnCode();
        if (code == RC_INVALID_JSON || code == RC_INFLATE_FAILED || code == RC_NETWORK_ERROR) return;
        LAlertView::ShowAlertWithText(tr("该玩家已经不是您的好友了。"));
        // Marked as handled after its own message, so the common alert does not follow it.
        reply.isErrorHandled(true);
    });
    request->send();
}

// Claims a friend's gift of energy, reports how many more can be accepted today, and has the row
// redrawn so that its gift icon matches the new state.
void LOtherCellTab::onClaimEnergyTapped() {
    if (!otherUser()) return;
    auto* request = LMessageCenter::SharedInstance()->claimEnergy(otherUser()->userId());
    request->onSuccess([self = Ref(this), giver = Ref(otherUser())] {
        self->btnClaim->setEnabled(false);
        const LUserDailyInfo* daily = memory().dailyInfo();
        // Counts from the daily information as it stands after the reply; if there is none, no
        // gift counts as received.
        const unsigned left =
            social::giftsLeftToday(LConfig::sharedInstance()->friendSendLimit(), daily ? daily->energyReceived() : 0);
        LAlertView::ShowAlertWithText(trf("你获得了 %s 赠送给您的 %u 点体力，今日还可接受 %u 位好友的赠送。",
                                          giver->nickname(), LConfig::sharedInstance()->friendSendEnergy(), left));
        self->dispatchEvent(LOtherUserCellView::EVENT_CELL_CHANGED);
    });
    request->send();
}

void LOtherCellTab::answerRequest(bool accept) {
    if (!otherUser()) return;
    auto* center = LMessageCenter::SharedInstance();
    // The id is taken once and serves both requests, which differ in nothing but the call.
    const unsigned asker = otherUser()->userId();
    auto* request = accept ? center->approveFriendRequest(asker) : center->ignoreFriendRequest(asker);
    request->onSuccess([self = Ref(this)] { self->dispatchEvent(LOtherUserCellView::EVENT_LIST_CHANGED); });
    request->send();
}

// ---- The actions on the guild ----

void LOtherCellTab::answerApplication(bool approve) {
    auto* application = cast<LGuildApplication>(otherUser());
    if (!application) return;
    // Both events go out in either case, but in a different order: after an approval the row is
    // told first, after a refusal the list.
    const auto answered = [self = Ref(this), approve] {
        if (approve) self->dispatchEvent(LOtherUserCellView::EVENT_CELL_CHANGED);
        self->dispatchEvent(LOtherUserCellView::EVENT_LIST_CHANGED);
        if (!approve) self->dispatchEvent(LOtherUserCellView::EVENT_CELL_CHANGED);
    };
    if (approve)
        guild::approveApplication(application, answered, [] {});
    else
        guild::ignoreApplication(application, answered, [] {});
}

void LOtherCellTab::onFireTapped() {
    if (!otherUser()) return;
    // The member is fixed at the tap, so the question, the request and the final message all
    // concern the same person even if the bar's user changes meanwhile.
    Ref<LOtherUser> target = otherUser();
    const auto kick = [self = Ref(this), target] {
        auto* request = LMessageCenter::SharedInstance()->kickGuildMember(target->userId());
        request->onSuccess([self, target] {
            LAlertView::ShowAlertWithText(trf("%s 被驱逐出了zu村。", target->nickname()));
            self->dispatchEvent(LOtherUserCellView::EVENT_LIST_CHANGED);
        });
        request->send();
    };
    LAlertView::ShowAlert(trf("是否确认将 %s 踢出zu村？", target->nickname()), tr("确认"), tr("取消"),
                          tr("确定(Confirm)"), LAlertView::on(LAlertView::BUTTON2, kick));
}

// Leaving the guild opens the guild screen once the player closes the success message. The
// callback receives every answer, not just the confirmation, since the bar has to close in both
// cases.
void LOtherCellTab::onQuitTapped() {
    LAlertView::ShowAlert(
        tr("是否确认退出zu村？"), "", tr("取消"), tr("确定(Confirm)"), [self = Ref(this)](const std::string& answer) {
            if (answer == LAlertView::BUTTON2) {
                auto* request = LMessageCenter::SharedInstance()->quitGuild();
                request->onSuccess([] {
                    LAlertView::ShowAlertWithText(tr("你已经退出了zu村。"),
                                                  [](const std::string&) { lutils::switch_to_guild(); });
                });
                request->send();
            }
            // Runs straight after the answer, without waiting for the server.
            self->hideControl();
        });
}

// ---- A row ----

void LOtherUserCellView::bind(Bindings& layout) {
    layout.member("lblName", lblName);
    layout.member("lblLevel", lblLevel);
    layout.member("lblAbility", lblAbility);
    layout.member("lblContribution", lblContribution);
    layout.member("lblGuildName", lblGuildName);
    layout.member("lblBadge", lblBadge);
    layout.member("lblBadgeDes", lblBadgeDes);
    layout.member("lblCaptianSkill", lblCaptianSkill);
    layout.member("lblFriendPoint", lblFriendPoint);
    layout.member("lblFriendPointDes", lblFriendPointDes);
    layout.member("lblRank", lblRank);
    layout.member("viewCard", viewCard);
    layout.member("viewProfession", viewProfession);
    layout.member("viewAbility", viewAbility);
    layout.member("viewGuildName", viewGuildName);
    layout.member("viewContribution", viewContribution);
    layout.member("viewRank", viewRank);
    layout.member("viewBadge", viewBadge);
    layout.member("viewCaptainSkill", viewCaptainSkill);
    layout.member("viewSkill", viewSkill);
    layout.member("layerEnergy", layerEnergy);
    layout.member("layerHelpFriend", layerHelpFriend);
    layout.member("placeAbilityUp", placeAbilityUp);
    layout.member("placeGuildNameUp", placeGuildNameUp);
    layout.member("placeRankLeft", placeRankLeft);
    layout.member("spriteNormalBack", spriteNormalBack);
    layout.member("spriteRedItem", spriteRedItem);
    layout.member("spriteSelftbg", spriteSelftbg);
    layout.member("spriteArenaSelf", spriteArenaSelf);
    layout.member("spriteTopRank", spriteTopRank);
    layout.member("spriteVIP", spriteVIP);
    layout.member("spriteEnergy", spriteEnergy);
    layout.member("spriteEnergyGray", spriteEnergyGray);
    layout.member("spriteHelpFriend", spriteHelpFriend);
    layout.member("spriteHelpFriendGray", spriteHelpFriendGray);
    layout.member("spriteCaptain", spriteCaptain);
    layout.member("btnContentShow", btnContentShow);
    layout.tap("onContentShow", [this] { TabView(false); });
    layout.tap("onFriendTapped", [] {});
}

void LOtherUserCellView::onLoaded() {
    // The points follow the width of their translated caption, so they are placed here and not by
    // the layout alone.
    lblFriendPoint->setPositionX(lblFriendPointDes->positionX() + lblFriendPointDes->width() + POINTS_GAP);
    mlib::MScreenManager::setTouchPriorityForAllChildren(this, ROW_PRIORITY);
    // The layout's place is remembered, because showRank moves the label for long numbers and
    // reloadData has to put it back.
    rankLabelPos = lblRank->position();
}

void LOtherUserCellView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    LCardViewSmall* icon = viewCard->viewCard();
    icon->parentDispatcher(this);
    // A row is reused: it keeps exactly one listener on its icon.
    icon->removeEventListenerFor(this);
    icon->addEventListener(
        LCardViewSmall::EVENT_TAPPED, [this] { onDetailTapped(); }, this);
    // Read before reloadData, which orders the background sprites relative to this depth.
    backZOrder = spriteNormalBack->zOrder();
    reloadData();
}

// Closes an open bar along with the row and lets go of it, so a reused row does not start with the
// bar of its former user.
void LOtherUserCellView::onExit() {
    if (LOtherCellTab* bar = cellTab.get()) bar->hideControl();
    cellTab = nullptr;
    FromLayout::onExit();
}

// Fills the row from its user and flags. A row may have shown another player before, so the parts
// that depend on the user are hidden or reset first, and showKind then turns on what the kind
// needs. A row without a user is the blank one and is hidden whole.
void LOtherUserCellView::reloadData() {
    LOtherUser* user = otherUser();
    if (!user) return setVisible(false);
    setVisible(true);
    // Put back to its normal place, because showKind moves the text to 0 for a captain without a
    // skill.
    lblCaptianSkill->setPositionX(SKILL_X);
    viewProfession->card(user->captain());
    viewCard->userCard(user->captain());
    for (Node* node : {layerHelpFriend.get(), layerEnergy.get(), static_cast<Node*>(spriteArenaSelf.get()),
                       static_cast<Node*>(spriteSelftbg.get()), static_cast<Node*>(lblRank.get()),
                       static_cast<Node*>(spriteTopRank.get()), static_cast<Node*>(spriteVIP.get())})
        node->setVisible(false);
    // The badge animation repeats forever, so it is stopped here or a second one would start on
    // top of it at each reload.
    spriteVIP->stopAllActions();
    lblRank->setAnchorPoint({0.5f, 0.5f});
    lblRank->setPosition(rankLabelPos);

    // The player's own row has its own pair of backgrounds. The visible pair is put just below the
    // remembered depth: with that at 0, the back gets -2 and the strip over it -1.
    const bool isOwn = isHostPlayer(user);
    spriteSelftbg->setVisible(isOwn);
    spriteArenaSelf->setVisible(isOwn);
    spriteNormalBack->setVisible(!isOwn);
    spriteRedItem->setVisible(!isOwn);
    (isOwn ? static_cast<Node*>(spriteArenaSelf.get()) : spriteNormalBack.get())->setZOrder(backZOrder - 2);
    (isOwn ? static_cast<Node*>(spriteSelftbg.get()) : spriteRedItem.get())->setZOrder(backZOrder - 1);

    // Another player's name is shown as it stands.
    lblName->setText(user->nickname());
    // White comes first, so the legend colour has the last word where it applies.
    lblName->setFillColor({255, 255, 255});
    lblName->enableStroke({0, 0, 0}, 2);
    lutils::set_legend_name_color(lblName, "", user->isLegend());
    lblGuildName->setText(user->guildName().empty() ? tr("无") : user->guildName());
    lblLevel->setVisible(true);
    lblLevel->setText("(" + trf("Lv%u", user->level()) + ")");
    lblAbility->setText(std::to_string(user->ability()));
    lutils::arrange_nodes_Horizontal(lblLevel, {{NAME_GAP, lblName}});

    const unsigned flags = detailFlags();
    if (flags & (OTHER_ABILITY_RANKING | OTHER_BADGE_RANKING | OTHER_LEGEND_RANKING)) {
        viewRank->setVisible(true);
        // The legend ranking has a rank of its own and takes precedence if several ranking flags
        // are set.
        showRank((flags & OTHER_LEGEND_RANKING) ? user->legendRank() : user->rank());
    }
    viewAbility->setVisible(flags & (OTHER_GUILD_APPLICATIONS | OTHER_ABILITY_RANKING | OTHER_LEGEND_RANKING |
                                     OTHER_GUILD_MEMBERS | OTHER_FRIENDS));
    // Friends show a guild name as well, so the ability moves to the upper place; showKind does
    // the same for the ability and legend rankings.
    if (flags & OTHER_FRIENDS) viewAbility->setPosition(placeAbilityUp->position());
    lblBadgeDes->setVisible(false);
    viewGuildName->setVisible(false);
    viewContribution->setVisible(false);
    // Comes after the views above were hidden, since it makes some of them visible again.
    showKind();
    if (user->isVip()) {
        spriteVIP->setVisible(true);
        spriteVIP->runAction(repeatForever(lutils::animate_sheet("eff_vip", VIP_FRAME_RATE)));
    }
}

// The first three ranks get a medal picture, so rank 2 loads 2misc/misc_rank_2.png; later ranks
// are written as a number.
void LOtherUserCellView::showRank(unsigned rank) {
    constexpr unsigned MEDALS = 3;
    if (rank <= MEDALS) {
        spriteTopRank->setVisible(true);
        spriteTopRank->setImage(engine::format("2misc/misc_rank_%u.png", rank));
        return;
    }
    lblRank->setVisible(true);
    lblRank->setText(std::to_string(rank));
    if (rank >= 100) {
        // From three digits on the number is anchored at its right edge, 40 to the right of the
        // usual place, and grows to the left. With the usual place at 50, ranks 250 and 12000 both
        // end at 90.
        lblRank->setAnchorPoint({1, 0.5f});
        lblRank->setPositionX(rankLabelPos.x + RIGHT_ALIGNED_RANK);
    }
    lblRank->setScale(director().contentScaleFactor() * social::rankScale(rank));
}

// Turns on the fields of one kind, even when several flags are set. Position changes are made here
// too, because the same view sits in a different place from kind to kind.
void LOtherUserCellView::showKind() {
    LOtherUser* user = otherUser();
    switch (social::decidingKind(detailFlags())) {
        case OTHER_GUILD_MEMBERS:
            if (auto* member = cast<LGuildMember>(user)) {
                viewContribution->setVisible(true);
                // Written as two contributions with a slash, the member's current figure before
                // the total: 30 of 500 reads 30/500.
                lblContribution->setText(std::to_string(member->contribution()) + "/" +
                                         std::to_string(member->totalContribution()));
                btnContentShow->setVisible(false);
            }
            break;
        case OTHER_FRIENDS: {
            layerEnergy->setVisible(true);
            viewGuildName->setVisible(true);
            btnContentShow->setVisible(false);
            // Both of the pair are set: a reused row must not keep the other friend's look.
            const bool hasGift = user->energy() != 0;
            // An earlier blink is stopped first, or reloads would pile up fades on the same
            // sprite.
            spriteEnergy->stopAllActions();
            spriteEnergy->setVisible(hasGift);
            spriteEnergyGray->setVisible(!hasGift);
            if (hasGift)
                spriteEnergy->runAction(repeatForever(sequence(fadeTo(BLINK_SECONDS, 255), fadeTo(BLINK_SECONDS, 0))));
            break;
        }
        case OTHER_GUILD_APPLICATIONS: {
            const LUserGuildInfo* membership = memory().guildInfo();
            // The button that opens the bar appears for roles above 9 alone; with no guild
            // information it stays hidden.
            btnContentShow->setVisible(membership && membership->role() > MANAGER_ROLE_ABOVE);
            break;
        }
        case OTHER_FRIEND_REQUESTS:
            viewGuildName->setPosition(placeGuildNameUp->position());
            viewGuildName->setVisible(true);
            break;
        case OTHER_STRANGERS: viewGuildName->setVisible(true); break;
        case OTHER_ABILITY_RANKING:
            viewAbility->setPosition(placeAbilityUp->position());
            btnContentShow->setVisible(false);
            viewGuildName->setVisible(true);
            break;
        case OTHER_LEGEND_RANKING:
            viewAbility->setPosition(placeAbilityUp->position());
            btnContentShow->setVisible(false);
            viewGuildName->setVisible(true);
            viewBadge->setVisible(true);
            // The legend badge takes the place to the left of the rank, unlike in the badge
            // ranking, where it keeps its own.
            viewBadge->setPosition(placeRankLeft->position());
            lblBadge->setText(std::to_string(user->legendBadge()));
            break;
        case OTHER_BADGE_RANKING:
            btnContentShow->setVisible(false);
            viewBadge->setVisible(true);
            lblBadge->setText("+" + std::to_string(user->badge()));
            // On the player's own row a line about the reward replaces the guild name; other rows
            // show the guild.
            if (isHostPlayer(user)) {
                lblBadgeDes->setVisible(true);
                lblBadgeDes->setText(trf("奖励 %u 勋章。", user->badge()));
            } else {
                viewGuildName->setVisible(true);
            }
            break;
        case OTHER_FRIEND_HELPER: {
            layerHelpFriend->setVisible(true);
            viewSkill->setVisible(true);
            viewCaptainSkill->setVisible(true);
            btnContentShow->setVisible(false);
            const bool isFriend = memory().isFriend(user->userId());
            spriteHelpFriend->setVisible(isFriend);
            spriteHelpFriendGray->setVisible(!isFriend);
            // A helper who is a friend is shown with 10 points, a stranger with 5.
            lblFriendPoint->setText(std::to_string(isFriend ? POINTS_FROM_FRIEND : POINTS_FROM_STRANGER));
            // A helper without a captain is treated like one whose captain has no skill: the icon
            // is hidden and a fixed text appears.
            const LInfluenceSpec* skill =
                user->captain() ? LInfluenceSpec::getSkillById(user->captain()->influence()) : nullptr;
            spriteCaptain->setVisible(skill != nullptr);
            if (skill) {
                lblCaptianSkill->setText(skill->name());
                lblCaptianSkill->setFillColor(lutils::get_color_by_star(skill->star()));
                mlib::change_sprite_frame(spriteCaptain, "skills/" + skill->icon());
            } else {
                lblCaptianSkill->setText(tr("无队长技能"));
                lblCaptianSkill->setFillColor(NO_SKILL_COLOR);
                // With the icon hidden the text moves to the left edge.
                lblCaptianSkill->setPositionX(0);
            }
            break;
        }
        default: break;
    }
}

// Opens the captain's details from the icon. While a conversation of the guide is running the tap
// does nothing, so the player cannot leave the guided path here.
void LOtherUserCellView::onDetailTapped() {
    if (memory().curConversationID() != 0) return;
    if (LUserCard* captain = otherUser() ? otherUser()->captain() : nullptr) {
        if ((detailFlags() & OTHER_FRIEND_HELPER) && captain->mainSpec())
            memory().friendCardFamilyId(captain->mainSpec()->familyId());
        if (Node* detail = screens::createCardDetail(captain)) lutils::popup_card_detail_view(detail);
    }
    // Sent even when there is no captain to show: the list uses it to ignore the touch on the row
    // that comes with the tap.
    dispatchEvent(EVENT_CONTROL_TAPPED);
}

// Opens a new bar on this row, as a fight bar or as one chosen by the flags. Other bars are told
// to close first, and this row's old bar is removed, so one row never carries two.
void LOtherUserCellView::TabView(bool showFight) {
    memory().dispatchEvent(LMemory::EVENT_OTHER_USER_CELL_TAB_OPEN);
    if (LOtherCellTab* old = cellTab.get()) old->removeFromParent();
    cellTab = nullptr;
    auto* bar = LOtherCellTab::createWithCCB(contentSize());
    cellTab = bar;
    if (showFight) bar->isFightView(true);
    bar->setPosition(width() - BAR_OVERHANG, 0);
    // Flags and user are copied over before the bar's reloadData, which chooses the panel from
    // them.
    bar->detailFlags(detailFlags());
    bar->otherUser(otherUser());
    // The bar lies over the row, so its buttons must be asked before the button beneath: with that
    // one at 1, the bar gets 0.
    mlib::MScreenManager::setTouchPriorityForAllChildren(bar, btnContentShow->touchPriority() - 1);
    addChild(bar);
    bar->reloadData();
    bar->parentDispatcher(this);
    // An action in the bar that changes the user, such as claiming energy, redraws the row through
    // this event.
    bar->addEventListener(
        EVENT_CELL_CHANGED, [this] { reloadData(); }, this);
}

// ---- The list ----

LOtherUserListView* LOtherUserListView::create(Size size) {
    return make<LOtherUserListView>(size);
}

// The list is its own data source and delegate, so its users and flags can be set directly on it.
LOtherUserListView::LOtherUserListView(Size size) : TableView(size) {
    setDataSource(this);
    setDelegate(this);
    setFillOrder(FillOrder::TopDown);
    setTouchPriority(ROW_PRIORITY);
}

// Adds one blank row after the last user, so four users make five rows; without users there are
// none, not even the blank one.
size_t LOtherUserListView::tableCellCount(TableView*) {
    return users() && users().size() > 0 ? users().size() + 1 : 0;
}

Size LOtherUserListView::tableCellSize(TableView*) {
    return measureRow<LOtherUserCellView>(contentSize());
}

// Supplies a row, spare or new, and sets its flags and user. The dispatcher and listener are
// attached at creation alone, so reuse does not double them.
TableViewCell* LOtherUserListView::tableCellAt(TableView* table, size_t index) {
    auto* row = table->dequeue<LOtherUserCellView>();
    if (!row) {
        row = LOtherUserCellView::createWithCCB(contentSize());
        row->parentDispatcher(this);
        row->addEventListener(LOtherUserCellView::EVENT_CONTROL_TAPPED, [this] { shouldCancelTouch(true); });
    }
    // The icon makes its own sound just when the table makes none, so one tap is not heard twice.
    if (LCardViewSmall* icon = row->viewCard->viewCard(); icon && icon->btn())
        icon->btn()->isPlayEffect(!playsTapSound());
    // The blank last row must lose its former user, or a reused row would repeat a player at the
    // end of the list.
    if (index >= users().size()) {
        row->otherUser(nullptr);
        return row;
    }
    row->detailFlags(detailFlags());
    row->otherUser(users()[index]);
    // During this step of the guide the list notes the row next to the player's own: the one
    // above, so 5 gives 4, or the one below when the player is first, so 0 gives 1.
    if (memory().curConversationID() == CONVERSATION_ARENA_ROWS && isHostPlayer(users()[index]))
        cellId(index == 0 ? 1 : static_cast<int>(index) - 1);
    return row;
}

// A tap on the icon also arrives here as a touch on the row. The mark set by the icon swallows
// that one touch and is then cleared, so the next touch counts again. The blank row does not
// respond and leaves the mark alone.
void LOtherUserListView::tableCellTouched(TableView*, TableViewCell* cell) {
    auto* row = dynamic_cast<LOtherUserCellView*>(cell);
    if (!row || !row->otherUser()) return;
    if (!shouldCancelTouch()) return row->dispatchEvent(EVENT_CELL_TOUCHED);
    shouldCancelTouch(false);
}
